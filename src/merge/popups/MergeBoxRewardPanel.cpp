/*
 * Shows what an opened box holds and pays it out by one of two routes: the take button grants the
 * plain amount, the advert button the multiplied one after a successful advert. Show copies the
 * box's reward, works out both amounts and starts listening for advert availability. UpdateBtn and
 * RefreshVideoCDBtn share the look of the advert button, and the manager's isMergeVideoCD flag
 * decides which of them is in charge. Both payout routes hide the pop-up, run the caller's action,
 * grant through the save model and then open the reward display, in that order.
 */
#include "merge/popups/MergeBoxRewardPanel.h"

#include <memory>

#include "common/ads/ADManager.h"
#include "common/bignum/BigNum.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "common/widgets/UIShinyDataMono.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "merge/BuildingMergeManager.h"
#include "merge/MergeBoxRewardPanelMsg.h"
#include "merge/board/MergeDrag.h"
#include "online/track/TrackManager.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace {
// The attribution event of a coin box doubled by an advert.
constexpr const char* BoxCoinDoubledEvent = "activity_box_cash_doubled";
}  // namespace

MergeBoxRewardPanel::~MergeBoxRewardPanel() = default;

void MergeBoxRewardPanel::OnStart() {
  // The handlers hold a Ref and ask it for the panel on each tap, so a handler that outlives the
  // panel does nothing.
  engine::Ref<MergeBoxRewardPanel> self(this);
  Utils::OnClick(adBtn.Get(), [self] {
    if (MergeBoxRewardPanel* p = self.Get()) p->AdBtnClick();
  });
  Utils::OnClick(takeBtn.Get(), [self] {
    if (MergeBoxRewardPanel* p = self.Get()) p->TakeBtnClick();
  });
}

void MergeBoxRewardPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  MergeDrag* box = sys::ArgAt<MergeDrag*>(args, 0);
  _mergeDrag = engine::Ref<MergeDrag>(box);
  _action = sys::HasArg(args, 1) ? sys::ArgAt<std::function<void()>>(args, 1) : std::function<void()>();
  _saveModel = Vosk::Service<MaroviaSaveModel>(ThisScope);
  _assetsManager = Vosk::Service<AssetsManager>(ThisScope);
  _rewardUI = Vosk::Service<GetRewardUIExecutor>(ThisScope);
  _buildingMergeManager = Vosk::Service<BuildingMergeManager>(ThisScope);
  _track = Vosk::Service<TrackManager>(ThisScope);
  _adManager = Vosk::Service<ADManager>(ThisScope);
  // The reward is copied, not read from the box later, because the payout runs after _action,
  // which takes the box off the board. A null box gives a default-built reward.
  _boxRewardInfo = box ? box->mergeDragInfo.BoxRewardInfo : BoxRewardInfo{};
  if (engine::Text* t = multipleText.Get()) t->SetText("x" + std::to_string(_boxRewardInfo.Multiplier));
  _goodsValue = _boxRewardInfo.Value;
  // With a Value of 20 and a Multiplier of 3, the label reads "x3", the take button pays 20 and
  // the advert route pays 60.
  _multipleValue = _boxRewardInfo.Value * static_cast<float>(_boxRewardInfo.Multiplier);
  if (videoCdText) videoCdText->gameObject()->SetActive(false);
  std::string sprite;
  std::string plain, doubled;
  switch (_boxRewardInfo.GoodsType) {
    case mc::GoodsType::coin:
      eventName = "ad_activity_box_cash";
      sprite = ic_common_coin_s;
      plain = "+" + BigNum(static_cast<double>(_goodsValue), 0).ToString();
      doubled = "+" + BigNum(static_cast<double>(_multipleValue), 0).ToString();
      break;
    case mc::GoodsType::diamond:
    case mc::GoodsType::EmployeeCertificate:
      eventName = _boxRewardInfo.GoodsType == mc::GoodsType::diamond ? "ad_activity_box_dia" : "ad_activity_box_certificate";
      sprite = _boxRewardInfo.GoodsType == mc::GoodsType::diamond ? ic_common_diamond_s : img_certificate_pile;
      plain = sys::Format("+{0}", _goodsValue);
      doubled = sys::Format("+{0}", _multipleValue);
      break;
    default: break;  // boxes carry no other goods
  }
  // A goods type outside the switch leaves the sprite name empty, so both icons keep their present
  // picture, and the two amount texts below are set blank.
  if (!sprite.empty() && _assetsManager) {
    for (engine::Image* image : {icon.Get(), adIcon.Get()})
      if (image) image->SetSprite(_assetsManager->GetCommonSprite(sprite));
  }
  if (engine::Text* t = numText.Get()) t->SetText(plain);
  if (engine::Text* t = adNumText.Get()) t->SetText(doubled);
  ListenForAdverts();
  ShowAnim(true, nullptr, true);
}

