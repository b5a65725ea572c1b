#pragma once
// One port card of the destination map's list: the port's picture and name, the sailing time and
// fuel from the current port or the ship level that unlocks it, the roles met there, the new and
// jigsaw marks, and a choose button drawn for the port's state.
#include <string>
#include <typeindex>

#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class PortPanel;
struct PortData;

class PortItem : public Vosk::MonoBase {
  SYS_TYPE(PortItem, "Marovia.PortItem", Vosk::MonoBase)
 public:
  ~PortItem() override;
  std::type_index LifeScopeType() const override;

  // Whether `port` is the port of the running jigsaw round (a round without its event row has none).
  static bool IsJigsawPort(Vosk::ILifeScope* scope, PortType port);
  // Fills the portrait slots of `visitorList` with the roles met at `port`: unlocked roles in
  // colour, others (every one, when `allLocked`) in their default look.
  static void SetRolePortraits(Vosk::ILifeScope* scope, engine::RectTransform* visitorList, PortType port, bool allLocked);

  void Init(PortPanel* portPanel, const PortData* portData);
  void UpdateItem();
  void UpdateADBtn(bool ready);
  engine::RectTransform* SetBtnRect() const;
  void UpdateText();

  const PortData* PortRow() const { return _PortData; }
  bool IsLockJigsawPuzzle() const { return isLockJigsawPuzzle; }

  engine::Ref<engine::Image> PortIcon, ItemImage, TimeOrLock, SetBtnImage;
  engine::Ref<engine::Button> SetBtn;
  engine::Ref<engine::RectTransform> visitorList, arrows, arrowsBlue, NewIcon, SetBtnIcon, LookAD, InLocation, Unlock,
      TimeOrLockObj, StaminaObj, lookAdIcon, JigsawPuzzleEvent;
  engine::Ref<engine::Text> TimeText, PortName, LockText, SetBtnText, StaminaText;

 private:
  bool Unlocked() const;
  const PortData* _PortData = nullptr;
  engine::Ref<PortPanel> _portPanel;
  bool isLockJigsawPuzzle = false;
};

}  // namespace Marovia
