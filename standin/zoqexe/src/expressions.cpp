/*
 * Turns a deck's constants and equations into muParser expressions that share value slots, and
 * evaluates them in dependency order. The constructor declares the names, rewrites [u,o]
 * references as internal variables, orders the definitions with a depth-first walk and computes
 * the constants, which keep those values. After setOutputReader() and setTime(), evaluate()
 * computes the equations, and evaluateOutputDependent() refreshes just those that follow unit
 * outputs. The parsers hold slot addresses, so a time or output written into its slot is seen by
 * the next evaluation without parsing again. Deck errors leave as DeckFault with the line.
 */
#include "expressions.h"

#include <muParser.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <set>

#include "deck_reader.h"

namespace zoq::zoqexe {

namespace {

double fnMin(double a, double b) { return std::min(a, b); }
double fnMax(double a, double b) { return std::max(a, b); }
// The result takes the sign of the first argument: MOD(-7,3) gives -1, not 2.
double fnMod(double a, double b) { return std::fmod(a, b); }
double fnGt(double a, double b) { return a > b ? 1.0 : 0.0; }
double fnLt(double a, double b) { return a < b ? 1.0 : 0.0; }
// An exact comparison with no tolerance: EQ(0.1+0.2,0.3) gives 0 in double arithmetic.
double fnEq(double a, double b) { return a == b ? 1.0 : 0.0; }
double fnAbs(double a) { return std::fabs(a); }
double fnSqrt(double a) { return std::sqrt(a); }
double fnExp(double a) { return std::exp(a); }
double fnLn(double a) { return std::log(a); }
double fnLog(double a) { return std::log10(a); }
double fnSin(double a) { return std::sin(a); }
double fnCos(double a) { return std::cos(a); }
double fnTan(double a) { return std::tan(a); }
double fnInt(double a) { return std::trunc(a); }

// Must cover each name that makeParser() defines, plus TIME; the constructor refuses a definition
// under any of them, which would otherwise clash with the parser's own function or constant.
const std::set<std::string> kReservedNames = {"TIME", "PI",  "ABS", "SQRT", "EXP", "LN", "LOG", "SIN", "COS",
                                              "TAN",  "MIN", "MAX", "INT",  "MOD", "GT", "LT",  "EQ"};

// The parser is case-sensitive and muParser's built-in functions are lower-case, so upper-cased
// deck text reaches only the functions defined here. A function added here needs an entry in
// kReservedNames too.
std::unique_ptr<mu::Parser> makeParser() {
  auto parser = std::make_unique<mu::Parser>();
  parser->DefineConst("PI", std::numbers::pi);
  parser->DefineFun("ABS", fnAbs);
  parser->DefineFun("SQRT", fnSqrt);
  parser->DefineFun("EXP", fnExp);
  parser->DefineFun("LN", fnLn);
  parser->DefineFun("LOG", fnLog);
  parser->DefineFun("SIN", fnSin);
  parser->DefineFun("COS", fnCos);
  parser->DefineFun("TAN", fnTan);
  parser->DefineFun("MIN", fnMin);
  parser->DefineFun("MAX", fnMax);
  parser->DefineFun("INT", fnInt);
  parser->DefineFun("MOD", fnMod);
  parser->DefineFun("GT", fnGt);
  parser->DefineFun("LT", fnLt);
  parser->DefineFun("EQ", fnEq);
  return parser;
}

// An output reference "[u,o]" (blanks allowed inside) found in an expression text.
struct Reference {
  // `end` is one past the "]", so end - begin is the length of the whole reference.
  std::size_t begin = 0, end = 0;  // the text from "[" to "]"
  std::string unit, output;        // the digits as written
};

// The next "[digits,digits]" at or after `from`; another "[" is left to the expression parser.
std::optional<Reference> nextReference(const std::string& text, std::size_t from) {
  auto skipBlanks = [&](std::size_t i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    return i;
  };
  auto digits = [&](std::size_t& i) {
    const std::size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return text.substr(start, i - start);
  };
  // A bracket that does not fit is passed over and the search resumes one character later: in
  // "[A,[2,3]" the first "[" has no digits after it, and the second yields unit 2, output 3.
  for (auto open = text.find('[', from); open != std::string::npos; open = text.find('[', open + 1)) {
    Reference r;
    r.begin = open;
    std::size_t i = skipBlanks(open + 1);
    r.unit = digits(i);
    i = skipBlanks(i);
    if (r.unit.empty() || i >= text.size() || text[i] != ',') continue;
    i = skipBlanks(i + 1);
    r.output = digits(i);
    i = skipBlanks(i);
    if (r.output.empty() || i >= text.size() || text[i] != ']') continue;
    r.end = i + 1;
    return r;
  }
  return std::nullopt;
}

// Null when the digits overflow an int, so a huge unit number becomes a deck error instead of a
// wrong unit.
std::optional<int> smallNumber(const std::string& digits) {
  int value = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// The names that stand for [u,o] references are the runner's own: a deck that wrote one would read
// or replace a unit's output behind the reference's back.
constexpr std::string_view kReferencePrefix = "ZQOUT_";

// Built from the parsed numbers, not the written digits, so "[1,2]" and "[ 01, 2 ]" share one name
// and one slot.
std::string referenceName(int unit, int output) {
  return std::string(kReferencePrefix) + std::to_string(unit) + "_" + std::to_string(output);
}

// muparser's own operators would pass into the deck: "=" and its kin assign to a variable, and a
// comma outside parentheses makes a list of results. A deck expression gives one value and changes
// nothing; this says what else the text does, if anything.
std::optional<std::string> notOneValue(const std::string& text) {
  // Brackets count as depth as well, because this runs before [u,o] is rewritten: the commas in
  // MAX(1,2) and [1,2] are at depth 1 and pass, while the one in "1,2" is at depth 0 and is
  // refused.
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    if (c == ',' && depth <= 0) return "it gives more than one value";
    if (c == '=') {
      const char before = i > 0 ? text[i - 1] : ' ', after = i + 1 < text.size() ? text[i + 1] : ' ';
      // Looking at both neighbours accepts either "=" of "==" and the one in "<=", ">=" or "!=".
      // "A+=1" has "+" before and "1" after, so it counts as an assignment.
      const bool comparison = after == '=' || before == '=' || before == '<' || before == '>' || before == '!';
      if (!comparison) return "it assigns a value";
    }
  }
  return std::nullopt;
}

bool isReservedReferenceName(const std::string& name) { return name.rfind(kReferencePrefix, 0) == 0; }

// The first reference name written in an upper-cased expression text.
std::optional<std::string> referenceNameWritten(const std::string& text) {
  auto isNameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (auto at = text.find(kReferencePrefix); at != std::string::npos; at = text.find(kReferencePrefix, at + 1)) {
    // The prefix inside a longer name, as in XZQOUT_1, is an ordinary deck name and is skipped.
    if (at > 0 && isNameChar(text[at - 1])) continue;
    std::size_t end = at;
    while (end < text.size() && isNameChar(text[end])) ++end;
    return text.substr(at, end - at);
  }
  return std::nullopt;
}

[[noreturn]] void fault(int line, std::string message, const std::string& text) {
  throw DeckFault(DeckError{line, std::move(message), text});
}

// Succeeds only if the whole text is one number: for "2*3" from_chars stops at "*", and the null
// result sends the caller on to the parser.
std::optional<double> plainNumber(std::string_view text) {
  double value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars does not accept a leading plus sign, so it is stepped over here.
  if (first != last && *first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
  return value;
}

}  // namespace

Expressions::Expressions(const Deck& deck) {
  auto lineText = [&](int line) {
    return line >= 1 && line <= static_cast<int>(deck.lines.size()) ? deck.lines[line - 1] : std::string();
  };
  // A deque keeps the addresses of its elements when it grows at the end; names_, the items and
  // the parsers all rely on that for their slot pointers.
  time_ = &slots_.emplace_back(0.0);
  names_["TIME"] = time_;

  struct Pending {
    const Definition* definition;
    bool isEquation;
    std::string text;
    std::vector<std::string> uses;
  };
  std::vector<Pending> pending;
  auto declare = [&](const Definition& d, bool isEquation) {
    if (kReservedNames.count(d.name) || isReservedReferenceName(d.name))
      fault(d.line, "\"" + d.name + "\" is a reserved name.", lineText(d.line));
    if (names_.count(d.name)) fault(d.line, "\"" + d.name + "\" is defined twice.", lineText(d.line));
    names_[d.name] = &slots_.emplace_back(0.0);
    pending.push_back(Pending{&d, isEquation, {}, {}});
  };
  // Declaring everything before any expression is read lets a definition use a name that the deck
  // defines further down. The pointers into `deck` are used only during construction.
  for (const auto& d : deck.constants) declare(d, false);
  for (const auto& d : deck.equations) declare(d, true);

  // What each definition uses, and the output references of the equations.
  std::map<std::string, double*> referenceSlotByName;
  for (auto& p : pending) {
    std::string text = toUpper(p.definition->expression);
    // Must look at the text before the rewriting below, which puts such names in itself.
    if (const auto reserved = referenceNameWritten(text))
      fault(p.definition->line, "\"" + *reserved + "\" is a reserved name.", lineText(p.definition->line));
    if (const auto what = notOneValue(text))
      fault(p.definition->line, "bad expression for " + p.definition->name + ": " + *what + ".",
            lineText(p.definition->line));
    std::string rewritten;
    std::size_t last = 0;
    // Copies the text between references and replaces each reference by its name: "2*[3, 1]+X"
    // becomes "2*ZQOUT_3_1+X", with `last` at 8 when the tail "+X" is added.
    for (auto ref = nextReference(text, 0); ref; ref = nextReference(text, last)) {
      const auto unit = smallNumber(ref->unit), output = smallNumber(ref->output);
      if (!unit || !output || *unit < 1 || *output < 1) {
        fault(p.definition->line,
              "\"" + text.substr(ref->begin, ref->end - ref->begin) + "\" is not an output of a unit.",
              lineText(p.definition->line));
      }
      const std::string name = referenceName(*unit, *output);
      rewritten += text.substr(last, ref->begin - last) + name;
      last = ref->end;
      if (!p.isEquation) {
        fault(p.definition->line, "the constant " + p.definition->name + " reads an output; only equations may.",
              lineText(p.definition->line));
      }
      // A reference used several times gets one slot and one entry, which carries the line of its
      // first use.
      if (!referenceSlotByName.count(name)) {
        referenceSlotByName[name] = &slots_.emplace_back(0.0);
        references_.push_back(OutputReference{*unit, *output, p.definition->line});
        referenceSlots_.push_back(referenceSlotByName[name]);
      }
    }
    p.text = rewritten + text.substr(last);
    auto parser = makeParser();
    try {
      parser->SetExpr(p.text);
      // GetUsedVar() also lists variables that are not defined yet, so the uses are known before
      // any slot is bound; unknown names are caught during the walk.
      for (const auto& [name, ptr] : parser->GetUsedVar()) p.uses.push_back(name);
    } catch (const mu::Parser::exception_type& e) {
      fault(p.definition->line, "bad expression for " + p.definition->name + ": " + e.GetMsg(),
            lineText(p.definition->line));
    }
  }

  // Order the definitions so that each comes after what it uses: a depth-first walk on a stack of
  // its own, since a deck may chain thousands of equations.
  std::map<std::string, Pending*> byName;
  // These pointers need `pending` to stay at its present size from here on.
  for (auto& p : pending) byName[p.definition->name] = &p;
  enum class State { New, Visiting, Done };
  // A name not yet in the map starts as New, the zero value of the enum.
  std::map<std::string, State> state;
  std::map<std::string, bool> readsOutputs;
  struct Visit {
    Pending* p;
    std::size_t nextUse = 0;
    bool outputs = false;
  };
  std::vector<Visit> walk;
  auto enter = [&](Pending& p) {
    // Visiting means that the definition is still on the walk stack, so reaching it again closes a
    // cycle: with A = B and B = A, the walk enters A, then B, then meets A again.
    if (state[p.definition->name] == State::Visiting) {
      fault(p.definition->line, "the definition of " + p.definition->name + " uses itself.",
            lineText(p.definition->line));
    }
    state[p.definition->name] = State::Visiting;
    walk.push_back(Visit{&p});
  };
  // The next definition that `v` uses and that is not ordered yet, or null when none is left.
  auto nextUnordered = [&](Visit& v) -> Pending* {
    const Pending& p = *v.p;
    const std::string& name = p.definition->name;
    while (v.nextUse < p.uses.size()) {
      // The use is consumed before it is returned, so the walk does not return to it; the flag of
      // a definition ordered in between is handed up when that one is popped.
      const std::string& use = p.uses[v.nextUse++];
      if (isReservedReferenceName(use) && referenceSlotByName.count(use)) {
        v.outputs = true;
        continue;
      }
      if (use == "TIME") {
        if (!p.isEquation)
          fault(p.definition->line, "the constant " + name + " uses TIME; only equations may.",
                lineText(p.definition->line));
        continue;
      }
      auto it = byName.find(use);
      if (it == byName.end())
        fault(p.definition->line, "\"" + use + "\" is not defined.", lineText(p.definition->line));
      if (!p.isEquation && it->second->isEquation) {
        fault(p.definition->line, "the constant " + name + " uses the equation " + use + ".",
              lineText(p.definition->line));
      }
      if (state[use] != State::Done) return it->second;
      // A use that was ordered earlier is not walked again, so its recorded flag is taken over
      // here.
      v.outputs = v.outputs || readsOutputs[use];
    }
    return nullptr;
  };
  auto order = [&](const Visit& v) {
    const Pending& p = *v.p;
    const std::string& name = p.definition->name;
    readsOutputs[name] = v.outputs;
    state[name] = State::Done;
    Item item;
    item.name = name;
    item.line = p.definition->line;
    item.isEquation = p.isEquation;
    item.readsOutputs = v.outputs;
    item.slot = names_[name];
    item.parser = makeParser();
    item.parser->SetExpr(p.text);
    for (const auto& use : p.uses) {
      // Binds the address, not the value. TIME and the deck's names are in names_; what remains
      // are output references.
      double* slot = names_.count(use) ? names_[use] : referenceSlotByName[use];
      item.parser->DefineVar(use, slot);
    }
    items_.push_back(std::move(item));
  };
  for (auto& root : pending) {
    if (state[root.definition->name] == State::Done) continue;
    enter(root);
    while (!walk.empty()) {
      if (Pending* used = nextUnordered(walk.back())) {
        enter(*used);
        continue;
      }
      const Visit done = walk.back();
      walk.pop_back();
      order(done);
      // Makes the flag transitive: with A = B+1 and B = [1,1], popping B marks A as reading
      // outputs too.
      if (!walk.empty()) walk.back().outputs = walk.back().outputs || done.outputs;
    }
  }

  // Possible already here because constants use neither TIME nor outputs nor equations, and items_
  // puts each after the constants it uses.
  for (auto& item : items_) {
    if (!item.isEquation) evaluateItem(item);
  }
}

// Defined here, where mu::Parser is complete; the header only declares it, and deleting the items'
// parsers needs the full type.
Expressions::~Expressions() = default;

void Expressions::evaluateItem(Item& item) {
  try {
    *item.slot = item.parser->Eval();
  } catch (const mu::Parser::exception_type& e) {
    throw DeckFault(DeckError{item.line, "cannot evaluate " + item.name + ": " + e.GetMsg(), ""});
  }
}

// Tries a plain number first, then an expression whose variables must all be constants. It relies
// on the constants having been computed by the constructor.
double Expressions::constantValue(const DeckValue& value) const {
  if (auto number = plainNumber(value.text)) return *number;
  if (const auto what = notOneValue(value.text)) {
    throw DeckFault(
        DeckError{value.line, "\"" + value.text + "\" is not a number or an expression of constants (" + *what + ").", ""});
  }
  auto parser = makeParser();
  try {
    parser->SetExpr(toUpper(value.text));
    const mu::varmap_type used = parser->GetUsedVar();  // a copy: DefineVar changes the parser's map
    for (const auto& [name, ptr] : used) {
      auto it = names_.find(name);
      // names_ also holds TIME and the equations, whose values change, so being found there is not
      // enough.
      const bool isConstant = it != names_.end() && name != "TIME" && !isEquation(name);
      if (!isConstant) {
        throw DeckFault(
            DeckError{value.line, "\"" + value.text + "\" is not a number or an expression of constants.", ""});
      }
      parser->DefineVar(name, it->second);
    }
    return parser->Eval();
  } catch (const mu::Parser::exception_type& e) {
    throw DeckFault(DeckError{
        value.line, "\"" + value.text + "\" is not a number or an expression of constants (" + e.GetMsg() + ").", ""});
  }
}

// The pointer stays valid as long as this object and shows later evaluations. TIME is found as
// well, since it has a slot.
const double* Expressions::find(const std::string& name) const {
  auto it = names_.find(name);
  return it == names_.end() ? nullptr : it->second;
}

bool Expressions::isEquation(const std::string& name) const {
  for (const auto& item : items_) {
    if (item.name == name) return item.isEquation;
  }
  return false;
}

// True also for an equation that reads an output only through another equation; false for an
// unknown name.
bool Expressions::dependsOnOutputs(const std::string& name) const {
  for (const auto& item : items_) {
    if (item.name == name) return item.readsOutputs;
  }
  return false;
}

// The two vectors run in parallel, one slot for each reference. Without a reader the outputs count
// as 0.
void Expressions::readReferences() {
  for (std::size_t i = 0; i < references_.size(); ++i) {
    *referenceSlots_[i] = reader_ ? reader_(references_[i].unit, references_[i].output) : 0.0;
  }
}

// The outputs are fetched once, before the first equation, so all equations of a pass see the same
// values.
void Expressions::evaluate() {
  readReferences();
  for (auto& item : items_) {
    if (item.isEquation) evaluateItem(item);
  }
}

// Equations that read no output keep their values from the last evaluate(), so after a change of
// time alone evaluate() is the one to call.
void Expressions::evaluateOutputDependent() {
  if (references_.empty()) return;
  readReferences();
  for (auto& item : items_) {
    if (item.readsOutputs) evaluateItem(item);
  }
}

}  // namespace zoq::zoqexe
