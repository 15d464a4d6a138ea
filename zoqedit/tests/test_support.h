#pragma once
// Helpers of the shell's tests: Qt texts shown as text in failures, files written and read as bytes,
// and the kind of a message box that was shown.

#include "common/core/message_kinds.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) {
  *out << '{';
  for (qsizetype i = 0; i < list.size(); ++i) *out << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
  *out << '}';
}

namespace zoqedit::test_support {

inline QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

// Whether a shown message box is of the given kind (0 to 7): its icon and its buttons.
inline bool isMessageKind(const MessageKind& shown, int kind) {
  const MessageKind expected = MessageKindFor(kind);
  return shown.icon == expected.icon && shown.buttons == expected.buttons;
}

}  // namespace zoqedit::test_support
