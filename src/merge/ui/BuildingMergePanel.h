#pragma once
// The full-screen merge board of one facility, and the switchboard of everything on it: the
// board, its items, the description bar, the level rewards column and the merge manager send
// their numbered messages here and the panel hands each to the view concerned. After every merge
// it decides which special items the board gets next. While it is open the game and the camera
// are paused under the panel's name and multi-touch is off.
#include <any>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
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
class BuildingMergeMaxLvTips;
class DesContent;
class GamePauseView;
class ImageFullScreen;
class MaroviaSaveModel;
class MergeContent;
class MergeDrag;
class MergeRewardContent;
class MergeRuleImageBtn;
class RewardDetail;
struct GoodsInfo;

class BuildingMergePanel : public Vosk::UIPanel {
  SYS_TYPE(BuildingMergePanel, "Marovia.BuildingMergePanel", Vosk::UIPanel)
 public:
  static constexpr const char* PanelName = "BuildingMergePanel";
  ~BuildingMergePanel() override;

  void Invoke(int32_t msgID, const sys::Args& args) override;
  std::any InvokeReturn(int32_t msgID, const sys::Args& args) override;
  void Show(const sys::Args& args) override;
  void OnHide() override;

  void Exit();
  void EndMergeActivity() { Exit(); }
  void OnCloseBtnClick();
  void ShowDetailPop(const GoodsInfo& infos, engine::Transform* btnTrans, int32_t mergeRewardState);
  void MergeRewardAnima(int32_t id, engine::Transform* trans);
  void ShowTrophyDesView();
  // The special items a merge into `item`'s level drops next to it.
  void InstantiateBubble(MergeDrag* item);
  // One roll of 1 to 100, never the previous one.
  int32_t Roll();

  static void DeclareFields(engine::FieldList<BuildingMergePanel>& f);

  engine::Ref<ImageFullScreen> bgImage;
  engine::Ref<MergeContent> mergeContent;
  engine::Ref<DesContent> desContent;
  engine::Ref<MergeRewardContent> rewardContent;
  engine::Ref<RewardDetail> rewardDetail;
  engine::Ref<engine::Button> CloseBtn, RuleImageBtn, tipBtn, tutModeMaskBtn, tutModeMask6Btn, addNumBtn, goChristmasBtn,
      christmasScoreCon;
  engine::Ref<engine::Transform> mergeTestCon;
  engine::Ref<engine::InputField> mergeTestInputField;
  engine::Ref<engine::Text> buildingMergeName, payerScore, christmasDetailText;
  engine::Ref<::Marovia::MergeRuleImageBtn> MergeRuleImageBtn;
  engine::Ref<BuildingMergeMaxLvTips> buildingMergeMaxLvTips;
  engine::Ref<::Marovia::GamePauseView> GamePauseView;
  engine::Ref<engine::Transform> PopUpDetailView;
  engine::Ref<engine::Image> animaIcon;

  int32_t OutputProbabilityNum = -1;

 private:
  void BindButtons();
  bool ContestOn() const;
  std::string Owner() const;

  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  BuildingMergeManager* _buildingMerge = nullptr;
  engine::Ref<Building> _building;
  engine::SequencePtr _sequence, _seq;
};

}  // namespace Marovia
