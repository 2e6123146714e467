#pragma once
// The builders behind the shape catalog, one family per file.

#include "platform/shell/render/MeshBuilder.h"

namespace platform::shell::shapes {

void box(MeshBuilder& b);
void sphere(MeshBuilder& b);
void cylinder(MeshBuilder& b);
void cone(MeshBuilder& b);
void water(MeshBuilder& b);
void arrow(MeshBuilder& b);

void tree(MeshBuilder& b);
void rock(MeshBuilder& b);
void deer(MeshBuilder& b);
void windmill(MeshBuilder& b);
void sign(MeshBuilder& b);
void post(MeshBuilder& b);
void arch(MeshBuilder& b);
void gate(MeshBuilder& b);

void jeep(MeshBuilder& b);
void wheel(MeshBuilder& b);

}  // namespace platform::shell::shapes
