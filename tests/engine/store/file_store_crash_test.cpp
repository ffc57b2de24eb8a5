#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <random>

#include "engine/store/store.h"
#include "engine/store/store_file_format.h"
#include "engine/store/store_test_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The child's whole life: rounds of k = n, j = n, z = n with n rising, reporting each n on the
// pipe once the set of k has returned. Killed from outside; exits only on failure.
[[noreturn]] void write_forever(const fs::path& path, int report_fd) {
  try {
    auto store = FileStore::open(path);
    // Starting at the stored k finishes a round that an earlier kill cut short.
    for (int32_t n = store->get("k");; ++n) {
      if (!store->set("k", n)) ::_exit(2);
      if (::write(report_fd, &n, sizeof n) != sizeof n) ::_exit(4);
      if (!store->set("j", n) || !store->set("z", n)) ::_exit(2);
    }
  } catch (...) {
    ::_exit(3);
  }
}

// Highest n the child reported, or fallback when it reported none.
int32_t last_report(int fd, int32_t fallback) {
  int32_t n = 0;
  int32_t last = fallback;
  while (::read(fd, &n, sizeof n) == sizeof n) last = n;
  return last;
}

TEST(FileStoreCrash, KillingTheWriterAtAnyInstantLeavesTheOldOrTheNewValues) {
  // In memory where the system has it: with no disk sync to wait for, the writer spends its
  // time in the steps that could tear a file, which is where the kills should land.
  const fs::path shm = "/dev/shm";
  store_test::TempFolder temp(::access(shm.c_str(), W_OK) == 0 ? shm : fs::temp_directory_path());
  const fs::path path = temp.path() / "progress.store";
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delay_us(0, 12000);
  int32_t confirmed = 0;  // the k of the last state seen, or of the last finished set

  for (int kill_no = 0; kill_no < 60; ++kill_no) {
    SCOPED_TRACE("kill " + std::to_string(kill_no));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      write_forever(path, fds[1]);
    }
    ::close(fds[1]);
    ::usleep(static_cast<useconds_t>(delay_us(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself, exit code " << WEXITSTATUS(status);
    const int32_t done = last_report(fds[0], confirmed);
    ::close(fds[0]);

    std::unique_ptr<FileStore> store;
    ASSERT_NO_THROW(store = FileStore::open(path));
    const int32_t k = store->get("k"), j = store->get("j"), z = store->get("z");
    // A finished set is kept; the one in flight may or may not be.
    EXPECT_TRUE(k == done || k == done + 1) << "k " << k << " after set " << done << " returned";
    // Each file is one moment of the round k, j, z.
    EXPECT_TRUE(z <= j && j <= k && k <= z + 1) << "k " << k << ", j " << j << ", z " << z;
    if (fs::exists(path.string() + ".bak")) {
      EXPECT_TRUE(decode_store_file(store_test::read_bytes(path.string() + ".bak")).ok);
    }
    for (const auto& [name, bytes] : store_test::snapshot(temp.path())) {
      EXPECT_EQ(name.find(".damaged-"), std::string::npos) << name;
    }
    confirmed = k;
  }
  EXPECT_GT(confirmed, 0) << "the writer never got a value saved";
}

}  // namespace
}  // namespace engine
