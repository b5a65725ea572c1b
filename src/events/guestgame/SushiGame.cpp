/*
 * Runs a tapping game in which ingredientIndex is both the next entry of the order and the next
 * plate slot. Init collects the ingredient buttons and binds each one to its list index and type,
 * and a tap then goes to IngredientItemClick. A right tap hands the item to MoveToSlot and
 * advances the index, while a wrong one only asks the UI executor for a hint. The order comes from
 * the manager, which SushiPlateTarget also reads to draw the card. Init must run before taps can
 * count, as it looks up the manager and executor.
 */
#include "events/guestgame/SushiGame.h"

#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/guestgame/GuestGameManager.h"
#include "events/guestgame/GuestGameUIExecutor.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"

namespace Marovia {

using Vosk::Service;

IngredientItem::~IngredientItem() = default;
std::type_index IngredientItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(IngredientItem, "IngredientItem", [](engine::FieldList<IngredientItem>& f) {
  f.Value("ingredientType", &IngredientItem::ingredientType);
});

GameSushiView::~GameSushiView() = default;
std::type_index GameSushiView::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(GameSushiView, "GameSushiView", [](engine::FieldList<GameSushiView>& f) {
  f.Link("ingredientCon", &GameSushiView::ingredientCon);
  f.Link("PlateCon", &GameSushiView::PlateCon);
});

int32_t GameSushiView::PlateSlots() const { return PlateCon ? PlateCon->childCount() : 0; }

void GameSushiView::Init() {
  _manager = Service<GuestGameManager>(ThisScope());
  _executor = Service<GuestGameUIExecutor>(ThisScope());
  ingredientBtns.clear();
  if (!ingredientCon) return;
  for (IngredientItem* item : ingredientCon->gameObject()->GetComponentsInChildren<IngredientItem>(false))
    ingredientBtns.emplace_back(item);
  // The click handlers may be called long after Init, so they hold a Ref and do nothing once the
  // view is gone.
  engine::Ref<GameSushiView> self(this);
  for (size_t i = 0; i < ingredientBtns.size(); ++i) {
    IngredientItem* item = ingredientBtns[i].Get();
    engine::Button* btn = item->GetComponent<engine::Button>();
    // Old listeners are dropped first, so that running Init again doesn't leave two handlers on a
    // button, which would make one tap count twice.
    if (btn) btn->onClick().RemoveAllListeners();
    const auto index = static_cast<int32_t>(i);
    const IngredientType type = item->GetIngredientType();
    Utils::OnClick(btn, [self, index, type] {
      if (auto* v = self.Get()) v->IngredientItemClick(index, type);
    });
  }
}

void GameSushiView::IngredientItemClick(int32_t index, IngredientType type) {
  // A full plate ignores further taps, which also keeps the reward message from being sent again.
  // With four slots, index 4 is greater than 3 and returns here.
  if (ingredientIndex > PlateSlots() - 1) return;
  if (!_manager || !_manager->IngredientList ||
      static_cast<size_t>(ingredientIndex) >= _manager->IngredientList->size())
    return;
  const IngredientType expected = (*_manager->IngredientList)[static_cast<size_t>(ingredientIndex)];
  // A wrong tap changes no progress. The first button of the expected type is looked up, and its
  // parent is sent as the place for the hand to point at.
  if (type != expected) {
    for (const engine::Ref<IngredientItem>& item : ingredientBtns) {
      if (!item || item->GetIngredientType() != expected) continue;
      auto* parent = dynamic_cast<engine::RectTransform*>(item->transform()->parent());
      Vosk::Send(_executor, GuestGamePanelMsg::ShowHandTip, parent, true);
      break;
    }
    return;
  }
  // Sent on each right tap, whether or not a hint is showing. The cast gives the null the same
  // pointer type as the parent sent above.
  Vosk::Send(_executor, GuestGamePanelMsg::ShowHandTip, static_cast<engine::RectTransform*>(nullptr), false);
  IngredientItem* tapped =
      index >= 0 && static_cast<size_t>(index) < ingredientBtns.size() ? ingredientBtns[static_cast<size_t>(index)].Get() : nullptr;
  if (tapped) MoveToSlot(tapped, PlateCon->GetChild(ingredientIndex), type);
  ++ingredientIndex;
  // Only right taps advance the index, so filling the last slot always reports success. With four
  // slots the fourth right tap makes the index 4 and sends the message at once, while the
  // ingredient is still moving.
  if (ingredientIndex > PlateSlots() - 1) Vosk::Send(_executor, GuestGamePanelMsg::GameAccomplishReward, true);
}

// Animates the ingredient to the slot's position without making it a child of the slot; it ends up
// under this view. The move and the turn are separate tweens of equal length, so they finish
// together.
void GameSushiView::MoveToSlot(IngredientItem* item, engine::Transform* slot, IngredientType type) {
  engine::Transform* moved = item->transform();
  float rotation = IngredientRotation(type);
  if (type == IngredientType::SeaGrass || type == IngredientType::SeaSedge) {
    // The topping stays in its bowl; a spoonful of it goes to the plate.
    engine::GameObject* copy = engine::Instantiate(item->gameObject(), transform());
    copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    copy->transform()->SetPosition(moved->position());
    copy->transform()->SetLocalRotation(moved->localRotation());
    // The copy is only a picture: its button is switched off here and its image stops taking
    // raycasts below, so it can't catch taps meant for the buttons. It isn't in ingredientBtns
    // either, as that list is filled in Init.
    if (auto* btn = copy->GetComponent<engine::Button>()) btn->SetInteractable(false);
    if (auto* img = copy->GetComponent<engine::Image>()) {
      if (_manager) img->SetSprite(_manager->GetGuestGameViewSprite(IngredientSpriteName(type)));
      img->SetNativeSize();
      img->SetRaycastTarget(false);
    }
    copy->SetActive(true);
    moved = copy->transform();
    // The copy ends upright, without the turn that IngredientRotation gives for its type.
    rotation = 0.0f;
  } else {
    // The original itself leaves its container; passing true keeps its world position, so the move
    // starts from where the player tapped it.
    moved->SetParent(transform(), true);
  }
  engine::TweenMove(moved, slot->position(), MoveDuration)->SetEase(engine::Ease::Linear);
  engine::TweenLocalRotate(moved, {0.0f, 0.0f, rotation}, MoveDuration)->SetEase(engine::Ease::Linear);
}

SushiPlateTarget::~SushiPlateTarget() = default;
std::type_index SushiPlateTarget::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(SushiPlateTarget, "SushiPlateTarget", [](engine::FieldList<SushiPlateTarget>&) {});

void SushiPlateTarget::RefreshTarget() {
  auto* manager = Service<GuestGameManager>(ThisScope());
  if (!manager || !manager->IngredientList) return;
  const std::vector<IngredientType>& order = *manager->IngredientList;
  // Fills this object's own children up to the shorter of the order and the child count; children
  // beyond the order keep their look, and one without an Image is skipped.
  for (size_t i = 0; i < order.size() && static_cast<int32_t>(i) < transform()->childCount(); ++i) {
    engine::Transform* slot = transform()->GetChild(static_cast<int32_t>(i));
    auto* img = slot->gameObject()->GetComponent<engine::Image>();
    if (!img) continue;
    img->SetSprite(manager->GetGuestGameViewSprite(IngredientSpriteName(order[i])));
    slot->SetLocalEulerAngles({0.0f, 0.0f, IngredientRotation(order[i])});
    // Comes after the new sprite, because the size is taken from it.
    img->SetNativeSize();
  }
}

}  // namespace Marovia
