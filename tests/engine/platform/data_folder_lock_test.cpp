/*
 * Checks that a data folder held by one process is refused to another and becomes free when the
 * holder lets go. A forked child makes the second attempt and sends its answer back through a
 * pipe, and the test compares that answer with its own folder path and process id.
 */
#include "engine/platform/data_folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/testing/harness.h"

namespace {

using engine::DataFolderLock;

// Whether another process can take the folder, and what it is told when it cannot.
std::pair<bool, std::string> TryFromAnotherProcess(const std::filesystem::path& folder) {
  int out[2];
  EXPECT_EQ(pipe(out), 0);
  pid_t child = fork();
  if (child == 0) {
    std::string why;
    auto lock = DataFolderLock::Acquire(folder, &why);
    std::string reply = (lock ? "1" : "0") + why;
    if (write(out[1], reply.data(), reply.size()) < 0) _exit(1);
    _exit(0);
  }
  // The parent's copy of the write end has to go first: read returns 0 only once no process holds
  // it open, so the loop below would otherwise never end.
  close(out[1]);
  std::string reply;
  char buf[512];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
    reply.append(buf, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return {!reply.empty() && reply[0] == '1', reply.empty() ? "" : reply.substr(1)};
}

TEST(DataFolderLock, ASecondProcessIsRefusedWithTheFolderAndTheHolder) {
  engine::testing::TempDir folder;
  std::string why;
  auto lock = DataFolderLock::Acquire(folder.path(), &why);
  ASSERT_TRUE(lock) << why;
  auto [taken, message] = TryFromAnotherProcess(folder.path());
  EXPECT_FALSE(taken);
  EXPECT_NE(message.find(folder.path().string()), std::string::npos) << message;
  EXPECT_NE(message.find("process " + std::to_string(getpid())), std::string::npos) << message;

  lock.reset();
  EXPECT_TRUE(TryFromAnotherProcess(folder.path()).first) << "released with its holder";
}

}  // namespace
