#pragma once
// The settlement panel at the wharf after each arrival: the voyage total, a new-record mark, the
// best passenger and the average earning per passenger star level. Its confirm button closes it
// and either flies the coins to the HUD or, when the total is well above the level's grade
// reward and the player can pay, offers to double them for diamonds through the reward pop-up.
#include <cstdint>
#include <string>
#include <vector>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "runtime/collections/Dictionary.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace Marovia {

class PopUpDetailView;
class SettlementAverageItem;
struct SettleDisplayData;

class SettlementPanel : public CommonPopUpPanel {
  SYS_TYPE(SettlementPanel, "Marovia.SettlementPanel", CommonPopUpPanel)
 public:
  static constexpr float HelperTextMaxWidth = 364.0f;
  static constexpr float HelperTextMaxHeight = 101.0f;
  static constexpr int32_t MaxDoubleCost = 200;
  static constexpr int32_t StarLevels = 5;

  // Diamonds asked to double `total` at a grade reward of `grade`: 10 per whole multiple of three
  // grades, 1 to 200. A grade of 0 gives an unbounded quotient and so the cost 1 the reward
  // pop-up gives for the same rule.
  static int32_t DoubleCost(int32_t total, int32_t grade);
  // The doubling is offered above three grades, to a player who can pay its cost.
  static bool CanDouble(int32_t total, int32_t grade, int32_t diamonds);

  SettlementPanel();
  ~SettlementPanel() override;

  engine::Ref<engine::Text> totalRevenueText;
  engine::Ref<engine::Text> bestVisitorNameText;
  engine::Ref<engine::Text> bestRevenueText;
  engine::Ref<engine::Image> bestVisitorHead;
  engine::Ref<engine::RectTransform> bestVisitorStarCon;
  engine::Ref<engine::GameObject> bestVisitorCon;  // the best-passenger block
  engine::Ref<engine::GameObject> newRecordMark;
  engine::Ref<engine::RectTransform> titleCon;
  engine::Ref<engine::RectTransform> mainCon;
  engine::Ref<engine::RectTransform> detailCon;
  engine::Ref<engine::Button> helperBtn;
  engine::Ref<engine::Button> confirmBtn;
  engine::Ref<PopUpDetailView> popUpDetailView;
  std::vector<engine::Ref<SettlementAverageItem>> averageItems;  // star levels 0 to 4

  void Show(const sys::Args& args) override;
  void OnHide() override;
  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

  // The entrance (null before the first show).
  const engine::SequencePtr& EnterSequence() const { return _enterSeq; }
  void OnHelperBtnClick();
  void OnConfirmBtnClick();

 private:
  void Setup();
  void ShowContents();
  void PlayEnter();
  static void GiveJigsawReward(Vosk::ILifeScope* scope);
  void KillEnter();

  sys::Dictionary<int32_t, SettlementAverageItem*> _averageItemDic;
  std::vector<engine::CanvasGroup*> _detailItems;
  const SettleDisplayData* _displayData = nullptr;
  engine::SequencePtr _enterSeq;
  engine::SequencePtr _markSeq;
};

}  // namespace Marovia
