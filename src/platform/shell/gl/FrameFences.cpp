#include "platform/shell/gl/FrameFences.h"

#include <cstdint>

namespace platform::shell {

#ifndef __EMSCRIPTEN__
namespace {
constexpr GLuint64 kLongestWait = 1'000'000'000;  // nanoseconds; a lost context must not hang us
}
#endif

FrameFences::~FrameFences() {
#ifndef __EMSCRIPTEN__
  if (previous_) glDeleteSync(previous_);
#endif
}

void FrameFences::frameSubmitted() {
#ifndef __EMSCRIPTEN__
  GLsync latest = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (previous_) {
    glClientWaitSync(previous_, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWait);
    glDeleteSync(previous_);
  }
  previous_ = latest;
#endif
}

}  // namespace platform::shell
