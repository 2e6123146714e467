/*
 * Walks the scene's objects once and sorts what a frame needs into a SceneView. Each object active
 * in the hierarchy is offered to every add function in turn, so one object can feed several lists,
 * a lamp with a shape giving both an item and a light. Roads are settled only after the walk,
 * because a road's terrain may come later in it than the road. The view holds bare pointers to
 * objects, components and meshes, so it is good only while those stay in place.
 */
#include "platform/shell/render/SceneView.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Application.h"
#include "platform/scene/ComponentLookup.h"
#include "platform/scene/Scene.h"
#include "platform/terrain/PathMesh.h"
#include "platform/terrain/Terrain.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace platform::shell {

namespace {

struct Lookups {
  explicit Lookups(const Registry& r)
      : filter(r), renderer(r), terrain(r), light(r), car(r), road(r) {}
  ComponentLookup<MeshFilter> filter;
  ComponentLookup<MeshRenderer> renderer;
  ComponentLookup<Terrain> terrain;
  ComponentLookup<Light> light;
  ComponentLookup<VehicleController> car;
  ComponentLookup<PathMesh> road;
};

void addCar(const Lookups& find, const SceneObject& object, SceneView& view) {
  if (const VehicleController* car = find.car.live(object); car && car->switchedOn)
    view.cars.push_back(car);
}

// Only "custom" meshes may lack a renderer; they then take kRoadColour and no glow. They never
// cast a shadow here, as castShadow keeps its default of false even when their renderer asks for
// one.
void addMesh(const Lookups& find, const SceneObject& object, SceneView& view) {
  const MeshFilter* filter = find.filter.live(object);
  if (!filter) return;
  const MeshRenderer* renderer = find.renderer.live(object);
  DrawItem item;
  item.object = &object;
  item.filter = filter;
  item.model = object.worldMatrix();
  if (filter->shape == "custom") {
    // Roads are drawn even without a renderer: the path builder gives them none.
    if (filter->mesh.empty()) return;
    item.kind = DrawItem::Kind::Custom;
    item.colour = renderer ? renderer->color : kRoadColour;
    item.emissive = renderer ? renderer->emissive : 0.0f;
  } else {
    if (!renderer) return;
    item.colour = renderer->color;
    item.emissive = renderer->emissive;
    item.castShadow = renderer->castShadow;
  }
  view.items.push_back(item);
}

void addTerrain(const Lookups& find, const SceneObject& object, SceneView& view) {
  Terrain* terrain = find.terrain.live(object);
  if (!terrain) return;
  DrawItem item;
  item.kind = DrawItem::Kind::Terrain;
  item.object = &object;
  item.terrain = terrain;
  // Only the corner counts, as for its collider and its height queries.
  item.model = glm::translate(glm::mat4(1.0f), object.position());
  view.items.push_back(item);
}

// Any kind but "directional" becomes a point light. Further directional lights are dropped, not
// turned into point lights.
void addLight(const Lookups& find, const SceneObject& object, SceneView& view) {
  const Light* light = find.light.live(object);
  if (!light) return;
  if (light->kind == "directional") {
    if (view.sun) return;  // the first one is the sun
    SunLight sun;
    // Forward is the way the light travels, so it is reversed: a light shining along (0, -1, 0)
    // gives a sun at (0, 1, 0).
    sun.towardsSun = -glm::normalize(object.forward());
    sun.colour = light->color;
    sun.intensity = light->intensity;
    view.sun = sun;
    return;
  }
  PointLight point;
  point.position = object.position();
  point.colour = light->color;
  point.intensity = light->intensity;
  point.range = light->range;
  point.drawBulb = find.filter.any(object) == nullptr;
  view.lights.push_back(point);
}

// The road a path builder laid, when the terrain under it is drawn too.
void addGroundRoad(const Lookups& find, const SceneObject& object, SceneView& view) {
  const PathMesh* path = find.road.live(object);
  if (!path) return;
  const SceneObject* holder = path->pathMeshObject.get();
  const SceneObject* ground = path->parentTerrain.get();
  // The walk has checked the builder's object, not the one holding its mesh, so that is checked
  // here. Whether the terrain is drawn is left to paintRoadsIntoGround.
  if (!holder || !ground || !holder->activeInHierarchy()) return;
  const MeshFilter* filter = find.filter.live(*holder);
  const Terrain* terrain = find.terrain.live(*ground);
  if (!filter || !terrain || filter->shape != "custom" || filter->mesh.empty()) return;
  const MeshRenderer* renderer = find.renderer.live(*holder);
  // The holder, not the builder's object, is stored: addMesh makes its item from the holder, and
  // the two are matched by that pointer.
  view.groundRoads.push_back({holder, &filter->mesh, terrain, holder->worldMatrix(),
                              renderer ? renderer->color : kRoadColour});
}

// Roads on a drawn terrain are painted into it, so their own meshes are not drawn.
void paintRoadsIntoGround(SceneView& view) {
  // This has to come first: the second pass removes the mesh of every road still listed. A road
  // whose terrain has no item leaves the list here and so keeps its mesh; in the other order it
  // would be neither painted nor drawn.
  std::erase_if(view.groundRoads, [&view](const GroundRoad& road) {
    return std::none_of(view.items.begin(), view.items.end(), [&road](const DrawItem& item) {
      return item.kind == DrawItem::Kind::Terrain && item.terrain == road.terrain;
    });
  });
  std::erase_if(view.items, [&view](const DrawItem& item) {
    return item.kind == DrawItem::Kind::Custom &&
           std::any_of(view.groundRoads.begin(), view.groundRoads.end(),
                       [&item](const GroundRoad& road) { return road.object == item.object; });
  });
}

}  // namespace

// The sun must go too: addLight keeps the first it finds, so one left from the last frame would
// shut out the new one.
void SceneView::clear() {
  items.clear();
  groundRoads.clear();
  lights.clear();
  sun.reset();
  camera = nullptr;
  cars.clear();
}

void gatherScene(const Scene& scene, SceneView& view) {
  view.clear();
  view.camera = activeCamera(scene);
  const Lookups find(scene.app().registry());
  for (const SceneObject* object : scene.objects()) {
    if (!object->activeInHierarchy()) continue;
    addMesh(find, *object, view);
    addTerrain(find, *object, view);
    addLight(find, *object, view);
    addCar(find, *object, view);
    addGroundRoad(find, *object, view);
  }
  paintRoadsIntoGround(view);
}

SceneView gatherScene(const Scene& scene) {
  SceneView view;
  gatherScene(scene, view);
  return view;
}

}  // namespace platform::shell
