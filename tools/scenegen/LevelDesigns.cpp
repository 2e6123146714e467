// The table of the fifteen levels. Difficulty grows along it: longer routes, tighter bends,
// hillier ground, hazards closer to the road and faster opponents. Every route stays short
// enough for a computer driver averaging 15 m/s to finish inside two thirds of the level's
// time.

#include "LevelDesign.h"

namespace scenegen {

std::string kindName(LevelKind kind) {
  switch (kind) {
    case LevelKind::Checkpoints:
      return "checkpoints";
    case LevelKind::Finish:
      return "finish line";
    case LevelKind::Race:
      return "race";
  }
  return "?";
}

namespace {

using K = LevelKind;

// clang-format off
constexpr std::array<LevelDesign, kLevelCount> kDesigns = {{
  // n  kind            length width minR maxR straight grade height hills pace haz gap save boost deer police turbines signs trees rocks colli seed
  { 1, K::Checkpoints,   800, 10.0f, 55, 150, 0.45f, 0.08f,  6, 190, 1.00f,  5, 4.0f, 2, 2, 2, 0, 0, 1, 36, 14, false, 1101},
  { 2, K::Finish,        900, 10.0f, 52, 145, 0.45f, 0.09f,  7, 195, 1.00f,  6, 3.8f, 2, 2, 0, 0, 2, 1, 38, 16,  true, 1202},
  { 3, K::Race,         1000, 10.0f, 50, 140, 0.45f, 0.09f,  9, 250, 0.72f,  7, 3.6f, 2, 2, 1, 1, 0, 0, 40, 16, false, 1303},
  { 4, K::Checkpoints,  1100,  9.5f, 48, 135, 0.42f, 0.10f, 10, 250, 1.00f,  8, 3.5f, 3, 3, 2, 1, 1, 0, 44, 18, false, 1404},
  { 5, K::Finish,       1250,  9.5f, 46, 130, 0.42f, 0.10f, 12, 300, 1.00f,  9, 3.3f, 3, 3, 2, 0, 2, 1, 46, 18,  true, 1505},
  { 6, K::Race,         1400,  9.5f, 44, 125, 0.40f, 0.11f, 13, 295, 0.78f, 10, 3.1f, 3, 3, 0, 2, 1, 1, 48, 20, false, 1606},
  { 7, K::Checkpoints,  1500,  9.0f, 42, 120, 0.40f, 0.11f, 15, 340, 1.00f, 11, 2.9f, 3, 3, 1, 2, 1, 0, 50, 20, false, 1707},
  { 8, K::Finish,       1600,  9.0f, 40, 115, 0.38f, 0.12f, 16, 335, 1.00f, 12, 2.8f, 3, 3, 3, 0, 2, 1, 52, 22, false, 1808},
  { 9, K::Race,         1750,  9.0f, 38, 110, 0.38f, 0.13f, 17, 325, 0.84f, 13, 2.6f, 3, 3, 0, 2, 1, 1, 54, 22,  true, 1909},
  {10, K::Checkpoints,  1850,  9.0f, 37, 105, 0.36f, 0.13f, 19, 365, 1.00f, 14, 2.4f, 3, 3, 2, 1, 2, 0, 56, 24, false, 2010},
  {11, K::Finish,       1950,  8.5f, 36, 100, 0.36f, 0.14f, 20, 355, 1.00f, 15, 2.2f, 4, 3, 1, 1, 2, 1, 58, 24, false, 2111},
  {12, K::Race,         2050,  8.5f, 35, 100, 0.34f, 0.14f, 22, 395, 0.90f, 16, 2.0f, 4, 4, 0, 2, 1, 1, 60, 26,  true, 2212},
  {13, K::Checkpoints,  2150,  8.5f, 34,  95, 0.34f, 0.15f, 23, 385, 1.00f, 17, 1.9f, 4, 4, 2, 1, 2, 0, 62, 26, false, 2313},
  {14, K::Finish,       2300,  8.0f, 33,  95, 0.32f, 0.15f, 25, 415, 1.00f, 18, 1.7f, 4, 4, 2, 1, 2, 1, 64, 28, false, 2414},
  {15, K::Race,         2450,  8.0f, 32,  90, 0.32f, 0.16f, 26, 405, 0.96f, 19, 1.5f, 4, 4, 1, 2, 2, 1, 66, 28,  true, 2515},
}};
// clang-format on

}  // namespace

const std::array<LevelDesign, kLevelCount>& levelDesigns() {
  return kDesigns;
}

}  // namespace scenegen
