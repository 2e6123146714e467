/*
 * Turns the window's size and full-screen choice into JSON text and back, and keeps that text in a
 * file in the data directory. `load` hands the whole file to `parse`, which judges each field on
 * its own, so one bad value does not cost the others. `save` writes the output of `serialise`.
 */
#include "platform/shell/window/WindowSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <system_error>

namespace platform::shell {

namespace {

using nlohmann::json;

int side(const json& doc, const char* key, int fallback) {
  const auto it = doc.find(key);
  if (it == doc.end() || !it->is_number_integer()) return fallback;
  // Read as a 64-bit value so that the range check comes before narrowing to int. Both limits are
  // allowed: 320 passes, while 319 and the non-integer 1280.0 give the fallback.
  const auto value = it->get<long long>();
  return value >= WindowSettings::kMinSide && value <= WindowSettings::kMaxSide
             ? static_cast<int>(value)
             : fallback;
}

}  // namespace

WindowSettings WindowSettings::parse(std::string_view text) {
  WindowSettings s;
  // The last argument turns exceptions off: malformed text gives a discarded value, which is not
  // an object, so the defaults come back.
  const json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (!doc.is_object()) return s;
  s.size = {side(doc, "width", s.size.x), side(doc, "height", s.size.y)};
  if (const auto it = doc.find("fullscreen"); it != doc.end() && it->is_boolean())
    s.fullscreen = it->get<bool>();
  return s;
}

std::string WindowSettings::serialise() const {
  return json{{"width", size.x}, {"height", size.y}, {"fullscreen", fullscreen}}.dump(1) + "\n";
}

WindowSettings WindowSettings::load(const std::filesystem::path& dataDir) {
  std::ifstream in(dataDir / kFileName);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str());
}

bool WindowSettings::save(const std::filesystem::path& dataDir) const {
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  // Written aside and renamed, so that a crash halfway leaves the old file.
  const std::filesystem::path file = dataDir / kFileName;
  const std::filesystem::path temporary = dataDir / (std::string(kFileName) + ".tmp");
  {
    // The inner block closes the stream before the file is renamed.
    std::ofstream out(temporary, std::ios::trunc);
    out << serialise();
    if (!out.flush()) return false;
  }
  std::filesystem::rename(temporary, file, error);
  return !error;
}

}  // namespace platform::shell
