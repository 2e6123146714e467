#pragma once
// The advertising service as this platform offers it: no network, nothing reported back.
// Each request is recorded as an event; the window draws a placeholder for it.

#include "platform/core/Events.h"

#include <optional>
#include <string_view>

namespace platform {

enum class Advert { ShowBanner, HideBanner, Interstitial, Video, Rewarded, SecondRewarded };
std::string_view advertName(Advert advert);

class Adverts {
 public:
  explicit Adverts(Events& events) : events_(events) {}

  void showBanner() { request(Advert::ShowBanner); }
  void hideBanner() { request(Advert::HideBanner); }
  void showInterstitial() { request(Advert::Interstitial); }
  void showVideo() { request(Advert::Video); }
  void showRewardedVideo() { request(Advert::Rewarded); }
  void showSecondRewardedVideo() { request(Advert::SecondRewarded); }

  bool bannerVisible() const { return bannerVisible_; }
  // The last full-screen advert asked for that the shell has not shown yet.
  std::optional<Advert> takeFullScreen();

 private:
  void request(Advert advert);

  Events& events_;
  bool bannerVisible_ = false;
  std::optional<Advert> fullScreen_;
};

}  // namespace platform
