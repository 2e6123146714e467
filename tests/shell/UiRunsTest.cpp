/*
 * Checks how a list of UI triangles is cut into runs that are drawn plain or textured, without
 * opening a window. One small set of vertices, on and off the white texel, serves a table of index
 * lists; each list is split, and its runs are written out as a short string to compare. The string
 * keeps the order of the runs, so a wrong order fails as well as a wrong cut.
 */
#include "platform/shell/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::shell::splitIntoRuns;
using platform::shell::UiRun;

const ImVec2 kWhite(0.25f, 0.75f);

ImDrawVert vertexAt(ImVec2 uv) {
  ImDrawVert v{};
  v.uv = uv;
  v.col = 0xffffffff;
  return v;
}

// Vertices 0-2 sit on the white texel, 3-5 on glyphs, 6 on white again.
const std::vector<ImDrawVert> kVertices = {
    vertexAt(kWhite),       vertexAt(kWhite),       vertexAt(kWhite), vertexAt({0.1f, 0.2f}),
    vertexAt({0.3f, 0.2f}), vertexAt({0.1f, 0.4f}), vertexAt(kWhite),
};

// "T3+6 " is a textured run of 6 indices that starts at offset 3 of the index list; neither number
// counts vertices.
std::string described(const std::vector<UiRun>& runs) {
  std::string out;
  for (const UiRun& r : runs)
    out += (r.textured ? "T" : "P") + std::to_string(r.first) + "+" + std::to_string(r.count) + " ";
  return out;
}

TEST(UiRuns, SplitsTrianglesIntoRunsOfPlainAndTexturedInTheirOrder) {
  struct Case {
    const char* what;
    std::vector<ImDrawIdx> indices;
    const char* runs;
  };
  const std::vector<Case> cases = {
      {"nothing", {}, ""},
      {"one plain fill", {0, 1, 2}, "P0+3 "},
      {"one glyph", {3, 4, 5}, "T0+3 "},
      {"plain next to plain is one run", {0, 1, 2, 2, 1, 6}, "P0+6 "},
      {"a panel, its caption, its outline",
       {0, 1, 2, 3, 4, 5, 3, 5, 4, 6, 0, 1},
       "P0+3 T3+6 P9+3 "},
      {"one corner off white makes a triangle textured", {0, 1, 3, 0, 1, 2}, "T0+3 P3+3 "},
      {"an index past the vertices is drawn textured", {0, 1, 99, 0, 1, 2}, "T0+3 P3+3 "},
      {"a trailing part of a triangle is left out", {0, 1, 2, 0, 1}, "P0+3 "},
  };
  std::vector<UiRun> runs = {{7, 7, true}};  // whatever was there before goes
  // One vector serves all the cases, so runs left over from one would show up in the next.
  for (const Case& c : cases) {
    splitIntoRuns(kVertices, c.indices, kWhite, runs);
    EXPECT_EQ(described(runs), c.runs) << c.what;
  }
}

}  // namespace
