#include "game/scene/SceneCreator.h"

#include "common/ads/ADManager.h"
#include "common/timers/LTimer.h"
#include "utility/dispatch/MainThreadDispatch.h"

namespace Marovia {

void SceneCreator::Invoke(int32_t msgID, const sys::Args&) {
  if (msgID == StartGameMsg) StartGame();
}

void SceneCreator::StartGame() {
  ++startCount_;
  // The only place the dispatch opens: work posted before the scene exists fails.
  Stagio_Tools::Components::MainThreadDispatch::Initialize();
  if (auto* ads = ThisScope() ? ThisScope()->Get<ADManager>(true) : nullptr) ads->SetGameStartTime();
  CreateMainPanelUI();
}

void SceneCreator::CreateMainPanelUI() { LTimer::Instance().Launch(); }

SceneCreator::~SceneCreator() = default;

}  // namespace Marovia
