// The component types the platform itself offers.

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UILayout.h"
#include "platform/vehicle/VehicleController.h"

namespace platform {

void registerPlatformTypes(Registry& r) {
  UILayout::describe(r);
  Image::describe(r);
  TextLabel::describe(r);
  FillImage::describe(r);
  Button::describe(r);
  Camera::describe(r);
  Light::describe(r);
  MeshFilter::describe(r);
  MeshRenderer::describe(r);
  Animator::describe(r);
  AudioSource::describe(r);
  AudioListener::describe(r);
  VehicleController::describe(r);
}

}  // namespace platform
