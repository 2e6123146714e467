/*
 * Reads a directory of scene files once, up front, and then answers lookups from memory. The
 * constructor lists the files, parses each through readJsonFile and checks its scene name and
 * build index, so an entry exists only for a file that passed. Lookups return pointers into the
 * entry list, which nothing here changes after construction, and the address of an entry is what
 * leads back to its parsed document.
 */
#include "platform/scenefile/SceneCatalog.h"

#include "platform/core/JsonDepth.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace platform {

nlohmann::json readJsonFile(const std::filesystem::path& file, std::string& error) {
  // Null is a valid JSON document, so failure needs a value of its own, which callers test with
  // is_discarded().
  const nlohmann::json discarded(nlohmann::json::value_t::discarded);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open file";
    return discarded;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  // Loading and copying a document recurse once per level: the depth is checked first.
  if (jsonNestingDepth(text, kMaxSceneFileDepth) > kMaxSceneFileDepth) {
    error =
        "nests arrays and objects deeper than " + std::to_string(kMaxSceneFileDepth) + " levels";
    return discarded;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // A syntax error, or a number too large for a double (an out_of_range, not a parse_error).
    // what() starts with the library's "[json.exception.parse_error.101] " tag.
    const std::string what = e.what();
    const size_t tagEnd = what.find("] ");
    error = "not valid JSON: " + (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2));
    return discarded;
  }
}

SceneCatalog::SceneCatalog(std::filesystem::path directory, std::vector<SceneFileError>& errors)
    : directory_(std::move(directory)) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator it(directory_, ec), end; !ec && it != end;
       it.increment(ec))
    if (it->path().extension() == ".json") files.push_back(it->path());
  // A failure part-way also drops the paths listed so far: the catalog stays empty instead of
  // holding an arbitrary part of the scenes.
  if (ec) {
    errors.push_back({directory_.string(), "", "cannot list scene files: " + ec.message()});
    return;
  }
  // Directory order is unspecified. Sorting fixes which of two clashing files is kept: the one
  // whose path sorts first.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::string error;
    auto doc = std::make_unique<nlohmann::json>(readJsonFile(file, error));
    if (doc->is_discarded()) {
      errors.push_back({file.string(), "", error});
      unreadable_.push_back(errors.back());
      continue;
    }
    // find() on anything but an object gives end(), so both lookups may come before the
    // is_object() test.
    const auto name = doc->find("scene");
    const auto index = doc->find("buildIndex");
    if (!doc->is_object() || name == doc->end() || !name->is_string()) {
      errors.push_back({file.string(), "/scene", "expected the scene's name"});
      unreadable_.push_back(errors.back());
      continue;
    }
    // The range is checked as long long, since 4294967297 read straight into an int would
    // typically pass as 1. A float such as 1.0 is refused.
    if (index == doc->end() || !index->is_number_integer() || index->get<long long>() < 0 ||
        index->get<long long>() > 1000) {
      errors.push_back({file.string(), "/buildIndex", "expected a build index from 0 to 1000"});
      unreadable_.push_back(errors.back());
      continue;
    }
    Entry entry{name->get<std::string>(), index->get<int>(), file};
    if (byName(entry.name) || byIndex(entry.buildIndex)) {
      errors.push_back({file.string(), "", "scene name or build index used twice"});
      continue;
    }
    // Both lists grow together and only here, which keeps their positions matched.
    entries_.push_back(std::move(entry));
    documents_.push_back(std::move(doc));
  }
}

const SceneCatalog::Entry* SceneCatalog::byName(std::string_view name) const {
  for (const auto& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

const SceneCatalog::Entry* SceneCatalog::byIndex(int buildIndex) const {
  for (const auto& e : entries_)
    if (e.buildIndex == buildIndex) return &e;
  return nullptr;
}

const SceneCatalog::Entry* SceneCatalog::find(std::string_view nameOrIndex) const {
  int index = 0;
  const auto* end = nameOrIndex.data() + nameOrIndex.size();
  const auto [ptr, ec] = std::from_chars(nameOrIndex.data(), end, index);
  // The whole text must be a number: "12" goes by index, "2nd" stops at the 'n' and goes by name.
  // "-1" counts as an index and finds nothing.
  if (ec == std::errc() && ptr == end && !nameOrIndex.empty()) return byIndex(index);
  return byName(nameOrIndex);
}

const nlohmann::json* SceneCatalog::document(const Entry& entry, SceneFileError& error) {
  // Entries are matched by address, so a copy of an entry is not recognised.
  for (size_t i = 0; i < entries_.size(); ++i)
    if (&entries_[i] == &entry) return documents_[i].get();
  error = {entry.file.string(), "", "not a scene of this catalog"};
  return nullptr;
}

}  // namespace platform
