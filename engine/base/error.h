#pragma once
// Errors in data given to the engine. Loaders raise them before any script runs; game logic
// never raises anything.

#include <stdexcept>
#include <string>

#include "engine/base/one_line.h"

namespace engine {

class DataError : public std::runtime_error {
 public:
  // file: the data file; where: the object path (and field) inside it, may be empty. The
  // message is one line whatever the names in it hold.
  DataError(const std::string& file, const std::string& where, const std::string& what)
      : std::runtime_error(compose(file, where, what)) {}

 private:
  static std::string compose(const std::string& file, const std::string& where,
                             const std::string& what) {
    std::string s = file;
    if (!where.empty()) s += ": " + where;
    return one_line(s + ": " + what);
  }
};

}  // namespace engine
