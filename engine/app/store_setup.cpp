#include "engine/app/store_setup.h"

#include "engine/base/log.h"

namespace engine {

std::filesystem::path store_path_for(const RunOptions& o) {
  if (!o.store_file.empty()) return o.store_file;
  if (!o.user_dir.empty()) return o.user_dir / "progress.store";
  if (o.headless) return {};
  return default_store_path();
}

std::unique_ptr<Store> open_run_store(const RunOptions& o) {
  std::filesystem::path path = store_path_for(o);
  std::unique_ptr<Store> store;
  if (path.empty()) {
    store = std::make_unique<MemoryStore>();
  } else {
    if (o.reset_store) FileStore::reset(path);
    store = FileStore::open(path);
  }
  // A --set that cannot be saved is the run's one error line: the store's own log line of the
  // same failure stays off the screen (it is still in the log).
  struct Echo {
    bool was = set_log_to_stderr(false);
    ~Echo() { set_log_to_stderr(was); }
  } quiet;
  for (const auto& [key, value] : o.store_sets)
    if (!store->set(key, value))
      throw StoreError(path.string() + ": cannot write " + key +
                       " into the progress store: " + store->save_problem());
  return store;
}

}  // namespace engine
