/*
 * Parses one deck line and returns the file name it assigns, or nothing for another statement.
 */
#include "common/core/assigned_files.h"

#include "common/core/result_files.h"

namespace zoqedit {

std::optional<QString> assignedFileOf(const QString& deck, const QString& line) {
  if (!line.startsWith(QLatin1String("ASSIGN "), Qt::CaseInsensitive)) return std::nullopt;
  QString rest = line.mid(7);
  qsizetype lead = 0;
  while (lead < rest.size() && rest[lead] == u' ') ++lead;
  rest.remove(0, lead);
  const QChar delimiter = rest.startsWith(u'"') ? QChar(u'"') : QChar(u' ');
  // Starting at 1 steps over an opening quote, so "a b.out" 30 keeps its whole quoted name.
  const qsizetype end = rest.indexOf(delimiter, 1);
  if (end >= 0) rest.truncate(end + 1);
  rest.replace(QLatin1String("***."), lastPointBase(deck) + u'.');
  return rest.trimmed();
}

}  // namespace zoqedit
