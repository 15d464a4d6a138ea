#include "zoqsed/core/deck_scanner.h"

#include "common/core/deck_text_file.h"
#include "common/core/number_parse.h"
#include "common/core/settings.h"

namespace zoqedit {

namespace {

const QString kBanner = QStringLiteral("*|*     ***** UNIT");

QStringList wordsOf(const QString& text) { return text.split(u' ', Qt::SkipEmptyParts); }

int numberInWord(const QString& text, int n) {
  const QStringList words = wordsOf(text);
  return n <= words.size() ? words[n - 1].toInt() : 0;
}

bool isDescriptionLine(const QString& line) {
  if (!line.startsWith(QLatin1String("*|"))) return false;
  if (line.size() == 2) return true;
  return !QStringLiteral("*<[{(]})").contains(line[2]);
}

QString withoutLeadingBlanks(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s[i] == u' ') ++i;
  return s.mid(i);
}

// One pass over the lines; "at" is the line read last, the file's end is past the last line.
class Scan {
 public:
  Scan(const QStringList& lines, int unitSystem) : lines_(lines), unitSystem_(unitSystem) {}

  std::optional<std::vector<TEqEntry>> run() {
    if (lines_.isEmpty()) return std::nullopt;
    current_ = lines_[0];
    at_ = 0;
    // The last line of the file is never looked at, as the loop tests for the end before it.
    while (!atEnd()) {
      TrimBlanks(current_);
      if (current_.contains(kBanner)) bannerLabel();
      if (current_.left(3).toUpper() == QLatin1String("CON")) {
        if (!list_) list_.emplace();
        constantsBlock();
        continue;
      }
      next();
    }
    return list_;
  }

 private:
  bool atEnd() const { return at_ + 1 >= lines_.size(); }
  void next() { current_ = lines_[++at_]; }

  void bannerLabel() {
    const QString from15 = current_.mid(14);
    const QStringList w = wordsOf(from15);
    auto word = [&w](int n) { return n <= w.size() ? w[n - 1] : QString(); };
    label_ = QStringLiteral("UNIT ") + word(2) + u' ' + word(5);
    if (w.size() >= 6) {
      if (!word(6).startsWith(u'*')) label_ += u' ' + word(6);
    } else {
      label_ += u' ' + from15;
    }
  }

  // The next line of the block: comment and markup lines are passed over, a description line stops.
  void blockLine() {
    description_ = false;
    do {
      if (atEnd()) return;
      next();
      if (isDescriptionLine(current_)) {
        description_ = true;
        return;
      }
    } while (current_.startsWith(u'*'));
  }

  void append(const QString& name, const QString& unit, const QString& comment, int dup) {
    list_->push_back({withoutLeadingBlanks(name).toUpper(), withoutLeadingBlanks(unit),
                      withoutLeadingBlanks(comment).left(60), dup});
  }

  void constantsBlock() {
    const int count = numberInWord(current_, 2);
    blockLine();
    for (int k = 0; k < count; ++k) {
      const qsizetype eq = current_.indexOf(u'=');
      QString name = eq < 0 ? QString() : current_.left(eq);
      int dup = 0;
      // Names are compared as the deck writes them, so a lower-case name never meets a stored one.
      for (const TEqEntry& e : *list_)
        if (e.Name == name) {
          dup = e.DupIndex + 1;
          name += QString::number(dup);
          break;
        }
      blockLine();
      if (description_) {
        const QString rest = current_.mid(2, 255);
        QString description = rest;
        const qsizetype bar = rest.indexOf(u'|');
        if (bar >= 0) {
          description = rest.left(bar);
          const QString after = rest.mid(bar + 1);
          const qsizetype bar2 = after.indexOf(u'|');
          if (bar2 >= 0) {
            const QString primary = after.left(bar2);
            QString secondary = after.mid(bar2 + 1);
            if (const qsizetype bar3 = secondary.indexOf(u'|'); bar3 >= 0) secondary.truncate(bar3);
            // The tables show the unit the other way round from the form.
            label_ = u'[' + (unitSystem_ == 2 ? primary : secondary) + u']';
          } else {
            label_.clear();
          }
        } else {
          label_.clear();
        }
        TrimBlanks(description);
        append(name, label_, description, dup);
        blockLine();
      } else {
        append(name, label_, QStringLiteral("No description available"), dup);
      }
    }
  }

  const QStringList& lines_;
  const int unitSystem_;
  QString current_;
  qsizetype at_ = 0;
  bool description_ = false;
  QString label_ = QStringLiteral(" ");
  std::optional<std::vector<TEqEntry>> list_;
};

}  // namespace

std::optional<std::vector<TEqEntry>> ScanDeckUnits(const QStringList& lines, int unitSystem) {
  return Scan(lines, unitSystem).run();
}

void ReadDeckUnits(const QString& DeckName) {
  DeckUnitList.reset();
  QStringList lines;
  if (!readTextLines(DeckName, lines).ok) return;
  DeckUnitList = ScanDeckUnits(lines, GeneralSettings.UnitSystem);
}

void FillTemplate(const QString& Template, const std::array<int, 10>& Values, QString& Result) {
  QString text = Template;
  size_t count = 0;
  for (qsizetype at = text.indexOf(QLatin1String("%d")); at >= 0 && count < Values.size();
       at = text.indexOf(QLatin1String("%d"))) {
    text.replace(at, 2, QString::number(Values[count++]));
  }
  Result = text;
}

}  // namespace zoqedit
