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

// Stand-ins for shapes seen from far away, where their detail is lost: fewer triangles, the
// same size.
void farSphere(MeshBuilder& b);
void farCylinder(MeshBuilder& b);
void farCone(MeshBuilder& b);
void farWater(MeshBuilder& b);
void farTree(MeshBuilder& b);
void farRock(MeshBuilder& b);
void farJeep(MeshBuilder& b);
void farWheel(MeshBuilder& b);

}  // namespace platform::shell::shapes
