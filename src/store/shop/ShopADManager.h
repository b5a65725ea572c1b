#pragma once
// The shop's advert cool-downs, reached through I(). The HUD hands it the game scope on its first
// show and ticks it every frame; no advert cools down, so a tick only counts its time.
#include "runtime/core/StaticState.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class ShopADManager {
 public:
  static ShopADManager& I() { return sys::Singleton<ShopADManager>::I(); }
  virtual ~ShopADManager();

  Vosk::ILifeScope* ThisScope = nullptr;
  virtual void OnUpdate(float deltaTime) { tickedTime += deltaTime; }
  float tickedTime = 0.0f;
};

}  // namespace Marovia
