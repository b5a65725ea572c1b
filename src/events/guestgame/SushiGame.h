#pragma once
// The sushi game: the card shows four ingredients (rice, a vegetable or beef, a fish, a topping)
// and the player taps the buttons in that order; each right tap sends the ingredient (a copy for
// the two toppings that stay in their bowls) to its plate slot, a wrong tap points the hint hand
// at the right button, and the last slot ends the game.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "events/guestgame/GuestGameTypes.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Marovia {

class GuestGameManager;
class GuestGameUIExecutor;

class IngredientItem : public Vosk::MonoBase {
  SYS_TYPE(IngredientItem, "Marovia.IngredientItem", Vosk::MonoBase)
 public:
  ~IngredientItem() override;
  std::type_index LifeScopeType() const override;
  IngredientType GetIngredientType() const { return ingredientType; }

  IngredientType ingredientType = IngredientType::Rice;
};

class GameSushiView : public Vosk::MonoBase {
  SYS_TYPE(GameSushiView, "Marovia.GameSushiView", Vosk::MonoBase)
 public:
  static constexpr float MoveDuration = 0.3f;

  ~GameSushiView() override;
  std::type_index LifeScopeType() const override;

  void Init();
  void IngredientItemClick(int32_t index, IngredientType type);
  int32_t IngredientIndex() const { return ingredientIndex; }
  const std::vector<engine::Ref<IngredientItem>>& IngredientBtns() const { return ingredientBtns; }

  engine::Ref<engine::Transform> ingredientCon;
  engine::Ref<engine::Transform> PlateCon;

 private:
  int32_t PlateSlots() const;
  void MoveToSlot(IngredientItem* item, engine::Transform* slot, IngredientType type);

  std::vector<engine::Ref<IngredientItem>> ingredientBtns;
  int32_t ingredientIndex = 0;
  GuestGameManager* _manager = nullptr;
  GuestGameUIExecutor* _executor = nullptr;
};

// The order card: child i shows the i-th ordered ingredient.
class SushiPlateTarget : public Vosk::MonoBase {
  SYS_TYPE(SushiPlateTarget, "Marovia.SushiPlateTarget", Vosk::MonoBase)
 public:
  ~SushiPlateTarget() override;
  std::type_index LifeScopeType() const override;
  void RefreshTarget();
};

}  // namespace Marovia
