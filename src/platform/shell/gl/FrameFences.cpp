#include "platform/shell/gl/FrameFences.h"

namespace platform::shell {

#ifndef __EMSCRIPTEN__
namespace {
constexpr GLuint64 kLongestWait = 1'000'000'000;  // nanoseconds; a lost context must not hang us
}
#endif

void FrameFences::frameSubmitted() {
#ifndef __EMSCRIPTEN__
  GLsync presented = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glClientWaitSync(presented, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWait);
  glDeleteSync(presented);
#endif
}

}  // namespace platform::shell
