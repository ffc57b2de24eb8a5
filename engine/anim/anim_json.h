#pragma once
// Checked reading of the animation data files (private to engine/anim). Every error is a
// DataError naming the file, where in it, and what was expected.

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine::anim_json {

using Json = nlohmann::json;

// Parses text, refusing nesting deeper than the scene files allow.
Json parse(std::string_view text, const std::string& file);

// Rejects any key of obj not in allowed; obj must be a JSON object.
void expect_keys(const Json& obj, std::initializer_list<std::string_view> allowed,
                 const std::string& file, const std::string& where);

// Typed members; "where" names the object holding them. Missing optional members give def.
std::string string_member(const Json& obj, const char* key, const std::string& file,
                          const std::string& where);  // required
float number_member(const Json& obj, const char* key, float def, const std::string& file,
                    const std::string& where);
bool bool_member(const Json& obj, const char* key, bool def, const std::string& file,
                 const std::string& where);
// A finite number.
float number(const Json& j, const std::string& file, const std::string& where);

// "where.key" or "where[i]", for messages.
std::string at(const std::string& where, std::string_view key);
std::string at(const std::string& where, size_t index);

}  // namespace engine::anim_json
