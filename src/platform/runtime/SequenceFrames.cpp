/*
 * Recycles coroutine frames through free lists keyed by exact size. A header in front of each
 * frame records its pool and size, which lets release find the way back from the bare pointer.
 */
#include "platform/runtime/SequenceFrames.h"

#include <algorithm>
#include <new>

namespace platform {

// Padded to the strictest fundamental alignment, so the frame after it stays aligned.
struct alignas(std::max_align_t) SequenceFrames::Header {
  // Null when the frame belongs to no pool and goes straight back to the heap.
  SequenceFrames* owner;
  std::size_t size;
};

SequenceFrames::~SequenceFrames() {
  // Only idle blocks are listed here. A frame still in use points back to this object, so it must
  // be released before the pool dies.
  for (FreeList& list : free_)
    for (Header* block : list.blocks) ::operator delete(block);
}

void* SequenceFrames::allocate(std::size_t size, SequenceFrames* frames) {
  Header* block = frames ? frames->take(size) : nullptr;
  if (!block) block = static_cast<Header*>(::operator new(sizeof(Header) + size));
  block->owner = frames;
  block->size = size;
  // Callers get the address just past the header, and release steps back by one header to recover
  // the block.
  return block + 1;
}

void SequenceFrames::release(void* frame) noexcept {
  Header* block = static_cast<Header*>(frame) - 1;
  if (block->owner) {
    block->owner->giveBack(block);
  } else {
    ::operator delete(block);
  }
}

SequenceFrames::Header* SequenceFrames::take(std::size_t size) {
  // A larger idle block is not used for a smaller request; without an exact match the caller
  // allocates a new one.
  auto list =
      std::find_if(free_.begin(), free_.end(), [&](const FreeList& l) { return l.size == size; });
  if (list == free_.end() || list->blocks.empty()) return nullptr;
  Header* block = list->blocks.back();
  list->blocks.pop_back();
  return block;
}

void SequenceFrames::giveBack(Header* block) noexcept {
  auto list = std::find_if(free_.begin(), free_.end(),
                           [&](const FreeList& l) { return l.size == block->size; });
  try {
    if (list == free_.end()) list = free_.insert(free_.end(), {block->size, {}});
    list->blocks.push_back(block);
  } catch (const std::bad_alloc&) {
    ::operator delete(block);  // no room to keep it: let it go
  }
}

}  // namespace platform
