/*
 * Creates path objects on request: NewPath makes a scene object, adds the mesh components and the
 * path mesh, links them to this object and starts the build.
 */
#include "world/PathScript.h"

#include "platform/core/Log.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/terrain/PathMesh.h"
#include "platform/terrain/Terrain.h"

namespace game {

void PathScript::describe(platform::Registry& r, int order) {
  r.add<PathScript>("PathScript", order).op<&PathScript::NewPath>("NewPath");
}

// Only a warning for whoever lays out the scene; NewPath still works without a terrain.
void PathScript::onStart() {
  if (!object().get<platform::Terrain>())
    log().error("This script must be attached to a terrain object - Null reference will be thrown");
}

void PathScript::NewPath() {
  // Every call makes another object with the same name; no reference to it is kept here.
  platform::SceneObject& path = scene().createObject("Path");
  path.add<platform::MeshFilter>();
  path.add<platform::MeshRenderer>();
  auto& mesh = path.add<platform::PathMesh>();
  // CreatePath takes no arguments, so the path's own object and its terrain must be set on the
  // component beforehand.
  mesh.pathMeshObject = path;
  mesh.parentTerrain = object();
  mesh.CreatePath();
}

}  // namespace game
