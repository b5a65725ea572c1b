/*
 * Gives the deck views one bar formula and one way to launch coins, turning world points into
 * screen points before the flight. Scopes and services are looked up on each call.
 */
#include "ui/deck/DeckViewCommon.h"

#include "common/enums/GameEnums.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "engine/ui/Camera.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "runtime/core/Args.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"

namespace Marovia {

void DeckViewCommon::SetBarWidth(engine::SpriteRenderer* bar, float progress) {
  if (!bar) return;
  // Progress 0 gives width 0.3, 0.5 gives 0.935 and 1 gives 1.57. Nothing is clamped here, so
  // limits are up to the caller.
  bar->SetSize(engine::Vector2(ProgressW * progress + ProgressMinW, bar->size().y));
}

engine::Vector3 DeckViewCommon::ToScreen(engine::Vector3 world) {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->WorldToScreenPoint(world) : world;
}

std::any DeckViewCommon::CoinTarget(Vosk::ILifeScope* scope) {
  auto* main = scope ? scope->Get<MainUIExecutor>(false) : nullptr;
  if (!main) return {};
  return SendReturn(main, MainPanelQuery::GetCoinIcon);
}

void DeckViewCommon::FlyCoin(Vosk::ILifeScope* scope, engine::Vector3 worldFrom, const std::any& target) {
  auto* coinAnim = scope ? scope->Get<CoinAnimUIExecutor>(false) : nullptr;
  if (!coinAnim) return;
  // Argument order: screen start, target, goods kind, as in ActivityPropView::Collect.
  coinAnim->Show({std::any(ToScreen(worldFrom)), target, sys::Box(MaroviaCommon::GoodsType::coin)});
}

}  // namespace Marovia
