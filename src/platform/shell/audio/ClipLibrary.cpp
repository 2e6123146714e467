/*
 * Makes the game's clips once, at construction, and finds them by name. One table gives both the
 * names and the order of the indices.
 */
#include "platform/shell/audio/ClipLibrary.h"

#include "platform/shell/audio/ClipSynthesis.h"

#include <array>

namespace platform::shell {

namespace {

using Maker = std::vector<float> (*)(int);

struct Named {
  std::string_view name;
  Maker make;
};

// The beep comes last: it stands in for every name not listed.
constexpr std::array<Named, 6> kClips = {{{"music", synth::music},
                                          {"engine", synth::engine},
                                          {"tyres", synth::tyres},
                                          {"start", synth::start},
                                          {"chime", synth::chime},
                                          {"", synth::beep}}};

}  // namespace

// Runs the makers in table order, so that an index into kClips is also the index into clips_.
ClipLibrary::ClipLibrary(int rate) {
  for (const Named& n : kClips) clips_.push_back({n.make(rate), rate});
}

int ClipLibrary::indexOf(std::string_view name) const {
  // Stops short of the last entry, which is reached only by falling through: "tyres" gives 2, an
  // unlisted "horn" gives 5.
  for (size_t i = 0; i + 1 < kClips.size(); ++i)
    if (kClips[i].name == name) return static_cast<int>(i);
  return static_cast<int>(kClips.size() - 1);
}

}  // namespace platform::shell
