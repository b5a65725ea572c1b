#pragma once
// Fits the background picture of its object to the real canvas size: the picture keeps its
// aspect ratio and covers the canvas in both directions (one side exactly, the other at least).
// Callers pass the UI system's real canvas size when their panel is shown.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/templates/ComponentFields.h"
#include "runtime/core/TypeName.h"

namespace Marovia {

class ImageFullScreen : public engine::MonoBehaviour {
  SYS_TYPE(ImageFullScreen, "Marovia.ImageFullScreen")
 public:
  void Init(engine::Vector2 realCanvasSize) { AdaptImg(realCanvasSize); }
  // Sets the image rectangle's size delta; nothing without an image, a sprite or a canvas size.
  void AdaptImg(engine::Vector2 realCanvasSize);
  // The size that covers a W x H canvas with a w x h sprite ((0, 0) when either is empty).
  static engine::Vector2 CoverSize(engine::Vector2 canvas, engine::Vector2 sprite);

  void ReadFields(const engine::ComponentFields& fields);

  // Set on the template; nothing reads it.
  engine::Ref<engine::Transform> parent;
};

}  // namespace Marovia
