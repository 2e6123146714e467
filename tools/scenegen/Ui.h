#pragma once
// The user interface of the game scene on the 1280x720 reference canvas.

#include "Node.h"

namespace scenegen {

struct Rect {
  float x, y, w, h;
};

// Anchors: which part of a wider or taller screen an element sticks to.
struct Anchor {
  float x, y;
};
inline constexpr Anchor kCenter{0.5f, 0.5f};
inline constexpr Anchor kTopLeft{0.0f, 0.0f};
inline constexpr Anchor kTop{0.5f, 0.0f};
inline constexpr Anchor kTopRight{1.0f, 0.0f};
inline constexpr Anchor kBottomLeft{0.0f, 1.0f};
inline constexpr Anchor kBottom{0.5f, 1.0f};
inline constexpr Anchor kBottomRight{1.0f, 1.0f};

namespace palette {
inline const json kPanel = rgba(0.07f, 0.10f, 0.16f, 0.88f);
inline const json kPanelLight = rgba(0.13f, 0.18f, 0.27f, 0.92f);
inline const json kOrange = rgba(0.96f, 0.55f, 0.12f);
inline const json kGreen = rgba(0.22f, 0.70f, 0.35f);
inline const json kBlue = rgba(0.20f, 0.45f, 0.85f);
inline const json kRed = rgba(0.82f, 0.22f, 0.20f);
inline const json kGrey = rgba(0.35f, 0.38f, 0.44f);
inline const json kWhite = rgba(1, 1, 1);
inline const json kGold = rgba(1.0f, 0.84f, 0.25f);
inline const json kShade = rgba(0, 0, 0, 0.55f);
}  // namespace palette

json layout(Rect r, Anchor a = kCenter, int layer = 0);
Node panel(const std::string& name, Rect r, const json& color, Anchor a = kCenter,
           float rounding = 18);
Node label(const std::string& name, Rect r, const std::string& text, float fontSize,
           const json& color = palette::kWhite, Anchor a = kCenter,
           const std::string& align = "center");
Node button(const std::string& name, Rect r, const std::string& text, const json& onClick,
            const json& color = palette::kOrange, Anchor a = kCenter, float fontSize = 30);
// A button that absorbs clicks (a lock drawn over another button).
Node blocker(const std::string& name, Rect r, const json& color, const std::string& shape,
             Anchor a = kCenter);

// Operations of the managers, as buttons call them.
json gui(const std::string& operation);
json sound(const std::string& operation);
json cameras(const std::string& operation);

// The canvas with every panel, and the paths the managers are wired to.
json canvas();

}  // namespace scenegen
