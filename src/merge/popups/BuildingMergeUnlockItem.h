#pragma once
// One earlier board in the first round's unlock pop-up: the facility's icon, how many of its
// level rewards have been reached, or a label while the board is not unlocked. A tap leads to
// that facility's merge page when the player can play it now (all its non-manager staff hired
// and a board for it), otherwise a toast says what it takes.
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "ui/building/BuildingAttributes.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class Building;
class BuildingMergeManager;
class DiyUIExecutor;
class MaroviaSaveModel;
class MergeUnlockInfoUIExecutor;
struct MergeOpenOrder;

class BuildingMergeUnlockItem : public Vosk::MonoBase {
 public:
  static constexpr float maxW = 182.0f;
  ~BuildingMergeUnlockItem() override;
  std::type_index LifeScopeType() const override;

  void Init(int32_t buildId, bool isDiy);
  void BtnClick();
  void RefreshMergeAttributesView();
  void FocusBuildingMergeAttributes();
  // The building panel opens on `buildId`'s merge page once the camera is on the facility;
  // nothing when the facility is not completed.
  // `then` (when given) runs once the building panel shows `section`.
  static void FocusBuildingMergeAttributes(Vosk::ILifeScope* scope, int32_t buildId, std::function<void()> then = nullptr,
                                           BuildingAttributes section = BuildingAttributes::MergeAttributes);
  // Leads the player to the board `BuildingMergeManager::GetMergeBuildingID` names: a playable
  // board opens at once; one still to unlock has its building focused, its building panel opened
  // on `section` and then its unlock pop-up (the key pop-up from its second round).
  static void GoToMergeBoard(Vosk::ILifeScope* scope, BuildingAttributes section);

  static void DeclareFields(engine::FieldList<BuildingMergeUnlockItem>& f);

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> buildIcon;
  engine::Ref<engine::Text> buildProText;
  engine::Ref<engine::RectTransform> buildProgress;
  engine::Ref<engine::Transform> unlockText;
  bool isUnLockMerge = false;
  int32_t BuildId() const { return _buildId; }

 private:
  AssetsManager* _assetsManager = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  const MergeOpenOrder* _mergeOpenOrder = nullptr;
  int32_t _buildId = 0;
  bool _isDiy = false;
  engine::Ref<Building> _building;
};

}  // namespace Marovia
