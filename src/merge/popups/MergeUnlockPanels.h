#pragma once
// The pop-ups that take the payment for a locked board: the first round's (it lists the boards of
// the opening order before this one that are not complete yet) and a later round's (it previews
// what the round pays). The price is in merge keys in scheme B of the unlock test, in diamonds
// otherwise. Paid, the board opens at once, or its tutorial starts while the player has never
// finished it. Show([the building as Ref<Building>, opened from the building panel]).
#include <cstdint>
#include <string>
#include <vector>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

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
class BuildingMergeUnlockItem;
class MaroviaSaveModel;
class MergeUnlockKeyBtn;
class MergeUnlocklRewardItem;
class TrackManager;
class TutorialManager;
struct BuildingMergeInfo;

class MergeUnlockPopUp : public CommonPopUpPanel {
  SYS_TYPE(MergeUnlockPopUp, "Marovia.MergeUnlockPopUp", CommonPopUpPanel)
 public:
  static constexpr const char* ic_common_merge_key_s = "ic_common_merge_key_s";
  static constexpr const char* ic_common_diamond_s = "ic_common_diamond_s";
  ~MergeUnlockPopUp() override;

  void Show(const sys::Args& args) override;
  void OnStart() override;
  void OnHide() override;

  virtual void RefreshUI() {}
  void UnlockBtnClick();
  void HidePanel();
  void StartBuildingMergeTuto();
  // The tutorial of `building`'s board starts when the round's state is Unlock.
  static void StartBuildingMergeTuto(Vosk::ILifeScope* scope, Building* building, bool laterRound);

  static void DeclareFields(engine::FieldList<MergeUnlockPopUp>& f);

  engine::Ref<engine::Button> unlockBtn, closeBtn;
  engine::Ref<engine::Text> unlockNumText, desText, unlockText;
  engine::Ref<engine::Image> unlockNumIcon;
  engine::Ref<::Marovia::MergeUnlockKeyBtn> MergeUnlockKeyBtn;

  engine::Ref<Building> _building;
  bool isDiy = false;
  BuildingMergeInfo* mergeInfo = nullptr;

 protected:
  // Keys in scheme B, diamonds in scheme A.
  bool KeyScheme() const;
  virtual bool LaterRound() const { return false; }
  virtual int32_t Price() const { return 0; }
  void ShowPrice(int32_t price);
  std::string Owner() const;

  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  TrackManager* _track = nullptr;
  TutorialManager* tutorialManager = nullptr;
};

class MergeUnlockInfoPanel : public MergeUnlockPopUp {
  SYS_TYPE(MergeUnlockInfoPanel, "Marovia.MergeUnlockInfoPanel", MergeUnlockPopUp)
 public:
  static constexpr float maxW = 1112.0f;
  static constexpr float maxH = 705.0f;
  // Up to this many earlier boards stand in one row; more go into the scroll view.
  static constexpr size_t RowCapacity = 4;
  ~MergeUnlockInfoPanel() override;
  void RefreshUI() override;

  static void DeclareFields(engine::FieldList<MergeUnlockInfoPanel>& f);

  engine::Ref<engine::Transform> buildContent, svBuildContent, scrollView;
  engine::Ref<BuildingMergeUnlockItem> unlockItem;
  engine::Ref<engine::RectTransform> contentRect;
  std::vector<int32_t> lockBuildIds;
  int32_t unlockDiamond = 0;

 protected:
  int32_t Price() const override { return unlockDiamond; }
};

class MergeUnlockKeyInfoPanel : public MergeUnlockPopUp {
  SYS_TYPE(MergeUnlockKeyInfoPanel, "Marovia.MergeUnlockKeyInfoPanel", MergeUnlockPopUp)
 public:
  ~MergeUnlockKeyInfoPanel() override;
  void RefreshUI() override;

  static void DeclareFields(engine::FieldList<MergeUnlockKeyInfoPanel>& f);

  engine::Ref<engine::Transform> rewardContent;
  engine::Ref<MergeUnlocklRewardItem> mergeUnlocklRewardItem;
  int32_t unlockKey = 0;

 protected:
  bool LaterRound() const override { return true; }
  int32_t Price() const override { return unlockKey; }
};

}  // namespace Marovia
