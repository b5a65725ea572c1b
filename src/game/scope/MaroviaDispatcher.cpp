/*
 * Starts the game in two steps: Initialized has the assets manager load all assets, and its
 * completion callback sends the scene creator the Start message. Without an assets manager it logs
 * an error and stops.
 */
#include "game/scope/MaroviaDispatcher.h"

#include "data/assets/AssetsManager.h"
#include "engine/core/Debug.h"
#include "framework/scope/Send.h"
#include "game/scene/SceneCreator.h"
#include "game/scene/SceneCreatorMsg.h"

namespace Marovia {

void MaroviaDispatcher::Initialized() {
  if (initialized_) return;
  // Set before the lookup, so a failed attempt is not repeated either.
  initialized_ = true;
  Vosk::ILifeScope* scope = ThisScope();
  auto* assets = scope ? scope->Get<AssetsManager>(false) : nullptr;
  if (!assets) {
    engine::Debug::LogError("[MaroviaDispatcher] no AssetsManager in the game scope; the game does not start");
    return;
  }
  // Loading may finish after this object is gone; the callback checks this reference first.
  engine::Ref<MaroviaDispatcher> alive(this);
  assets->LoadAllAssets([this, alive] {
    if (alive) StartScene();
  });
}

void MaroviaDispatcher::StartScene() {
  Vosk::ILifeScope* scope = ThisScope();
  Send(scope ? scope->Get<SceneCreator>(false) : nullptr, SceneCreatorMsg::Start);
}

void MaroviaDispatcher::Disposeable(bool disposing) {
  Scope::Disposeable(disposing);
}

MaroviaDispatcher::~MaroviaDispatcher() = default;

}  // namespace Marovia
