/*
 * Turns the advertising settings text into a checked AdSettings, or throws at the first fault.
 * Loading reads the file and hands its text to the parser, which walks the keys once, checks each
 * value before storing it, and last checks the rule that spans two keys. Keys left out keep the
 * struct's defaults, except supported.
 */
#include "engine/ads/ad_settings.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/data_file.h"
#include "engine/base/error.h"
#include "engine/base/json_text.h"

namespace engine {

namespace {

bool seven_digits(const std::string& s) {
  if (s.size() != 7) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

AdSettings parse_ad_settings(std::string_view text, const std::string& file) {
  nlohmann::json j = parse_json_text(text, file);
  // Never returns, so the code after each check can rely on the value's type and range.
  auto fail = [&](const std::string& where, const std::string& what) {
    throw DataError(file, where, what);
  };
  if (!j.is_object()) fail("", "expected an object");
  AdSettings s;
  s.file = file;
  // Overrides the struct's false, which stands for a missing file; so "{}" fails below for want of
  // a gameId, while {"supported": false} passes.
  s.supported = true;  // a file that says nothing else describes a working service
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const nlohmann::json& v = *it;
    if (k == "gameId") {
      if (!v.is_string() || !seven_digits(v.get<std::string>()))
        fail(k, "expected a string of 7 decimal digits, got " + v.dump());
      s.game_id = v.get<std::string>();
    } else if (k == "supported" || k == "ready") {
      if (!v.is_boolean()) fail(k, "expected true or false, got " + v.dump());
      (k == "supported" ? s.supported : s.ready) = v.get<bool>();
    } else if (k == "seconds") {
      // Both bounds are allowed: 0.5 and 120 pass, 0.4 fails.
      if (!v.is_number() || !(v.get<double>() >= 0.5 && v.get<double>() <= 120))
        fail(k, "expected seconds from 0.5 to 120, got " + v.dump());
      s.seconds = v.get<float>();
    } else if (k == "advert") {
      if (!v.is_string() || v.get<std::string>().empty())
        fail(k, "expected a template name, got " + v.dump());
      s.advert = v.get<std::string>();
    } else {
      fail("", "unknown key \"" + k + "\" (expected gameId, supported, ready, seconds or advert)");
    }
  }
  // Waits until all keys are read, since either one may be absent.
  if (s.supported && s.game_id.empty()) fail("gameId", "missing: a supported service needs it");
  return s;
}

AdSettings load_ad_settings(const std::filesystem::path& file) {
  std::optional<std::string> text = read_data_file_if_present(file, "the settings file");
  if (!text) {
    // Supported stays false here, so the empty game_id is no error.
    AdSettings s;
    s.file = file.string();
    return s;
  }
  return parse_ad_settings(*text, file.string());
}

}  // namespace engine
