#pragma once
// The non-UI parts of the game scene: managers, cameras, cars, the garage and the levels.

#include "Node.h"

namespace scenegen {

json managers();
json cameras();
json cars();
json garage();
json gamePlay();
json sun();
json levels();

}  // namespace scenegen
