// The deck's constants and equations and the values of parameters, initial values and simulation
// times, evaluated through muparser. Names are case-blind (the texts are upper-cased before parsing);
// [u,o] stands for output o of unit u. Functions: ABS SQRT EXP LN LOG (base 10) SIN COS TAN (radians)
// MIN MAX INT (toward zero) MOD GT LT EQ (1 or 0), the constant PI and the variable TIME.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "deck.h"

namespace mu {
class Parser;
}

namespace zoq::zoqexe {

// An [u,o] that an equation reads.
struct OutputReference {
  int unit = 0;
  int output = 0;
  int line = 0;
};

class Expressions {
 public:
  // Reads every definition, orders them by what they use and evaluates the constants. Throws
  // DeckFault for an unknown name, a circular definition, a bad expression or a constant that uses
  // TIME, an equation or an output.
  explicit Expressions(const Deck& deck);
  ~Expressions();
  Expressions(const Expressions&) = delete;
  Expressions& operator=(const Expressions&) = delete;

  // A value of the deck that may use numbers and constants only. Throws DeckFault.
  double constantValue(const DeckValue& value) const;

  // The value slot of a constant or an equation, or null when the deck defines no such name.
  const double* find(const std::string& upperCaseName) const;
  bool isEquation(const std::string& upperCaseName) const;
  bool dependsOnOutputs(const std::string& upperCaseName) const;

  const std::vector<OutputReference>& outputReferences() const { return references_; }

  // Evaluation of the equations at a time, with the unit outputs they read from `output`.
  // evaluate() computes all of them; evaluateOutputDependent() only those that read an output.
  using OutputReader = std::function<double(int unit, int output)>;
  void setOutputReader(OutputReader reader) { reader_ = std::move(reader); }
  void setTime(double time) { *time_ = time; }
  void evaluate();
  void evaluateOutputDependent();

 private:
  struct Item {
    std::string name;
    int line = 0;
    bool isEquation = false;
    bool readsOutputs = false;
    double* slot = nullptr;
    std::unique_ptr<mu::Parser> parser;
  };
  void readReferences();
  void evaluateItem(Item& item);

  std::deque<double> slots_;  // stable addresses for the parser variables
  double* time_ = nullptr;
  std::map<std::string, double*> names_;
  std::vector<Item> items_;  // in evaluation order
  std::vector<OutputReference> references_;
  std::vector<double*> referenceSlots_;
  OutputReader reader_;
};

}  // namespace zoq::zoqexe
