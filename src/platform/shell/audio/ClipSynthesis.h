#pragma once
// Synthesis of each of the game's clips at a sample rate.

#include <vector>

namespace platform::shell::synth {

std::vector<float> music(int rate);   // a loop of four bars
std::vector<float> engine(int rate);  // a loop; its pitch follows the source's
std::vector<float> tyres(int rate);   // a loop
std::vector<float> start(int rate);   // three beeps and a long one
std::vector<float> chime(int rate);
std::vector<float> beep(int rate);

}  // namespace platform::shell::synth
