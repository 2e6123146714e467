/*
 * Registers the component and its five advert controls as named operations, each bound to the
 * method it runs.
 */
#include "ads/Test.h"

namespace game {

void Test::describe(platform::Registry& r, int order) {
  r.add<Test>("Test", order)
      .op<&Test::ShowBanner>("ShowBanner")
      .op<&Test::HideBanner>("HideBanner")
      .op<&Test::ShowInterstitial>("ShowInterstitial")
      .op<&Test::ShowVideo>("ShowVideo")
      .op<&Test::ShowSecondReward>("ShowSecondReward");
}

}  // namespace game
