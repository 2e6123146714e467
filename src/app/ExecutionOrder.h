#pragma once
// Execution orders that the flow depends on. Components run (created, started, updated) in
// (type order, scene order); these fix the pairs whose order matters, whatever the file order.

namespace app::order {

// Registers its instance before GUIManager's creation writes its camera index.
inline constexpr int kChangecam = -20;
// Sets MENU before its first frame, ahead of GUIManager's start-up that may choose LEVELS.
inline constexpr int kGameManager = -10;
inline constexpr int kDefault = 0;
inline constexpr int kGUIManager = 10;

}  // namespace app::order
