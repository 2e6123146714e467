#pragma once
// What a console line may be: at most 1 MiB, and JSON nested at most 64 levels deep. Both are
// checked before the line is parsed, so that no line can exhaust memory or the stack.

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace app {

inline constexpr size_t kMaxLineBytes = size_t{1} << 20;
inline constexpr size_t kMaxLineDepth = 64;

// Why the line is refused, or nothing when it is within the limits.
std::optional<std::string> lineLimitError(std::string_view line);

// std::getline that keeps at most one byte more than a line may have: a longer line is read to
// its end and dropped, and what is kept still tells it was too long.
bool readBoundedLine(std::istream& in, std::string& line);

}  // namespace app
