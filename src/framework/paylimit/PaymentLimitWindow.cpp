/*
 * Show clones the window's template under a canvas and stores what later fits need: the scaler,
 * the zone's unscaled size and the close callback. Start makes the first fit and Update watches
 * for a rotation; both go through FitZone, which leaves the zone alone when the scaler or a size
 * is missing. ZoneScale holds the arithmetic and changes no state, so it can be called with
 * made-up screens.
 */
#include "framework/paylimit/PaymentLimitWindow.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"

namespace Vosk {

using engine::CanvasScaler;
using engine::Mathf;
using engine::Vector2;

ENGINE_TEMPLATE_COMPONENT(PaymentLimitWindow, "PaymentLimitWindow");

PaymentLimitWindow* PaymentLimitWindow::Show(engine::Transform* canvasTrs, std::function<void()> onCloseFun) {
  if (!canvasTrs) {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    if (!canvas) {
      engine::Debug::LogError("未在场景根节点中找到canvas节点，请在方法中添加canvas节点参数");
      return nullptr;
    }
    canvasTrs = canvas->transform();
  }
  engine::Ref<engine::Template> tpl = engine::Template::FromResources(kTemplatePath);
  engine::GameObject* go = tpl ? engine::Instantiate(tpl, canvasTrs) : nullptr;
  PaymentLimitWindow* window = go ? go->GetComponent<PaymentLimitWindow>() : nullptr;
  if (!window) {
    engine::Debug::LogError(std::string("PaymentLimitWindow: the template \"") + kTemplatePath +
                            "\" is missing or has no window component");
    // A clone without the window component is removed, so a failed Show leaves nothing on the
    // canvas.
    if (go) engine::Destroy(go);
    return nullptr;
  }
  window->canvasScaler = canvasTrs->gameObject()->GetComponent<CanvasScaler>();
  // A missing scaler is only logged: the window still opens and can be closed, with its zone at
  // the template's scale.
  if (!window->canvasScaler) engine::Debug::LogError("未找到CanvasScaler");
  window->onCloseFun = std::move(onCloseFun);
  if (engine::RectTransform* z = window->zoneRect.Get()) {
    engine::Rect r = z->rect();
    // Each fit starts from this size and sets an absolute scale, so repeated fits do not compound.
    window->originZoneSize = Vector2(r.width, r.height);
  }
  return window;
}

// Works out the canvas size in units (cw, ch) for the scaler's mode, then the scale. By width it
// is canvas width over design width. By height, the scaled zone takes the share of the canvas
// height that it has of the design width: a 900 x 1200 zone on a 1920 x 1080 canvas gets 900 /
// 1080 * 1080 / 1200 = 0.75, so it is 900 high. The caller must pass sizes above zero.
float PaymentLimitWindow::ZoneScale(const CanvasScaler& scaler, Vector2 screen, Vector2 zone) {
  const float W = screen.x, H = screen.y;
  const float Dx = DefaultResolution.x, Dy = DefaultResolution.y;
  const float zw = zone.x, zh = zone.y;
  const bool narrow = W / H < Dx / Dy;
  switch (scaler.uiScaleMode()) {
    case CanvasScaler::ScaleMode::ConstantPixelSize: {
      float f = scaler.scaleFactor();
      float cw = W / f, ch = H / f;
      return narrow ? cw / Dx : (zw / Dx) * ch / zh;
    }
    case CanvasScaler::ScaleMode::ScaleWithScreenSize: {
      Vector2 ref = scaler.referenceResolution();
      float cw = 0.0f, ch = 0.0f;
      switch (scaler.screenMatchMode()) {
        case CanvasScaler::ScreenMatchMode::MatchWidthOrHeight:
          // The exponent blends the two fits: 0 keeps the reference width, 1 the reference height.
          // With a 1080 x 1920 reference on a 1080 x 2400 screen, 0 gives a 1080 x 2400 canvas and
          // 1 gives 864 x 1920.
          cw = ref.x * Mathf::Pow((ref.y * W / H) / ref.x, scaler.matchWidthOrHeight());
          ch = cw * H / W;
          break;
        case CanvasScaler::ScreenMatchMode::Expand: {
          // The larger ratio keeps the canvas at least as big as the reference both ways; Shrink
          // takes the smaller one, so it is never bigger. On 1080 x 2400 with a 1080 x 1920
          // reference, k is 1 here and 0.8 there.
          float k = Mathf::Max(ref.x / W, ref.y / H);
          cw = k * W;
          ch = k * H;
          break;
        }
        case CanvasScaler::ScreenMatchMode::Shrink: {
          float k = Mathf::Min(ref.x / W, ref.y / H);
          cw = k * W;
          ch = k * H;
          break;
        }
      }
      return cw < ch ? cw / Dx : ch * (zw / Dx) / zh;
    }
    case CanvasScaler::ScaleMode::ConstantPhysicalSize: {
      float d = engine::Screen::dpi();
      if (d <= 0.0f) d = scaler.fallbackScreenDPI();
      // Pixels per canvas unit: 192 dpi with a sprite dpi of 96 and factor 1 gives 2, so a screen
      // 1080 pixels wide is 540 units and a narrow one scales by 0.5.
      float unit = d / scaler.defaultSpriteDPI() * scaler.scaleFactor();
      return narrow ? W / unit / Dx : H / unit / Dy;
    }
  }
  return 1.0f;
}

void PaymentLimitWindow::FitZone() {
  engine::RectTransform* z = zoneRect.Get();
  CanvasScaler* scaler = canvasScaler.Get();
  if (!z || !scaler) return;
  Vector2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  // A screen or zone without size has no scale to fit to.
  if (screen.x <= 0.0f || screen.y <= 0.0f || originZoneSize.x <= 0.0f || originZoneSize.y <= 0.0f) return;
  float s = ZoneScale(*scaler, screen, originZoneSize);
  z->SetLocalScale(engine::Vector3(s, s, s));
}

void PaymentLimitWindow::Start() {
  lastOrientation = engine::Screen::orientation();
  lastScreenSize = Vector2(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  FitZone();
}

void PaymentLimitWindow::Update() {
  engine::ScreenOrientation orientation = engine::Screen::orientation();
  float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  // A rotation changes all three; a plain resize does not re-fit.
  if (orientation != lastOrientation && w != lastScreenSize.x && h != lastScreenSize.y) {
    // The stored values change only together with a fit, so an orientation reported some frames
    // before the new size still counts as changed when the size arrives.
    FitZone();
    lastOrientation = orientation;
    lastScreenSize = Vector2(w, h);
  }
}

void PaymentLimitWindow::OnBtnClick() {
  engine::Destroy(gameObject());
  if (onCloseFun) {
    // Runs from a local copy, so the callable stays alive even if the call changes or frees this
    // window's member.
    std::function<void()> call = onCloseFun;
    call();
  }
}

void PaymentLimitWindow::ReadFields(const engine::ComponentFields& f) {
  f.Reference("zoneRect", zoneRect);
  // The listener holds a Ref and tests it at each click, so a click that finds no window does
  // nothing.
  engine::Ref<PaymentLimitWindow> self(this);
  f.Reference<engine::Button>("closeButton", [self](engine::Button* b) {
    b->onClick().AddPersistentListener([self] {
      if (PaymentLimitWindow* w = self.Get()) w->OnBtnClick();
    });
  });
}

}  // namespace Vosk
