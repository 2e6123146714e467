/*
 * Echoes lines to standard error and buffers them until drained.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform {

void Log::write(LogLevel level, std::string_view text) {
  if (echo_) {
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
                 static_cast<int>(text.size()), text.data());
  }
  if (!keep_) return;
  // Dropping the oldest 5000 at once keeps the costly front erase rare.
  if (lines_.size() >= kMaxKept) lines_.erase(lines_.begin(), lines_.begin() + kMaxKept / 2);
  lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> Log::drain() {
  std::vector<LogLine> out;
  out.swap(lines_);
  return out;
}

}  // namespace platform
