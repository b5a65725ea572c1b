#pragma once
// The combined shortage pop-up: the missing goods (coins, fuel, certificates, port investment or
// merge keys) with a short column of ways to get them: the resource offers' cards, a header row
// pointing to where the goods are earned, pay rows, the daily missions, the merge board and the
// shop. Five rows or more fill the left column, fewer the middle one. Each showing is a fresh
// pop-up; every hide destroys it.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class AllNotEnoughItem;
class AllNotEnoughStartItem;
class DiamondBtn;
class DisposableItem;
class FuelOilBtn;
class InvestBtnCon;
class MoneyBtn;
class TimeLimitedItem;

class AllNotEnoughPanel : public Vosk::UIPanel {
  SYS_TYPE(AllNotEnoughPanel, "Marovia.AllNotEnoughPanel", Vosk::UIPanel)
 public:
  static constexpr float animaTime = 0.35f;

  ~AllNotEnoughPanel() override;

  engine::Ref<engine::Button> closeBtn, tmpBtn, goDailyBtn, goShopBtn, goBuildMergeBtn;
  engine::Ref<engine::RectTransform> notEmpItem, payItem3, BuildMergeItem;
  engine::Ref<AllNotEnoughStartItem> _enoughStartItem;
  engine::Ref<TimeLimitedItem> timeLimitedItem;
  engine::Ref<DisposableItem> disposableItem;
  engine::Ref<engine::RectTransform> LeftContent, MiddleContent;
  engine::Ref<engine::Text> TitleText, PayItem3Text, empText;
  engine::Ref<engine::RectTransform> empIcon, GasIconPos;
  engine::Ref<Marovia::InvestBtnCon> InvestBtnCon;
  engine::Ref<MoneyBtn> moneyBtn;
  engine::Ref<DiamondBtn> diamondBtn;
  engine::Ref<FuelOilBtn> fuelOilBtn;
  std::vector<engine::Ref<AllNotEnoughItem>> payItems;

  std::vector<std::string> inapp_0{"inapp_cash_0", "inapp_oil_0", "inapp_diamond_0", "inapp_staff_1"};
  std::vector<std::string> inapp_1{"inapp_cash_1", "inapp_oil_1", "inapp_diamond_1", "inapp_staff_2"};
  std::vector<engine::Ref<AllNotEnoughItem>> AdPayItems;

  MaroviaCommon::GoodsType _goodsType = MaroviaCommon::GoodsType::None;
  BigNum _coinCost;
  int32_t oilOrDiamondCost = 0;
  int32_t InitEmpNum = 0;
  bool isShowAllEnoughCashSwitch = false;
  bool isShowAllEnoughCertificateSwitch = false;
  std::string disposableId;
  std::string giftLimitationId;
  GiftType _giftType = GiftType::None;

  void OnStart() override;
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void HidePanel(bool isClose);
  void GoShopPanel();
  void GoDaily();
  void GoBuildMerge();
  void SetSailBtnClick();
  void SetShinGiftBtnClick();
  void UpdateEmp();

  // The rows shown this time, in display order (their objects, not their holders).
  const std::vector<engine::Ref<engine::RectTransform>>& ShownRows() const { return _animaTrans; }

 private:
  void BindButtons();
  void ShowAnim();
  void ShowFly(engine::Transform* from, MaroviaCommon::GoodsType type);
  bool PowerNumToSail() const;

  std::vector<engine::Ref<engine::RectTransform>> _animaTrans;
  std::vector<engine::Ref<AllNotEnoughItem>> filledPayItems_;
  engine::SequencePtr _seq;
  engine::TweenPtr EmpAnima;
  std::function<void()> _tweenAction;
  bool hiding_ = false;
};

}  // namespace Marovia
