#include <system_error>

#include "engine/base/log.h"
#include "engine/store/store.h"
#include "engine/store/store_file_format.h"
#include "engine/store/store_file_io.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using store_io::ReadResult;

constexpr std::string_view kLogPrefix = "progress store: ";

fs::path backup_path(const fs::path& path) {
  return store_io::with_suffix(path, ".bak");
}

struct Loaded {
  enum class State { kGood, kMissing, kDamaged };
  State state = State::kMissing;
  StoreValues values;
  std::string reason;  // for kDamaged
};

Loaded load(const fs::path& path) {
  Loaded loaded;
  const ReadResult read = store_io::read_whole_file(path);
  if (read.status == ReadResult::Status::kMissing) return loaded;
  if (read.status == ReadResult::Status::kFailed) {
    loaded.state = Loaded::State::kDamaged;
    loaded.reason = read.error;
    return loaded;
  }
  StoreDecodeResult decoded = decode_store_file(read.bytes);
  if (!decoded.ok) {
    loaded.state = Loaded::State::kDamaged;
    loaded.reason = std::move(decoded.error);
    return loaded;
  }
  loaded.state = Loaded::State::kGood;
  loaded.values = std::move(decoded.values);
  return loaded;
}

std::string describe(const fs::path& path, const Loaded& loaded) {
  if (loaded.state == Loaded::State::kMissing) return path.string() + " is missing";
  return path.string() + " is damaged (" + loaded.reason + ")";
}

// Keeps a main file that was not loaded under a free name, so that nothing is lost, and makes
// the move durable. Returns where it went, or the reason in error.
store_io::MoveResult set_aside(const fs::path& path) {
  store_io::MoveResult moved = store_io::move_aside(path, ".damaged-");
  if (moved.error.empty()) {
    if (std::string error = store_io::sync_folder(store_io::folder_of(path)); !error.empty()) {
      log_line(std::string(kLogPrefix) + "moving " + path.string() +
               " aside may not survive a crash: " + error);
    }
  }
  return moved;
}

// The store file behind any links, which must be a regular file or nothing yet.
fs::path store_file(const fs::path& path) {
  store_io::ResolveResult resolved = store_io::follow_links(path);
  if (!resolved.error.empty())
    throw StoreError("cannot open the progress store: " + resolved.error);
  if (store_io::holds_other_than_file(resolved.target))
    throw StoreError("cannot open the progress store: " + resolved.target.string() +
                     " is not a regular file");
  return resolved.target;
}

// A store whose folder cannot exist because a file stands where a folder of its path should be.
void check_folder(const fs::path& file) {
  for (fs::path folder = store_io::folder_of(file);; folder = folder.parent_path()) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::is_directory(status)) return;
    if (fs::exists(status))
      throw StoreError("cannot open the progress store " + file.string() + ": " + folder.string() +
                       " is a file, not a folder");
    if (!folder.has_relative_path() || folder.parent_path() == folder) return;
  }
}

// Keeps other processes away from the store at file while the returned lock lives. A folder
// that cannot take the lock file cannot take the store's writes either, so it goes unlocked;
// a lock that cannot be taken for any other reason (a link or a folder in its place) stops
// the game, which would otherwise share the store with another one.
std::unique_ptr<store_io::FileLock> lock_store(const fs::path& file, const fs::path& given) {
  std::unique_ptr<store_io::FileLock> lock;
  std::string error;
  switch (store_io::FileLock::take(store_io::with_suffix(file, ".lock"), lock, error)) {
    case store_io::FileLock::Outcome::kHeld:
      break;
    case store_io::FileLock::Outcome::kBusy:
      throw StoreError("the progress store " + given.string() +
                       " is in use by another running game; close that one first");
    case store_io::FileLock::Outcome::kUnwritable:
      break;
    case store_io::FileLock::Outcome::kFailed:
      throw StoreError("cannot lock the progress store " + given.string() + ": " + error +
                       "; remove it and start again");
  }
  return lock;
}

}  // namespace

FileStore::FileStore(fs::path path) : path_(std::move(path)) {}
FileStore::~FileStore() = default;

