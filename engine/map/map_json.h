#pragma once
// Reading a map's JSON text. A tile layer's "data" may list millions of tile ids; as JSON values
// they would cost tens of bytes and an allocation's worth of time each, so a list under the key
// "data" that holds only whole numbers up to 0xffffffff is kept as one binary value instead:
// the ids packed four little-endian bytes each. Any other list is read as JSON reads it.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Parses text as parse_json_text does (comments allowed, nesting checked), with the lists of ids
// packed. Throws DataError naming file.
nlohmann::json parse_map_json(std::string_view text, const std::string& file);

}  // namespace engine
