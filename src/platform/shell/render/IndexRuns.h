#pragma once
// Draws parts of a mesh's index list in as few draws as they make: a part that follows the one
// before it in the list joins its draw. Each draw costs a software rasteriser dearly.

#include "platform/shell/gl/GpuMesh.h"
#include "platform/shell/render/TerrainMesh.h"

namespace platform::shell {

class IndexRuns {
 public:
  explicit IndexRuns(const GpuMesh& mesh) : mesh_(mesh) {}
  ~IndexRuns() { flush(); }
  IndexRuns(const IndexRuns&) = delete;
  IndexRuns& operator=(const IndexRuns&) = delete;

  void add(IndexRange part) {
    if (part.count == 0) return;
    if (run_.count > 0 && run_.first + run_.count == part.first) {
      run_.count += part.count;
      return;
    }
    flush();
    run_ = part;
  }

  // Draws what is gathered so far.
  void flush() {
    if (run_.count > 0) mesh_.draw(run_.first, run_.count);
    run_ = {};
  }

 private:
  const GpuMesh& mesh_;
  IndexRange run_;
};

}  // namespace platform::shell
