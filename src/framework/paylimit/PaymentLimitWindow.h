#pragma once
// The payment-limit notice for minors: a self-contained window placed on a canvas by Show. It
// scales its content zone to fit the screen for every canvas-scaler mode, fits again after a
// rotation, and closes with its button, calling back the opener. The window's template is the
// built-in resource "PaymentLimitWindow".
#include <functional>

#include "engine/app/Screen.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class ComponentFields;
}

namespace Vosk {

class PaymentLimitWindow : public engine::MonoBehaviour {
 public:
  static constexpr const char* kTemplatePath = "PaymentLimitWindow";
  // The portrait screen the zone was designed for.
  static constexpr engine::Vector2 DefaultResolution{1080.0f, 1920.0f};

  // Places the window on `canvasTrs` (null: the scene object named "Canvas"); null when it could
  // not be shown (logged).
  static PaymentLimitWindow* Show(engine::Transform* canvasTrs, std::function<void()> onCloseFun = {});
  // The zone's scale for a screen, a scaler and the zone's template size.
  static float ZoneScale(const engine::CanvasScaler& scaler, engine::Vector2 screen, engine::Vector2 zoneSize);

  // Bound to the close button.
  void OnBtnClick();

  engine::RectTransform* zone() const { return zoneRect.Get(); }
  engine::Vector2 originSize() const { return originZoneSize; }

  void Start() override;
  void Update() override;
  void ReadFields(const engine::ComponentFields& fields);

 private:
  void FitZone();

  engine::Vector2 originZoneSize;
  engine::Ref<engine::RectTransform> zoneRect;
  engine::Ref<engine::CanvasScaler> canvasScaler;
  std::function<void()> onCloseFun;
  engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Unknown;
  engine::Vector2 lastScreenSize;
};

}  // namespace Vosk
