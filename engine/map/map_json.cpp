#include "engine/map/map_json.h"

#include <cstdint>
#include <vector>

#include "engine/base/json_text.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Builds the document as the library's own parser does, except for the lists of ids: from the
// "[" after the key "data", whole numbers are gathered as bytes; anything else in the list (a
// string, a negative number, a nested value) hands the list back to the document as it was.
class MapSax {
 public:
  explicit MapSax(json& root) : dom_(root, true) {}

  bool null() { return value() && dom_.null(); }
  bool boolean(bool v) { return value() && dom_.boolean(v); }
  bool number_integer(json::number_integer_t v) { return value() && dom_.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) {
    if (gathering_ && v <= 0xffffffffu) {
      ids_.push_back(static_cast<uint32_t>(v));
      return true;
    }
    return value() && dom_.number_unsigned(v);
  }
  bool number_float(json::number_float_t v, const json::string_t& s) {
    return value() && dom_.number_float(v, s);
  }
  bool string(json::string_t& s) { return value() && dom_.string(s); }
  bool binary(json::binary_t& b) { return value() && dom_.binary(b); }
  bool start_object(std::size_t n) { return value() && dom_.start_object(n); }
  bool key(json::string_t& k) {
    after_data_key_ = k == "data";
    return dom_.key(k);
  }
  bool end_object() { return value() && dom_.end_object(); }
  bool start_array(std::size_t n) {
    const bool ids = after_data_key_;
    if (!value()) return false;
    if (ids) {
      gathering_ = true;
      ids_.clear();
      return true;
    }
    return dom_.start_array(n);
  }
  bool end_array() {
    after_data_key_ = false;
    if (!gathering_) return dom_.end_array();
    gathering_ = false;
    std::vector<uint8_t> bytes(ids_.size() * 4);
    for (size_t i = 0; i < ids_.size(); ++i)
      for (int b = 0; b < 4; ++b)
        bytes[4 * i + size_t(b)] = static_cast<uint8_t>(ids_[i] >> (8 * b));
    ids_ = {};
    json::binary_t packed(std::move(bytes));
    return dom_.binary(packed);
  }
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
    return dom_.parse_error(position, token, e);
  }

 private:
  // Before any value but a gathered id: the key is used up, and a list being gathered goes
  // back to the document as the list of numbers it is.
  bool value() {
    after_data_key_ = false;
    if (!gathering_) return true;
    gathering_ = false;
    if (!dom_.start_array(ids_.size())) return false;
    for (uint32_t id : ids_)
      if (!dom_.number_unsigned(id)) return false;
    ids_.clear();
    return true;
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  bool after_data_key_ = false;
  bool gathering_ = false;
  std::vector<uint32_t> ids_;
};

}  // namespace

nlohmann::json parse_map_json(std::string_view text, const std::string& file) {
  check_json_depth(text, file);
  json root;
  MapSax sax(root);
  try {
    json::sax_parse(text.begin(), text.end(), &sax, json::input_format_t::json, true, true);
  } catch (const json::exception& e) {
    throw_malformed_json(e, file);
  }
  return root;
}

}  // namespace engine
