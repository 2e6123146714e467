#pragma once
// Saving what was drawn into the current framebuffer as a PNG file.

#include <glm/glm.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace platform::shell {

// The error when the file cannot be written.
std::optional<std::string> saveFramebuffer(const std::filesystem::path& file, glm::ivec2 size);

// Why a PNG could not be written there, checked before the frame is drawn.
std::optional<std::string> unwritablePng(const std::filesystem::path& file);

}  // namespace platform::shell