void MergeBoxRewardPanel::ListenForAdverts() {
  if (!_adManager) return;
  engine::Ref<MergeBoxRewardPanel> self(this);
  // Show and RefreshVideoCDBtn both come here, so the old registration under the same key is
  // removed first. Otherwise one panel could be registered several times and each availability
  // change would be handled more than once.
  _adManager->RemoveIncentiveListener({this, "MergeBoxRewardPanel"});
  _adManager->AddIncentiveListener({this, "MergeBoxRewardPanel"}, [self](bool ready) {
    if (MergeBoxRewardPanel* p = self.Get()) p->UpdateBtn(ready);
  });
}

// The cool-down outranks advert availability: while it runs, a ready advert must not turn the
// button yellow again. The hand-over cannot loop, because the cooling branch of RefreshVideoCDBtn
// returns before it registers the listener.
void MergeBoxRewardPanel::UpdateBtn(bool ready) {
  if (_buildingMergeManager && _buildingMergeManager->isMergeVideoCD) {
    RefreshVideoCDBtn();
    return;
  }
  engine::Button* button = adBtn.Get();
  if (button && _assetsManager) {
    if (auto* bg = button->gameObject()->GetComponent<engine::Image>()) {
      bg->SetSprite(_assetsManager->GetCommonSprite(ready ? yellowBtnBg : blackBtnBg));
      bg->SetRaycastTarget(ready);
    }
  }
  if (adBtnMono) adBtnMono->SetEnabled(ready);
  if (button) button->SetEnabled(ready);
  if (_track) _track->ADBtnShow(eventName, ready);
}

// While cooling, the button turns dark and the countdown replaces its label, but the button is not
// disabled here, so a tap can still reach AdBtnClick and be answered with a toast. Once the
// cool-down is over only the labels are swapped back; background, shine and enabled state change
// when UpdateBtn next runs.
void MergeBoxRewardPanel::RefreshVideoCDBtn() {
  if (_buildingMergeManager && _buildingMergeManager->isMergeVideoCD) {
    if (adBtnMono) adBtnMono->SetEnabled(false);
    if (engine::Button* button = adBtn.Get(); button && _assetsManager) {
      if (auto* bg = button->gameObject()->GetComponent<engine::Image>()) bg->SetSprite(_assetsManager->GetCommonSprite(blackBtnBg));
    }
    if (videoCdText) videoCdText->gameObject()->SetActive(true);
    if (adText) adText->gameObject()->SetActive(false);
    RefreshVideoCD();
    return;
  }
  if (videoCdText) videoCdText->gameObject()->SetActive(false);
  if (adText) adText->gameObject()->SetActive(true);
  ListenForAdverts();
}

void MergeBoxRewardPanel::RefreshVideoCD() {
  if (!_buildingMergeManager || !_buildingMergeManager->isMergeVideoCD) return;
  if (engine::Text* t = videoCdText.Get()) t->SetText(_buildingMergeManager->MergeCd());
}

// The returned amount is cut to a whole number, so 7.5 gives 7. Diamonds and certificates are
// granted as that whole number, whereas coins are granted from the uncut float. Without a save
// model nothing is granted, yet the amount is still returned for display.
int32_t MergeBoxRewardPanel::Grant(float amount, mc::AddPropertyType reason, bool doubled) {
  const int32_t whole = static_cast<int32_t>(amount);
  if (!_saveModel) return whole;
  switch (_boxRewardInfo.GoodsType) {
    case mc::GoodsType::EmployeeCertificate: _saveModel->AddEmployeeCertificate(whole, reason, ""); break;
    case mc::GoodsType::diamond: _saveModel->AddDiamond(whole, reason, false, ""); break;
    case mc::GoodsType::coin:
      _saveModel->AddCoin(BigNum(static_cast<double>(amount), 0), reason, false, "");
      if (doubled && _track) _track->AdjustEvent(BoxCoinDoubledEvent);
      break;
    default: break;
  }
  return whole;
}

