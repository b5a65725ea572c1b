#pragma once
// A canvas: the root of a UI tree. A root canvas in screen-space overlay mode covers the screen
// (its world space is screen pixels: size Screen / scaleFactor, scaled by scaleFactor, centred on
// the screen); in camera mode it fills the view of its world camera at planeDistance (overlay when
// it has no camera); in world mode it is placed by its transform. Raycasts order canvases by
// sortingOrder (a nested canvas takes its parent's unless overrideSorting), overlay canvases above
// camera and world ones. No pixels are drawn.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIBehaviour.h"
#include "runtime/core/EnumNames.h"

namespace engine {

SYS_ENUM(RenderMode, int32_t, ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2)

class Canvas : public UIBehaviour {
 public:
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode m) { renderMode_ = m; UpdateRootRect(); }
  // The effective order: this canvas's own when root or overriding, otherwise its parent's.
  int32_t sortingOrder() const;
  void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { overrideSorting_ = v; }
  Camera* worldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* c) { worldCamera_ = c; UpdateRootRect(); }
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; UpdateRootRect(); }
  bool pixelPerfect() const { return pixelPerfect_; }
  void SetPixelPerfect(bool v) { pixelPerfect_ = v; }
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float f);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }
  int32_t sortingLayerID() const { return sortingLayerID_; }
  void SetSortingLayerID(int32_t id) { sortingLayerID_ = id; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string n) { sortingLayerName_ = std::move(n); }
  int32_t additionalShaderChannels() const { return additionalShaderChannels_; }
  void SetAdditionalShaderChannels(int32_t v) { additionalShaderChannels_ = v; }
  int32_t targetDisplay() const { return targetDisplay_; }
  void SetTargetDisplay(int32_t v) { targetDisplay_ = v; }

  bool isRootCanvas() const;
  // The top-most canvas above (or this one).
  Canvas* rootCanvas() const;
  // The camera used for screen-point conversions: null for overlay (and camera mode without one).
  Camera* eventCamera() const;
  // Position of this root canvas among the live ones (creation of its first enable).
  int32_t renderOrder() const;

  // Brings every scaler, root canvas rectangle and dirty layout up to date at once.
  static void ForceUpdateCanvases();

  void OnEnable() override;
  // Root canvases: rectangle, scale and position from the screen and the scale factor.
  void UpdateRootRect();
  Canvas();
  ~Canvas() override;
  // Every field a copy keeps and a template reads (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<Canvas>& f);

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int32_t sortingOrder_ = 0;
  bool overrideSorting_ = false;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100.0f;
  bool pixelPerfect_ = false;
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
  int32_t sortingLayerID_ = 0;
  std::string sortingLayerName_ = "Default";
  int32_t additionalShaderChannels_ = 0;
  int32_t targetDisplay_ = 0;
};

}  // namespace engine
