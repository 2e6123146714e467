/*
 * Keeps events until drain() hands them over; at 10000 waiting, the oldest 5000 go before the next
 * is added.
 */
#include "platform/core/Events.h"

namespace platform {

void Events::record(nlohmann::json event) {
  if (!recording_) return;
  if (events_.size() >= kMaxKept) events_.erase(events_.begin(), events_.begin() + kMaxKept / 2);
  events_.push_back(std::move(event));
}

std::vector<nlohmann::json> Events::drain() {
  std::vector<nlohmann::json> out;
  out.swap(events_);
  return out;
}

}  // namespace platform
