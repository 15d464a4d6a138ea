#include "type76.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include "display_window/socket_window.h"
#include "display_window/win32_window.h"
#include "window_test_support.h"
#include "zoq_component.h"
#include "zoqtestkit/harness.h"

namespace scopefeed {
namespace ZOQ_UNITY_ID {

using namespace std::chrono_literals;
using zoq::display_window::ReceivedMessage;
using zoq::display_window::WindowReceiver;
using zoq::testkit::Harness;

constexpr const char* kTitle = "HiddenScopeDialog42#9";

// The display window, in a thread: keeps every message it is sent, until `limit` of them.
class Display {
 public:
  explicit Display(std::size_t limit = 1000) : window_(std::make_unique<WindowReceiver>(kTitle)), limit_(limit) {
    thread_ = std::thread([this] {
      while (!stop_ && received() < limit_) {
        window_->receiveOne(20ms, [this](const ReceivedMessage& m) {
          std::lock_guard lock(guard_);
          messages_.push_back(m);
          return 1;
        });
      }
      window_.reset();  // the window closes, as a display that is shut mid-run
    });
  }
  ~Display() {
    stop_ = true;
    thread_.join();
  }
  std::size_t received() {
    std::lock_guard lock(guard_);
    return messages_.size();
  }
  std::vector<ReceivedMessage> messages() {
    std::lock_guard lock(guard_);
    return messages_;
  }

