/*
 * Splits a console path into its root and its steps without looking at the scene. parseRoot goes
 * first and reports where the steps begin; the caller passes the text from there on to parseSteps.
 * Malformed text throws a ConsoleError that quotes the whole path, which is why the helpers carry
 * it along.
 */
#include "app/console/PathSyntax.h"

#include "app/console/ConsoleError.h"

namespace app {

namespace {

constexpr std::string_view kTagPrefix = "tag:";
constexpr size_t kMaxIndexDigits = 18;  // fits a long long without overflow

bool endsName(char c) {
  return c == '.' || c == '[';
}

// Returns the text's size when no break follows, so callers can cut a substring without a special
// case.
size_t nextBreak(std::string_view text, size_t from) {
  while (from < text.size() && !endsName(text[from])) ++from;
  return from;
}

[[noreturn]] void badPath(std::string_view path, std::string_view why) {
  throw ConsoleError("bad path \"" + std::string(path) + "\": " + std::string(why));
}

long long parseIndex(std::string_view digits, std::string_view path) {
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.remove_prefix(1);
  // The sign is already gone, so "-" alone is refused as empty. Leading zeros count towards the
  // digit limit.
  if (digits.empty() || digits.size() > kMaxIndexDigits) badPath(path, "expected [index]");
  long long value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') badPath(path, "expected [index]");
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

}  // namespace

PathRoot parseRoot(std::string_view path) {
  PathRoot root;
  size_t start = 0;
  if (path.starts_with('#')) {
    root.kind = RootKind::Name;
    start = 1;
  } else if (path.starts_with(kTagPrefix)) {
    root.kind = RootKind::Tag;
    start = kTagPrefix.size();
  }
  // For "tag:Enemy.position" the search starts at 4 and stops at 9, giving the text "Enemy". The
  // end is an offset in the whole path, prefix included.
  root.end = nextBreak(path, start);
  root.text = std::string(path.substr(start, root.end - start));
  if (root.text.empty()) badPath(path, "it names nothing before its first step");
  return root;
}

// The ends come in ascending order: "#Box.1.name" from 1 gives 4, 6 and 11. The whole length is
// added last, so the list is never empty.
std::vector<size_t> nameEnds(std::string_view path, size_t from) {
  std::vector<size_t> ends;
  for (size_t i = from; i < path.size(); ++i)
    if (endsName(path[i])) ends.push_back(i);
  ends.push_back(path.size());
  return ends;
}

// An empty tail gives no steps. ".a[2].b" is read as member a (at moves to 2), index 2 (at moves
// to 5), then member b (at reaches 7 and the loop ends).
std::vector<PathStep> parseSteps(std::string_view tail, std::string_view path) {
  std::vector<PathStep> steps;
  size_t at = 0;
  while (at < tail.size()) {
    PathStep step;
    if (tail[at] == '.') {
      const size_t end = nextBreak(tail, at + 1);
      step.member = std::string(tail.substr(at + 1, end - at - 1));
      if (step.member.empty()) badPath(path, "a '.' must be followed by a name");
      at = end;
    } else if (tail[at] == '[') {
      const size_t close = tail.find(']', at);
      if (close == std::string_view::npos) badPath(path, "missing ']'");
      step.index = parseIndex(tail.substr(at + 1, close - at - 1), path);
      at = close + 1;
    } else {
      // Reached when a step is followed by plain text, as the x in "[2]x", or when the tail does
      // not begin with a break.
      badPath(path, "expected '.' or '[' at \"" + std::string(tail.substr(at)) + "\"");
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace app
