#pragma once
// The sounds the game plays, made by the program itself (no sound files): the music loop,
// the engine hum, tyre squeal, the race start and the checkpoint chime, by the clip names the
// scene uses; any other name plays a short neutral beep.

#include <string_view>
#include <vector>

namespace platform::shell {

struct Clip {
  std::vector<float> samples;  // mono, -1..1
  int rate = 44100;
};

class ClipLibrary {
 public:
  explicit ClipLibrary(int rate = 44100);

  // The clip's index; unknown names give the beep's.
  int indexOf(std::string_view name) const;
  const Clip& at(int index) const { return clips_[static_cast<size_t>(index)]; }
  size_t size() const { return clips_.size(); }

 private:
  std::vector<Clip> clips_;  // in the order of the names
};

}  // namespace platform::shell
