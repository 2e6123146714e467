#pragma once
// A bank of advert test controls; no game logic calls them.

#include "platform/runtime/Application.h"

namespace game {

class Test : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);

  void ShowBanner() { app().adverts().showBanner(); }
  void HideBanner() { app().adverts().hideBanner(); }
  void ShowInterstitial() { app().adverts().showInterstitial(); }
  void ShowVideo() { app().adverts().showVideo(); }
  void ShowSecondReward() { app().adverts().showSecondRewardedVideo(); }
};

}  // namespace game
