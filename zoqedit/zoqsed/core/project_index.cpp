#include "zoqsed/core/project_index.h"

#include "common/core/number_parse.h"
#include "zoqsed/core/markup_reader.h"

namespace zoqedit {

IndexEntry SplitIndexFiles(const QString& name, const QString& filesLine) {
  IndexEntry e;
  e.name = name;
  QString rest = QString(filesLine).replace(u',', u' ');
  auto takeWord = [&rest]() {
    qsizetype lead = 0;
    while (lead < rest.size() && rest[lead] == u' ') ++lead;
    rest.remove(0, lead);
    const qsizetype blank = rest.indexOf(u' ');
    const QString word = blank < 0 ? rest : rest.left(blank);
    rest = blank < 0 ? QString() : rest.mid(blank + 1);
    return word;
  };
  e.FileName = takeWord();
  e.FigName = takeWord();
  TrimBlanks(rest);
  e.HlpName = rest;
  return e;
}

ProjectIndex ParseIndexFile(const QStringList& lines) {
  ProjectIndex index;
  for (int i = 0; i < 3; ++i) index.titles[size_t(i)] = lines.value(i);
  for (qsizetype i = 3; i < lines.size(); i += 2) index.entries.push_back(SplitIndexFiles(lines[i], lines.value(i + 1)));
  return index;
}

QString ResolveIndexName(const QString& indexFile, const QString& name) { return FindSideFile(indexFile, name); }

}  // namespace zoqedit
