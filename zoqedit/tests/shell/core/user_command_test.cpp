/*
 * Starts real programs and checks the text that comes back, which is empty on success.
 */
#include "shell/core/user_command.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace zoqedit {
namespace ZOQ_UNITY_ID {

TEST(UserCommand, StartsAProgramWithItsArgumentsAndReportsAMissingOne) {
  QTemporaryDir folder;
  // The space checks that a quoted argument stays whole.
  const QString marker = folder.filePath("ran marker");
  EXPECT_EQ(StartUserCommand("touch \"" + marker + "\""), "");
  // The program may outlast the call, so the marker is polled for about five seconds (250 times 20
  // ms).
  for (int i = 0; i < 250 && !QFile::exists(marker); ++i)
    QThread::msleep(20);
  EXPECT_TRUE(QFile::exists(marker));

  const QString missing = folder.filePath("nothing") + " -x";
  EXPECT_EQ(StartUserCommand(missing), "Error 2 encountered while trying to execute " + missing);
  EXPECT_EQ(StartUserCommand(""), "Error 2 encountered while trying to execute ");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
