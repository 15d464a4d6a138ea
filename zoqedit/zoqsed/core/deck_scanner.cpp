#include "zoqsed/core/deck_scanner.h"

#include <limits>

#include "common/core/deck_text_file.h"
#include "common/core/number_parse.h"
#include "common/core/result_files.h"
#include "common/core/settings.h"

namespace zoqedit {

namespace {

constexpr int DescriptionLength = 60;
constexpr int DescriptionRestLength = 255;

// Only the blank separates words; word n of a text with fewer words is empty.
QString word(const QString& text, int n) {
  const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
  return n >= 1 && n <= words.size() ? words[n - 1] : QString();
}

// The count of a CONSTANTS statement: the word's leading whole number, 0 when it has none, so a
// damaged count never stops the scan.
int leadingWholeNumber(const QString& text) {
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  long long value = 0;
  for (; i < text.size() && text[i].isDigit(); ++i)
    value = std::min<long long>(value * 10 + text[i].digitValue(), std::numeric_limits<int>::max());
  return static_cast<int>(negative ? -value : value);
}

QString withoutLeadingBlanks(const QString& text) {
  qsizetype first = 0;
  while (first < text.size() && text[first] == u' ') ++first;
  return text.mid(first);
}

bool isDescriptionLine(const QString& line) {
  if (!line.startsWith(QLatin1String("*|"))) return false;
  return line.size() == 2 || !QStringLiteral("*<[{(]})").contains(line[2]);
}

// A deck read line by line as a text file is: the current line, and whether another follows.
class LineReader {
 public:
  explicit LineReader(const QStringList& lines) : lines_(lines) {
    current = lines_.isEmpty() ? QString() : lines_.first();
  }
  bool atEnd() const { return pos_ + 1 >= lines_.size(); }
  void next() {
    if (!atEnd()) current = lines_[++pos_];
  }
  QString current;

 private:
  const QStringList& lines_;
  qsizetype pos_ = 0;
};

class Scan {
 public:
  Scan(const QStringList& lines, int unitSystem) : reader_(lines), unitSystem_(unitSystem) {}

  std::optional<std::vector<TEqEntry>> run() {
    std::optional<std::vector<TEqEntry>> list;
    while (!reader_.atEnd()) {
      QString line = reader_.current;
      TrimBlanks(line);
      if (line.contains(QLatin1String("*|*     ***** UNIT"))) readBanner(line);
      if (line.left(3).toUpper() == QLatin1String("CON")) {
        if (!list) list.emplace();
        reader_.current = line;
        readBlock(*list);
      } else {
        reader_.next();
      }
    }
    return list;
  }

 private:
  void readBanner(const QString& line) {
    const QString banner = line.mid(14);
    label_ = QStringLiteral("UNIT ") + word(banner, 2) + u' ' + word(banner, 5);
    const QString sixth = word(banner, 6);
    if (sixth.isEmpty())
      label_ += u' ' + banner;
    else if (!sixth.startsWith(u'*'))
      label_ += u' ' + sixth;
  }

  // Skips comment and markup lines; false when the deck ended before another line was read.
  bool nextBlockLine() {
    description_ = false;
    do {
      if (reader_.atEnd()) return false;
      reader_.next();
      if (isDescriptionLine(reader_.current)) {
        description_ = true;
        return true;
      }
    } while (reader_.current.startsWith(u'*'));
    return true;
  }

  void readBlock(std::vector<TEqEntry>& list) {
    const int count = leadingWholeNumber(word(reader_.current, 2));
    nextBlockLine();  // the statement is never the deck's last line here
    for (int i = 0; i < count; ++i) {
      const qsizetype equals = reader_.current.indexOf(u'=');
      QString name = equals < 0 ? QString() : reader_.current.left(equals);
      int dupIndex = 0;
      for (const TEqEntry& entry : list)
        if (entry.Name == name) {
          dupIndex = entry.DupIndex + 1;
          name += QString::number(dupIndex);
          break;
        }
      bool more = nextBlockLine();
      if (description_) {
        list.push_back(entry(name, describe(reader_.current.mid(2, DescriptionRestLength)), dupIndex));
        more = nextBlockLine();
      } else {
        list.push_back(entry(name, QString::fromLatin1(NoDescriptionText), dupIndex));
      }
      // A count past the deck's end would make entries of the last line without end.
      if (!more) break;
    }
  }

  // The description of a description line's text; sets the label to its unit.
  QString describe(const QString& rest) {
    QString description = rest;
    label_.clear();
    if (const qsizetype bar = rest.indexOf(u'|'); bar >= 0) {
      description = rest.left(bar);
      const QString units = rest.mid(bar + 1);
      if (const qsizetype second = units.indexOf(u'|'); second >= 0) {
        const QString primary = units.left(second);
        const QString secondary = units.mid(second + 1).section(u'|', 0, 0);
        label_ = u'[' + (unitSystem_ == 2 ? primary : secondary) + u']';
      }
    }
    TrimBlanks(description);
    return description;
  }

  TEqEntry entry(const QString& name, const QString& comment, int dupIndex) const {
    return {withoutLeadingBlanks(name).toUpper(), withoutLeadingBlanks(label_),
            withoutLeadingBlanks(comment).left(DescriptionLength), dupIndex};
  }

  LineReader reader_;
  int unitSystem_;
  QString label_ = QStringLiteral(" ");
  bool description_ = false;
};

}  // namespace

std::optional<std::vector<TEqEntry>> ScanDeckUnits(const QStringList& lines, int unitSystem) {
  return Scan(lines, unitSystem).run();
}

void ReadDeckUnits(const QString& DeckName) {
  DeckUnitList.reset();
  QStringList lines;
  if (!readTextLines(readablePath(DeckName), lines).ok) return;
  DeckUnitList = ScanDeckUnits(lines, GeneralSettings.UnitSystem);
}

QString FillTemplate(const QString& Template, const std::array<int, 10>& Values) {
  QString text = Template;
  for (int count = 0; count < int(Values.size()); ++count) {
    const qsizetype at = text.indexOf(QLatin1String("%d"));
    if (at < 0) break;
    text.replace(at, 2, QString::number(Values[count]));
  }
  return text;
}

}  // namespace zoqedit
