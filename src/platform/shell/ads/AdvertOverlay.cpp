/*
 * Shows placeholder adverts through ImGui draw lists. update counts the current advert down, then
 * takes the next request from Adverts; while one shows, pointerDown holds presses back and
 * drawFullScreen paints its card and the time left. The banner is drawn apart from this state.
 * Places are given in canvas units and turned into screen rectangles by onCanvas, so the close
 * button is tested and drawn in the same spot.
 */
#include "platform/shell/ads/AdvertOverlay.h"

#include "platform/shell/ui/IconShapes.h"
#include "platform/shell/ui/TextDrawing.h"
#include "platform/shell/ui/UiColours.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UiElements.h"

#include <imgui.h>

#include <cmath>
#include <string>

namespace platform::shell {

namespace {

glm::vec4 onCanvas(glm::vec4 rect, glm::vec2 anchor, glm::vec2 screen) {
  UILayout place;
  place.rect = rect;
  place.anchor = anchor;
  return place.screenRect(screen.x, screen.y);
}

const char* titleOf(Advert advert) {
  switch (advert) {
    case Advert::Video:
      return "VIDEO ADVERT";
    case Advert::Rewarded:
      return "REWARDED VIDEO";
    case Advert::SecondRewarded:
      return "REWARDED VIDEO";
    default:
      return "ADVERTISEMENT";
  }
}

// Interstitial is the only still picture. Banner requests do not reach this overlay, because
// Adverts keeps them out of its full-screen slot.
bool isVideo(Advert advert) {
  return advert != Advert::Interstitial;
}

ImVec2 min(glm::vec4 r) {
  return {r.x, r.y};
}
// z and w are width and height, so {10, 20, 30, 40} has its far corner at (40, 60).
ImVec2 max(glm::vec4 r) {
  return {r.x + r.z, r.y + r.w};
}

}  // namespace

void AdvertOverlay::update(Adverts& adverts, float realSeconds) {
  if (current_) {
    // A NaN taken off left_ would stay there and never compare as used up, so the advert would not
    // close; non-finite and negative times count as zero.
    left_ -= std::isfinite(realSeconds) ? std::max(realSeconds, 0.0f) : 0.0f;
    if (left_ <= 0.0f) current_.reset();
  }
  // Taken after the countdown, so a new advert starts with its full 3 seconds, not less this
  // frame's time.
  if (auto next = adverts.takeFullScreen()) {
    current_ = *next;
    left_ = kShowSeconds;
  }
}

bool AdvertOverlay::pointerDown(glm::vec2 point, glm::vec2 screen) {
  if (!current_) return false;
  const glm::vec4 r = closeButton(screen);
  // The whole square takes the press, corners outside the drawn circle included; the right and
  // lower edges are outside.
  if (point.x >= r.x && point.y >= r.y && point.x < r.x + r.z && point.y < r.y + r.w) close();
  return true;
}

glm::vec4 AdvertOverlay::closeButton(glm::vec2 screen) {
  return onCanvas({1180, 30, 70, 70}, {1, 0}, screen);
}

glm::vec4 AdvertOverlay::bannerRect(glm::vec2 screen) {
  return onCanvas({400, 674, 480, 42}, {0.5f, 1}, screen);
}

// Draws whether or not the game wants a banner; the caller must check bannerVisible.
void AdvertOverlay::drawBanner(ImDrawList& list, const FontSet& fonts, glm::vec2 screen) const {
  const glm::vec4 r = bannerRect(screen);
  const float scale = uiScale(screen);
  list.AddRectFilled(min(r), max(r), toImColour({0.95f, 0.95f, 0.93f, 0.97f}), 8.0f * scale);
  list.AddRect(min(r), max(r), toImColour({0.0f, 0.0f, 0.0f, 0.25f}), 8.0f * scale, 0,
               1.5f * scale);
  const glm::vec4 tag{r.x + 8.0f * scale, r.y + r.w * 0.25f, 34.0f * scale, r.w * 0.5f};
  list.AddRectFilled(min(tag), max(tag), toImColour({0.98f, 0.75f, 0.1f, 1.0f}), 4.0f * scale);
  TextStyle tagText;
  tagText.pixels = 14.0f * scale;
  tagText.colour = {0.1f, 0.1f, 0.1f, 1.0f};
  tagText.shadow = false;
  drawText(list, fonts, "Ad", tag, tagText);
  TextStyle text = tagText;
  text.pixels = 18.0f * scale;
  text.colour = {0.2f, 0.22f, 0.26f, 1.0f};
  // At scale 1 the text starts 50 from the left edge (8 + 34 + 8); in a strip 480 wide it gets 480
  // - 34 - 24 = 422 and stops 8 short of the right edge.
  drawText(list, fonts, "Banner advert  -  your message here",
           {tag.x + tag.z + 8.0f * scale, r.y, r.z - tag.z - 24.0f * scale, r.w}, text);
}

void AdvertOverlay::drawFullScreen(ImDrawList& list, const FontSet& fonts, glm::vec2 screen) const {
  if (!current_) return;
  const float scale = uiScale(screen);
  list.AddRectFilled(ImVec2(0, 0), ImVec2(screen.x, screen.y),
                     toImColour({0.02f, 0.03f, 0.05f, 0.94f}));
  const glm::vec4 card = onCanvas({290, 110, 700, 500}, {0.5f, 0.5f}, screen);
  list.AddRectFilled(min(card), max(card), toImColour({0.12f, 0.16f, 0.24f, 1.0f}), 20.0f * scale);
  TextStyle title;
  title.pixels = 40.0f * scale;
  title.colour = {1.0f, 0.84f, 0.25f, 1.0f};
  drawText(list, fonts, titleOf(*current_), {card.x, card.y + 20 * scale, card.z, 60 * scale},
           title);

  const glm::vec4 picture{card.x + 60 * scale, card.y + 100 * scale, card.z - 120 * scale,
                          240 * scale};
  list.AddRectFilled(min(picture), max(picture), toImColour({0.2f, 0.3f, 0.42f, 1.0f}),
                     12.0f * scale);
  // Goes from 0 towards 1 as the time runs out: 1.5 s left of 3 gives 0.5. Only videos show it, as
  // the bar.
  const float progress = 1.0f - left_ / kShowSeconds;
  if (isVideo(*current_)) {
    const glm::vec2 m{picture.x + picture.z * 0.5f, picture.y + picture.w * 0.5f};
    const float s = 40.0f * scale;
    list.AddCircleFilled(ImVec2(m.x, m.y), s * 1.3f, toImColour({0, 0, 0, 0.35f}), 32);
    list.AddTriangleFilled(ImVec2(m.x - s * 0.45f, m.y - s * 0.7f), ImVec2(m.x + s * 0.75f, m.y),
                           ImVec2(m.x - s * 0.45f, m.y + s * 0.7f), toImColour({1, 1, 1, 0.9f}));
    const glm::vec4 bar{picture.x, picture.y + picture.w - 8 * scale, picture.z * progress,
                        8 * scale};
    list.AddRectFilled(min(bar), max(bar), toImColour({0.96f, 0.55f, 0.12f, 1.0f}));
  } else {
    drawIcon(list, "jeep",
             {picture.x + picture.z * 0.3f, picture.y + picture.w * 0.2f, picture.z * 0.4f,
              picture.w * 0.6f},
             {0.96f, 0.55f, 0.12f, 1.0f}, 0.0f);
  }
  TextStyle line;
  line.pixels = 24.0f * scale;
  drawText(list, fonts, "Your advert here",
           {card.x, picture.y + picture.w + 20 * scale, card.z, 40 * scale}, line);
  line.pixels = 20.0f * scale;
  line.colour = {1, 1, 1, 0.65f};
  // Rounded up, so 2.1 s reads 3 and the text does not reach 0 while the advert shows.
  const int seconds = static_cast<int>(std::ceil(std::max(left_, 0.0f)));
  drawText(list, fonts, "Closes in " + std::to_string(seconds) + " s",
           {card.x, picture.y + picture.w + 66 * scale, card.z, 32 * scale}, line);

  const glm::vec4 close = closeButton(screen);
  const ImVec2 c(close.x + close.z * 0.5f, close.y + close.w * 0.5f);
  list.AddCircleFilled(c, close.z * 0.5f, toImColour({1, 1, 1, 0.9f}), 32);
  const float arm = close.z * 0.2f;
  const ImU32 cross = toImColour({0.1f, 0.1f, 0.12f, 1.0f});
  list.AddLine(ImVec2(c.x - arm, c.y - arm), ImVec2(c.x + arm, c.y + arm), cross, 4.0f * scale);
  list.AddLine(ImVec2(c.x - arm, c.y + arm), ImVec2(c.x + arm, c.y - arm), cross, 4.0f * scale);
}

}  // namespace platform::shell
