/*
 * Keeps one temporary directory per process, made by the first call that needs it and removed by a
 * static object's destructor at normal exit.
 */
#include "FuzzScratch.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace fuzzing {

namespace {

struct Scratch {
  std::filesystem::path path;
  pid_t owner = getpid();

  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "jeep-fuzz-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so path can be set only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch directory");
    path = pattern;
  }
  ~Scratch() {
    // A forked worker must not take its parent's directory along.
    if (getpid() != owner) return;
    // With an error code, a failed removal does not throw out of the destructor, which would
    // terminate the process.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

const std::filesystem::path& scratchDir() {
  static const Scratch scratch;
  return scratch.path;
}

std::filesystem::path freshDir(std::string_view name) {
  const std::filesystem::path dir = scratchDir() / name;
  // A directory that does not exist yet is no error here.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
  // Creates or empties the file, but its parent directory must already exist.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace fuzzing
