/*
 * Looks up the help file beside a deck, cuts one numbered topic out of it and joins its lines for
 * the help dialog; apart from that it loads an entry's own help file. HelpDialogText drives the
 * first path and turns each failure on the way into a sentence, so its caller has text to show
 * either way. ReadEntryHelp drives the second and passes the lines on to FlowEntryHelp.
 */
#include "zoqsed/core/help_text.h"

#include "common/core/deck_text_file.h"
#include "common/core/file_names.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace zoqedit {

QString HelpFileNameOf(const QString& deck) {
  const QString name = FileNamePart(deck);
  // The first point cuts, not the last: "pump.v2.dck" gives "pump.HLP".
  const qsizetype point = name.indexOf(u'.');
  const QString base = point < 0 ? name : name.left(point);
  const QString folder = FolderPart(deck);
  return (folder.isEmpty() ? base : JoinPath(folder, base)) + QStringLiteral(".HLP");
}

std::optional<QStringList> HelpTopicLines(const QStringList& lines, int topic) {
  static const QRegularExpression marker(QStringLiteral("^\\s*\\.TOPIC\\s*=\\s*(\\d+)\\s*$"));
  // Looser than the pattern above: a line such as ".TOPIC=abc" begins no topic, yet it still ends
  // the one before it.
  auto isMarker = [](const QString& line) { return line.trimmed().startsWith(QLatin1String(".TOPIC")); };
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QRegularExpressionMatch m = marker.match(lines[i]);
    if (!m.hasMatch() || m.captured(1).toInt() != topic) continue;
    QStringList text;
    for (qsizetype j = i + 1; j < lines.size() && !isMarker(lines[j]); ++j) text << lines[j];
    return text;
  }
  return std::nullopt;
}

QString FlowTopicLines(const QStringList& lines) {
  QString text;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // The lines "a", "b", " c" and "" become "a b\n c\n".
    if (i > 0) text += lines[i].isEmpty() || lines[i].startsWith(u' ') ? QStringLiteral("\n") : QStringLiteral(" ");
    text += lines[i];
  }
  return text;
}

QString HelpDialogText(const QString& deck, int helpNo) {
  const QString name = HelpFileNameOf(deck);
  const QString path = FindFileNoCase(name);
  if (path.isEmpty()) return QStringLiteral("File %1 was not found.").arg(name);
  QStringList lines;
  if (!readTextLines(path, lines).ok) return QStringLiteral("Help is not available for this topic");
  // Tested after the read, so a missing file is reported even for topic 0.
  if (helpNo == 0) return QStringLiteral("Help is not available for this entry.");
  const auto topic = HelpTopicLines(lines, helpNo);
  return topic ? FlowTopicLines(*topic) : QStringLiteral("Help is not available for this topic");
}

std::optional<QString> HelpCaption(const FormModel& form, int helpNo) {
  if (form.pages.empty()) return std::nullopt;
  for (int index : form.pages.front().items) {
    const FormItem& it = form.items[static_cast<size_t>(index)];
    if (it.HelpNo == helpNo && it.Descriptor) return it.Descriptor->caption;
  }
  return std::nullopt;
}

QString FlowEntryHelp(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) {
    if (line.isEmpty()) {
      text += QStringLiteral("\n\n");
      continue;
    }
    // No break is added where the text already stands at the start of a line.
    if (line.startsWith(u' ') && !text.isEmpty() && !text.endsWith(u'\n')) text += u'\n';
    text += line;
    if (line.endsWith(u'.'))
      text += QStringLiteral("  ");
    else if (!line.endsWith(u' '))
      text += u' ';
  }
  // The added blanks can push a text over the limit although its file passed the size test.
  return text.left(kMaxEntryHelpCharacters);
}

EntryHelp ReadEntryHelp(const QString& path) {
  EntryHelp help;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    help.text = QStringLiteral("Help information is not available for this subject.");
    return help;
  }
  // peek leaves the read position alone, so readAll below still starts at the first byte.
  const QByteArray head = file.peek(4);
  if (head.startsWith("?_")) {
    help.systemViewer = true;
    return help;
  }
  if (file.size() > kMaxEntryHelpCharacters) {
    help.refusal = QStringLiteral("This file contains %1 characters.  The maximum is 60000 characters.  Sorry...")
                       .arg(file.size());
    return help;
  }
  help.text = FlowEntryHelp(splitTextLines(file.readAll()));
  return help;
}

}  // namespace zoqedit
