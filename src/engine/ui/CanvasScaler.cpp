/*
 * Turns the chosen scale mode into two numbers on the canvas of the same object: its scale factor
 * and its reference pixels per unit. Handle does the writing; OnEnable and the setters end by
 * calling it, so a changed setting reaches an enabled root canvas at once. OnDisable puts fixed
 * neutral values back. The two static functions hold the arithmetic and touch no state.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRuntime.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 r) {
  // A zero reference would divide by zero: the smallest accepted size is 1e-5 on each axis.
  constexpr float kMin = 0.00001f;
  // Written as "greater than" so that a NaN axis, which fails the comparison, also becomes kMin.
  referenceResolution_ = {r.x > kMin ? r.x : kMin, r.y > kMin ? r.y : kMin};
  Handle();
}

float CanvasScaler::ScaleWithScreenSizeFactor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match) {
  switch (mode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      // Averaging in log space keeps the factor symmetric: a screen twice as wide and half as
      // high as the reference, matched halfway, gives 1.
      float logWidth = Mathf::Log(screen.x / reference.x, 2.0f);
      float logHeight = Mathf::Log(screen.y / reference.y, 2.0f);
      // For a 1600x600 screen and an 800x600 reference the logs are 1 and 0: match 0 gives a
      // factor of 2, match 1 gives 1, and match 0.5 gives 2^0.5, about 1.41.
      float weighted = Mathf::Lerp(logWidth, logHeight, match);
      return Mathf::Pow(2.0f, weighted);
    }
    case ScreenMatchMode::Expand:
      // With the same 1600x600 screen the ratios are 2 and 1. Expand takes 1, so the canvas
      // measures 1600x600 units and is at least the reference size on both axes.
      return Mathf::Min(screen.x / reference.x, screen.y / reference.y);
    case ScreenMatchMode::Shrink:
      // Shrink takes 2 there, so the canvas measures 800x300 units and exceeds the reference on
      // neither axis.
      return Mathf::Max(screen.x / reference.x, screen.y / reference.y);
  }
  // Reached only when mode holds a value outside the three enumerators.
  return 1.0f;
}

// The result is how many of the unit make one inch, so dpi divided by it gives pixels per unit: 96
// dpi in points is 96 / 72, about 1.33.
float CanvasScaler::UnitDpi(Unit unit) {
  switch (unit) {
    case Unit::Centimeters: return 2.54f;
    case Unit::Millimeters: return 25.4f;
    case Unit::Inches: return 1.0f;
    case Unit::Points: return 72.0f;
    case Unit::Picas: return 6.0f;
  }
  return 1.0f;
}

void CanvasScaler::OnEnable() {
  UiRuntime::AddUnique(UiRuntime::I().scalers, this);
  Handle();
}

void CanvasScaler::OnDisable() {
  // Back to a neutral canvas, as if no scaler were there.
  if (auto* canvas = GetComponent<Canvas>()) {
    canvas->SetScaleFactor(1.0f);
    canvas->SetReferencePixelsPerUnit(100.0f);
  }
}

void CanvasScaler::Handle() {
  // Setters may run while the scaler is disabled. The new value is then just stored, and OnEnable
  // applies it later.
  if (!gameObject() || !isActiveAndEnabled()) return;
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas()) return;
  // World space is settled before the switch, so uiScaleMode_ has no effect on such a canvas.
  if (canvas->renderMode() == RenderMode::WorldSpace) {
    canvas->SetScaleFactor(dynamicPixelsPerUnit_);
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
    return;
  }
  switch (uiScaleMode_) {
    case ScaleMode::ConstantPixelSize:
      canvas->SetScaleFactor(scaleFactor_);
      canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
      break;
    case ScaleMode::ScaleWithScreenSize: {
      Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
      canvas->SetScaleFactor(ScaleWithScreenSizeFactor(screen, referenceResolution_, screenMatchMode_, matchWidthOrHeight_));
      canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
      break;
    }
    case ScaleMode::ConstantPhysicalSize: {
      float current = Screen::dpi();
      // A dpi of exactly zero is taken as "not known".
      float dpi = current == 0.0f ? fallbackScreenDPI_ : current;
      float target = UnitDpi(physicalUnit_);
      canvas->SetScaleFactor(dpi / target);
      // With the default settings this is 100 * 72 / 96 = 75.
      canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_ * target / defaultSpriteDPI_);
      break;
    }
  }
}

CanvasScaler::~CanvasScaler() = default;

void CanvasScaler::DeclareFields(FieldList<CanvasScaler>& f) {
  f.Value("uiScaleMode", &CanvasScaler::uiScaleMode_);
  f.Value("scaleFactor", &CanvasScaler::scaleFactor_);
  f.Value("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit_);
  f.Value("referenceResolution", &CanvasScaler::referenceResolution_);
  f.Value("screenMatchMode", &CanvasScaler::screenMatchMode_);
  f.Value("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_);
  f.Value("physicalUnit", &CanvasScaler::physicalUnit_);
  f.Value("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI_);
  f.Value("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI_);
  f.Value("dynamicPixelsPerUnit", &CanvasScaler::dynamicPixelsPerUnit_);
}

ENGINE_COMPONENT_FIELDS(CanvasScaler, "CanvasScaler", &CanvasScaler::DeclareFields);
ENGINE_LINK_ANCHOR(CanvasScaler);

}  // namespace engine
