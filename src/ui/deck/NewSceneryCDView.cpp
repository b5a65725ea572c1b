#include "ui/deck/NewSceneryCDView.h"

#include "data/assets/AssetsManager.h"
#include "data/config/records/EventConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/templates/TemplateRegistry.h"
#include "game/state/MaroviaManager.h"

namespace Marovia {

NewSceneryCDView::~NewSceneryCDView() = default;

void NewSceneryCDView::Init(SailingEventType type, bool) {
  _type = type;
  _duration = 0.0f;
  if (AssetsManager* assets = MaroviaManager::I().AssetsManager_)
    if (const EventControlDetail* row = assets->GetEventControlDetail(type)) _duration = row->Duration;
}

void NewSceneryCDView::SetCD(std::function<void()> action, bool) {
  _action = std::move(action);
  _timer = 0.0f;
  _running = true;
  gameObject()->SetActive(true);
}

void NewSceneryCDView::HideView() {
  _running = false;
  gameObject()->SetActive(false);
}

void NewSceneryCDView::Update() {
  MaroviaManager& m = MaroviaManager::I();
  if (!_running || m.PauseMark) return;
  _timer += engine::Time::deltaTime() * m.GameSpeed;
  if (_timer < _duration) return;
  _running = false;
  if (auto action = std::move(_action)) action();
}

ENGINE_TEMPLATE_COMPONENT(NewSceneryCDView, "NewSceneryCDView");

}  // namespace Marovia
