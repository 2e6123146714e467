/*
 * Records each advert request as an event and keeps what the shell must draw: a flag for the
 * banner, and one slot for a full-screen advert, which takeFullScreen empties.
 */
#include "platform/services/Adverts.h"

#include <array>

namespace platform {

// The names must stay in the order of Advert.
std::string_view advertName(Advert advert) {
  static constexpr std::array<std::string_view, 6> kNames = {
      "show_banner", "hide_banner", "interstitial", "video", "rewarded", "second_rewarded"};
  return kNames[static_cast<size_t>(advert)];
}

void Adverts::request(Advert advert) {
  events_.record({{"kind", "advert"}, {"what", advertName(advert)}});
  switch (advert) {
    case Advert::ShowBanner:
      bannerVisible_ = true;
      break;
    case Advert::HideBanner:
      bannerVisible_ = false;
      break;
    default:
      fullScreen_ = advert;
      break;
  }
}

std::optional<Advert> Adverts::takeFullScreen() {
  std::optional<Advert> out;
  out.swap(fullScreen_);
  return out;
}

}  // namespace platform
