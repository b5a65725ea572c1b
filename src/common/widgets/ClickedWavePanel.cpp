/*
 * Turns a mouse press or the start of a touch into a ripple on the canvas. Each update polls the
 * input, and a hit takes an inactive wave from the pool, places it in the canvas's local
 * coordinates and starts its animation. The completion callback deactivates the wave, which is
 * what frees it for the pool, so OnStart has to fill the pool before a tap can show anything.
 */
#include "common/widgets/ClickedWavePanel.h"

#include "common/widgets/IClickedWaveAnima.h"
#include "engine/app/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"

namespace Marovia {

ClickedWavePanel::ClickedWavePanel() { if_update = true; }
ClickedWavePanel::~ClickedWavePanel() = default;

namespace {

// The primary finger's position when it went down in this frame.
bool PrimaryDown(engine::Vector2& position) {
  // The mouse is asked first, so a frame that reports both a button press and a new touch yields
  // one position, not two.
  if (engine::Input::GetMouseButtonDown(0)) {
    engine::Vector3 p = engine::Input::mousePosition();
    position = {p.x, p.y};
    return true;
  }
  if (engine::Input::touchCount() > 0) {
    engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
      position = touch.position;
      return true;
    }
  }
  return false;
}

}  // namespace

void ClickedWavePanel::OnStart() {
  if (engine::Transform* parent = transform()->parent()) CanvasMain = parent->gameObject();
  poolClass.CreatePool(WaveObject.Get(), PoolSize);
}

void ClickedWavePanel::OnUpdate() {
  engine::Vector2 position;
  if (PrimaryDown(position)) CreateWave(position);
}

bool ClickedWavePanel::CreateWave(engine::Vector2 screenPosition) {
  engine::GameObject* wave = poolClass.GetObject();
  if (!wave) return false;
  engine::GameObject* canvas = CanvasMain.Get();
  if (canvas) wave->transform()->SetParent(canvas->transform(), false);
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  engine::Vector3 viewport{w > 0 ? screenPosition.x / w : 0.0f, h > 0 ? screenPosition.y / h : 0.0f, 0.0f};
  if (engine::Camera* camera = engine::Camera::main()) {
    viewport = camera->ScreenToViewportPoint({screenPosition.x, screenPosition.y, 0.0f});
  }
  float s = canvas ? canvas->transform()->localScale().x : 1.0f;
  if (s == 0.0f) s = 1.0f;
  // Viewport fractions become offsets from the screen centre, divided by the canvas scale. On a
  // 1000 by 500 screen with scale 2, viewport (0.75, 0.25) gives ((750 - 500) / 2, (125 - 250) /
  // 2) = (125, -62.5).
  wave->transform()->SetLocalPosition({(viewport.x * w - w / 2.0f) / s, (viewport.y * h - h / 2.0f) / s, 0.0f});
  wave->transform()->SetAsLastSibling();
  engine::Ref<engine::GameObject> handle(wave);
  // The callback can run long after this method returns, so it holds a handle and looks the object
  // up again; a wave destroyed meanwhile is skipped.
  auto done = [handle] {
    if (engine::GameObject* go = handle.Get()) go->SetActive(false);
  };
  IClickedWaveAnima* anima = nullptr;
  for (engine::Component* c : wave->GetAllComponents()) {
    if ((anima = dynamic_cast<IClickedWaveAnima*>(c))) break;
  }
  if (anima) {
    anima->PlayAnima(done);
  } else {
    // Nothing would ever give the ripple back.
    done();
  }
  return true;
}

engine::GameObject* ClickedWavePanel::UiHitted() {
  engine::EventSystem* system = engine::EventSystem::current();
  if (!system) return nullptr;
  engine::Vector3 p = engine::Input::mousePosition();
  for (const engine::RaycastResult& hit : system->RaycastAll(engine::Vector2{p.x, p.y})) {
    engine::GameObject* go = hit.gameObject.Get();
    // The image must sit on the hit object itself; one on its parent does not count.
    if (go && go->GetComponent<engine::Image>()) return go;
  }
  return nullptr;
}

ENGINE_COMPONENT_FIELDS(ClickedWavePanel, "ClickedWavePanel", [](engine::FieldList<ClickedWavePanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("WaveObject", &ClickedWavePanel::WaveObject);
  f.Value("PoolSize", &ClickedWavePanel::PoolSize);
});

ClickedWaveExecutor::~ClickedWaveExecutor() = default;

}  // namespace Marovia