std::unique_ptr<FileStore> FileStore::open(const fs::path& given) {
  const fs::path path = store_file(given);
  check_folder(path);
  std::unique_ptr<FileStore> store(new FileStore(path));
  std::error_code ec;
  fs::create_directories(store_io::folder_of(path), ec);
  if (ec) {
    log_line(std::string(kLogPrefix) + "cannot create the folder of " + path.string() + ": " +
             ec.message());
  }
  // Before anything is read: a second game must change nothing, not even a damaged file.
  store->lock_ = lock_store(path, given);

  const Loaded main = load(path);
  if (main.state == Loaded::State::kGood) {
    store->values_ = main.values;
    store->main_is_good_ = true;
    return store;
  }
  const fs::path bak = backup_path(path);
  const Loaded backup = load(bak);
  if (main.state == Loaded::State::kMissing && backup.state == Loaded::State::kMissing) {
    return store;  // A first run: the file appears at the first write.
  }
  if (backup.state != Loaded::State::kGood) {
    // Touch nothing: the player (or a developer) decides what to keep.
    throw StoreError("cannot open the progress store: " + describe(path, main) +
                     ", and its backup " + describe(bak, backup) +
                     ". Both were left as they are; --reset-store moves them aside to start over.");
  }

  if (main.state == Loaded::State::kDamaged) {
    const store_io::MoveResult moved = set_aside(path);
    log_line(std::string(kLogPrefix) + describe(path, main) + "; " +
             (moved.error.empty() ? "moved it to " + moved.moved_to.string()
                                  : "could not move it aside (" + moved.error + ")") +
             " and loaded the backup " + bak.string());
  } else {
    log_line(std::string(kLogPrefix) + path.string() + " is missing; loaded the backup " +
             bak.string());
  }
  store->values_ = backup.values;
  return store;
}

void FileStore::reset(const fs::path& given) {
  const fs::path path = store_file(given);
  check_folder(path);
  const std::unique_ptr<store_io::FileLock> lock = lock_store(path, given);
  const fs::path bak = backup_path(path);
  int n = 1;
  while (store_io::entry_exists(store_io::with_suffix(path, ".reset-" + std::to_string(n))) ||
         store_io::entry_exists(store_io::with_suffix(bak, ".reset-" + std::to_string(n)))) {
    ++n;
  }
  bool moved_any = false;
  for (const fs::path& file : {path, bak}) {
    if (!store_io::entry_exists(file)) continue;
    const fs::path target = store_io::with_suffix(file, ".reset-" + std::to_string(n));
    if (std::string error = store_io::rename_over(file, target); !error.empty()) {
      throw StoreError("cannot reset the progress store: " + error);
    }
    log_line(std::string(kLogPrefix) + "reset: moved " + file.string() + " to " + target.string());
    moved_any = true;
  }
  if (!moved_any) return;
  if (std::string error = store_io::sync_folder(store_io::folder_of(path)); !error.empty()) {
    log_line(std::string(kLogPrefix) + "reset may not survive a crash: " + error);
  }
}

int32_t FileStore::get(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool FileStore::set(std::string_view key, int32_t value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
  return write_file();
}

// Order matters for crashes: the backup is replaced first (it then equals the main file), and
// the new main file appears only by rename once its bytes are synced, so at every instant both
// names hold a complete good file or nothing.
bool FileStore::write_file() {
  const auto fail = [this](const std::string& reason) {
    if (save_problem_.empty())
      log_line(std::string(kLogPrefix) + "cannot save " + path_.string() + ": " + reason +
               "; the previous file is kept");
    save_problem_ = reason;
    return false;
  };
  const std::string bytes = encode_store_file(values_);
  const fs::path folder = store_io::folder_of(path_);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return fail("cannot create folder " + folder.string() + ": " + ec.message());

  if (main_is_good_ && !store_io::entry_exists(path_))
    main_is_good_ = false;  // removed behind our back
  if (main_is_good_) {
    if (std::string error = store_io::replace_with_copy(path_, backup_path(path_));
        !error.empty()) {
      return fail("cannot keep the backup: " + error);
    }
  } else if (store_io::entry_exists(path_)) {
    // A main file we did not load (damaged, unreadable, or written by someone else) is never
    // overwritten; it is kept aside like a damaged one.
    const store_io::MoveResult moved = set_aside(path_);
    if (!moved.error.empty())
      return fail("cannot move the unloaded main file aside: " + moved.error);
    log_line(std::string(kLogPrefix) + path_.string() +
             " was not loaded by this store; moved it to " + moved.moved_to.string());
  }

  const fs::path temp = store_io::with_suffix(path_, ".tmp");
  if (std::string error = store_io::write_synced(temp, bytes); !error.empty()) return fail(error);
  if (std::string error = store_io::rename_over(temp, path_); !error.empty()) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return fail(error);
  }
  main_is_good_ = true;
  if (!save_problem_.empty()) {
    log_line(std::string(kLogPrefix) + "saved " + path_.string() + " again");
    save_problem_.clear();
  }
  if (std::string error = store_io::sync_folder(folder); !error.empty()) {
    log_line(std::string(kLogPrefix) + "saved " + path_.string() +
             " but the rename may not survive a crash: " + error);
    return false;
  }
  return true;
}

}  // namespace engine
