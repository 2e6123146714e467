/*
 * Wraps each part's draws in a pair of GPU queries and adds up their results per part. The pairs
 * circulate: enter takes one from spare_, or makes one, and records it in counted_; collect reads
 * it and returns it to spare_ for later frames. open_ tells whether a pair is running, so leave
 * does nothing when none is. The GL context must be current for these calls, the destructor
 * included.
 */
#include "platform/shell/render/PassCounter.h"

#include <cstring>

namespace platform::shell {

namespace {

#ifdef __EMSCRIPTEN__
// WebGL counts neither, and never lists the extension, so the counter is never on there: these
// only let it build.
constexpr GLenum kRuns = 0, kPassed = 0;
uint64_t result(GLuint) {
  return 0;
}
#else
constexpr GLenum kRuns = GL_FRAGMENT_SHADER_INVOCATIONS_ARB, kPassed = GL_SAMPLES_PASSED;
uint64_t result(GLuint query) {
  GLuint64 value = 0;
  glGetQueryObjectui64v(query, GL_QUERY_RESULT, &value);
  return value;
}
#endif

}  // namespace

const char* passName(Pass pass) {
  // In the order of Pass, whose values index it.
  static constexpr std::array<const char*, kPassCount> kNames = {
      "objects", "laid meshes", "ground",      "surround", "sky",
      "shadows", "effects",     "transparent", "glows",    "UI"};
  return kNames[static_cast<size_t>(pass)];
}

PassCounter::~PassCounter() {
  // Ends a running pair and moves the counted ones to spare_, so that the loop below deletes them
  // too.
  switchOn(false);
  for (const auto& queries : spare_) glDeleteQueries(2, queries.data());
}

bool PassCounter::supported() {
  GLint extensions = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
  for (GLint i = 0; i < extensions; ++i) {
    const auto* name =
        reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (name && std::strcmp(name, "GL_ARB_pipeline_statistics_query") == 0) return true;
  }
  return false;
}

bool PassCounter::switchOn(bool on) {
  if (!on) {
    leave();
    for (const Counted& c : counted_) spare_.push_back(c.queries);  // uncollected: dropped
    counted_.clear();
  }
  on_ = on && supported();
  return on_;
}

void PassCounter::enter(Pass pass) {
  if (!on_) return;
  // OpenGL allows one running query per target, so the previous part must end before the next
  // begins.
  leave();
  if (spare_.empty()) {
    std::array<GLuint, 2> queries{};
    glGenQueries(2, queries.data());
    spare_.push_back(queries);
  }
  counted_.push_back({spare_.back(), pass});
  spare_.pop_back();
  glBeginQuery(kRuns, counted_.back().queries[0]);
  glBeginQuery(kPassed, counted_.back().queries[1]);
  open_ = true;
}

void PassCounter::leave() {
  if (!open_) return;
  glEndQuery(kRuns);
  glEndQuery(kPassed);
  open_ = false;
}

PassCounts PassCounter::collect() {
  leave();
  PassCounts counts{};
  for (const Counted& c : counted_) {
    PartCount& part = counts[static_cast<size_t>(c.pass)];
    // Added, not set: a part may be entered several times before a collect, with a pair for each.
    part.runs += result(c.queries[0]);
    part.passed += result(c.queries[1]);
    spare_.push_back(c.queries);
  }
  counted_.clear();
  return counts;
}

}  // namespace platform::shell
