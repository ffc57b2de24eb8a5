#pragma once
// The progress store a run uses: a file store for play (and headless runs given --store or
// --userdir), a memory store for other headless runs so they never touch the player's progress.

#include <filesystem>
#include <memory>

#include "engine/app/run_options.h"
#include "engine/store/store.h"

namespace engine {

// The store file a run would use, or empty for a memory store.
std::filesystem::path store_path_for(const RunOptions& options);

// Opens the run's store (after --reset-store, if asked) and writes the --set values into it.
// Throws StoreError when the store cannot be opened, reset or written.
std::unique_ptr<Store> open_run_store(const RunOptions& options);

}  // namespace engine
