#pragma once
// The merge-board counter over a building: the merge items gathered (full above 9), the bar of
// the next one, a lock while the board or its round is locked, and a tap that opens the board or
// the pop-up that unlocks it. The building drives the counts; the board record is the save
// model's.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routine/Task.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Marovia {

class Building;
class NumMeshRenderer;
class ScaleButton2D;
class SpriteMeshRenderer;
struct BuildingMergeInfo;

class MergePropView : public Vosk::MonoBase {
 public:
  static constexpr int32_t FullCount = 9;  // more than this shows the full state
  static constexpr const char* SpriteNameFormat = "pic_merge_item_{0}_1";

  ~MergePropView() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Animator> iconAnimator;
  engine::Ref<NumMeshRenderer> propText, fullPropText;
  engine::Ref<engine::SpriteRenderer> progressBar;
  engine::Ref<ScaleButton2D> btn;
  engine::Ref<SpriteMeshRenderer> iconSprite, fullIconSprite;
  engine::Ref<engine::GameObject> notFullCon, fullCon, maxImgCon, maxEn, maxCn, lockCon;
  engine::Ref<engine::Transform> Bg;

  void Init(Building* building);
  void RefreshMergePropView();
  // Ignored while the board is locked.
  void SetPropNum(int32_t propNum, float progress);
  void SetProgress(float progress);
  void UpdateText();
  void OnClick();
  engine::Transform* GetBg() const { return Bg.Get(); }

  engine::Ref<Building> building;
  float progressMain = 0.0f;
  bool IsLocked() const;

 private:
  BuildingMergeInfo* MergeInfo() const;
  engine::Task<void> LoadIcons();
};

}  // namespace Marovia
