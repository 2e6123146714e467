/*
 * Caps a line's bytes while reading it, then checks size before nesting, so the depth scan never
 * runs over an oversized line.
 */
#include "app/console/LineLimits.h"

#include "platform/core/JsonDepth.h"

namespace app {

std::optional<std::string> lineLimitError(std::string_view line) {
  if (line.size() > kMaxLineBytes)
    return "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes (1 MiB)";
  if (platform::jsonNestingDepth(line, kMaxLineDepth) > kMaxLineDepth)
    return "the line nests arrays and objects deeper than " + std::to_string(kMaxLineDepth) +
           " levels";
  return std::nullopt;
}

bool readBoundedLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buffer = in.rdbuf();
  if (!in.good() || buffer == nullptr) return false;
  bool readAny = false;
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      // A last line without a line break still counts; failbit is set only when nothing was read.
      in.setstate(readAny ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
      return readAny;
    }
    readAny = true;
    if (c == '\n') return true;
    // The test precedes the append, so the length stops at 1048577, one past the limit, which
    // lineLimitError refuses.
    if (line.size() <= kMaxLineBytes) line.push_back(static_cast<char>(c));
  }
}

}  // namespace app
