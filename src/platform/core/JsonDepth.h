#pragma once
// How deeply a JSON text nests its arrays and objects, found by a scan of its characters before
// any parser sees it: parsing, copying and printing a document all recurse once per level.

#include <cstddef>
#include <string_view>

namespace platform {

// The deepest nesting of `[` and `{` outside strings; the scan stops once it passes `limit`.
size_t jsonNestingDepth(std::string_view text, size_t limit);

}  // namespace platform
