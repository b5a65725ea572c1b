#pragma once
// The door of the level in play with one slot per gem, the door of the next level kept ready in a
// second container, the pillar holding the chest of the last completed level, and the mask that
// dims the next door. The two containers take turns: at each level change the one behind comes to
// the front and the other is refilled with the door after next.
#include <cstdint>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Marovia {

class ActivityAssetsManager;
class ActivitySaveModel;
class OpenGridActivityExecutor;
class OpenGridManager;

class GridAnimaBgContent : public Vosk::MonoBase {
  SYS_TYPE(GridAnimaBgContent, "Marovia.GridAnimaBgContent", Vosk::MonoBase)
 public:
  static constexpr const char* treasure_column_0 = "bg_active_cave_treasure_cave_column_0";
  static constexpr const char* door_Bg = "bg_activity_cave_treasure_cave_door_lv0";

  ~GridAnimaBgContent() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Image> pillarBox, pillar, nextDoorMask;
  engine::Ref<engine::RectTransform> doorAnimaCon, doorAnimaCon_1, pillarCon;

  engine::RectTransform* PillarCon() const { return pillarCon.Get(); }
  engine::Image* PillarBox() const { return pillarBox.Get(); }
  engine::Image* Pillar() const { return pillar.Get(); }
  engine::Image* NextDoorMask() const { return nextDoorMask.Get(); }

  void Init();
  void SetPilarImage();
  void InstantiateDoorObj(engine::Transform* container, bool isEvenNum, bool isMaxLv);
  void InstantiateDoorNextLv(engine::Transform* container, bool isEvenNum);
  void RefreshAnimaCon();
  void UpLvRefreshDoor();

  // The roles of the coming (or running) level change.
  engine::RectTransform* doorAnimaConTran = nullptr;
  engine::RectTransform* doorAnimaConTran_1 = nullptr;
  engine::Ref<engine::Image> doorImage, doorImage_1, doorMaskImage, doorMaskImage_1;
  // The slot container of the door of the level in play.
  engine::Ref<engine::Transform> gemTrans;
  int32_t animaIndex = 0;

  // The door images of the first and the second container.
  engine::Ref<engine::Image> door, doorMask, door_1, doorMask_1;

  static void DeclareFields(engine::FieldList<GridAnimaBgContent>& f);

 private:
  void Resolve();
  void TakeDoor(engine::GameObject* instance, bool second);
  static void Empty(engine::Transform* container);

  ActivitySaveModel* _saveModel = nullptr;
  ActivityAssetsManager* _assetsManager = nullptr;
  OpenGridManager* _gridManager = nullptr;
  OpenGridActivityExecutor* _executor = nullptr;
};

}  // namespace Marovia
