// Saves the preferences over and over until killed: every key k0..k19 holds the same counter,
// which goes up by one with each attempt. The counter it starts from, and then each finished
// save, is reported on the pipe given as the second argument. A save that fails (another copy
// holds the directory) is not reported, and the writer tries again.

#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void report(int fd, int64_t n) {
  // Eight bytes are below PIPE_BUF, so a kill never leaves half a number in the pipe.
  if (::write(fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) std::_Exit(3);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: prefs_writer DATA_DIR PIPE_FD\n");
    return 2;
  }
  const int fd = std::atoi(argv[2]);
  platform::Log log(false);
  platform::PrefsStore store(argv[1], log);
  int32_t n = store.getInt("k0", 0);
  report(fd, n);
  for (;;) {
    ++n;
    for (int k = 0; k < 20; ++k) store.setInt("k" + std::to_string(k), n);
    if (store.save()) {
      report(fd, n);
    } else {
      ::usleep(100);
    }
    log.drain();
  }
}
