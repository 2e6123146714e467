// The component types the platform itself offers.

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/ContactRelay.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Application.h"
#include "platform/terrain/PathMesh.h"
#include "platform/terrain/Terrain.h"
#include "platform/ui/Button.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/Image.h"
#include "platform/ui/MapMark.h"
#include "platform/ui/RenderScaleSwitch.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UILayout.h"
#include "platform/vehicle/Autopilot.h"
#include "platform/vehicle/ParkingSpot.h"
#include "platform/vehicle/SpawnPoint.h"
#include "platform/vehicle/SurfaceMap.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WaypointDriver.h"
#include "platform/vehicle/WaypointRoute.h"

namespace platform {

// Makes the platform's component types known by passing the registry to each type's own describe,
// which adds the type's name and fields as AudioSource's does. A new platform type therefore needs
// two things: a describe of its own and a call in this list.
void registerPlatformTypes(Registry& r) {
  UILayout::describe(r);
  Image::describe(r);
  MapMark::describe(r);
  TextLabel::describe(r);
  FillImage::describe(r);
  Button::describe(r);
  RenderScaleSwitch::describe(r);
  Camera::describe(r);
  FollowCamera::describe(r);
  OrbitCamera::describe(r);
  FollowTarget::describe(r);
  Light::describe(r);
  MeshFilter::describe(r);
  MeshRenderer::describe(r);
  Animator::describe(r);
  AudioSource::describe(r);
  // Declared beside AudioSource, so it has no header of its own in the list above.
  AudioListener::describe(r);
  VehicleController::describe(r);
  SpawnPoint::describe(r);
  ParkingSpot::describe(r);
  WaypointRoute::describe(r);
  SurfaceMap::describe(r);
  WaypointDriver::describe(r);
  Autopilot::describe(r);
  RigidBody::describe(r);
  // The three colliders come from Colliders.h. Their header's Collider base has no entry because
  // it is abstract: localShape is pure virtual, so no object can be made of it, and each concrete
  // shape registers itself instead.
  BoxCollider::describe(r);
  SphereCollider::describe(r);
  TerrainCollider::describe(r);
  ContactRelay::describe(r);
  Terrain::describe(r);
  PathMesh::describe(r);
}

}  // namespace platform
