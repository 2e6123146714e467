/*
 * Builds the game's user interface as one JSON node tree, from the main menu and garage to the
 * race display and the pop-up panels. Small helpers turn a rectangle, a colour and a text into a
 * node; each screen function assembles such nodes, and canvas() gathers the screens under one
 * root. Rectangles use a shared 1280 by 720 space with y growing downwards, and a child repeats
 * absolute coordinates instead of offsets from its parent. Nothing here reacts to a press: a
 * button carries an operation on a manager or component, given as plain text. Screens that are not
 * wanted at the start are written out inactive.
 */
#include "Ui.h"

#include "Paths.h"
#include "platform/vehicle/HandlingFigures.h"

#include <array>
#include <cstdio>

namespace scenegen {

namespace p = palette;

// The layer key is written only when it differs from 0, so ordinary elements stay short in the
// scene text.
json layout(Rect r, Anchor a, int layer) {
  json j = {{"rect", json::array({r.x, r.y, r.w, r.h})}, {"anchor", json::array({a.x, a.y})}};
  if (layer != 0) j["layer"] = layer;
  return j;
}

// Moving a panel does not mean changing one rectangle: its children hold absolute positions, so
// theirs must be shifted by the same amount.
Node panel(const std::string& name, Rect r, const json& color, Anchor a, float rounding) {
  Node n(name);
  n.with("UILayout", layout(r, a)).with("Image", {{"color", color}, {"rounding", rounding}});
  return n;
}

Node label(const std::string& name, Rect r, const std::string& text, float fontSize,
           const json& color, Anchor a, const std::string& align) {
  Node n(name);
  n.with("UILayout", layout(r, a))
      .with("TextLabel",
            {{"text", text}, {"fontSize", fontSize}, {"color", color}, {"align", align}});
  return n;
}

// The caption sits on the same node as the Button and so shares its rectangle; no text colour is
// written, unlike in label().
Node button(const std::string& name, Rect r, const std::string& text, const json& onClick,
            const json& color, Anchor a, float fontSize) {
  Node n(name);
  n.with("UILayout", layout(r, a))
      .with("Button", {{"onClick", onClick}, {"color", color}})
      .with("TextLabel", {{"text", text}, {"fontSize", fontSize}});
  return n;
}

// The Button part is given no onClick, so this node names no operation of its own. In
// levelButton() it covers the real button with the same rectangle.
Node blocker(const std::string& name, Rect r, const json& color, const std::string& shape,
             Anchor a) {
  Node n(name);
  n.with("UILayout", layout(r, a))
      .with("Image", {{"color", color}, {"shape", shape}, {"rounding", 14}})
      .with("Button", {{"color", color}});
  return n;
}

// The operation goes out as plain text and nothing here checks it. A changed spelling still
// compiles, so keep even the odd ones, such as "levelpannels", in step with whatever handles them.
json gui(const std::string& operation) {
  return op(paths::kGUIManager, "GUIManager", operation);
}
json sound(const std::string& operation) {
  return op(paths::kSoundManager, "SoundManager", operation);
}
json cameras(const std::string& operation) {
  return op(paths::kCameraSwitcher, "Changecam", operation);
}

namespace {

// Jeeps are numbered from 1, so jeep k is entry k - 1 here.
const std::array<const char*, 5> kJeepNames = {"Scout", "Ranger", "Trail Hawk", "Mountaineer",
                                               "Thunder"};
// One entry fewer than the names: the first jeep has no lock and no price, so jeep k is entry k -
// 2, and jeep 2 shows "2500 $". These are captions only; changing one changes no more than the
// text on the lock.
const std::array<const char*, 4> kJeepPrices = {"2500 $", "5000 $", "7000 $", "10000 $"};

// Both buttons take the same rectangle and only the "on" one starts active. Whatever flips the
// switch has to activate one and deactivate the other, or they overlap.
Node soundSwitch(const std::string& name, float x, const std::string& text, const std::string& off,
                 const std::string& on) {
  Node group(name);
  group.add(
      button(name + "On", {x, 640, 170, 56}, text + ": on", sound(off), p::kBlue, kBottomLeft, 24));
  group.add(
      button(name + "Off", {x, 640, 170, 56}, text + ": off", sound(on), p::kGrey, kBottomLeft, 24)
          .active(false));
  return group;
}

// Over the sound switch, clear of the banner: how sharp the 3D picture is drawn; the label
// shows the choice.
Node renderScaleSwitch() {
  // The operation is aimed at this very node by its path, so the name "RenderScale" and its place
  // directly under the main menu must match that path. The first caption repeats fullText, so the
  // two should be changed together. The button ends at 570 + 56 = 626, leaving 14 units above the
  // sound row at 640.
  Node n = button("RenderScale", {20, 570, 170, 56}, "Picture: full",
                  op(paths::kMainMenu + "/RenderScale", "RenderScaleSwitch", "Toggle"), p::kBlue,
                  kBottomLeft, 22);
  n.with("RenderScaleSwitch", {{"fullText", "Picture: full"}, {"autoText", "Picture: auto"}});
  return n;
}

// The one screen that starts active. The Points panel shows the nesting used throughout: the label
// inside it repeats the panel's rectangle because positions are absolute.
Node mainMenu() {
  Node n("MainMenu");
  n.add(label("Title", {240, 40, 800, 110}, "OFF-ROAD JEEP RACING", 76, p::kGold, kTop));
  n.add(label("Tagline", {340, 140, 600, 40}, "Fifteen trails. Five jeeps. One clock.", 28,
              p::kWhite, kTop));
  n.add(button("Play", {490, 420, 300, 96}, "PLAY", gui("OnPlay"), p::kOrange, kBottom, 48));
  n.add(button("HowToPlay", {490, 530, 300, 60}, "How to play", gui("OnHowToPlay"), p::kBlue,
               kBottom, 26));
  n.add(button("Rate", {1090, 640, 170, 56}, "Rate us", gui("Rate"), p::kGreen, kBottomRight, 24));
  n.add(button("Privacy", {1090, 570, 170, 56}, "Privacy", gui("privacyPolicy"), p::kGrey,
               kBottomRight, 22));
  n.add(soundSwitch("Sound", 20, "Sound", "SoundON", "SoundOFF"));
  n.add(soundSwitch("Music", 200, "Music", "MusicON", "MusicOFF"));
  n.add(renderScaleSwitch());
  n.add(panel("Points", {1040, 20, 220, 56}, p::kPanel, kTopRight, 28)
            .add(label("Total", {1040, 20, 220, 56}, "0 $", 30, p::kGold, kTopRight)));
  return n;
}

// The card's figures come from the jeep's handling, so they say what the jeep does.
std::array<std::string, 3> jeepStats(int k) {
  // Takes the jeep number counted from 1, the same k that the card and the controls use.
  const platform::HandlingFigures f = platform::handlingFigures(k);
  const auto fixed = [](float v, int decimals) {
    // snprintf cuts the text to 15 characters and a terminator, so an unexpectedly large figure is
    // shortened instead of running past the buffer. With 2 decimals, 0.956 becomes "0.96".
    char text[16];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(v));
    return std::string(text);
  };
  return {"Top speed " + fixed(f.topSpeedKmh, 0) + " km/h",
          "0-60 km/h in " + fixed(f.secondsTo60, 1) + " s",
          "Grip " + fixed(f.grip, 2) + "   Boost +" + fixed(f.boostPercent, 0) + "%"};
}

// k must be 1 to 5, as it indexes the name table unchecked.
Node jeepCard(int k) {
  Node card("Jeep" + std::to_string(k));
  card.add(panel("Card", {40, 150, 330, 222}, p::kPanel, kTopLeft));
  card.add(label("Name", {60, 165, 290, 56}, kJeepNames[static_cast<size_t>(k - 1)], 40, p::kGold,
                 kTopLeft, "left"));
  const std::array<std::string, 3> stats = jeepStats(k);
  // Rows are 30 units high at y 220, 250 and 280, so the last ends at 310, just above the "Jeep k
  // of 5" line at 314; a fourth row would run into it. The cast is needed because a size_t does
  // not convert to float inside braces without a narrowing error.
  for (size_t i = 0; i < stats.size(); ++i)
    card.add(label("Stats" + std::to_string(i + 1), {60, 220 + 30 * static_cast<float>(i), 290, 30},
                   stats[i], 22, p::kWhite, kTopLeft, "left"));
  card.add(label("Number", {60, 314, 290, 40}, "Jeep " + std::to_string(k) + " of 5", 22, p::kWhite,
                 kTopLeft, "left"));
  return card;
}

// What the garage shows under the selected jeep: a race button, or the lock with the price.
Node jeepControls(int k) {
  const Rect raceRect{490, 560, 300, 90};
  Node group("Jeep" + std::to_string(k));
  // Returning here also keeps k - 2 below from going under zero in the price table.
  if (k == 1) {
    group.add(button("Race", raceRect, "RACE", gui("levelpannels"), p::kOrange, kBottom, 44));
    return group;
  }
  // The race button is present but inactive, and the lock lies over its place: the shade spans 440
  // to 840 by 540 to 670, around the button's 490 to 790 by 560 to 650. Unlocking a jeep means
  // swapping which of the two is active.
  group.add(
      button("Race", raceRect, "RACE", gui("levelpannels"), p::kOrange, kBottom, 44).active(false));
  Node lock("Lock");
  lock.add(panel("Shade", {440, 540, 400, 130}, p::kShade, kBottom));
  lock.add(label("Price", {460, 550, 200, 50}, kJeepPrices[static_cast<size_t>(k - 2)], 36,
                 p::kGold, kBottom));
  // The operation's name is built from the number, so jeep 3 sends "jeep3lock".
  lock.add(button("Buy", {660, 552, 160, 80}, "BUY", gui("jeep" + std::to_string(k) + "lock"),
                  p::kGreen, kBottom, 34));
  lock.add(label("Locked", {460, 605, 200, 40}, "locked", 22, p::kWhite, kBottom));
  group.add(lock);
  return group;
}

Node garage() {
  Node n("Garage");
  n.add(label("Title", {440, 24, 400, 70}, "GARAGE", 56, p::kGold, kTop));
  n.add(button("Back", {20, 20, 150, 60}, "< Menu", gui("selectionbacktomenue"), p::kGrey, kTopLeft,
               26));
  n.add(panel("Points", {1040, 20, 220, 56}, p::kPanel, kTopRight, 28)
            .add(label("Total", {1040, 20, 220, 56}, "0 $", 30, p::kGold, kTopRight)));
  n.add(button("Previous", {40, 380, 110, 110}, "<", gui("Previous"), p::kBlue, kCenter, 60));
  n.add(button("Next", {1130, 380, 110, 110}, ">", gui("Next"), p::kBlue, kCenter, 60));
  // Selection and PlaySelection are parallel lists: child k of each belongs to jeep k, and both
  // start with only the first active. Keep their order and the starting choice alike, or the card
  // and the controls would show different jeeps.
  Node markers("Selection");
  for (int k = 1; k <= 5; ++k) markers.add(jeepCard(k).active(k == 1));
  n.add(markers);
  Node controls("PlaySelection");
  for (int k = 1; k <= 5; ++k) controls.add(jeepControls(k).active(k == 1));
  controls.add(Node("Spare").active(false));
  n.add(controls);
  n.add(panel("NotEnoughPoints", {390, 250, 500, 220}, p::kPanelLight, kCenter)
            .active(false)
            .add(label("Text", {410, 270, 460, 100}, "Not enough points!\nWin races to earn more.",
                       32))
            .add(button("Ok", {565, 380, 150, 64}, "OK", gui("ok"), p::kOrange, kCenter, 30)));
  return n;
}

// Level 1 gets no lock and can be played from the start; each later one is built with a lock over
// its whole rectangle.
Node levelButton(int n, Rect r) {
  Node b = button("Level" + std::to_string(n), r, std::to_string(n),
                  gui("level" + std::to_string(n)), p::kOrange, kCenter, 64);
  if (n >= 2) {
    // The lock hides the button's own number and shows it again above the padlock, clear of it.
    Node lock = blocker("Lock", r, rgba(0.1f, 0.1f, 0.12f, 1.0f), "lock", kCenter);
    // The number fills a strip from 12 to 68 units below the top of the 170 unit high button.
    lock.add(label("Number", {r.x, r.y + 12, r.w, 56}, std::to_string(n), 44,
                   rgba(0.75f, 0.76f, 0.8f), kCenter));
    b.add(lock);
  }
  return b;
}

Node levelPage(const std::string& name, int first, int last, const json& arrowOp,
               const std::string& arrow, Rect arrowRect) {
  Node page(name);
  for (int n = first; n <= last; ++n) {
    // Counting from the page's first level puts that level at the top left. Level 14 on the page
    // starting at 9 gives i = 5, so column 1 and row 1, at x = 440 and y = 380. The division must
    // stay in integers, before the cast, or rows would land at fractions of the 210 step.
    const int i = n - first;
    const float x = 220.0f + static_cast<float>(i % 4) * 220.0f;
    const float y = 170.0f + static_cast<float>(i / 4) * 210.0f;
    page.add(levelButton(n, {x, y, 180, 170}));
  }
  page.add(button("Page", arrowRect, arrow, arrowOp, p::kBlue, kCenter, 54));
  return page;
}

Node levelPanel() {
  Node n("LevelPanel");
  n.add(label("Title", {390, 40, 500, 80}, "SELECT LEVEL", 56, p::kGold, kTop));
  n.add(button("Back", {20, 20, 150, 60}, "< Garage", gui("levebackToselection"), p::kGrey,
               kTopLeft, 26));
  // Eight levels fill two rows of four, whose right edge at 1060 stays clear of the arrow at 1140.
  // Each page owns its arrow, which leads to the other page, so switching pages swaps the arrows
  // too.
  n.add(levelPage("Page1", 1, 8, gui("nextlevelpage"), ">", {1140, 330, 100, 100}));
  n.add(
      levelPage("Page2", 9, 15, gui("previouslevelpage"), "<", {40, 330, 100, 100}).active(false));
  return n;
}

// The garage inside is left active and the level panel is not, so activating this group opens on
// the garage.
Node levels() {
  Node n("Levels");
  n.active(false);
  n.add(garage());
  n.add(levelPanel().active(false));
  return n;
}

Node hud() {
  Node n("GameHUD");
  n.active(false);
  // These references are relative to this node and must match the names of the children added
  // below; renaming a label means changing its entry here as well.
  n.with("RaceHud", {{"elapsedTime", "./Elapsed"},
                     {"checkpointCounter", "./Checkpoints"},
                     {"racePosition", "./Position"},
                     {"finishDistance", "./Distance"},
                     {"checkpointFlash", "./CheckpointFlash"}});
  n.add(panel("ClockBack", {530, 12, 220, 64}, p::kPanel, kTop, 30));
  n.add(label("Timer", {530, 12, 220, 64}, "00:00", 44, p::kWhite, kTop));
  // The time used so far, beside the time left.
  n.add(panel("ElapsedBack", {760, 20, 150, 48}, p::kPanel, kTop, 24));
  n.add(label("Elapsed", {760, 20, 150, 48}, "0:00.00", 28, p::kWhite, kTop));
  // One of these three shows, by the kind of level. The labels keep clear of the pill's round
  // ends: a long text shrinks to that width instead of running into them.
  n.add(panel("GoalBack", {20, 86, 280, 52}, p::kPanel, kTopLeft, 26));
  // The pill runs from 20 to 300; 16 units are taken off each side, giving 36 to 284. Its rounding
  // of 26 is half its height of 52, which makes the ends full half circles.
  const Rect goalText{36, 86, 248, 52};
  n.add(label("Checkpoints", goalText, "0/10", 32, p::kWhite, kTopLeft));
  n.add(label("Position", goalText, "1st of 3", 32, p::kWhite, kTopLeft));
  n.add(label("Distance", goalText, "0 m to the finish", 28, p::kWhite, kTopLeft));
  n.add(label("CheckpointFlash", {390, 130, 500, 80}, "CHECKPOINT", 60, p::kGold, kTop)
            .active(false));
  n.add(label("StartTime", {390, 230, 500, 220}, "03", 180, p::kGold, kCenter));
  n.add(panel("ScoreBack", {20, 12, 200, 64}, p::kPanel, kTopLeft, 30));
  n.add(label("Score", {20, 12, 200, 64}, "00", 40, p::kGold, kTopLeft));
  n.add(button("Pause", {1170, 12, 90, 64}, "II", gui("OnPause"), p::kGrey, kTopRight, 36));
  n.add(button("Camera", {1060, 12, 100, 64}, "CAM", cameras("ChangeCamera"), p::kBlue, kTopRight,
               26));
  // Put together by hand because no helper adds an Animator. It sits below the clock, which ends
  // at y = 76.
  Node boost("Boost");
  boost.with("UILayout", layout({540, 90, 200, 50}, kTop))
      .with("Animator", {{"parameters", {{"nos", 1}}}})
      .with("TextLabel", {{"text", "BOOST!"}, {"fontSize", 36}, {"color", p::kOrange}});
  n.add(boost);
  return n;
}

Node pausePanel() {
  Node n = panel("Pause", {390, 160, 500, 400}, p::kPanel);
  n.active(false);
  n.add(label("Title", {390, 180, 500, 80}, "PAUSED", 60, p::kGold));
  n.add(button("Resume", {490, 280, 300, 72}, "Resume", gui("OnResume"), p::kOrange));
  n.add(button("Restart", {490, 370, 300, 64}, "Restart", gui("OnRestart"), p::kBlue));
  n.add(button("Menu", {490, 450, 300, 64}, "Main menu", gui("OnMenu"), p::kGrey));
  return n;
}

Node gameOverPanel() {
  // The panel itself is the screen's root, so its active flag covers the title and buttons with
  // it.
  Node n = panel("GameOver", {340, 110, 600, 500}, p::kPanel);
  n.active(false);
  n.add(label("Title", {340, 130, 600, 80}, "GAME OVER", 64, p::kRed));
  n.add(label("YouLose", {340, 210, 600, 50}, "You Lose", 34));
  // The four buttons are stacked with gaps of 13 or 14 units and end at 571, inside the panel's
  // bottom edge at 610. Adding another means making the panel taller or closing up the stack.
  n.add(button("Continue", {490, 290, 300, 72}, "Continue", gui("contin"), p::kOrange));
  n.add(button("Video", {490, 375, 300, 56}, "Watch a video", gui("RewardedVideo"), p::kGreen,
               kCenter, 24));
  n.add(button("Restart", {490, 445, 300, 56}, "Restart", gui("OnRestart"), p::kBlue, kCenter, 26));
  n.add(button("Menu", {490, 515, 300, 56}, "Main menu", gui("OnMenu"), p::kGrey, kCenter, 26));
  return n;
}

Node levelCompletePanel() {
  Node n = panel("LevelComplete", {340, 30, 600, 636}, p::kPanel);
  n.active(false);
  n.add(label("Title", {340, 46, 600, 80}, "LEVEL COMPLETE", 58, p::kGreen));
  // Adds a caption on the left and its value on the right. The value node takes the plain name and
  // the caption gets a suffix, as in "BestTime" and "BestTimeCaption". Their rectangles overlap
  // between 650 and 670, and the opposite alignments keep short texts apart.
  const auto row = [&n](const std::string& name, float y, const std::string& caption,
                        const std::string& value) {
    n.add(label(name + "Caption", {390, y, 280, 44}, caption, 28, p::kWhite, kCenter, "left"));
    n.add(label(name, {650, y, 240, 44}, value, 36, p::kGold, kCenter, "right"));
  };
  row("Time", 136, "Time", "0:00.00");
  row("BestTime", 186, "Best time", "0:00.00");
  row("Score", 246, "Score", "00");
  row("Best", 296, "Best score", "0");
  n.add(button("Next", {490, 366, 300, 72}, "Next", gui("NextLevelplay"), p::kOrange));
  n.add(
      button("Bonus", {490, 451, 300, 56}, "Bonus +300", gui("Scoreads"), p::kGreen, kCenter, 26));
  n.add(button("Restart", {490, 518, 300, 56}, "Replay", gui("OnRestart"), p::kBlue, kCenter, 26));
  n.add(button("Menu", {490, 585, 300, 56}, "Main menu", gui("OnMenu"), p::kGrey, kCenter, 26));
  return n;
}

Node howToPlayPanel() {
  Node n = panel("HowToPlay", {240, 90, 800, 540}, p::kPanel);
  n.active(false);
  n.add(label("Title", {240, 110, 800, 70}, "HOW TO PLAY", 54, p::kGold));
  n.add(label("Text", {290, 190, 700, 330},
              "Drive with the arrow keys or W A S D, a gamepad or the touch pedals.\n"
              "Space pulls the handbrake for a drift. C changes the camera.\n"
              "Pass every checkpoint, reach the finish, or beat both opponents\n"
              "before the clock runs out. Stay clear of water, rocks and cliffs.\n"
              "Blue zones save your spot: a continue puts you back there.\n"
              "Win points to buy faster jeeps in the garage.",
              26, p::kWhite, kCenter, "left"));
  // Back sends the same "No" operation as the quit panel's No button, so a change to what it does
  // affects both panels.
  n.add(button("Back", {490, 540, 300, 64}, "Back", gui("No"), p::kOrange));
  return n;
}

Node quitPanel() {
  Node n = panel("Quit", {390, 220, 500, 280}, p::kPanel);
  n.active(false);
  n.add(label("Question", {390, 250, 500, 80}, "Quit the game?", 48));
  n.add(button("Yes", {430, 380, 190, 72}, "Yes", gui("Yes"), p::kRed));
  n.add(button("No", {660, 380, 190, 72}, "No", gui("No"), p::kGreen));
  return n;
}

// Covers the full 1280 by 720 area with rounding 0, since rounded corners would leave the screen's
// corners uncovered.
Node splash() {
  Node n = panel("Splash", {0, 0, 1280, 720}, p::kShade, kCenter, 0);
  n.active(false);
  n.add(label("Count", {440, 210, 400, 300}, "3", 220, p::kGold));
  return n;
}

Node loadingOverlay() {
  Node n("Loading");
  n.active(false);
  // Unlike the splash's shade, this background has full opacity written out here. The "./Bar" and
  // "./Percent" references depend on the names of the children added below.
  n.with("UILayout", layout({0, 0, 1280, 720}))
      .with("Image", {{"color", rgba(0.04f, 0.06f, 0.1f, 1)}})
      .with("Loadinga", {{"fill", "./Bar"}, {"txt", "./Percent"}});
  n.add(label("Title", {390, 260, 500, 80}, "LOADING", 56, p::kGold));
  Node bar("Bar");
  bar.with("UILayout", layout({340, 370, 600, 36}))
      .with("FillImage", {{"color", p::kOrange}, {"backColor", rgba(1, 1, 1, 0.15f)}});
  n.add(bar);
  n.add(label("Percent", {540, 420, 200, 50}, "00 %", 32));
  return n;
}

Node noNetwork() {
  Node n = panel("NoNetwork", {390, 250, 500, 220}, p::kPanelLight);
  n.active(false);
  n.add(label("Text", {410, 270, 460, 90}, "No network connection.", 32));
  // Uses its own operation, not the "ok" of the garage's similar notice, so the two messages are
  // dismissed separately.
  n.add(button("Ok", {565, 380, 150, 64}, "OK", gui("oknetwoking")));
  return n;
}

}  // namespace

// As built, only the backdrop and the main menu are active. A new screen added here should start
// inactive like the others, or it would appear together with the menu.
json canvas() {
  Node c("Canvas");
  c.add(panel("Backdrop", {0, 0, 1280, 720}, rgba(0.02f, 0.04f, 0.08f, 0.25f), kCenter, 0));
  c.add(mainMenu());
  c.add(levels());
  c.add(hud());
  c.add(pausePanel());
  c.add(gameOverPanel());
  c.add(levelCompletePanel());
  c.add(howToPlayPanel());
  c.add(quitPanel());
  c.add(splash());
  c.add(loadingOverlay());
  c.add(noNetwork());
  return c;
}

}  // namespace scenegen
