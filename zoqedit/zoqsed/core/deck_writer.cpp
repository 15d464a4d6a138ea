/*
 * Saves an edited form by reading its deck again and rebuilding it line by line, so that lines no
 * item owns stay in place. WriteDeck drives the work: it checks the edited fields, reads the
 * source, resolves list file choices, makes a backup when the deck keeps its name, builds the
 * lines and writes them. Items are tied to the source by line number, and a line that no longer
 * holds what its item read is kept and reported. All changes go to a copy of the form, which
 * replaces the caller's only after the file is written.
 */
#include "zoqsed/core/deck_writer.h"

#include "common/core/deck_text_file.h"
#include "common/core/file_names.h"
#include "common/core/number_parse.h"
#include "common/core/number_text.h"
#include "zoqsed/core/form_changes.h"
#include "zoqsed/core/form_layout.h"
#include "zoqsed/core/markup_grammar.h"
#include "zoqsed/core/markup_reader.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <map>

namespace zoqedit {

namespace {

const QLatin1String kDisabled("*|#");
const QLatin1String kChecked("//checked");
constexpr DecForm kWrittenForm{DecStyle::FloatDecimal, 13};

// Takes one mark off the front: "*|#VOL=2" becomes "VOL=2".
QString withoutDisabledMark(const QString& line) { return line.startsWith(kDisabled) ? line.mid(3) : line; }

bool isAssign(const QString& line) { return line.left(6).compare(QLatin1String("ASSIGN"), Qt::CaseInsensitive) == 0; }

// Whether the deck line still is the statement the item read, in a form the item can write.
bool holdsItsStatement(const FormItem& it, const QString& line) {
  if (it.theInputType == InputTypes::Comment) return line == it.ZOQSEDCodes;
  // The line comes in with its mark already removed, but the item may have been read from a
  // disabled line, so its stored text is stripped as well before the two are compared.
  if (line != withoutDisabledMark(it.ZOQMIXLine) || line.startsWith(u'*')) return false;
  const bool assignForm = it.theInputType == InputTypes::OpenFileDlg || (it.FileInput && it.FileInput->IsAssign);
  return assignForm ? isAssign(line) : line.contains(u'=');
}

// The number a value field writes, in primary units; the text as written when it never was a number.
QString valueText(ValueField& f, int unitSystem) {
  // Only an edited text is parsed. An untouched field keeps theValue, so saving does not round it
  // through the digits and unit shown. The parse code is not looked at here, which is why
  // CheckEditedFields has to pass first.
  if (f.text != f.heldText) {
    long double shown = 0;
    int code = 0;
    StrToExtended(f.text, shown, code);
    f.theValue = PrimaryValue(f, shown, unitSystem);
    f.converted = true;
    f.heldText = f.text;
  }
  // A converted value is written from theValue, not from the text shown, which may be in the other
  // unit.
  return f.converted ? FormatDecForm(kWrittenForm, f.theValue) : f.text;
}

// The line an item writes, without the disabled mark.
QString itemLine(FormItem& it, int unitSystem) {
  switch (it.theInputType) {
    case InputTypes::Comment:
      return QStringLiteral("*|*") + it.Descriptor->caption + u'|' + it.InputBox->text;
    case InputTypes::TextInput:
      return it.ZOQMIXName + QStringLiteral("= ") +
             (it.InputBox->Numerical ? valueText(*it.InputBox, unitSystem) : it.InputBox->text);
    case InputTypes::FileList:
      // An assignment is written as name, file and number parted by blanks; any other choice as
      // name, "= " and the selection.
      if (it.FileInput->IsAssign)
        return it.ZOQMIXName + u' ' + it.FileInput->theSelection + u' ' + QString::number(it.FileInput->AssignFileNo);
      return it.ZOQMIXName + QStringLiteral("= ") + it.FileInput->theSelection;
    case InputTypes::OpenFileDlg:
      return it.ZOQMIXName + u' ' + it.OpenFile->FileName + u' ' + QString::number(it.OpenFile->AssignFileNo);
    default: return {};
  }
}

// Items refused here have no statement of their own. A comment counts only with an input box,
// which itemLine reads without a further check.
bool writesItsLine(const FormItem& it) {
  switch (it.theInputType) {
    case InputTypes::Comment: return it.InputBox.has_value();
    case InputTypes::TextInput:
    case InputTypes::FileList:
    case InputTypes::OpenFileDlg: return true;
    default: return false;
  }
}

QString readError(const QString& path, const TextFileResult& r) {
  return r.error.isEmpty() ? QStringLiteral("Cannot read %1.").arg(path) : r.error;
}

}  // namespace

// Turns each list choice into the text the deck gets. An input with GetFileColumn above 0 leads:
// its chosen entry is looked up in that column and PutFileColumn of the same row is written. With
// the row "February,2" and columns 1 and 2, choosing February writes 2. Inputs with column 0 on
// the same list file follow the lead. On failure the message is returned with earlier inputs
// already changed, so call it on a copy.
std::optional<QString> ResolveFileInputs(FormModel& form) {
  // Many inputs share a list file: each is read once per save.
  std::map<QString, ListFile> read;
  for (FormItem& lead : form.items) {
    if (!lead.FileInput || lead.FileInput->GetFileColumn <= 0) continue;
    FileListField& f = *lead.FileInput;
    // Nothing chosen: the deck keeps the value it has.
    if (f.ItemIndex < 0 || f.ItemIndex >= f.entries.size()) continue;
    const QString path = f.listPath.isEmpty() ? FindSideFile(form.FileName, f.FileListName) : f.listPath;
    auto known = read.find(path);
    if (known == read.end()) {
      QStringList lines;
      if (path.isEmpty() || !QFileInfo::exists(path)) return QStringLiteral("File %1 was not found").arg(f.FileListName);
      if (const TextFileResult r = readTextLines(path, lines); !r.ok) return readError(path, r);
      known = read.emplace(path, ParseListFile(lines)).first;
    }
    // The reference stays valid while other files are added, since a std::map does not move its
    // elements.
    const ListFile& list = known->second;
    const QString key = f.entries[f.ItemIndex];
    // Stays "0" when no row has the chosen entry.
    f.theSelection = QStringLiteral("0");
    for (const QString& row : list.rows)
      if (GetListField(row, f.GetFileColumn).compare(key, Qt::CaseInsensitive) == 0) {
        f.theSelection = GetListField(row, f.PutFileColumn).trimmed();
        break;
      }
    for (FormItem& dep : form.items) {
      if (!dep.FileInput || dep.FileInput->GetFileColumn != 0 ||
          dep.FileInput->FileListName.compare(f.FileListName, Qt::CaseInsensitive) != 0)
        continue;
      // Followers are matched by the value the lead writes, not by the row chosen, and the first
      // such row counts. Without a match a follower keeps its selection.
      for (const QString& row : list.rows)
        if (GetListField(row, f.PutFileColumn).trimmed() == f.theSelection) {
          dep.FileInput->theSelection = GetListField(row, dep.FileInput->PutFileColumn).trimmed();
          break;
        }
    }
  }
  return std::nullopt;
}

// Returns the first edited text input that fails, with its index in form.items. Unedited texts are
// skipped, so a value the deck already held does not block a save.
std::optional<FieldProblem> CheckEditedFields(const FormModel& form, int unitSystem) {
  for (size_t i = 0; i < form.items.size(); ++i) {
    const FormItem& it = form.items[i];
    if (it.theInputType != InputTypes::TextInput || !it.InputBox || it.InputBox->text == it.InputBox->heldText)
      continue;
    if (auto message = CheckValueField(*it.InputBox, it.InputBox->text, unitSystem))
      return FieldProblem{static_cast<int>(i), *message};
  }
  return std::nullopt;
}

DeckWriting WriteDeckLines(const QStringList& source, FormModel& form, int unitSystem) {
  // Keys are line numbers counted from 1. Items that share a line come out in form order, which
  // decides who gets to write it.
  std::multimap<int, int> itemsOfLine;
  for (size_t i = 0; i < form.items.size(); ++i) itemsOfLine.emplace(form.items[i].LineNo, static_cast<int>(i));
  DeckWriting out;
  bool groupShown = true;
  int choiceList = -1;
  for (qsizetype n = 0; n < source.size(); ++n) {
    const int lineNo = static_cast<int>(n) + 1;
    // The old mark is dropped here and put back below only if the group is hidden now, so marks
    // never pile up. An empty line is written as "*".
    QString line = source[n].isEmpty() ? QStringLiteral("*") : withoutDisabledMark(source[n]);
    bool handled = false;
    const auto [first, last] = itemsOfLine.equal_range(lineNo);
    for (auto at = first; at != last; ++at) {
      FormItem& it = form.items[static_cast<size_t>(at->second)];
      // Group and radio list state is taken before the handled test, so it is noted even when
      // another item wrote the line.
      if (it.theInputType == InputTypes::Group) groupShown = it.theGroup->visible;
      if (it.theInputType == InputTypes::RBGroup) choiceList = at->second;
      if (handled) {
        // Another item took the line: this one's statement is not there to write.
        if (writesItsLine(it)) out.kept.push_back({at->second, lineNo});
        continue;
      }
      if (it.theInputType == InputTypes::Comment && !it.InputBox) {
        // A plain text line is written as read.
        if (line == it.ZOQSEDCodes) {
          out.lines << line;
          handled = true;
        }
        continue;
      }
      if (!writesItsLine(it)) continue;
      // The item is reported but the line is not yet taken, so a later item on it may still write
      // it.
      if (!holdsItsStatement(it, line)) {
        out.kept.push_back({at->second, lineNo});
        continue;
      }
      const QString written = itemLine(it, unitSystem);
      // The item remembers its new line, without the mark, so that the next save finds its
      // statement again.
      if (it.theInputType == InputTypes::Comment)
        it.ZOQSEDCodes = written;
      else
        it.ZOQMIXLine = written;
      out.lines << ((it.isInGroup && !groupShown) ? kDisabled + written : written);
      handled = true;
    }
    if (!handled) {
      // The check mark is removed and then added again for the choice checked now. "*|Without
      // storage|_Storage//checked" is cut before the slashes, its second part is matched with the
      // captions, and the mark returns only if that choice is checked.
      if (const qsizetype mark = line.indexOf(kChecked); mark >= 0) line.truncate(mark);
      if (choiceList >= 0) {
        const QStringList parts = line.split(u'|');
        if (parts.size() >= 3)
          for (const Choice& c : form.items[static_cast<size_t>(choiceList)].theGroup->choices)
            if (c.caption == parts[1] && c.Checked) line += kChecked;
      }
      out.lines << (groupShown ? line : kDisabled + line);
    }
    // Done after the output, so the closing line of a hidden group is still written disabled.
    if (line.startsWith(QLatin1String("*|]"))) groupShown = true;
    if (line.startsWith(QLatin1String("*|]")) || line.startsWith(QLatin1String("*|)"))) choiceList = -1;
  }
  return out;
}

// Cuts the name at its first point and stays in the deck's folder: "hp.v2.zqd" gives "hp.BAK".
QString BackupNameOf(const QString& deck) {
  const QFileInfo info(deck);
  const QString name = info.fileName();
  const qsizetype point = name.indexOf(u'.');
  return info.dir().filePath((point < 0 ? name : name.left(point)) + QStringLiteral(".BAK"));
}

DeckSave WriteDeck(FormModel& form, const QString& NewFileName, int unitSystem) {
  DeckSave save;
  if (const auto problem = CheckEditedFields(form, unitSystem)) {
    save.message = problem->message;
    save.problemItem = problem->item;
    return save;
  }
  QStringList source;
  if (const TextFileResult r = readTextLines(form.FileName, source); !r.ok) {
    save.message = readError(form.FileName, r);
    return save;
  }
  // Work on a copy, so that a save that fails changes nothing the form holds.
  FormModel written = form;
  if (auto message = ResolveFileInputs(written)) {
    save.message = *message;
    return save;
  }
  const bool ownName = QFileInfo(NewFileName).absoluteFilePath() == QFileInfo(form.FileName).absoluteFilePath();
  if (ownName) {
    const QString backup = BackupNameOf(form.FileName);
    // Letter case is ignored because "hp.bak" and "hp.BAK" can be one file; erasing the old backup
    // would then erase the deck itself.
    if (QFileInfo(backup).absoluteFilePath().compare(QFileInfo(form.FileName).absoluteFilePath(), Qt::CaseInsensitive) == 0) {
      save.message = QStringLiteral("%1 is named like its own backup copy.  Please save with a different filename.")
                         .arg(form.FileName);
      return save;
    }
    // QFile::copy does not overwrite, so an earlier backup has to go first.
    QFile old(backup);
    if (old.exists() && !old.remove()) {
      save.message = QStringLiteral("%1.  Could not erase %2.  Please save with a different filename.")
                         .arg(old.errorString(), backup);
      return save;
    }
    if (!QFile::copy(form.FileName, backup)) {
      save.message = QStringLiteral("Unable to rename %1 to %2").arg(form.FileName, backup);
      return save;
    }
  }
  DeckWriting w = WriteDeckLines(source, written, unitSystem);
  if (const TextFileResult r = writeTextLines(NewFileName, w.lines); !r.ok) {
    save.message = r.error.isEmpty() ? QStringLiteral("Cannot write %1.").arg(NewFileName) : r.error;
    return save;
  }
  // From here on the form belongs to the new file, which the next save reads as its source.
  written.FileName = NewFileName;
  ClearModify(written);
  form = std::move(written);
  save.ok = true;
  save.kept = std::move(w.kept);
  return save;
}

// Each KeptLine holds an index into form.items, so pass the form the save was made with.
QString KeptLinesMessage(const FormModel& form, const std::vector<KeptLine>& kept) {
  QString message = QStringLiteral("These lines of %1 no longer hold what the form read, so they were kept as they are:")
                        .arg(form.FileName);
  for (const KeptLine& k : kept) {
    const FormItem& it = form.items[static_cast<size_t>(k.item)];
    message += QStringLiteral("\rLine %1 (%2)").arg(k.lineNo).arg(it.Descriptor ? it.Descriptor->caption : it.ZOQMIXName);
  }
  return message;
}

}  // namespace zoqedit
