#pragma once
// A mistake in a scene file: which file, where in it (a JSON pointer) and what is wrong.

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct SceneFileError {
  std::string file;
  std::string pointer;
  std::string message;
  std::string describe() const;
};

// Thrown when the first scene of the application cannot be loaded.
class SceneLoadFailed : public std::runtime_error {
 public:
  explicit SceneLoadFailed(std::vector<SceneFileError> errors);
  const std::vector<SceneFileError>& errors() const { return errors_; }

 private:
  std::vector<SceneFileError> errors_;
};

std::string describeAll(const std::vector<SceneFileError>& errors);

}  // namespace platform
