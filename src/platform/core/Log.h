#pragma once
// Game log: normal and error lines, echoed to standard error and kept for the console.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  explicit Log(bool echoToStderr = true) : echo_(echoToStderr) {}

  void info(std::string_view text) { write(LogLevel::Info, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  // Lines written since the last drain.
  std::vector<LogLine> drain();
  const std::vector<LogLine>& pending() const { return lines_; }
  void setEcho(bool echo) { echo_ = echo; }
  void setKeeping(bool keep) { keep_ = keep; }

 private:
  static constexpr size_t kMaxKept = 10000;  // a console that never asks must not grow forever
  bool echo_;
  bool keep_ = true;
  std::vector<LogLine> lines_;
};

}  // namespace platform
