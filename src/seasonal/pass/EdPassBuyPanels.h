#pragma once
// The level pass's two purchase pop-ups. EdPassExpBuyPanel picks a number of levels (1 to the
// levels left), shows their price and the unclaimed rewards they would reach, and buys them;
// EdPassVipCardBuyPanel shows everything the premium card of the season gives and grants it.
// Show([action]): the action runs after a purchase. Both close destroyed. The steps of the level
// count follow taps only (no repeat while a button is held).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/popup/CommonPopUpPanel.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "runtime/collections/Dictionary.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class EdPassCardModelManager;
class EdPassCardSysManager;

// One reward of a pop-up: the icon and "+amount".
class EdPassBuyExpRewardItem : public engine::MonoBehaviour {
 public:
  ~EdPassBuyExpRewardItem() override;
  engine::Ref<engine::Image> rewardImg;
  engine::Ref<engine::Text> rewardText;
  void SetInfo(AssetsManager* assets, const RewardConfigInfo& reward);
};

class EdSmallRewardItem : public engine::MonoBehaviour {
 public:
  ~EdSmallRewardItem() override;
  engine::Ref<engine::Image> _propImg;
  engine::Ref<engine::Image> _bgImg;
  engine::Ref<engine::Text> _countText;
  void SetInfo(AssetsManager* assets, const RewardConfigInfo& reward);
};

// A visitor the premium card gives; `rewardSkeleton` stands for its figure.
class EdVipBigRewardItem : public engine::MonoBehaviour {
 public:
  ~EdVipBigRewardItem() override;
  engine::Ref<engine::GameObject> rewardSkeleton;
  MaroviaCommon::RoleType role = MaroviaCommon::RoleType::None;
  void SetInfo(MaroviaCommon::RoleType roleType);
};

class EdPassExpBuyPanel : public CommonPopUpPanel {
  SYS_TYPE(EdPassExpBuyPanel, "Marovia.EdPassExpBuyPanel", CommonPopUpPanel)
 public:
  static constexpr int64_t StepGapMs = 50;
  ~EdPassExpBuyPanel() override;

  engine::Ref<engine::Button> buyBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> minusBtn;
  engine::Ref<engine::Button> addBtn;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::RectTransform> itemParent;
  engine::Ref<EdPassBuyExpRewardItem> itemReward;
  engine::Ref<engine::Image> minusImg;
  engine::Ref<engine::Image> addImg;
  std::vector<std::shared_ptr<engine::Sprite>> minusBtnSps;  // 0 cannot go down, 1 can
  std::vector<std::shared_ptr<engine::Sprite>> addBtnSps;    // 0 can go up, 1 cannot

  void Show(const sys::Args& args) override;
  static void DeclareFields(engine::FieldList<EdPassExpBuyPanel>& f);

  // One step of the count, ignored within StepGapMs of the last accepted one.
  void FixLevel(bool up);
  void OnClickBuy();
  void Close();
  int32_t OneLevelPrice() const;
  int32_t CurBuyLevel() const { return _curBuyLevel; }
  int32_t MaxBuySum() const { return _maxBuySum; }
  void OnStepHeld(bool up, bool held);
  // The items shown, in order.
  std::vector<EdPassBuyExpRewardItem*> ShownItems() const;

 private:
  void ResetListView(int32_t minLevel, int32_t maxLevel);
  void SetStepSprites();

  EdPassCardModelManager* _model = nullptr;
  EdPassCardSysManager* _sys = nullptr;
  AssetsManager* _assets = nullptr;
  std::function<void()> _buyAction;
  bool _isCancel = false;
  std::vector<engine::Ref<EdPassBuyExpRewardItem>> _cacheItem;
  int64_t _clickBtnTime = 0;
  int32_t _curBuyLevel = 1;
  int32_t _maxBuySum = 0;
  // A held step button repeats its step; the other one's hold waits until this one lets go.
  bool isMinusLongPress = false;
  bool isAddLongPress = false;
};

class EdPassVipCardBuyPanel : public CommonPopUpPanel {
  SYS_TYPE(EdPassVipCardBuyPanel, "Marovia.EdPassVipCardBuyPanel", CommonPopUpPanel)
 public:
  ~EdPassVipCardBuyPanel() override;

  engine::Ref<engine::Button> CloseBtn;
  engine::Ref<engine::Button> buyBtn;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> valueText;
  engine::Ref<engine::RectTransform> itemParent;
  engine::Ref<EdSmallRewardItem> itemReward;
  engine::Ref<EdVipBigRewardItem> bigRewardAniItem;

  void Show(const sys::Args& args) override;
  void UpdatePanel() override;
  static void DeclareFields(engine::FieldList<EdPassVipCardBuyPanel>& f);

  void OnClickBuy();
  void Close();
  std::vector<EdSmallRewardItem*> ShownItems() const;
  std::vector<EdVipBigRewardItem*> ShownVisitors() const;

 private:
  EdPassCardModelManager* _model = nullptr;
  EdPassCardSysManager* _sys = nullptr;
  AssetsManager* _assets = nullptr;
  std::function<void()> _buyAction;
  bool _closing = false;
  std::vector<engine::Ref<EdSmallRewardItem>> _cacheItem;
  std::vector<engine::Ref<EdVipBigRewardItem>> _cacheBigItem;
};

}  // namespace Marovia
