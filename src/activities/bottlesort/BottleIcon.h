#pragma once
// One flask of the bottle sort's tray. A tap pours it into the row being filled while a bottle is
// available (else the purchase pop-up opens) or, when it sits in a slot, takes it back.
#include <cstdint>
#include <typeindex>

#include <memory>

#include "activities/bottlesort/PuzzleMatchTypes.h"
#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace engine::skeleton {
class SkeletonGraphic;
class TrackEntry;
}  // namespace engine::skeleton

namespace Marovia {

class BottleItem;

class BottleIcon : public Vosk::MonoBase {
  SYS_TYPE(BottleIcon, "Marovia.BottleIcon", Vosk::MonoBase)
 public:
  std::type_index LifeScopeType() const override;
  ~BottleIcon() override;

  engine::Ref<engine::Button> bottleBtn;
  engine::Ref<engine::GameObject> bottleMask;
  engine::Ref<engine::skeleton::SkeletonGraphic> bottleAnima;

  int32_t BottleID = 0;
  engine::Ref<BottleItem> NewBottleItem;
  // True while the flask is in the tray.
  bool isForwardAnima = true;

  void InitBottleIcon(int32_t bottleID, BottleItem* newBottleItem, engine::RectTransform* content);
  void InitBottleClick();
  void OnTap();
  engine::Transform* bottleIconTran() const;

  // Plays `first` on the flask's skeleton (once, or looping) and queues `then` looping after it;
  // the entry of `first`, null when the skeleton or the animation is missing.
  static std::shared_ptr<engine::skeleton::TrackEntry> PlayAnima(engine::skeleton::SkeletonGraphic* sk, BottleAnimState first,
                                                                 bool loop, BottleAnimState then = BottleAnimState::none);

  static void DeclareFields(engine::FieldList<BottleIcon>& f);

 private:
  engine::Ref<engine::RectTransform> content_;
};

}  // namespace Marovia
