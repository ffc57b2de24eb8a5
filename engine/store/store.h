#pragma once
// The progress store: 32-bit signed integers under string keys. A key never written reads 0.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

namespace store_io {
class FileLock;
}

class Store {
 public:
  virtual ~Store() = default;
  // Value under key, 0 when the key was never written.
  virtual int32_t get(std::string_view key) const = 0;
  // Writes the value; a file store makes it durable before returning. Returns false when the
  // write could not be made durable (the old value stays on disk, the failure is logged); the
  // value in memory is updated either way so the running game stays consistent.
  virtual bool set(std::string_view key, int32_t value) = 0;
  // Every key with its value, sorted by key.
  virtual const std::map<std::string, int32_t, std::less<>>& values() const = 0;
  // Why the last write could not be made durable; empty while writes succeed.
  virtual const std::string& save_problem() const {
    static const std::string none;
    return none;
  }
};

// Keeps values in memory only (tests).
class MemoryStore final : public Store {
 public:
  int32_t get(std::string_view key) const override;
  bool set(std::string_view key, int32_t value) override;
  const std::map<std::string, int32_t, std::less<>>& values() const override { return values_; }

 private:
  std::map<std::string, int32_t, std::less<>> values_;
};

// Thrown by FileStore::open when neither the main file nor its backup can be read (both are left
// exactly as they were), when the path is not a regular file, or when another running game
// holds the store.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One file with a checksum, replaced atomically at every write, with the previous good file
// kept as "<file>.bak". A store path that is a symbolic link is followed: the files live beside
// the link's target. While a store is open, "<file>.lock" keeps other processes out.
class FileStore final : public Store {
 public:
  // Opens or creates the store at path. A damaged main file is moved aside to
  // "<file>.damaged-<n>" and the backup loaded (logged). Throws StoreError, touching nothing,
  // when both are damaged, when path is not a regular file, or when another process holds it.
  static std::unique_ptr<FileStore> open(const std::filesystem::path& path);
  // Moves the main file and backup aside (to "<file>.reset-<n>" and "<file>.bak.reset-<n>") so
  // a fresh store can start. Throws StoreError when a file cannot be moved or another process
  // holds the store.
  static void reset(const std::filesystem::path& path);
  ~FileStore() override;

  int32_t get(std::string_view key) const override;
  bool set(std::string_view key, int32_t value) override;
  const std::map<std::string, int32_t, std::less<>>& values() const override { return values_; }
  const std::string& save_problem() const override { return save_problem_; }
  // The store file, its links followed.
  const std::filesystem::path& path() const { return path_; }

 private:
  explicit FileStore(std::filesystem::path path);
  bool write_file();

  std::filesystem::path path_;
  std::map<std::string, int32_t, std::less<>> values_;
  // The main file on disk is one this store loaded or wrote, so it may become the backup.
  bool main_is_good_ = false;
  // Set while writes fail: the first failure is logged, later ones not until a write works.
  std::string save_problem_;
  std::unique_ptr<store_io::FileLock> lock_;
};

// The process's progress store: a memory store until one is set; valid until the next
// set_progress_store or process().reset().
Store& progress_store();
// Takes over the store (a file store in the game, a memory store in tests); nullptr gives a
// fresh memory store.
void set_progress_store(std::unique_ptr<Store> store);

// The default store location: $XDG_DATA_HOME/orbit-hop/progress.store, falling back to
// ~/.local/share/orbit-hop/progress.store.
std::filesystem::path default_store_path();

}  // namespace engine
