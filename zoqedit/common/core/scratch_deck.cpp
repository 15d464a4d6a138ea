#include "common/core/scratch_deck.h"

#include "common/core/result_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zoqedit {

QString ScratchDecks::scratchPathFor(const QString& deck) {
  const QFileInfo info(localPath(deck));
  return info.absoluteDir().absoluteFilePath(QString::fromLatin1(kScratchDeckName));
}

QString ScratchDecks::copyFrom(const QString& deck) {
  const QString scratch = scratchPathFor(deck);
  const QString source = readablePath(deck);  // the deck file, whatever the case of its name
  if (QFileInfo(source).absoluteFilePath() == scratch) return {};
  QFile::remove(scratch);  // a copy never overwrites, so the old one goes first
  if (!QFile::copy(source, scratch)) return {};
  made_.insert(scratch);
  return scratch;
}

bool ScratchDecks::restoreTo(const QString& deck) const {
  const QString scratch = scratchPathFor(deck);
  if (!madeByUs(scratch) || !QFileInfo::exists(scratch)) return false;
  QFile copy(scratch);
  if (!copy.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = copy.readAll();
  // Through a save file, so that a failed restore never leaves the deck half written.
  QSaveFile target(readablePath(deck));
  return target.open(QIODevice::WriteOnly) && target.write(bytes) == bytes.size() && target.commit();
}

bool ScratchDecks::madeByUs(const QString& scratchPath) const { return made_.contains(scratchPath); }

void ScratchDecks::remove(const QString& scratchPath) {
  if (!madeByUs(scratchPath)) return;
  QFile::remove(scratchPath);
  made_.remove(scratchPath);
}

void ScratchDecks::removeAll() {
  for (const QString& path : std::as_const(made_)) QFile::remove(path);
  made_.clear();
}

}  // namespace zoqedit
