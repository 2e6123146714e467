#pragma once
// A bank of advert test controls; no game logic calls them.

#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/services/Adverts.h"

namespace game {

class Test : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);

  void ShowBanner() { adverts().showBanner(); }
  void HideBanner() { adverts().hideBanner(); }
  void ShowInterstitial() { adverts().showInterstitial(); }
  void ShowVideo() { adverts().showVideo(); }
  void ShowSecondReward() { adverts().showSecondRewardedVideo(); }
};

}  // namespace game
