/*
 * Tests the window sockets from end to end with real folders, threads and child processes. Each
 * test runs in a fresh temporary folder named by ZOQ_WINDOW_DIR, so sender, receiver and spawned
 * program find each other through the environment. Most tests play one side by hand, as a dead,
 * stalled, closing or foreign peer, and check what the other side returns. The tests with a second
 * user need root and are skipped otherwise.
 */
#include "display_window/socket_window.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "display_window/win32_window.h"
#include "window_test_support.h"

extern char** environ;

namespace zoq::display_window {
namespace ZOQ_UNITY_ID {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::socketAt;
using testing::WindowFolderTest;

// The spawned receiver program must open a window of exactly this title, because its test waits
// for it.
constexpr const char* kTitle = "HiddenScopeDialog42#9";

// Looks the window up anew on each call. A missing window gives a null handle, for which
// SendMessageA returns 0.
LRESULT sendBlock(const char* title, std::vector<unsigned char>& block, ULONG_PTR dwData = 1) {
  COPYDATASTRUCT data{dwData, static_cast<DWORD>(block.size()), block.data()};
  return SendMessageA(FindWindowA(nullptr, title), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

using FolderTest = WindowFolderTest;

TEST_F(FolderTest, AMissingFolderIsMadePrivate) {
  const auto folder = windowFolder();
  ASSERT_TRUE(folder);
  EXPECT_EQ(*folder, folder_);
  struct stat s {};
  ASSERT_EQ(stat(folder_.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0700u);
}

// One way for the folder to be unacceptable; `make` builds it at `folder` and may put helpers in
// `base`.
struct RefusedFolder {
  const char* name;
  void (*make)(const fs::path& folder, const fs::path& base);
};

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const RefusedFolder& c, std::ostream* out) { *out << c.name; }

class RefusedFolderTest : public WindowFolderTest, public ::testing::WithParamInterface<RefusedFolder> {};

// A folder someone else could write to would let them plant a window that receives the feed.
TEST_P(RefusedFolderTest, IsNotUsed) {
  GetParam().make(folder_, base_);
  // GTEST_SKIP inside the `make` lambda returns only from the lambda, so the test body has to stop
  // itself.
  if (IsSkipped()) return;
  std::string why;
  EXPECT_FALSE(windowFolder(&why));
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(FindWindowA(nullptr, kTitle), nullptr);
  EXPECT_THROW(WindowReceiver{kTitle}, std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, RefusedFolderTest,
    ::testing::Values(
        RefusedFolder{"OwnedByAnotherUser",
                      [](const fs::path& f, const fs::path&) {
                        if (geteuid() != 0) GTEST_SKIP() << "only root can give a folder away";
                        fs::create_directory(f);
                        // The mode is made acceptable so that the owner alone causes the refusal.
                        chmod(f.c_str(), 0700);
                        ASSERT_EQ(chown(f.c_str(), 65534, 65534), 0);
                      }},
        RefusedFolder{"WritableByTheGroup",
                      [](const fs::path& f, const fs::path&) {
                        fs::create_directory(f);
                        // Set by chmod because the umask could remove the group's write bit at
                        // creation.
                        chmod(f.c_str(), 0770);
                      }},
        RefusedFolder{"ASymbolicLink",
                      [](const fs::path& f, const fs::path& base) {
                        fs::create_directory(base / "real");
                        // The link's target would pass every check, so the refusal must come from
                        // the link itself.
                        chmod((base / "real").c_str(), 0700);
                        fs::create_directory_symlink(base / "real", f);
                      }},
        RefusedFolder{"AFile", [](const fs::path& f, const fs::path&) { std::ofstream(f) << "x"; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FolderTest, TitlesThatCannotBeAFileFindNoWindow) {
  // "../windows/x" leads back into the same folder and is still refused for its slashes. The 200
  // letters exceed a socket address even without the folder.
  for (const std::string& title : std::vector<std::string>{"", ".", "..", "a/b", "../windows/x", std::string(200, 'w')}) {
    SCOPED_TRACE(title);
    EXPECT_FALSE(socketOfTitle(folder_, title));
    EXPECT_EQ(FindWindowA(nullptr, title.c_str()), nullptr);
  }
  EXPECT_EQ(FindWindowA(nullptr, nullptr), nullptr);
}

using SendTest = WindowFolderTest;

TEST_F(SendTest, TheReceiverGetsHeaderAndBlockAndItsAnswerComesBack) {
  // Built before the thread starts, so the socket is already listening when FindWindowA looks; a
  // connection waits in the queue until receiveOne takes it.
  WindowReceiver window(kTitle);
  ReceivedMessage got{};
  std::thread receiver([&] {
    EXPECT_TRUE(window.receiveOne(5s, [&](const ReceivedMessage& m) {
      got = m;
      return 42;
    }));
  });
  std::vector<unsigned char> block(16040);
  // The pattern runs through all 256 byte values before it repeats (36 gives 252, 37 gives 3), so
  // a block shifted by a few bytes would not compare equal.
  for (std::size_t k = 0; k < block.size(); ++k) block[k] = static_cast<unsigned char>(k * 7);
  COPYDATASTRUCT data{1, static_cast<DWORD>(block.size()), block.data()};
  HWND w = FindWindowA(nullptr, kTitle);
  ASSERT_NE(w, nullptr);
  // The same path gives the same handle, whatever the class name.
  EXPECT_EQ(w, FindWindowA("any class", kTitle));
  EXPECT_EQ(SendMessageA(w, WM_COPYDATA, 9, reinterpret_cast<LPARAM>(&data)), 42);
  // Joined before `got` is read, since the receiver thread writes it.
  receiver.join();
  EXPECT_EQ(got.header.message, static_cast<std::uint32_t>(WM_COPYDATA));
  EXPECT_EQ(got.header.wParam, 9u);
  EXPECT_EQ(got.header.dwData, 1u);
  EXPECT_EQ(got.header.cbData, 16040u);
  EXPECT_EQ(got.block, block);
}

TEST_F(SendTest, NoWindowOrAWindowThatDiedIsNotReached) {
  std::vector<unsigned char> block(16);
  EXPECT_EQ(FindWindowA(nullptr, kTitle), nullptr);
  {
    // A receiver that died without removing its socket leaves the file behind.
    const int s = socketAt(folder_ / kTitle);
    // Closing a bound socket does not remove its file.
    close(s);
  }
  // The file alone is enough for a handle; the send is what discovers that nobody listens.
  ASSERT_NE(FindWindowA(nullptr, kTitle), nullptr);
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_EQ(sendBlock(kTitle, block), 0);
  // A socket without a listener refuses at once, so the send must end well before the default
  // limit of five seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - begin, 1s);
  // The next receiver takes the stale socket's place.
  EXPECT_NO_THROW(WindowReceiver{kTitle});
}

TEST_F(SendTest, ASecondReceiverOfALiveTitleIsRefused) {
  WindowReceiver first(kTitle);
  // The first receiver never calls receiveOne; its listen queue alone is enough to show that the
  // title is taken.
  EXPECT_THROW(WindowReceiver{kTitle}, std::runtime_error);
}

struct StalledPeer {
  const char* name;
  bool accepts;  // else the connection waits in the queue
};

void PrintTo(const StalledPeer& c, std::ostream* out) { *out << c.name; }

class StalledPeerTest : public WindowFolderTest, public ::testing::WithParamInterface<StalledPeer> {};

// A display window that hangs must not hang the simulation: the send gives up at its time limit.
TEST_P(StalledPeerTest, TheSendTimesOut) {
  // Shortens the limit for this test only: SetUp clears the variable before each test.
  setenv("ZOQ_WINDOW_TIMEOUT_MS", "300", 1);
  // With a backlog the connection succeeds even if nobody accepts it, so the send gets past
  // connecting and must run out its deadline.
  const int s = socketAt(folder_ / kTitle, 4);
  std::thread peer;
  int accepted = -1;
  if (GetParam().accepts) peer = std::thread([&] { accepted = accept(s, nullptr, nullptr); });
  std::vector<unsigned char> block(16040);
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_EQ(sendBlock(kTitle, block), 0);
  const auto took = std::chrono::steady_clock::now() - begin;
  // Less than 300 ms because waitFor cuts the time left to whole milliseconds and may give up
  // slightly early.
  EXPECT_GE(took, 250ms);
  EXPECT_LT(took, 3s);
  // Joined before `accepted` is read, since the thread writes it.
  if (peer.joinable()) peer.join();
  if (accepted >= 0) close(accepted);
  close(s);
}

INSTANTIATE_TEST_SUITE_P(Peers, StalledPeerTest,
                         ::testing::Values(StalledPeer{"NeverAccepts", false}, StalledPeer{"NeverAnswers", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// With SIGPIPE at its default action, a write to a closed peer would end this test process.
TEST_F(SendTest, APeerThatClosesEarlyRaisesNoSigpipe) {
  signal(SIGPIPE, SIG_DFL);
  const int s = socketAt(folder_ / kTitle, 4);
  std::thread peer([&] {
    const int c = accept(s, nullptr, nullptr);
    shutdown(c, SHUT_RDWR);
    close(c);
  });
  std::vector<unsigned char> block(1 << 19);  // more than the socket buffers hold
  EXPECT_EQ(sendBlock(kTitle, block), 0);
  peer.join();
  close(s);
}

// A listener of another user must not be handed the block (and so nothing of the run).
TEST_F(SendTest, AReceiverOfAnotherUserIsNotSent) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can listen as another user";
  // Bound but not yet listening: the child calls listen() after changing user, which decides the
  // user the sender sees.
  const int s = socketAt(folder_ / kTitle);
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The socket's credentials are taken at listen(): listen as nobody.
    if (setgid(65534) != 0 || setuid(65534) != 0 || listen(s, 4) != 0) _exit(3);
    // Tells the parent that the child is listening. Without this the send could fail merely
    // because it came too soon.
    char ready = 'r';
    if (write(report[1], &ready, 1) != 1) _exit(3);
    const int c = accept(s, nullptr, nullptr);
    char byte;
    // Ends the child's wait if the connection stays open but silent. A timeout and an end of
    // stream both count as no bytes, exit code 0; a received byte gives 1.
    timeval wait{2, 0};
    setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    _exit(recv(c, &byte, 1, 0) > 0 ? 1 : 0);
  }
  char ready = 0;
  ASSERT_EQ(read(report[0], &ready, 1), 1);
  std::vector<unsigned char> block(64);
  EXPECT_EQ(sendBlock(kTitle, block), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user's listener received bytes";
  close(s);
}

// Nor may a sender of another user feed the window: its message never reaches the handler.
TEST_F(SendTest, ASenderOfAnotherUserIsNotHeard) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can send as another user";
  WindowReceiver window(kTitle);
  // Let the other user reach the socket: the folders open for passing (still not for writing), the
  // socket for connecting.
  for (const fs::path& p : {base_, folder_}) chmod(p.c_str(), 0711);
  chmod(window.socketPath().c_str(), 0777);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit on every path, so its copy of `window` is not destroyed and
  // does not remove the socket the parent still uses. Exit code 3 is a failed change of user, 4 a
  // failed connection, 1 an answer received and 0 none.
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, window.socketPath().c_str());
    if (connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) _exit(4);
    // Header and block agree in size, so only the sender's user can be the reason for the refusal.
    const MessageHeader header{WM_COPYDATA, 16, 0, 1};
    const unsigned char block[16] = {};
    // The receiver may hang up before the block is written: that is no answer either.
    send(s, &header, sizeof header, MSG_NOSIGNAL);
    send(s, block, sizeof block, MSG_NOSIGNAL);
    std::int64_t answer = 0;
    _exit(read(s, &answer, sizeof answer) > 0 ? 1 : 0);
  }
  bool handled = false;
  // The result alone would not prove the point, as it is also false when an answer cannot be
  // written; hence the separate `handled` flag.
  EXPECT_FALSE(window.receiveOne(5s, [&](const ReceivedMessage&) {
    handled = true;
    return 1;
  }));
  EXPECT_FALSE(handled);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user's sender was answered";
}

// The receiver program: one line per block of the feed, other messages answered 0.
TEST_F(SendTest, ScopeWindowWritesOneLinePerBlock) {
  const fs::path out = base_ / "blocks.txt";
  const std::string program = SCOPE_WINDOW_PROGRAM, flag = "-o", file = out.string();
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(flag.c_str()),
                             const_cast<char*>(file.c_str()), nullptr};
  pid_t pid = 0;
  // The program inherits this process's environment, and with it ZOQ_WINDOW_DIR.
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
  // Waits up to 500 times 10 ms, five seconds in all, for the program to open its window.
  for (int k = 0; k < 500 && !FindWindowA(nullptr, kTitle); ++k) std::this_thread::sleep_for(10ms);

  std::vector<unsigned char> block(16040);
  const double values[3] = {1.5, -2.25, 0.1};
  const std::int32_t count = 3, unit = 17;
  const double time = 2.5;
  // The values start at byte 0, the count is at 16000, the unit at 16004 and the time at 16032,
  // whose 8 bytes end the block at 16040.
  std::memcpy(block.data(), values, sizeof values);
  std::memcpy(block.data() + 16000, &count, 4);
  std::memcpy(block.data() + 16004, &unit, 4);
  std::memcpy(block.data() + 16032, &time, 8);
  EXPECT_EQ(sendBlock(kTitle, block), 1);
  // This message and the short one below must be answered 0 and must add no line to the file.
  EXPECT_EQ(sendBlock(kTitle, block, /*dwData=*/2), 0);
  std::vector<unsigned char> shortBlock(16000);
  EXPECT_EQ(sendBlock(kTitle, shortBlock), 0);

  kill(pid, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // WIFEXITED is false for a process killed by the signal, so the program must catch SIGTERM and
  // return 0.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::ifstream in(out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Unit, time, then as many values as the count says. With 17 significant digits 0.1 prints as
  // 0.10000000000000001, which reads back as the same double.
  EXPECT_EQ(lines, (std::vector<std::string>{"17 2.5 1.5 -2.25 0.10000000000000001"}));
  EXPECT_EQ(FindWindowA(nullptr, kTitle), nullptr) << "the window's socket is removed at the end";
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoq::display_window
