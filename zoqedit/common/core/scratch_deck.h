#pragma once
// The scratch copy "~temp.zqd" of a ZOQSED deck: the deck as opened or last saved, kept beside the deck
// so that a changed form closed without saving can be put back. Its path is kept whole, so changes of
// the current directory do not lose it, and only copies that this program made are ever deleted.

#include <QSet>
#include <QString>

namespace zoqedit {

inline constexpr char kScratchDeckName[] = "~temp.zqd";

class ScratchDecks {
 public:
  // The scratch name of a deck: "~temp.zqd" in the deck's folder, absolute.
  static QString scratchPathFor(const QString& deck);

  // Copies the deck over its scratch copy; the path of the copy, empty when the copy failed.
  QString copyFrom(const QString& deck);
  // Copies the scratch copy back over the deck. False when there is no copy of ours or it failed.
  bool restoreTo(const QString& deck) const;

  bool madeByUs(const QString& scratchPath) const;
  // Deletes a scratch copy when this program made it.
  void remove(const QString& scratchPath);
  void removeAll();

 private:
  QSet<QString> made_;
};

}  // namespace zoqedit
