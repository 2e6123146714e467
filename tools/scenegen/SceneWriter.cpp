/*
 * Turns a JSON document into indented text by recursion: sceneText starts write at depth 0 and
 * ends the result with a newline.
 */
#include "SceneWriter.h"

#include <sstream>

namespace scenegen {

namespace {

using nlohmann::json;

// True for an empty array too, so write tests for emptiness first.
bool allNumbers(const json& array) {
  for (const json& e : array)
    if (!e.is_number() && !e.is_boolean()) return false;
  return true;
}

// The caller has already placed the cursor, so only children and the closing bracket are indented,
// one space per level. Empty containers fall through to dump and stay on one line.
void write(std::ostringstream& out, const json& j, int depth) {
  const std::string inner(static_cast<size_t>(depth + 1), ' ');
  const std::string outer(static_cast<size_t>(depth), ' ');
  if (j.is_object() && !j.empty()) {
    out << "{\n";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
      // Dumping the key as a JSON string adds its quotes and escapes.
      out << (first ? "" : ",\n") << inner << json(it.key()).dump() << ": ";
      write(out, it.value(), depth + 1);
      first = false;
    }
    out << '\n' << outer << '}';
  } else if (j.is_array() && !j.empty() && !allNumbers(j)) {
    out << "[\n";
    for (size_t i = 0; i < j.size(); ++i) {
      out << (i ? ",\n" : "") << inner;
      write(out, j[i], depth + 1);
    }
    out << '\n' << outer << ']';
  } else if (j.is_array() && !j.empty()) {
    out << '[';
    for (size_t i = 0; i < j.size(); ++i) out << (i ? ", " : "") << j[i].dump();
    out << ']';
  } else {
    out << j.dump();
  }
}

}  // namespace

std::string sceneText(const json& doc) {
  std::ostringstream out;
  write(out, doc, 0);
  out << '\n';
  return out.str();
}

}  // namespace scenegen
