#pragma once
// The text of a console path: a root ("TypeName", "#Name/Path", "tag:Tag") followed by steps
// (".ident" and "[int]"). Meaning is given by ConsolePath; this only splits the text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct PathStep {
  std::string member;              // ".member"
  std::optional<long long> index;  // "[index]" when set
  bool isIndex() const { return index.has_value(); }
};

enum class RootKind { Type, Name, Tag };

struct PathRoot {
  RootKind kind = RootKind::Type;
  std::string text;  // without "#" or "tag:"
  size_t end = 0;    // where the steps begin in the whole path
};

// The root up to the first '.' or '['. Throws ConsoleError for an empty root.
PathRoot parseRoot(std::string_view path);
// Places where an object name may end: before every '.' or '[' after `from`, and the end.
// A '#' root tries them from the longest, so that names with dots still resolve.
std::vector<size_t> nameEnds(std::string_view path, size_t from);
// The steps of `tail` (".a[2].b"). Throws ConsoleError naming `path` when they do not parse.
std::vector<PathStep> parseSteps(std::string_view tail, std::string_view path);

}  // namespace app
