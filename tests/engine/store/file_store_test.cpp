/*
 * Drives FileStore against real files in a throwaway folder and checks what lands on disk, what is
 * logged and what is thrown. Tests usually build a known main and backup pair through the store
 * itself, disturb the files directly, then open the store and compare values, file bytes and log
 * lines. Refusals are proved harmless by comparing a snapshot of the folder from before and after.
 * The log lines are shared by the whole process, so they are cleared just before the step whose
 * messages matter. The last test runs the same calls on MemoryStore to hold both stores to one
 * behaviour.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/base/log.h"
#include "engine/store/store.h"
#include "engine/store/store_file_format.h"
#include "engine/store/store_test_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using store_test::plus;
using store_test::read_bytes;
using store_test::sealed;
using store_test::snapshot;
using store_test::write_bytes;

// The fragments must all occur in the same log line, in any order. An omitted fragment is empty
// and so matches every line; with no lines logged the answer is false.
bool logged(std::string_view a, std::string_view b = {}, std::string_view c = {}) {
  for (const std::string& line : log_lines()) {
    if (line.find(a) != std::string::npos && line.find(b) != std::string::npos &&
        line.find(c) != std::string::npos) {
      return true;
    }
  }
  return false;
}

StoreValues decode_file(const fs::path& path) {
  StoreDecodeResult r = decode_store_file(read_bytes(path));
  // A failed decode does not stop the caller: the failure is recorded with the decoder's reason,
  // and whatever values were decoded still go back for comparison.
  EXPECT_TRUE(r.ok) << path << ": " << r.error;
  return r.values;
}

// Opening the store at `path` and resetting it both throw a StoreError whose message holds
// `expected`.
void expect_open_and_reset_refused(const fs::path& path, const std::string& expected) {
  for (const bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "reset" : "open");
    try {
      if (reset) {
        FileStore::reset(path);
      } else {
        FileStore::open(path);
      }
      // Reached only when nothing was thrown. It records the failure without leaving the loop, so
      // reset is still tried after an open that was wrongly accepted. An exception of another type
      // is not caught here and fails the test.
      ADD_FAILURE() << "accepted " << path;
    } catch (const StoreError& e) {
      EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
  }
}

// Each test gets its own fixture object and so its own temporary folder, removed with the fixture.
// SetUp only works out the paths: folder_ does not exist until a test or the store creates it.
class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_log_lines();
    folder_ = temp_.path() / "orbit-hop";
    path_ = folder_ / "progress.store";
    bak_ = plus(path_, ".bak");
  }

  // Leaves main = {a: 2, b: 5} and backup = {a: 1, b: 5}.
  void write_history() {
    // Each set pushes the previous file into the backup, so the backup trails by one set: {b: 5},
    // then {a: 1, b: 5}, then {a: 2, b: 5}. The value of a therefore tells which file was loaded,
    // 2 for main and 1 for backup. The store is closed on return, leaving the files free to be
    // altered.
    auto store = FileStore::open(path_);
    ASSERT_TRUE(store->set("b", 5));
    ASSERT_TRUE(store->set("a", 1));
    ASSERT_TRUE(store->set("a", 2));
  }

  store_test::TempFolder temp_;
  fs::path folder_, path_, bak_;
};

TEST_F(FileStoreTest, FreshStoreIsEmptyAndCreatesItsFolderAndFileAtTheFirstWrite) {
  auto store = FileStore::open(path_);
  EXPECT_TRUE(store->values().empty());
  EXPECT_TRUE(fs::is_directory(folder_));
  EXPECT_FALSE(fs::exists(path_));
  ASSERT_TRUE(store->set("PlayerCurrentLives", 3));
  EXPECT_EQ(decode_file(path_), (StoreValues{{"PlayerCurrentLives", 3}}));
}

TEST_F(FileStoreTest, ValuesSurviveReopening) {
  // The second key holds a space, an equals sign and a newline, characters that would break a
  // plain key=value line if written as they are. INT32_MIN is the lowest value the type can hold.
  const StoreValues values = {{"CurrentPlayerScore", -40}, {"level 2=open\n", 1}, {"x", INT32_MIN}};
  {
    // The inner scope destroys this store before the next one opens, so the values compared below
    // can only have come from disk.
    auto store = FileStore::open(path_);
    for (const auto& [key, value] : values) ASSERT_TRUE(store->set(key, value));
  }
  auto reopened = FileStore::open(path_);
  EXPECT_EQ(reopened->values(), values);
  EXPECT_EQ(reopened->get("never written"), 0);
  EXPECT_TRUE(log_lines().empty());
}

TEST_F(FileStoreTest, EachSetReplacesTheFileAndKeepsThePreviousOneAsBackup) {
  write_history();
  EXPECT_EQ(decode_file(path_), (StoreValues{{"a", 2}, {"b", 5}}));
  EXPECT_EQ(decode_file(bak_), (StoreValues{{"a", 1}, {"b", 5}}));
  // No staging files are left behind.
  EXPECT_EQ(snapshot(folder_).size(), 2u);
}

using Damage = std::function<std::string(const std::string&)>;

// A damage function receives the bytes of a good main file and returns what to put in its place;
// some ignore the input and return fixed content.
struct DamageCase {
  const char* name;
  Damage damage;
};

// The last two entries carry a correct checksum from sealed(), so the decoder has to reject them
// for their content: 3000000000 is above the int32 maximum of 2147483647, and the key a appears
// twice.
const DamageCase kDamages[] = {
    {"truncated", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
    {"empty", [](const std::string&) { return std::string(); }},
    {"zero-filled", [](const std::string& s) { return std::string(s.size(), '\0'); }},
    {"flipped byte",
     [](const std::string& s) {
       std::string d = s;
       // Turns a=2 into a=3, which is still a well-formed line. The checksum line is left as it
       // was, so only the mismatch can give the change away.
       d[s.find("a=2") + 2] = '3';
       return d;
     }},
    {"garbage", [](const std::string&) { return std::string("\x89PNG\r\n\x1A\n..."); }},
    {"out-of-range value",
     [](const std::string&) { return sealed("orbit-hop-store 1\na=3000000000\nb=5\n"); }},
    {"duplicate key", [](const std::string&) { return sealed("orbit-hop-store 1\na=2\na=2\n"); }},
};

TEST_F(FileStoreTest, DamagedMainFileIsSetAsideAndTheBackupLoaded) {
  for (const DamageCase& c : kDamages) {
    SCOPED_TRACE(c.name);
    // Clears the file set aside by the previous case too; otherwise the name expected below would
    // no longer be number 1.
    fs::remove_all(folder_);
    write_history();
    const std::string damaged = c.damage(read_bytes(path_));
    write_bytes(path_, damaged);
    clear_log_lines();

    auto store = FileStore::open(path_);
    EXPECT_EQ(store->values(), (StoreValues{{"a", 1}, {"b", 5}}));
    const fs::path aside = plus(path_, ".damaged-1");
    EXPECT_EQ(read_bytes(aside), damaged);
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_TRUE(logged(path_.string(), aside.string(), bak_.string())) << c.name;

    // Play goes on from the backup, and the next run sees it.
    ASSERT_TRUE(store->set("a", 9));
    // This opens a second store while the first is still alive, which is accepted within one
    // process; the refusal tested further down concerns another process.
    EXPECT_EQ(FileStore::open(path_)->values(), (StoreValues{{"a", 9}, {"b", 5}}));
  }
}

TEST_F(FileStoreTest, SetAsideTakesTheFirstFreeNumber) {
  write_history();
  fs::create_directories(folder_);
  write_bytes(plus(path_, ".damaged-1"), "older damage 1");
  write_bytes(plus(path_, ".damaged-2"), "older damage 2");
  write_bytes(path_, "broken");
  // The returned store is dropped at once; opening alone has to move the broken file aside.
  // Numbers 1 and 2 are taken, so it must land on 3 without overwriting either.
  FileStore::open(path_);
  EXPECT_EQ(read_bytes(plus(path_, ".damaged-1")), "older damage 1");
  EXPECT_EQ(read_bytes(plus(path_, ".damaged-2")), "older damage 2");
  EXPECT_EQ(read_bytes(plus(path_, ".damaged-3")), "broken");
}

TEST_F(FileStoreTest, MissingMainFileLoadsTheBackup) {
  write_history();
  fs::remove(path_);
  clear_log_lines();
  auto store = FileStore::open(path_);
  EXPECT_EQ(store->values(), (StoreValues{{"a", 1}, {"b", 5}}));
  EXPECT_TRUE(logged(path_.string(), "missing", bak_.string()));
}

TEST_F(FileStoreTest, WithoutAGoodFileOpenThrowsNamingBothAndTouchesNothing) {
  enum class Kind { kGood, kDamaged, kMissing, kFifo };
  struct Case {
    const char* name;
    Kind main, backup;
  };
  const Case cases[] = {
      {"both damaged", Kind::kDamaged, Kind::kDamaged},
      {"main damaged, no backup", Kind::kDamaged, Kind::kMissing},
      {"no main, backup damaged", Kind::kMissing, Kind::kDamaged},
      {"main damaged, backup a FIFO", Kind::kDamaged, Kind::kFifo},
  };
  // kMissing creates nothing. The ASSERT inside leaves only this lambda, not the test, and the
  // test body carries on after a failed mkfifo.
  const auto make = [](const fs::path& path, Kind kind) {
    if (kind == Kind::kDamaged) write_bytes(path, "orbit-hop-store 1\na=1\ncrc32 00000000\n");
    if (kind == Kind::kFifo) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    make(path_, c.main);
    make(bak_, c.backup);
    const auto before = snapshot(folder_);
    try {
      FileStore::open(path_);
      ADD_FAILURE() << "opened without a good file";
    } catch (const StoreError& e) {
      const std::string message = e.what();
      // The trailing " is" matters: the backup's path begins with the main path, so without it a
      // message naming only the backup would pass.
      EXPECT_NE(message.find(path_.string() + " is"), std::string::npos) << message;
      EXPECT_NE(message.find(bak_.string()), std::string::npos) << message;
    }
    // The damaged main file must still be under its own name: it is not set aside when there is no
    // backup to load instead.
    EXPECT_EQ(snapshot(folder_), before);
  }
}

// Makes the folder refuse new entries, even for root (which ignores permission bits); returns
// false where this system cannot do that.
bool forbid_writes(const fs::path& folder) {
  ::chmod(folder.c_str(), 0555);
  // Creating an entry is the real test of the permission bits. If mkdir fails they are enough; if
  // it succeeds, as it does for root, the probe is removed and the immutable flag is tried
  // instead.
  const fs::path probe = folder / "probe";
  if (::mkdir(probe.c_str(), 0700) != 0) return true;
  ::rmdir(probe.c_str());
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  int flags = 0;
  // Reads the current flags first and adds the immutable bit to them, so the folder's other flags
  // are kept. A file system without these flags, or a process not allowed to set this one, makes
  // the result false.
  const bool immutable = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                         (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
  if (fd >= 0) ::close(fd);
  return immutable;
}

void allow_writes(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  int flags = 0;
  // The immutable flag has to go before the chmod below, because an immutable folder refuses
  // permission changes as well. Where the flag was never set, only the chmod has work to do.
  if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL)) {
    flags &= ~FS_IMMUTABLE_FL;
    ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
  }
  if (fd >= 0) ::close(fd);
  ::chmod(folder.c_str(), 0755);
}

TEST_F(FileStoreTest, FailedWriteKeepsTheOldFileReportsItAndKeepsTheValueInMemory) {
  struct Case {
    const char* name;
    std::function<bool()> block;  // false: cannot be set up here
    std::function<void()> unblock;
    const char* reason;
  };
  const fs::path temp_name = plus(path_, ".tmp");
  const Case cases[] = {
      {"unwritable folder", [&] { return forbid_writes(folder_); }, [&] { allow_writes(folder_); },
       "cannot"},
      {"temporary name taken by a folder",
       [&] {
         // The entry inside makes the folder non-empty, so a plain remove or a rename over it
         // cannot clear the way for the temporary file.
         fs::create_directories(temp_name / "inside");
         return true;
       },
       [&] { fs::remove_all(temp_name); }, temp_name.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_);
    write_history();
    // Opened before the block is put in place, so the failure hits the sets and not the opening.
    auto store = FileStore::open(path_);
    const std::string main_before = read_bytes(path_);
    if (!c.block()) {
      // Needed even though the block failed: forbid_writes has already taken the write permission
      // away by then, and the folder must be removable again.
      c.unblock();
      std::printf("skipped '%s': cannot make a folder unwritable here\n", c.name);
      continue;
    }
    clear_log_lines();
    const bool saved = store->set("a", 3);
    const bool saved_again = store->set("a", 4);  // a failing disk is logged once, not per set
    const std::string main_after = read_bytes(path_);
    // Unblocking comes before the checks, since a failed ASSERT leaves the test at once and an
    // immutable folder could not be removed afterwards. The results were captured while the block
    // still held.
    c.unblock();

    EXPECT_FALSE(saved);
    EXPECT_FALSE(saved_again);
    EXPECT_EQ(main_after, main_before);
    EXPECT_EQ(store->get("a"), 4);
    // Fatal because the next line reads the first entry. Two failed sets must have produced
    // exactly one line.
    ASSERT_EQ(log_lines().size(), 1u);
    EXPECT_TRUE(logged(path_.string(), c.reason)) << log_lines()[0];
    EXPECT_NE(store->save_problem(), "");
    EXPECT_EQ(FileStore::open(path_)->get("a"), 2);

    // Once the disk takes writes again, the next set saves everything, the missed value too.
    ASSERT_TRUE(store->set("b", 6));
    EXPECT_EQ(store->save_problem(), "");
    EXPECT_TRUE(logged("saved", "again"));
    // Only b was passed to the successful set; a = 4 comes from memory, where the failed set had
    // left it, which shows that a save writes all values.
    EXPECT_EQ(FileStore::open(path_)->values(), (StoreValues{{"a", 4}, {"b", 6}}));
  }
}

TEST_F(FileStoreTest, ResetMovesBothFilesAsideAndStartsOver) {
  write_history();
  const std::string main_bytes = read_bytes(path_);
  const std::string bak_bytes = read_bytes(bak_);
  FileStore::reset(path_);
  EXPECT_EQ(read_bytes(plus(path_, ".reset-1")), main_bytes);
  EXPECT_EQ(read_bytes(plus(bak_, ".reset-1")), bak_bytes);
  auto store = FileStore::open(path_);
  EXPECT_TRUE(store->values().empty());

  // A second reset keeps the first one's files; with no backup yet only the main file moves.
  ASSERT_TRUE(store->set("a", 1));
  FileStore::reset(path_);
  // The first reset emptied both places, so the single set after it produced a main file and no
  // backup. Number 1 is taken, hence number 2 here.
  EXPECT_EQ(decode_file(plus(path_, ".reset-2")), (StoreValues{{"a", 1}}));
  EXPECT_EQ(read_bytes(plus(path_, ".reset-1")), main_bytes);
  EXPECT_FALSE(fs::exists(path_));
  EXPECT_FALSE(fs::exists(bak_));

  FileStore::reset(path_);  // nothing left to move: no error
}

// Only a regular file (or nothing yet) is a store: anything else is refused at once, never
// waited on (a FIFO would block a reader for ever) and never moved aside.
TEST_F(FileStoreTest, APathThatIsNotARegularFileIsRefusedUntouched) {
  const std::function<void()> makers[] = {
      [&] { fs::create_directory(path_); },
      [&] { ASSERT_EQ(::mkfifo(path_.c_str(), 0644), 0); },
      [&] { fs::create_symlink("/dev/null", path_); },
  };
  for (const auto& make : makers) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    make();
    const auto before = snapshot(folder_);
    // The link to /dev/null must fail as well: it is judged by what it points to, a device, and
    // not by being a link.
    expect_open_and_reset_refused(path_, "is not a regular file");
    EXPECT_EQ(snapshot(folder_), before);
  }
}

// The lock beside the store must be one the game can hold: a link, a folder or a pipe in its
// place stops the game (a second one would otherwise share the store), and so does a store
// whose folder is a file; each with one line, touching nothing.
TEST_F(FileStoreTest, ALockItCannotHoldOrAFolderThatIsAFileIsRefusedUntouched) {
  const fs::path lock = plus(path_, ".lock");
  struct Case {
    std::function<void()> make;
    // The path to open, which is not always path_: the last two cases place the store beneath a
    // regular file.
    fs::path store;
    std::string says;
  };
  // The first case spells out the whole message and the others only the telling part. In the
  // "deeper" case the store's direct parent does not exist, yet the message has to name the
  // ancestor that is really a file.
  const Case cases[] = {
      {[&] { fs::create_symlink("progress.store", lock); }, path_,
       "cannot lock the progress store " + path_.string() + ": " + lock.string() +
           " is a symbolic link, not a lock file; remove it and start again"},
      {[&] { fs::create_symlink("/nowhere/at/all", lock); }, path_, "is a symbolic link"},
      {[&] { fs::create_directory(lock); }, path_, lock.string() + " is a folder, not a lock file"},
      {[&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }, path_,
       lock.string() + " is not a regular file, not a lock file"},
      {[&] { std::ofstream(folder_ / "file") << "x"; }, folder_ / "file" / "progress.store",
       "cannot open the progress store " + (folder_ / "file" / "progress.store").string() + ": " +
           (folder_ / "file").string() + " is a file, not a folder"},
      {[&] { std::ofstream(folder_ / "file") << "x"; }, folder_ / "file" / "deeper" / "p.store",
       (folder_ / "file").string() + " is a file, not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    c.make();
    const auto before = snapshot(folder_);
    clear_log_lines();
    expect_open_and_reset_refused(c.store, c.says);
    EXPECT_EQ(snapshot(folder_), before);
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log_lines().empty()) << log_lines().front();
  }
}

// A store reached through a link (or a chain of them, relative or absolute) is written where
// the link points, with its backup there too; the links stay links.
TEST_F(FileStoreTest, WritesGoThroughSymbolicLinksToTheirTarget) {
  const fs::path real = temp_.path() / "elsewhere" / "real.store";
  fs::create_directories(real.parent_path());
  fs::create_directories(folder_);
  // A relative link is resolved from the folder that holds it, so this one leads from orbit-hop to
  // elsewhere/real.store. The next link is absolute, giving the chain progress.store, hop.store,
  // real.store.
  fs::create_symlink("../elsewhere/real.store", folder_ / "hop.store");
  fs::create_symlink(folder_ / "hop.store", path_);
  {
    auto store = FileStore::open(path_);  // the target does not exist yet
    ASSERT_TRUE(store->set("a", 1));
    ASSERT_TRUE(store->set("a", 2));
  }
  // Replacing the file by renaming onto path_ itself would have turned the link into a regular
  // file.
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_TRUE(fs::is_symlink(folder_ / "hop.store"));
  EXPECT_EQ(decode_file(real), (StoreValues{{"a", 2}}));
  EXPECT_EQ(decode_file(plus(real, ".bak")), (StoreValues{{"a", 1}}));
  EXPECT_EQ(FileStore::open(path_)->get("a"), 2);

  fs::remove(folder_ / "hop.store");
  fs::create_symlink(path_, folder_ / "hop.store");  // a loop
  EXPECT_THROW(FileStore::open(path_), StoreError);
}

// A second process on the same store is refused before it reads or writes anything, so the
// first one's values stand; once the first is gone the store opens again.
TEST_F(FileStoreTest, AnotherProcessHoldingTheStoreIsRefused) {
  write_history();
  // One pipe for each direction: the child reports that it holds the store, and the parent later
  // tells it to go on.
  int to_child[2], from_child[2];
  ASSERT_EQ(::pipe(to_child), 0);
  ASSERT_EQ(::pipe(from_child), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    auto store = FileStore::open(path_);
    char c = 1;
    // The child keeps the store open until the parent's byte arrives, then saves and exits with 0,
    // or 1 if the set failed. It leaves by _exit so that the fixture's destructor does not run in
    // the child and delete the folder the parent is still using.
    if (::write(from_child[1], &c, 1) != 1 || ::read(to_child[0], &c, 1) != 1) ::_exit(2);
    ::_exit(store->set("a", 7) ? 0 : 1);
  }
  char c = 0;
  // Waits until the child has the store open; without this the parent could get there first and be
  // accepted.
  ASSERT_EQ(::read(from_child[0], &c, 1), 1);
  const auto before = snapshot(folder_);
  expect_open_and_reset_refused(path_, path_.string() + " is in use by another running game");
  EXPECT_EQ(snapshot(folder_), before);
  ASSERT_EQ(::write(to_child[1], &c, 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1]}) ::close(fd);
  // Opening works once the child has been waited for, and 7 shows that its save succeeded despite
  // the refused attempts in between.
  EXPECT_EQ(FileStore::open(path_)->get("a"), 7);
}

// Both stores answer the same way; the file one also on disk.
TEST(StoreContract, AbsentKeysReadZeroAndWrittenKeysReadBack) {
  store_test::TempFolder temp;
  MemoryStore memory;
  // Declared after temp, so the store is closed before its folder is removed.
  auto file = FileStore::open(temp.path() / "progress.store");
  for (Store* store : {static_cast<Store*>(&memory), static_cast<Store*>(file.get())}) {
    EXPECT_EQ(store->get("PlayerMaxHealth"), 0);
    EXPECT_TRUE(store->set("PlayerMaxHealth", 4));
    EXPECT_TRUE(store->set("PlayerMaxHealth", -4));
    EXPECT_TRUE(store->set("Level2", 0));
    EXPECT_EQ(store->get("PlayerMaxHealth"), -4);
    EXPECT_EQ(store->get("Level2"), 0);
    EXPECT_EQ(store->get("Level3"), 0);
    // A written zero is an entry of its own, while reading the absent Level3 returned zero without
    // adding one.
    EXPECT_EQ(store->values(), (StoreValues{{"Level2", 0}, {"PlayerMaxHealth", -4}}));
  }
}

}  // namespace
}  // namespace engine