void MergeBoxRewardPanel::Close() {
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

// The pop-up's object is destroyed at the end of the frame, so the steps after the hide still
// run on a live panel.
void MergeBoxRewardPanel::TakeBtnClick() {
  Close();
  if (_action) _action();
  const int32_t amount = Grant(_goodsValue, mc::AddPropertyType::activity_merge_box, false);
  ShowRewardUI(static_cast<int32_t>(_boxRewardInfo.GoodsType), amount);
}

void MergeBoxRewardPanel::AdBtnClick() {
  // Checked again at the tap, since the button may still accept taps during the cool-down. No
  // advert is started then.
  if (_buildingMergeManager && _buildingMergeManager->isMergeVideoCD) {
    if (auto* toast = Vosk::Service<ToastUIExecutor>(ThisScope)) toast->Show(sys::MakeArgs(_buildingMergeManager->MergeCdStr()));
    return;
  }
  if (!_adManager) return;
  // The advert's result arrives later, possibly after the panel is gone. The Ref then yields null
  // and the callback stops before touching any member.
  engine::Ref<MergeBoxRewardPanel> self(this);
  _adManager->ShowIncentiveVideo(eventName, [self](bool success) {
    MergeBoxRewardPanel* p = self.Get();
    if (!p || !success) return;  // not rewarded: the pop-up stays open, nothing granted
    // Reached only after a successful advert, so an aborted one leaves the manager's video time as
    // it was.
    if (p->_buildingMergeManager) p->_buildingMergeManager->SetVideoTime();
    p->Close();
    if (p->_action) p->_action();
    const int32_t amount = p->Grant(p->_multipleValue, mc::AddPropertyType::activity_merge_box_10, true);
    p->ShowRewardUI(static_cast<int32_t>(p->_boxRewardInfo.GoodsType), amount);
  });
}

void MergeBoxRewardPanel::ShowRewardUI(int32_t goodsType, int32_t value) {
  if (!_rewardUI) return;
  auto info = std::make_shared<GetRewardInfo>();
  info->RewardInfos.push_back(std::make_shared<RewardInfo>(static_cast<mc::GoodsType>(goodsType), value));
  _rewardUI->Show(sys::MakeArgs(info));
}

// Lets outside code drive the cool-down display: one message rewrites only the countdown text, the
// other re-evaluates the whole button, which is needed when the cool-down starts or ends.
void MergeBoxRewardPanel::Invoke(int32_t msgID, const sys::Args&) {
  switch (static_cast<MergeBoxRewardPanelMsg>(msgID)) {
    case MergeBoxRewardPanelMsg::RefreshMergeVideoCDTime: RefreshVideoCD(); break;
    case MergeBoxRewardPanelMsg::RefreshMergeVideoCDBtn: RefreshVideoCDBtn(); break;
    default: break;
  }
}

void MergeBoxRewardPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  // The key must match the one used in ListenForAdverts, or the registration would stay behind
  // after the pop-up is hidden.
  if (_adManager) _adManager->RemoveIncentiveListener({this, "MergeBoxRewardPanel"});
}

void MergeBoxRewardPanel::DeclareFields(engine::FieldList<MergeBoxRewardPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("adBtn", &MergeBoxRewardPanel::adBtn);
  f.Link("takeBtn", &MergeBoxRewardPanel::takeBtn);
  f.Link("numText", &MergeBoxRewardPanel::numText);
  f.Link("multipleText", &MergeBoxRewardPanel::multipleText);
  f.Link("adNumText", &MergeBoxRewardPanel::adNumText);
  f.Link("videoCdText", &MergeBoxRewardPanel::videoCdText);
  f.Link("adText", &MergeBoxRewardPanel::adText);
  f.Link("icon", &MergeBoxRewardPanel::icon);
  f.Link("adIcon", &MergeBoxRewardPanel::adIcon);
  f.Link("adBtnMono", &MergeBoxRewardPanel::adBtnMono);
}

ENGINE_COMPONENT_FIELDS(MergeBoxRewardPanel, "MergeBoxRewardPanel", &MergeBoxRewardPanel::DeclareFields);

}  // namespace Marovia