 private:
  std::unique_ptr<WindowReceiver> window_;
  std::size_t limit_;
  std::atomic<bool> stop_{false};
  std::mutex guard_;
  std::vector<ReceivedMessage> messages_;
  std::thread thread_;
};

template <class T>
T at(const ReceivedMessage& m, std::size_t offset) {
  T value;
  std::memcpy(&value, m.block.data() + offset, sizeof value);
  return value;
}
double valueAt(const ReceivedMessage& m, int element) { return at<double>(m, 8 * (element - 1)); }

std::vector<double> parametersWithCount(double count) { return {count, 0, 0, 0, 0}; }

using Type76 = zoq::display_window::testing::WindowFolderTest;

// The send is synchronous: when the end-of-step call returns, the display has the block. The block
// is zero at load, so this test sees zeros behind the inputs when it runs first in its process (as
// CTest runs it).
TEST_F(Type76, TheBlockLaysOutInputsCountUnitAndTimes) {
  Display display;
  Harness h(2, 10, 0.5);
  h.addInfoUnit(6, 76, TYPE76, parametersWithCount(3), {1.5, -2.5, 3.25});
  ASSERT_TRUE(h.initialize());
  EXPECT_EQ(display.received(), 0u);
  h.step();
  const auto messages = display.messages();
  ASSERT_EQ(messages.size(), 1u);
  const ReceivedMessage& m = messages[0];
  EXPECT_EQ(m.header.message, static_cast<std::uint32_t>(WM_COPYDATA));
  EXPECT_EQ(m.header.wParam, 0u);
  EXPECT_EQ(m.header.dwData, 1u);
  ASSERT_EQ(m.header.cbData, 16040u);
  ASSERT_EQ(m.block.size(), 16040u);
  EXPECT_EQ(valueAt(m, 1), 1.5);
  EXPECT_EQ(valueAt(m, 2), -2.5);
  EXPECT_EQ(valueAt(m, 3), 3.25);
  for (int k = 4; k <= 2000; ++k) ASSERT_EQ(valueAt(m, k), 0.0) << "element " << k;
  EXPECT_EQ(at<std::int32_t>(m, 16000), 3);
  EXPECT_EQ(at<std::int32_t>(m, 16004), 6);
  EXPECT_EQ(at<double>(m, 16008), 2.0);
  EXPECT_EQ(at<double>(m, 16016), 10.0);
  EXPECT_EQ(at<double>(m, 16024), 0.5);
  EXPECT_EQ(at<double>(m, 16032), 2.5);
  EXPECT_TRUE(h.messages().empty());
}

TEST_F(Type76, TwoUnitsSendTheirOwnBlockEveryStep) {
  Display display;
  Harness h(0, 10, 1);
  h.addInfoUnit(4, 76, TYPE76, parametersWithCount(5), {1, 2, 3, 4, 5});
  h.addInfoUnit(9, 76, TYPE76, parametersWithCount(3.7), {10, 20, 30});
  ASSERT_TRUE(h.initialize());
  EXPECT_EQ(h.unit(9).checkedInputs, 3);
  h.step(3);  // three iterations, then the end of the step
  h.setInputs(4, {6, 7, 8, 9, 10});
  h.step();
  const auto messages = display.messages();
  ASSERT_EQ(messages.size(), 4u);
  const int units[] = {4, 9, 4, 9};
  const double firstValues[] = {1, 10, 6, 10};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("message " + std::to_string(k));
    EXPECT_EQ(at<std::int32_t>(messages[k], 16004), units[k]);
    EXPECT_EQ(valueAt(messages[k], 1), firstValues[k]);
    EXPECT_EQ(at<double>(messages[k], 16032), k < 2 ? 1.0 : 2.0);
  }
  // The three-input unit's block still holds the other unit's fourth and fifth values behind its count.
  EXPECT_EQ(at<std::int32_t>(messages[3], 16000), 3);
  EXPECT_EQ(valueAt(messages[3], 3), 30);
  EXPECT_EQ(valueAt(messages[3], 4), 9);
  EXPECT_EQ(valueAt(messages[3], 5), 10);
}

struct CountCase {
  const char* name;
  double parameter;
  std::int32_t countField;
  int copied;
  bool fatal;
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class InputCount : public Type76, public ::testing::WithParamInterface<CountCase> {};

TEST_P(InputCount, DecidesTheCountFieldAndTheValuesCopied) {
  const CountCase& c = GetParam();
  Display display;
  Harness h(0, 10, 1);
  // As many inputs as the count asks for, so that the kernel's own check of the counts passes.
  std::vector<double> inputs(static_cast<std::size_t>(std::clamp(c.parameter, 0.0, 2500.0)));
  for (std::size_t k = 0; k < inputs.size(); ++k) inputs[k] = 100.0 + k;
  // A unit that fills the whole block first, so that what the case leaves unwritten shows.
  h.addInfoUnit(1, 76, TYPE76, parametersWithCount(2000), std::vector<double>(2000, -1.0));
  h.addInfoUnit(3, 76, TYPE76, parametersWithCount(c.parameter), inputs);
  h.signVersions();
  h.firstCalls();
  EXPECT_EQ(h.messagesContaining("The display window takes at most 2000 inputs").size(), c.fatal ? 1u : 0u);
  h.endOfStep(1);
  h.endOfStep(3);
  const auto messages = display.messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(at<std::int32_t>(messages[1], 16000), c.countField);
  for (int k = 1; k <= 2000; ++k) {
    ASSERT_EQ(valueAt(messages[1], k), k <= c.copied ? 99.0 + k : -1.0) << "element " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Parameter1, InputCount,
                         ::testing::Values(CountCase{"Fraction", 3.7, 3, 3, false},
                                           CountCase{"Zero", 0, 0, 0, false},
                                           CountCase{"Negative", -2.9, -2, 0, false},
                                           CountCase{"AllTheBlockHolds", 2000, 2000, 2000, false},
                                           CountCase{"MoreThanTheBlockHolds", 2500, 2000, 2000, true},
                                           CountCase{"Huge", 1e300, 2000, 2000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

std::array<zoq_int, ZOQ_INFO_SIZE> infoOf(zoq_int call, zoq_int last, zoq_int endOfStep) {
  auto info = zoq::testkit::markedInfo(call);
  info[ZOQ_INFO_UNIT - 1] = 2;
  info[ZOQ_INFO_LAST - 1] = last;
  info[ZOQ_INFO_ENDSTEP - 1] = endOfStep;
  return info;
}

// What each kind of call writes into INFO, and which calls send.
TEST_F(Type76, EachKindOfCallSetsItsInfoAndOnlyTheEndOfAStepSends) {
  Display display;
  Harness h(0, 10, 1);
  h.addInfoUnit(2, 76, TYPE76, parametersWithCount(1), {5});
  struct {
    const char* name;
    std::array<zoq_int, ZOQ_INFO_SIZE> info;
    zoq_int iterationMode, version;
    std::size_t sent;
  } calls[] = {
      {"version", infoOf(ZOQ_CALL_VERSION, 0, 0), 0, 16, 0},
      {"first call", infoOf(ZOQ_CALL_FIRST, 0, 0), 1, 7, 0},
      {"iteration", infoOf(0, 0, 0), 0, 7, 0},
      {"end of step", infoOf(2, 0, 1), 0, 7, 1},
      {"end of step before the first-call test", infoOf(ZOQ_CALL_FIRST, 0, 1), 0, 7, 2},
      {"last call at the end of a step", infoOf(3, ZOQ_LAST_CALL, 1), 0, 7, 2},
  };
  for (auto& c : calls) {
    SCOPED_TRACE(c.name);
    auto info = c.info;
    EXPECT_EQ(h.callInfo(2, info), 1);
    EXPECT_EQ(info[ZOQ_INFO_NOUT - 1], 0);
    EXPECT_EQ(info[ZOQ_INFO_ITERMODE - 1], c.iterationMode);
    EXPECT_EQ(info[ZOQ_INFO_NSTORE - 1], 0);
    EXPECT_EQ(info[ZOQ_INFO_VERSION - 1], c.version);
    for (int k : {3, 4, 5, 11, 14, 15}) EXPECT_EQ(info[k - 1], 7) << "INFO(" << k << ")";
    EXPECT_EQ(display.received(), c.sent);
  }
}

// No display, a display closed after two blocks, a display that stops answering: the run goes on
// to its end, quietly, within the send's time limit per step.
TEST_F(Type76, ARunCompletesWhateverTheDisplayDoes) {
  setenv("ZOQ_WINDOW_TIMEOUT_MS", "100", 1);
  for (const char* display : {"none", "closed after two blocks", "stalled"}) {
    SCOPED_TRACE(display);
    std::unique_ptr<Display> closing;
    int stalled = -1;
    if (std::string(display) == "closed after two blocks") closing = std::make_unique<Display>(2);
    // A listener that takes no connection: every send waits in its queue until the time limit.
    if (std::string(display) == "stalled") stalled = zoq::display_window::testing::socketAt(folder_ / kTitle, 1);
    Harness h(0, 8, 1);
    h.addInfoUnit(1, 76, TYPE76, parametersWithCount(2), {1, 2});
    ASSERT_TRUE(h.initialize());
    const auto begin = std::chrono::steady_clock::now();
    for (int n = 0; n < 8; ++n) {
      h.step();
      ASSERT_EQ(zoq::kernel::Kernel::instance().lastInfoResult(), 1);
    }
    h.lastCall();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 5s);
    EXPECT_EQ(h.stepsDone(), 8);
    EXPECT_TRUE(h.messages().empty());
    if (closing) {
      EXPECT_EQ(closing->received(), 2u);
    }
    if (stalled >= 0) close(stalled);
    unlink((folder_ / kTitle).c_str());
  }
}

}  // namespace ZOQ_UNITY_ID
}  // namespace scopefeed
