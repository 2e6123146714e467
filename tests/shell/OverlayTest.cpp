// The window's own overlays: the advert placeholders, the HUD's readings and the touch pedals.

#include "platform/animation/Animator.h"
#include "platform/core/Events.h"
#include "platform/shell/ads/AdvertOverlay.h"
#include "platform/shell/hud/HudReadout.h"
#include "platform/shell/hud/TouchControls.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace platform::shell;
using testing_support::json;

// Checks what the window lays over the game: adverts, HUD readings and touch pedals. An advert
// test makes a request on Adverts, and the overlay takes it up in its next update, which also
// moves its clock. The HUD test builds a small scene from JSON, switches its objects on and off
// and reads the state again after each change. The touch test puts its fingers on the rectangles
// that the layout returns for the same screen.
TEST(AdvertOverlay, AFullScreenAdvertClosesByItselfAfterAFewSeconds) {
  Events events;
  Adverts adverts(events);
  AdvertOverlay overlay;
  adverts.showInterstitial();
  overlay.update(adverts, 0.016f);
  ASSERT_EQ(overlay.current(), Advert::Interstitial);
  overlay.update(adverts, 2.0f);
  EXPECT_TRUE(overlay.showing());
  // A new request while one shows replaces it and starts the count again.
  adverts.showRewardedVideo();
  overlay.update(adverts, 0.5f);
  EXPECT_EQ(overlay.current(), Advert::Rewarded);
  // The update that takes up a request does not count towards its time: 0.5 and kShowSeconds - 0.1
  // together are past the limit, yet the advert must still show. The next 0.2 brings the count to
  // kShowSeconds + 0.1 and closes it.
  overlay.update(adverts, AdvertOverlay::kShowSeconds - 0.1f);
  EXPECT_TRUE(overlay.showing());
  overlay.update(adverts, 0.2f);
  EXPECT_FALSE(overlay.showing());
  adverts.showBanner();
  overlay.update(adverts, 0.016f);
  EXPECT_FALSE(overlay.showing()) << "a banner is no full-screen advert";
}

TEST(AdvertOverlay, HoldsThePointerAndClosesAtItsCloseButton) {
  Events events;
  Adverts adverts(events);
  AdvertOverlay overlay;
  const glm::vec2 screen{1280, 720};
  EXPECT_FALSE(overlay.pointerDown({640, 360}, screen)) << "nothing shows: the press goes on";
  adverts.showVideo();
  // No time needs to pass for a request to be taken up.
  overlay.update(adverts, 0.0f);
  EXPECT_TRUE(overlay.pointerDown({640, 360}, screen));
  EXPECT_TRUE(overlay.showing());
  // The rectangle holds a corner in x and y and the size in z and w, so the press below hits its
  // centre. The press that closes the advert is itself still held back and does not go on.
  const glm::vec4 close = AdvertOverlay::closeButton(screen);
  EXPECT_TRUE(overlay.pointerDown({close.x + close.z / 2, close.y + close.w / 2}, screen));
  EXPECT_FALSE(overlay.showing());
}

// As set up here the car reads as driving; the test later ends that by clearing canControl.
json car() {
  return {{"name", "Car"},
          {"tag", "Player"},
          {"components", {{{"type", "VehicleController"}, {"fields", {{"switchedOn", true}}}}}}};
}

// Boost is active itself and hidden only through its inactive parent, so a lookup must respect the
// whole chain. Its nos parameter starts at 1, the state in which the popup rests.
testing_support::TestAppOptions hudScene() {
  json boost = {{"name", "Boost"},
                {"components",
                 {{{"type", "UILayout"}},
                  {{"type", "TextLabel"}, {"fields", {{"text", "BOOST!"}}}},
                  {{"type", "Animator"}, {"fields", {{"parameters", {{"nos", 1}}}}}}}}};
  json hud = {{"name", "HUD"}, {"active", false}, {"children", json::array({boost})}};
  testing_support::TestAppOptions o;
  o.scenes = {testing_support::sceneDoc("Hud", 0, json::array({hud, car()}))};
  return o;
}

TEST(HudReadout, FollowsTheRaceHudAndThePlayersCar) {
  testing_support::TestApp t(hudScene());
  HudReadout hud = readHud(t.scene());
  EXPECT_FALSE(hud.hudShowing);
  EXPECT_TRUE(hud.hasCar);
  EXPECT_TRUE(hud.driving);
  EXPECT_EQ(hud.speedKmh, 0.0f);
  t.object("HUD").setActive(true);
  // The car stays in the scene; losing control is enough to end driving.
  t.object("Car").get<VehicleController>()->canControl = false;
  hud = readHud(t.scene());
  EXPECT_TRUE(hud.hudShowing);
  EXPECT_FALSE(hud.driving);

  EXPECT_EQ(findBoostPopup(t.scene())->name(), "Boost");
  t.object("HUD").setActive(false);
  EXPECT_EQ(findBoostPopup(t.scene()), nullptr) << "only while on screen";
  t.object("HUD").setActive(true);
  const SceneObject* popup = findBoostPopup(t.scene());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->name(), "Boost");
  Animator& animator = *t.object("Boost").get<Animator>();
  EXPECT_FALSE(boostShowing(animator)) << "1 is the resting state";
  animator.setInteger("nos", 0);
  EXPECT_TRUE(boostShowing(animator));
}

TEST(TouchControls, FingersOnThePedalsAndArrowsDrive) {
  const glm::vec2 screen{1600, 720};  // wider than the canvas: the pedals keep to the corners
  const TouchControls::Layout layout = TouchControls::layout(screen);
  // Turns a control's rectangle, a corner in x and y and the size in z and w, into the point where
  // a finger is placed.
  const auto centre = [&](TouchControls::Control c) {
    const glm::vec4 r = layout[static_cast<size_t>(c)];
    return glm::vec2(r.x + r.z / 2, r.y + r.w / 2);
  };
  EXPECT_GT(centre(TouchControls::Control::Throttle).x, 1400.0f);
  EXPECT_LT(centre(TouchControls::Control::SteerLeft).x, 200.0f);
  TouchControls touch;
  EXPECT_TRUE(touch.analog(screen).active) << "shown controls drive, even untouched";
  EXPECT_EQ(touch.analog(screen).throttle, 0.0f);
  // The first argument identifies the finger. Moves and lifts refer to it, so the two fingers act
  // independently.
  touch.fingerDown(1, centre(TouchControls::Control::Throttle));
  touch.fingerDown(2, centre(TouchControls::Control::SteerLeft));
  AnalogInput a = touch.analog(screen);
  EXPECT_EQ(a.throttle, 1.0f);
  EXPECT_EQ(a.steer, -1.0f);
  touch.fingerMove(2, centre(TouchControls::Control::SteerRight));
  EXPECT_EQ(touch.analog(screen).steer, 1.0f) << "a finger slides from one arrow to the other";
  touch.fingerUp(1);
  // Finger 2 stays down but leaves the arrows. Steering must return to 0 without a lift, since
  // {800, 300} is on no control.
  touch.fingerMove(2, {800, 300});
  a = touch.analog(screen);
  EXPECT_EQ(a.throttle, 0.0f);
  EXPECT_EQ(a.steer, 0.0f);
  EXPECT_FALSE(TouchControls::onControl(layout, {800, 300}));
}

}  // namespace
