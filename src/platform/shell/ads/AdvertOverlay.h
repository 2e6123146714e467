#pragma once
// How this platform shows adverts, with no network: a banner strip at the bottom while the
// game wants one, and a full-screen placeholder for interstitials and videos that counts down
// and closes by itself after a few seconds (or at its close button). The game runs on
// underneath; only the pointer is held by the placeholder while it shows.

#include "platform/services/Adverts.h"
#include "platform/shell/ui/FontSet.h"

#include <glm/glm.hpp>

#include <optional>

struct ImDrawList;

namespace platform::shell {

class AdvertOverlay {
 public:
  static constexpr float kShowSeconds = 3.0f;

  // Counts the shown advert down by `realSeconds`, then takes a new request (which replaces it).
  void update(Adverts& adverts, float realSeconds);
  bool showing() const { return current_.has_value(); }
  std::optional<Advert> current() const { return current_; }
  float secondsLeft() const { return left_; }
  void close() { current_.reset(); }

  // A press while the placeholder shows: it closes at its close button; the press goes no
  // further either way. False when nothing shows.
  bool pointerDown(glm::vec2 point, glm::vec2 screen);

  static glm::vec4 closeButton(glm::vec2 screen);
  static glm::vec4 bannerRect(glm::vec2 screen);

  void drawBanner(ImDrawList& list, const FontSet& fonts, glm::vec2 screen) const;
  void drawFullScreen(ImDrawList& list, const FontSet& fonts, glm::vec2 screen) const;

 private:
  std::optional<Advert> current_;
  float left_ = 0.0f;
};

}  // namespace platform::shell
