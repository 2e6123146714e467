#pragma once
// Memory for the frames of timed sequences. A flashing light starts a sequence every few
// frames; its frame comes back here when the sequence ends and serves the next one, so that
// a running game does not allocate for them. Each frame carries a header saying where it
// came from, since the release only gets the pointer.

#include <cstddef>
#include <vector>

namespace platform {

class SequenceFrames {
 public:
  SequenceFrames() = default;
  ~SequenceFrames();
  SequenceFrames(const SequenceFrames&) = delete;
  SequenceFrames& operator=(const SequenceFrames&) = delete;

  // From `frames` when given, else from the heap.
  static void* allocate(std::size_t size, SequenceFrames* frames);
  static void release(void* frame) noexcept;

 private:
  struct Header;
  struct FreeList {
    std::size_t size;
    std::vector<Header*> blocks;
  };
  Header* take(std::size_t size);
  void giveBack(Header* block) noexcept;

  std::vector<FreeList> free_;  // one per frame size: each sequence function has its own
};

}  // namespace platform
