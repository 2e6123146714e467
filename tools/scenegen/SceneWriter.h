#pragma once
// Writes a scene document one key per line, as dump(1) does, but with vectors and colours on
// one line each: the level layouts hold thousands of them.

#include <nlohmann/json.hpp>

#include <string>

namespace scenegen {

std::string sceneText(const nlohmann::json& doc);

}  // namespace scenegen
