/*
 * Formats scene file errors as file, pointer and message, one error to a line.
 */
#include "platform/scenefile/SceneError.h"

namespace platform {

std::string SceneFileError::describe() const {
  return file + ": " + (pointer.empty() ? std::string("(document)") : pointer) + ": " + message;
}

std::string describeAll(const std::vector<SceneFileError>& errors) {
  std::string out;
  for (const auto& e : errors) {
    if (!out.empty()) out += '\n';
    out += e.describe();
  }
  return out;
}

// The base is initialised first, so errors is read before it is moved.
SceneLoadFailed::SceneLoadFailed(std::vector<SceneFileError> errors)
    : std::runtime_error(describeAll(errors)), errors_(std::move(errors)) {}

}  // namespace platform
