#pragma once
// Sets the scale factor of the root canvas on its object, every frame:
//   ConstantPixelSize     scaleFactor as set;
//   ScaleWithScreenSize   from the screen against referenceResolution: MatchWidthOrHeight takes
//                         2 ^ Lerp(log2(W / refW), log2(H / refH), matchWidthOrHeight) (a
//                         logarithmic average), Expand the smaller ratio, Shrink the larger;
//   ConstantPhysicalSize  dpi / (dots per physical unit: cm 2.54, mm 25.4, inch 1, point 72,
//                         pica 6), with fallbackScreenDPI when the screen reports no dpi; the
//                         reference pixels per unit become referencePixelsPerUnit x unit dpi /
//                         defaultSpriteDPI.
// World-space canvases take dynamicPixelsPerUnit.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"
#include "runtime/core/EnumNames.h"

namespace engine {

class CanvasScaler : public UIBehaviour {
 public:
  SYS_ENUM_IN_CLASS(ScaleMode, int32_t, ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2)
  SYS_ENUM_IN_CLASS(ScreenMatchMode, int32_t, MatchWidthOrHeight = 0, Expand = 1, Shrink = 2)
  SYS_ENUM_IN_CLASS(Unit, int32_t, Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4)

  ScaleMode uiScaleMode() const { return uiScaleMode_; }
  void SetUiScaleMode(ScaleMode m) { uiScaleMode_ = m; Handle(); }
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float f) { scaleFactor_ = f > 0.01f ? f : 0.01f; Handle(); }
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; Handle(); }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 r);
  ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
  void SetScreenMatchMode(ScreenMatchMode m) { screenMatchMode_ = m; Handle(); }
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float v) { matchWidthOrHeight_ = v; Handle(); }
  Unit physicalUnit() const { return physicalUnit_; }
  void SetPhysicalUnit(Unit u) { physicalUnit_ = u; Handle(); }
  float fallbackScreenDPI() const { return fallbackScreenDPI_; }
  void SetFallbackScreenDPI(float v) { fallbackScreenDPI_ = v; Handle(); }
  float defaultSpriteDPI() const { return defaultSpriteDPI_; }
  void SetDefaultSpriteDPI(float v) { defaultSpriteDPI_ = v > 1.0f ? v : 1.0f; Handle(); }
  float dynamicPixelsPerUnit() const { return dynamicPixelsPerUnit_; }
  void SetDynamicPixelsPerUnit(float v) { dynamicPixelsPerUnit_ = v; Handle(); }

  // The factor ScaleWithScreenSize gives for a screen size.
  static float ScaleWithScreenSizeFactor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match);
  // Dots per `unit`.
  static float UnitDpi(Unit unit);

  void OnEnable() override;
  void OnDisable() override;
  // Applies the mode to the canvas on this object (root canvases only).
  void Handle();
  ~CanvasScaler() override;
  // Every field a copy keeps and a template reads (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<CanvasScaler>& f);

 private:
  ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
  Vector2 referenceResolution_{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0.0f;
  Unit physicalUnit_ = Unit::Points;
  float fallbackScreenDPI_ = 96.0f;
  float defaultSpriteDPI_ = 96.0f;
  float dynamicPixelsPerUnit_ = 1.0f;
};

}  // namespace engine
