#pragma once
// The shop's advert cool-downs, reached through I(). The HUD hands it the game scope on its first
// show and ticks it every frame; no advert cools down, so a tick only counts its time.
#include "framework/scope/ScopeBinding.h"
#include "runtime/core/StaticState.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class ShopADManager {
 public:
  static ShopADManager& I() { return sys::Singleton<ShopADManager>::I(); }
  virtual ~ShopADManager();

  // Binds it to the game scope; the HUD does on its first show.
  void Init(Vosk::ILifeScope* scope) { scope_.Bind(scope, nullptr); }
  // Null before Init and once the game scope has been disposed.
  Vosk::ILifeScope* ThisScope() const { return scope_.Get(); }
  virtual void OnUpdate(float deltaTime) {
    if (scope_.Gone("OnUpdate")) return;
    tickedTime += deltaTime;
  }
  float tickedTime = 0.0f;

 private:
  Vosk::ScopeBinding scope_{"ShopADManager"};
};

}  // namespace Marovia
