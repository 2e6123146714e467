#pragma once
// What the platform did that an outside driver may want to know (adverts, links, quit,
// scene loads, sounds). The console drains it; a player's window does not record it.

#include <nlohmann/json.hpp>

#include <vector>

namespace platform {

class Events {
 public:
  void record(nlohmann::json event);
  std::vector<nlohmann::json> drain();
  const std::vector<nlohmann::json>& pending() const { return events_; }
  void setRecording(bool on) { recording_ = on; }
  // Whether an event is worth building at all.
  bool recording() const { return recording_; }

 private:
  static constexpr size_t kMaxKept = 10000;
  bool recording_ = true;
  std::vector<nlohmann::json> events_;
};

}  // namespace platform
