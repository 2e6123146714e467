#include "platform/shell/render/PassCounter.h"

#include <cstring>

namespace platform::shell {

const char* passName(Pass pass) {
  static constexpr std::array<const char*, kPassCount> kNames = {
      "objects", "laid meshes", "ground",      "surround", "sky",
      "shadows", "effects",     "transparent", "glows",    "UI"};
  return kNames[static_cast<size_t>(pass)];
}

#ifdef __EMSCRIPTEN__

PassCounter::~PassCounter() = default;
bool PassCounter::supported() {
  return false;
}
bool PassCounter::switchOn(bool) {
  return false;
}
void PassCounter::enter(Pass) {}
void PassCounter::leave() {
  open_ = false;
}
PassCounts PassCounter::collect() {
  return {};
}

#else

PassCounter::~PassCounter() {
  leave();
  for (const Counted& c : counted_) spare_.push_back(c.queries);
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
  leave();
  if (spare_.empty()) {
    std::array<GLuint, 2> queries{};
    glGenQueries(2, queries.data());
    spare_.push_back(queries);
  }
  counted_.push_back({spare_.back(), pass});
  spare_.pop_back();
  glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, counted_.back().queries[0]);
  glBeginQuery(GL_SAMPLES_PASSED, counted_.back().queries[1]);
  open_ = true;
}

void PassCounter::leave() {
  if (!open_) return;
  glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
  glEndQuery(GL_SAMPLES_PASSED);
  open_ = false;
}

PassCounts PassCounter::collect() {
  leave();
  PassCounts counts{};
  for (const Counted& c : counted_) {
    GLuint64 runs = 0, passed = 0;
    glGetQueryObjectui64v(c.queries[0], GL_QUERY_RESULT, &runs);
    glGetQueryObjectui64v(c.queries[1], GL_QUERY_RESULT, &passed);
    PartCount& part = counts[static_cast<size_t>(c.pass)];
    part.runs += runs;
    part.passed += passed;
    spare_.push_back(c.queries);
  }
  counted_.clear();
  return counts;
}

#endif

}  // namespace platform::shell
