#pragma once
// What the small views drawn over the decks share: the width rule of their bars and the coin
// flight from a view to the HUD's coin counter.
#include <any>

#include "engine/math/Vector3.h"

namespace engine {
class SpriteRenderer;
}
namespace Vosk {
class ILifeScope;
}

namespace Marovia {

struct DeckViewCommon {
  static constexpr float ProgressW = 1.27f;
  static constexpr float ProgressMinW = 0.3f;

  // Width = 1.27 × progress + 0.3, height unchanged; nothing without a bar.
  static void SetBarWidth(engine::SpriteRenderer* bar, float progress);
  // A world point as the main camera shows it (the point itself without a camera).
  static engine::Vector3 ToScreen(engine::Vector3 world);
  // The HUD's coin counter (its transform, boxed as the flight's target; empty without a HUD).
  static std::any CoinTarget(Vosk::ILifeScope* scope);
  // Coins fly from the world point to `target`; nothing without the flying-icon pop-up.
  static void FlyCoin(Vosk::ILifeScope* scope, engine::Vector3 worldFrom, const std::any& target);
};

}  // namespace Marovia
