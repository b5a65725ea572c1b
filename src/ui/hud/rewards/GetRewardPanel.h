#pragma once
// The pop-up through which goods are presented: a row of cards rises, the player collects, each
// card pops and its goods fly to their counter. Sign-in and voyage settlement requests add a
// doubling offer (advert, or diamonds for a settlement). The pop-up grants only the extra amount
// of a doubling: the requester has already credited the goods.
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "common/records/RewardRecords.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Sprite;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class GetRewardItem;

class GetRewardPanel : public Vosk::UIPanel {
  SYS_TYPE(GetRewardPanel, "Marovia.GetRewardPanel", Vosk::UIPanel)
 public:
  static constexpr float ItemWidth = 264.0f;
  static constexpr float ItemPadding = 80.0f;
  static constexpr float NormalTypeItemContentY = -72.6f;
  static constexpr float ButtonTypeItemContentY = 10.0f;
  static constexpr const char* PanelName = "GetRewardPanel";

  ~GetRewardPanel() override;

  engine::Ref<engine::Button> GetRewardBtn;
  engine::Ref<engine::Button> GetDoubleRewardBtn;
  engine::Ref<engine::Button> bgBtn;
  engine::Ref<engine::RectTransform> BtnContent;
  engine::Ref<engine::RectTransform> GetDoubleReward;
  engine::Ref<engine::RectTransform> DiamondGetReward;
  engine::Ref<engine::RectTransform> describeCon;
  engine::Ref<engine::RectTransform> itemContent;
  engine::Ref<engine::CanvasGroup> titleCanvasGroup;
  engine::Ref<engine::CanvasGroup> allConCanvasGroup;
  engine::Ref<engine::RectTransform> rewardItemObj;
  engine::Ref<engine::RectTransform> GetRewardText;
  engine::Ref<engine::Text> DiamondGetRewardText;
  engine::Ref<engine::Image> adBtnImg;
  engine::Ref<engine::Image> bgImg;
  // The shine of the double button.
  engine::Ref<engine::RectTransform> adDataMono;
  // The title, widened from half its width in the entrance.
  engine::Ref<engine::RectTransform> titleRect;
  // The double button: affordable, not affordable.
  std::shared_ptr<engine::Sprite> yellowSp, graySp;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void OnClickGetRewardBtn();
  void OnClickGetDoubleRewardBtn();
  void ReadFields(const engine::ComponentFields& f);

  // Whether a settlement doubles by diamonds rather than by advert.
  static bool SettleByDiamond(int32_t earning, int32_t gradeReward, bool advertReady);
  // The diamond price of doubling a voyage's coins: 10 per full three grade rewards, 1..200.
  static int32_t SettlementDiamondPrice(int32_t earning, int32_t gradeReward);
  // Ascending by goods; role shreds by shred kind.
  static void SortRewardInfo(std::vector<std::shared_ptr<RewardInfo>>& list);

  // Facts for tests.
  bool CanClose() const { return _canClose; }
  bool SettlementIsDiamondPay() const { return settlmentIsDiamondPay; }
  int32_t DiamondPrice() const { return gasDiamind; }
  const std::vector<GetRewardItem*>& Items() const { return _items; }

 private:
  void RefreshSettleBtn();
  void ShowAnim();
  void ShowReward();
  void AllAnimEnd();
  void PlayRewardAnim();
  void ContinueSeqEnd();
  void SavingGiftAnima(engine::Transform* tran);
  void ShowSignAd();
  void ShowSettlementAd();
  void UpdateBtn(bool ready);
  void Fly(GetRewardItem* item);
  void KillSequences();
  // The panels and steps a request names, run once the pop-up has closed.
  void FollowUps(const GetRewardInfo& info);

  engine::SequencePtr _seq;
  engine::SequencePtr _showReward;
  engine::SequencePtr _continueSeq;
  bool _canClose = false;
  std::shared_ptr<GetRewardInfo> _getRewardInfo;
  std::vector<GetRewardItem*> _items;
  MaroviaCommon::AddPropertyType _addPropertyType{};
  std::string _adId;
  bool _listening = false;
  bool settlmentIsDiamondPay = false;
  int32_t gasDiamind = 0;
  int32_t gradeReward = 0;
  int32_t earning = 0;
};

}  // namespace Marovia
