/*
 * Drives the process's one shared kernel from a test, either call by call or through a whole run.
 * Units are added first and their numbers kept in order_; the methods that visit all units go
 * through them in that order. initialize() takes them to the start time, step() or run() then
 * moves time_ forward, and lastCall() ends the run. The calls to a single unit use time_ as it
 * stands and do not advance it. Results are read back from the units, with indexes that count from
 * 1, or from the kernel's messages.
 */
#include "zoqtestkit/harness.h"

#include <stdexcept>

#include "zoqrt/units.h"

namespace zoq::testkit {

// Constructor and destructor both reset the shared kernel, so a second harness made while this one
// is alive would reset the kernel under it.
Harness::Harness(double start, double stop, double step) : kernel_(kernel::Kernel::instance()), time_(start) {
  kernel_.reset();
  kernel_.setSimulation(start, stop, step);
}

Harness::~Harness() { kernel_.reset(); }

// The routine travels as a void*, so the convention stored beside it has to match its real
// signature; that is why the query and info variants are separate methods.
Unit& Harness::addQueryUnit(int number, int type, zoq_query_routine routine, std::vector<double> parameters,
                            std::vector<double> inputs, std::vector<std::string> labels) {
  Unit& unit = kernel_.addUnit(number, type,
                               {"TYPE" + std::to_string(type), kernel::Convention::Query,
                                reinterpret_cast<void*>(routine)});
  unit.parameters = std::move(parameters);
  unit.inputs = std::move(inputs);
  unit.labels = std::move(labels);
  order_.push_back(number);
  return unit;
}

Unit& Harness::addInfoUnit(int number, int type, zoq_info_routine routine, std::vector<double> parameters,
                           std::vector<double> inputs, std::vector<std::string> labels) {
  Unit& unit = kernel_.addUnit(number, type,
                               {"TYPE" + std::to_string(type), kernel::Convention::Info,
                                reinterpret_cast<void*>(routine)});
  unit.parameters = std::move(parameters);
  unit.inputs = std::move(inputs);
  unit.labels = std::move(labels);
  order_.push_back(number);
  return unit;
}

// An unknown number throws instead of giving null, so the methods built on this one can use the
// reference at once.
Unit& Harness::unit(int number) {
  Unit* u = kernel_.findUnit(number);
  if (!u) throw std::out_of_range("no unit " + std::to_string(number) + " in the harness");
  return *u;
}

void Harness::setParameters(int number, std::vector<double> values) { unit(number).parameters = std::move(values); }
void Harness::setInputs(int number, std::vector<double> values) { unit(number).inputs = std::move(values); }

void Harness::setInput(int number, int index, double value) {
  auto& inputs = unit(number).inputs;
  // Without the first test, index 0 would pass the second one and reach the element before the
  // vector.
  if (index < 1 || static_cast<std::size_t>(index) > inputs.size()) throw std::out_of_range("input index");
  inputs[index - 1] = value;
}

void Harness::assign(int lu, const std::filesystem::path& file) { rt::LogicalUnits::instance().assign(lu, file); }

void Harness::signVersions() {
  for (int n : order_) kernel_.call(unit(n), CallKind::VersionSigning, kernel_.startTime());
}

void Harness::firstCalls() {
  for (int n : order_) kernel_.call(unit(n), CallKind::FirstCall, kernel_.startTime());
}

bool Harness::checkDeclarations() {
  bool ok = true;
  // The call stands left of && so that the remaining units are still checked after one has failed.
  for (int n : order_) ok = kernel_.checkDeclarations(unit(n)) && ok;
  return ok;
}

void Harness::startTime() {
  time_ = kernel_.startTime();
  for (int n : order_) kernel_.call(unit(n), CallKind::StartTime, time_);
}

// Each phase is finished for all units before the next begins. The result is the kernel's error
// state; the return value of checkDeclarations() is not used here.
bool Harness::initialize() {
  signVersions();
  firstCalls();
  checkDeclarations();
  startTime();
  return !kernel_.errorFound();
}

void Harness::step(int passes) {
  ++steps_;
  // Computed from the step count, not by adding to time_, so that rounding errors do not pile up:
  // with start 0 and step 0.25 the third step is at 3 * 0.25 = 0.75.
  time_ = kernel_.startTime() + steps_ * kernel_.timeStep();
  // Passes count from 0, while the end of step is given their number: step(3) iterates with 0, 1
  // and 2 and then ends with 3.
  for (int pass = 0; pass < passes; ++pass) {
    for (int n : order_) kernel_.call(unit(n), CallKind::Iteration, time_, pass);
  }
  for (int n : order_) kernel_.call(unit(n), CallKind::EndOfStep, time_, passes);
}

void Harness::run(int count) {
  for (int i = 0; i < count; ++i) step();
}

void Harness::iterate(int number, int iteration) { kernel_.call(unit(number), CallKind::Iteration, time_, iteration); }
void Harness::endOfStep(int number) { kernel_.call(unit(number), CallKind::EndOfStep, time_); }
void Harness::call(int number, CallKind kind, int iteration) { kernel_.call(unit(number), kind, time_, iteration); }
void Harness::callWithFlags(int number, const CallFlags& flags) { kernel_.callWithFlags(unit(number), flags, time_); }

zoq_int Harness::callInfo(int number, std::array<zoq_int, ZOQ_INFO_SIZE>& info) {
  Unit& u = unit(number);
  // The caller's array is copied into the unit, kept through the call by keepInfo, and copied back
  // so that the caller sees what the unit holds afterwards.
  u.info = info;
  kernel_.callWithFlags(u, {}, time_, /*keepInfo=*/true);
  info = u.info;
  return kernel_.lastInfoResult();
}

void Harness::lastCall() {
  for (int n : order_) kernel_.call(unit(n), CallKind::LastCall, time_);
}

double Harness::output(int number, int index) {
  const auto& values = unit(number).outputs;
  if (index < 1 || static_cast<std::size_t>(index) > values.size()) throw std::out_of_range("output index");
  return values[index - 1];
}

const std::vector<double>& Harness::outputs(int number) { return unit(number).outputs; }

double Harness::stored(int number, int index) {
  const auto& values = unit(number).staticStore;
  if (index < 1 || static_cast<std::size_t>(index) > values.size()) throw std::out_of_range("stored index");
  return values[index - 1];
}

const std::vector<double>& Harness::storage(int number) { return unit(number).storage; }

const std::vector<Message>& Harness::messages() const { return kernel_.messages(); }
bool Harness::errorFound() const { return kernel_.errorFound(); }

std::vector<Message> Harness::messagesContaining(const std::string& part) const {
  std::vector<Message> found;
  for (const auto& m : kernel_.messages()) {
    // The match is case-sensitive, and an empty part matches every message.
    if (m.text.find(part) != std::string::npos) found.push_back(m);
  }
  return found;
}

}  // namespace zoq::testkit
