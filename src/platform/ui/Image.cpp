/*
 * Registers the image's look with the registry; it holds plain data and no drawing code.
 */
#include "platform/ui/Image.h"

namespace platform {

void Image::describe(Registry& r) {
  r.add<Image>("Image")
      .field("color", &Image::color)
      .field("borderColor", &Image::borderColor)
      .field("rounding", &Image::rounding)
      .field("shape", &Image::shape);
}

}  // namespace platform
