#pragma once
// The growth fund panel: one row of reward buttons per tier (free, VIP, super VIP) with a level
// mark per free row, three tier cards that open a tier's purchase, the certificate counter, a
// claim-all button and a detail bubble. Built afresh at each opening (it closes destroyed). Each
// visit counts the level text up from the level the last visit showed (0.1 s a level), moves the
// bar and scrolls the rows left (0.3 s a free row crossed); claimed goods fly to the panel's own
// counters.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "common/enums/GameEnums.h"
#include "data/config/records/OfferConfigRecords.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "framework/ui/UIPanel.h"
#include "runtime/collections/Dictionary.h"

namespace engine {
class ComponentFields;
class GameObject;
class HorizontalOrVerticalLayoutGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class PassCardPanel;
class ProgressBar;

// One reward button of a tier's row.
class GiftBtnItem : public engine::MonoBehaviour {
 public:
  ~GiftBtnItem() override;

  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::Image> iconImg;
  engine::Ref<engine::Text> valueText;
  engine::Ref<engine::GameObject> lockGo;
  engine::Ref<engine::Image> lockImg;
  engine::Ref<engine::GameObject> noticeGo;
  engine::Ref<engine::GameObject> claimedGo;
  engine::Ref<engine::GameObject> shineGo;

  void Init(PassCardType type, int32_t lv, bool isMaxLv, PassCardPanel* panel);
  void Refresh();
  void OnClickGiftBtn();
  // The claim-all's part: claims the row when it can, refreshing the button.
  void ClaimReward();
  bool IsClaimable() const { return IsCanget && !IsGet; }
  PassCardType Type() const { return _type; }
  int32_t Level() const { return _lv; }

 private:
  PassCardType _type = PassCardType::Normal;
  int32_t _lv = 0;
  bool _isMaxLv = false;
  int32_t curlv = 0;
  bool IsCanget = false;
  bool IsGet = false;
  engine::Ref<PassCardPanel> panel_;
};

// One tier card.
class MiddleDescItem : public engine::MonoBehaviour {
 public:
  ~MiddleDescItem() override;

  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> markImg;
  engine::Ref<engine::GameObject> shineGo;

  void Init(PassCardType type);
  PassCardType minePassCardType = PassCardType::Normal;
};

// One level mark over the free row.
class lvLogoItem : public engine::MonoBehaviour {
 public:
  ~lvLogoItem() override;

  engine::Ref<engine::Text> lvText;
  engine::Ref<engine::GameObject> lockGo;
  engine::Ref<engine::GameObject> unlockGo;

  void SetLv(int32_t level, int32_t shipLevel);
  int32_t mineLv = 0;
};

class PassCardPanel : public Vosk::UIPanel {
  SYS_TYPE(PassCardPanel, "Marovia.PassCardPanel", Vosk::UIPanel)
 public:
  static constexpr float DetailShowSeconds = 1.0f;

  ~PassCardPanel() override;

  engine::Ref<engine::GameObject> closeBtn;
  engine::Ref<engine::GameObject> claimBtn;
  engine::Ref<engine::RectTransform> FreeGiftsPanel;
  engine::Ref<engine::RectTransform> VipGiftsPanel;
  engine::Ref<engine::RectTransform> SvipGiftsPanel;
  engine::Ref<engine::RectTransform> ProgressBarPanel;
  engine::Ref<GiftBtnItem> giftBtnItem;  // the button template
  engine::Ref<lvLogoItem> lvLogo;        // the level mark template
  std::vector<engine::Ref<MiddleDescItem>> MiddleDescItems;
  engine::Ref<engine::Text> lvText;
  engine::Ref<engine::Text> empText;
  engine::Ref<engine::GameObject> DetailPop;
  engine::Ref<engine::Text> DetailPopText;
  // The progress and its animation: the bar, the scrolled row content, the mask over the rows
  // not reached, the cut line at the bar's point.
  engine::Ref<ProgressBar> progressBar;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::RectTransform> scrollView;
  engine::Ref<engine::RectTransform> maskRt;
  engine::Ref<engine::GameObject> cutLine;
  // The panel's own counters, where claimed goods fly.
  engine::Ref<engine::Transform> coinIcon, diamondIcon, oilIcon, empIcon;
  engine::Ref<engine::Text> coinText, diamondText, oilText;
  // The opening: the top bar, the right panel and the middle content slide in; the content
  // background shows once they are in place; the close mask takes taps while it plays back.
  engine::Ref<engine::RectTransform> topBar, rightPanel, middleContent;
  engine::Ref<engine::GameObject> contentBg, closeMask;
  float showAnimDua = 0.3f;
  // The safe-area and tablet fits, and the free row's background that sets the rows' height.
  engine::Ref<engine::RectTransform> oilCounter, FreeGiftBg;
  engine::Ref<engine::HorizontalOrVerticalLayoutGroup> contentGroup;
  static constexpr float MiddleOffsetSeconds = 0.05f;
  static constexpr float RightOffsetSeconds = 0.1f;
  static constexpr float RowExtraHeight = 100.0f;
  static constexpr float TabletSpacing = 60.0f;
  static constexpr float LevelSeconds = 0.1f;
  static constexpr float RowSeconds = 0.3f;
  static constexpr float ContentMinX = -804.0f;

  void Show(const sys::Args& args) override;
  void OnStart() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;
  void ReadFields(const engine::ComponentFields& f);

  void RefreshClaimBtn();
  void ShowDetailPop(const std::string& text);
  void Close();
  const std::string& DetailText() const { return _detailText; }
  GiftBtnItem* Button(PassCardType type, int32_t lv) const;
  // The progress animation's plan of this visit.
  int32_t StartLv() const { return startLv; }
  int32_t EndLv() const { return endLv; }
  float LvTime() const { return lvTime; }
  float ContentXTime() const { return contentXTime; }
  void LayoutStep();
  // The progress animation starts once the opening has played and the layout step has run.
  void OnLaidOut();
  void SrcollViewAnima();
  void RerFreshShow();
  bool Opened() const { return _opened; }
  // A screen of at least 7 inches across, between 1.3 and 1.7 times as wide as high.
  static bool IsTablet(float widthPx, float heightPx, float dpi);

 private:
  void UpdateFundPanel();
  void OnClaimBtnClick();
  void RefreshTier(PassCardType type);
  void SetCertificates();
  void SetCounters();
  void CountCertificates();
  void FlyGoods(engine::Transform* from, MaroviaCommon::GoodsType type);
  void ShowStartPoint(bool on);
  void KillAnima();
  void BuildShowSeq();
  void OnShown();
  void AdaptSafeArea();
  void HideClosed();

  sys::Dictionary<PassCardType, sys::Dictionary<int32_t, engine::Ref<GiftBtnItem>>> GiftBtnItems;
  sys::Dictionary<PassCardType, engine::Ref<MiddleDescItem>> middleDescItems;
  int32_t InitEmpNum = 0;
  std::string _detailText;
  engine::SequencePtr _detailSeq;
  bool _closing = false;
  float maxLength = 0.0f;
  int32_t startLv = 0, endLv = 0;
  bool isMax = false;
  float startX = 0.0f, endX = 0.0f;
  int32_t startIndex = 0, endIndex = 0;
  std::vector<PassCardGiftItemInfo> infos;
  int32_t infosCount = 0;
  float lvTime = 0.0f, contentXTime = 0.0f;
  engine::TweenerPtr _lvTween, _contentTween, _empTween;
  engine::SequencePtr _showSeq;
  // The progress animation waits for both the opening and the layout step.
  bool _opened = false, _laidOut = false;
};

}  // namespace Marovia
