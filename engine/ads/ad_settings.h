#pragma once
// The advertising settings file, assets/settings/ads.json:
//
//   {
//     "gameId": "4061937",     // the game's identifier with the service: 7 decimal digits
//     "supported": true,       // false: the service says it is not supported on this device
//     "ready": true,           // false: it never has an advert ready
//     "seconds": 5,            // how long a house advert runs, real time, 0.5 to 120
//     "advert": "HouseAdvert"  // the template shown full screen
//   }
//
// Every key is optional except gameId while supported; unknown keys are errors. Without the
// file the service is not supported (no game identifier is known).

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct AdSettings {
  std::string game_id;
  bool supported = false;
  bool ready = true;
  float seconds = 5;
  std::string advert = "HouseAdvert";
  std::string file;  // where these came from, for messages
};

// Parses the file's text. Throws DataError naming the file and the key.
AdSettings parse_ad_settings(std::string_view json_text, const std::string& file);
// Reads the file; a missing file gives an unsupported service. Throws DataError.
AdSettings load_ad_settings(const std::filesystem::path& file);

}  // namespace engine
