#pragma once
// The scene files of the game, by name and by build index. Documents are parsed once and kept.

#include "platform/scenefile/SceneError.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SceneCatalog {
 public:
  struct Entry {
    std::string name;
    int buildIndex = -1;
    std::filesystem::path file;
  };

  // Reads every *.json in `directory`. Files that cannot be listed or read are reported in
  // `errors`.
  SceneCatalog(std::filesystem::path directory, std::vector<SceneFileError>& errors);

  const Entry* byName(std::string_view name) const;
  const Entry* byIndex(int buildIndex) const;
  // A build index written in decimal, else a scene name.
  const Entry* find(std::string_view nameOrIndex) const;
  const std::vector<Entry>& entries() const { return entries_; }
  // The files that are not scenes of the catalog, and why: one of them may be the scene asked for.
  const std::vector<SceneFileError>& unreadable() const { return unreadable_; }
  const std::filesystem::path& directory() const { return directory_; }

  // The parsed document of a scene, or nullptr with `error` set.
  const nlohmann::json* document(const Entry& entry, SceneFileError& error);

 private:
  std::filesystem::path directory_;
  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<nlohmann::json>> documents_;  // parallel to entries_
  std::vector<SceneFileError> unreadable_;
};

// Deeper documents are refused before they are parsed.
inline constexpr size_t kMaxSceneFileDepth = 64;

// Parses a JSON file without throwing; on failure returns a discarded value and sets `error`.
nlohmann::json readJsonFile(const std::filesystem::path& file, std::string& error);

}  // namespace platform
