#pragma once
// A console line that cannot be carried out; its message becomes the reply's "error".

#include <stdexcept>

namespace app {

class ConsoleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace app
