#pragma once
// The help texts of a form: the help file that comes with a deck, its numbered topics, and the text a
// topic shows with its lines run together into paragraphs; and the help texts of a project's entries.
#include "zoqsed/core/form_model.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zoqedit {

// The deck's folder and its file name up to the file name's first point, then ".HLP".
QString HelpFileNameOf(const QString& deck);

// The lines of topic n: those after its ".TOPIC=n" line up to the next ".TOPIC" line or the end;
// nullopt when the file has no such topic.
std::optional<QStringList> HelpTopicLines(const QStringList& lines, int topic);

// Lines run together with a blank between them; a line that is empty or begins with a blank starts a
// new line.
QString FlowTopicLines(const QStringList& lines);

// What the help dialog shows for topic helpNo of the deck's help file.
QString HelpDialogText(const QString& deck, int helpNo);
// The dialog's caption: the description of the first main-page item with that topic, nullopt when none.
std::optional<QString> HelpCaption(const FormModel& form, int helpNo);

// A project entry's help file as its window shows it.
struct EntryHelp {
  bool systemViewer = false;  // a Windows help file: handed to the desktop, nothing shown
  std::optional<QString> refusal;  // a file too long to show, as the message says it
  QString text;
};
inline constexpr int kMaxEntryHelpCharacters = 60000;
EntryHelp ReadEntryHelp(const QString& path);
// Paragraphs of a help text: an empty line ends one, a line beginning with a blank starts a new line,
// every line is followed by a blank (two after a "." and none after a blank).
QString FlowEntryHelp(const QStringList& lines);

}  // namespace zoqedit
