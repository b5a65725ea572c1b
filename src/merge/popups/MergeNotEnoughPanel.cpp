/*
 * Offers ways to get more of a board's starting item: buy it with diamonds, earn it with an
 * advert, or go to the facility's employee page. Show reads amounts, price and advert limit from
 * the board's config row and derives the state of the two paying buttons. The board record,
 * reached through Board(), is shared with the manager and holds the advert count and the purchase
 * cool-down. OnUpdate counts that cool-down down while the panel is open, and RefreshPayText
 * switches the pay button between price and remaining time. Buying starts the cool-down; the
 * advert route does not.
 */
#include "merge/popups/MergeNotEnoughPanel.h"

#include <cmath>

#include "common/ads/ADManager.h"
#include "common/records/MergeRecords.h"
#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "common/widgets/UIShinyDataMono.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/state/MaroviaManager.h"
#include "merge/BuildingMergeManager.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "merge/ui/BuildingMergePanelMsg.h"
#include "online/track/TrackManager.h"
#include "runtime/text/Formatter.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/NotEnoughType.h"
#include "ui/building/BuildingAttributes.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/counters/DiamondBtn.h"

namespace Marovia {

namespace {
constexpr const char* MergeAdvertId = "ad_activity_merge";
}  // namespace

MergeNotEnoughPanel::~MergeNotEnoughPanel() = default;

// Fetched anew at each use instead of being kept, so the panel follows whichever board the manager
// currently points to. Null when there is no manager or no board, and callers have to check for
// it.
BuildingMergeInfo* MergeNotEnoughPanel::Board() const { return _mergeManager ? _mergeManager->BuildingMergeInfo : nullptr; }

void MergeNotEnoughPanel::OnStart() {
  engine::Ref<MergeNotEnoughPanel> self(this);
  auto bind = [&self](engine::Button* button, void (MergeNotEnoughPanel::*action)()) {
    Utils::OnClick(button, [self, action] {
      if (MergeNotEnoughPanel* p = self.Get()) (p->*action)();
    });
  };
  bind(closeBtn.Get(), &MergeNotEnoughPanel::HidePanel);
  bind(goAssuresBtn.Get(), &MergeNotEnoughPanel::GoAssuresClick);
  bind(payBtn.Get(), &MergeNotEnoughPanel::PayClick);
  bind(adBtn.Get(), &MergeNotEnoughPanel::AdClick);
  // Show fills the same member. Looking it up here when it is still null lets the listener be
  // registered whichever of the two runs first.
  if (!_adManager) _adManager = Vosk::Service<ADManager>(ThisScope);
  if (_adManager)
    _adManager->AddIncentiveListener({this, "MergeNotEnoughPanel"}, [self](bool ready) {
      if (MergeNotEnoughPanel* p = self.Get()) p->UpdateBtn(ready);
    });
}

void MergeNotEnoughPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  // The services are looked up only on the first Show; _saveModel stands for the whole group.
  if (!_saveModel) {
    _saveModel = Vosk::Service<MaroviaSaveModel>(ThisScope);
    _assetsManager = Vosk::Service<AssetsManager>(ThisScope);
    _mergeManager = Vosk::Service<BuildingMergeManager>(ThisScope);
    _track = Vosk::Service<TrackManager>(ThisScope);
    _adManager = Vosk::Service<ADManager>(ThisScope);
  }
  const sys::DateTime now = TimeSystem::GetLocalTime();
  if (_saveModel) _saveModel->ShopADTimeStamp(Vosk::DateTimeEx(now));  // a new day counts its adverts afresh
  BuildingMergeInfo* board = Board();
  const std::string prefix = _mergeManager ? _mergeManager->pic_merge_item_ : std::string();
  if (_assetsManager) {
    for (engine::Image* image : {currencyImage.Get(), adImage.Get()})
      if (image) image->SetSprite(_assetsManager->GetBuildingMergeSprite_1(prefix + "1"));
  }
  if (auto* rect = currencyImage ? dynamic_cast<engine::RectTransform*>(currencyImage->transform()) : nullptr) rect->SetSizeDelta({215, 215});
  // Without a config row the amounts and the price keep their earlier values, and the advert limit
  // below becomes 0.
  const MergeConfig* row = nullptr;
  if (board && _assetsManager && _assetsManager->Merge().MergeConfig) row = _assetsManager->Merge().MergeConfig->Find(board->BId);
  if (row) {
    for (engine::Text* name : {mergeName.Get(), mergeAdName.Get()})
      if (name) name->SetText(HudText::Get(row->InitialItem));
    curNum = row->ItemValue;
    AdCurNum = row->ADItemValue;
    diamond = row->ItemPrice;
  }
  if (currencyNum) currencyNum->SetText("+" + std::to_string(curNum));
  if (adNum) adNum->SetText("+" + std::to_string(AdCurNum));
  const int32_t limit = row ? row->ItemADLimitNumber : 0;
  // Read only after ShopADTimeStamp has run, so that a count it starts afresh for a new day is not
  // shown with the old value.
  const int32_t watched = board ? board->mergeAdCount : 0;
  if (adCount) adCount->SetText(std::to_string(limit - watched) + "/" + std::to_string(limit));
  // True means that the advert allowance is used up. With a limit of 5 and 2 watched, the label
  // reads "3/5" and adverts stay open; at 5 watched it reads "0/5" and this turns true. A missing
  // row gives 0 >= 0, which also closes the advert route.
  isPlayAD = watched >= limit;
  AnimaTrans.clear();
  if (DiamondBtn* counter = diamondBtn.Get()) counter->Init(nullptr, true);
  cdTime = 0;
  // The stored value is the moment the cool-down ends. The cast drops fractions, so 90.7 seconds
  // left become 90, and a moment already past gives zero or less, which RefreshPayText treats as
  // finished.
  if (board && board->buildingMergeCDTime)
    cdTime = static_cast<int32_t>((board->buildingMergeCDTime->DateTime() - now).TotalSeconds());
  RefreshPayText(cdTime);
  // Saved after RefreshPayText, which may just have ended the cool-down on the board record.
  if (_mergeManager) _mergeManager->SaveBuildingMergeData();
  ShowAnim(nullptr);
}

// Collects the active cards and lets them rise one after another. It only appends to AnimaTrans,
// so Show has to clear the list first. Without ItemContent it returns early, and neither
// isTweenEnd nor the callback is touched.
void MergeNotEnoughPanel::ShowAnim(std::function<void()> completeCb) {
  engine::Transform* cards = ItemContent.Get();
  if (!cards) return;
  for (int32_t i = 0; i < cards->childCount(); ++i) {
    engine::Transform* card = cards->GetChild(i);
    if (card->gameObject()->activeInHierarchy()) AnimaTrans.emplace_back(card);
  }
  // Only active cards count towards the centring, so a hidden one leaves no gap. Three cards stand
  // at x = -410, 0 and 410, two at -205 and 205.
  const float n = static_cast<float>(AnimaTrans.size());
  if (_seq) _seq->Kill();
  _seq = engine::Tweens::Sequence();
  for (size_t i = 0; i < AnimaTrans.size(); ++i) {
    engine::Transform* card = AnimaTrans[i].Get();
    const auto* rect = dynamic_cast<const engine::RectTransform*>(card);
    const float height = rect ? rect->rect().height : 0.0f;
    const engine::Vector3 at = card->localPosition();
    // Centred on x = 0, 410 apart, starting two card heights below where they stand.
    card->SetLocalPosition({410.0f * static_cast<float>(i) - (205.0f * n - 205.0f), at.y - 2.0f * height, 0.0f});
    // The target is local y = 0, whatever height the card had before.
    auto rise = engine::TweenLocalMoveY(card, 0.0f, animaTime)->SetEase(engine::Ease::OutBack);
    // Insert sets an absolute start time, so the cards overlap: the second starts at 0.1 and the
    // third at 0.2, without waiting for the first to land.
    if (i == 0) _seq->Append(rise);
    else _seq->Insert(0.1f * static_cast<float>(i), rise);
  }
  engine::Ref<MergeNotEnoughPanel> self(this);
  _seq->AppendCallback([self, completeCb] {
    if (MergeNotEnoughPanel* p = self.Get()) p->isTweenEnd = true;  // the back key acts from now on
    if (completeCb) completeCb();
  });
}

// Switches everything that makes a button look and act available in one go: enabled state,
// background, tap target and shine. Null parts are skipped.
void MergeNotEnoughPanel::SetButton(engine::Button* button, UIShinyDataMono* shine, bool on) {
  if (button) {
    button->SetEnabled(on);
    if (auto* bg = button->gameObject()->GetComponent<engine::Image>(); bg && _assetsManager) {
      bg->SetSprite(_assetsManager->GetCommonSprite(on ? btn_green : btn_black));
      bg->SetRaycastTarget(on);
    }
  }
  if (shine) shine->SetEnabled(on);
}

// Below one second the cool-down is over: the board's end time is set to now and its flag cleared,
// which stops the counting in OnUpdate, and the button shows the price again. This changes the
// board record without saving it, so the callers save afterwards.
void MergeNotEnoughPanel::RefreshPayText(int32_t cd) {
  BuildingMergeInfo* board = Board();
  if (cd < 1) {
    cdTime = 0;
    if (board) {
      board->buildingMergeCDTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
      board->isStartBuildingMergeCD = false;
    }
    SetButton(payBtn.Get(), payBtnUIShinyDataMono.Get(), true);
    if (payText) payText->SetText(std::to_string(diamond));
    return;
  }
  if (payText) payText->SetText(GiftRemainingTimeStr(sys::TimeSpan::FromSeconds(cd)));
  SetButton(payBtn.Get(), payBtnUIShinyDataMono.Get(), false);
}

// Shows two units at most. 3725 seconds give "01h02m", with the seconds dropped, and 125 seconds
// give "02m05s". Days are folded into hours, so one day and two hours count as 26 hours.
std::string MergeNotEnoughPanel::GiftRemainingTimeStr(sys::TimeSpan ts) {
  if (ts.TotalSeconds() <= 0) return "0m0s";
  const int32_t hours = ts.Days() * 24 + ts.Hours();
  if (hours > 0) return sys::Format("{0:00}h{1:00}m", hours, ts.Minutes());
  return sys::Format("{0:00}m{1:00}s", ts.Minutes(), ts.Seconds());
}

// Stores the end moment, not a remaining time, so the cool-down goes on while the panel is closed.
// cdTime is left alone here; the next Show derives it from the stored moment.
void MergeNotEnoughPanel::BuildingMergeStartCD() {
  BuildingMergeInfo* board = Board();
  if (!board) return;
  board->isStartBuildingMergeCD = true;
  board->buildingMergeCDTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(BuyCoolDown));
  if (_mergeManager) _mergeManager->SaveBuildingMergeData();
}

void MergeNotEnoughPanel::OnUpdate() {
  BuildingMergeInfo* board = Board();
  if (!board || !board->isStartBuildingMergeCD) return;
  _timer += engine::Time::deltaTime();
  // Acts once at least a second has gathered, and not at all when nothing is left to count. When
  // cdTime drops from 1 to 0, the RefreshPayText call below reopens the pay button.
  if (_timer < 1.0f || cdTime <= 0) return;
  _timer = 0.0f;
  --cdTime;
  RefreshPayText(cdTime);
  if (_mergeManager) _mergeManager->SaveBuildingMergeData();
}

void MergeNotEnoughPanel::UpdateBtn(bool ready) {
  // Both conditions are needed: an advert must be available and the board's allowance not yet used
  // up. The tracker is told this combined result, matching what the player sees.
  const bool hadAd = ready && !isPlayAD;
  SetButton(adBtn.Get(), adBtnUIShinyDataMono.Get(), hadAd);
  if (_track) _track->ADBtnShow(MergeAdvertId, hadAd);
}

void MergeNotEnoughPanel::HidePanel() {
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

void MergeNotEnoughPanel::GoAssuresClick() {
  BuildingMergeInfo* board = Board();
  if (!board) return;
  Building* building = BuildingManager::I().GetBuilding(board->BId, false);
  BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(board->BId);
  if (!building || !view) return;  // not completed: nothing to show
  Vosk::ILifeScope* scope = ThisScope;
  const int32_t bId = board->BId;
  // The callback captures only the scope and the id, not the panel, because this pop-up and the
  // board's panel are told to hide right after the camera move is requested. Inside it, the
  // building panel is shown before the messages that pick the facility and the page.
  view->Focus([scope, bId] {
    auto* diy = Vosk::Service<DiyUIExecutor>(scope);
    if (!diy) return;
    diy->Show({});
    Vosk::Send(diy, DiyUIMsg::EnterUpgrade, bId, BuildingUpgradeEntrance::None);
    Vosk::Send(diy, DiyUIMsg::ShowBuildingAttributesView, BuildingAttributes::EmployeeAttributes);
  });
  Vosk::Send(Vosk::Service<BuildingMergeUIExecutor>(scope), BuildingMergePanelMsg::HidePanel);
  HidePanel();
}

void MergeNotEnoughPanel::PayClick() {
  BuildingMergeInfo* board = Board();
  if (!board || !_saveModel) return;
  // Having exactly the price is enough. With less, the shortage pop-up opens and this panel stays,
  // with nothing deducted, granted or cooled down.
  if (_saveModel->GetDiamond() < diamond) {
    if (auto* shortage = Vosk::Service<NotEnoughDiamondExecutor>(ThisScope))
      shortage->Show(sys::MakeArgs(NotEnoughType::Diamond, diamond));
    return;
  }
  _saveModel->ReduceDiamond(diamond);
  if (_track) _track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::activity_merge, diamond, 0, board->BId);
  _saveModel->AddMergeNum(board->BId, curNum);
  // Sent after AddMergeNum, so that a receiver reading the item count finds the new amount. The
  // button's transform goes along with the message.
  Vosk::Send(Vosk::Service<BuildingMergeUIExecutor>(ThisScope), BuildingMergePanelMsg::RefreshOutputText,
             payBtn ? payBtn->transform() : nullptr);
  BuildingMergeStartCD();
  HidePanel();
}

void MergeNotEnoughPanel::AdClick() {
  if (!_adManager) return;
  engine::Ref<MergeNotEnoughPanel> self(this);
  _adManager->ShowIncentiveVideo(MergeAdvertId, [self](bool success) {
    MergeNotEnoughPanel* p = self.Get();
    BuildingMergeInfo* board = p ? p->Board() : nullptr;
    // A failed advert, a vanished panel or a missing board ends here: the advert is not counted,
    // nothing is granted and the panel is not hidden.
    if (!success || !board || !p->_saveModel) return;
    p->_saveModel->AddBuildingMergeAdCount(board->BId);
    p->_saveModel->AddMergeNum(board->BId, p->AdCurNum);
    Vosk::Send(Vosk::Service<BuildingMergeUIExecutor>(p->ThisScope), BuildingMergePanelMsg::RefreshOutputText,
               p->adBtn ? p->adBtn->transform() : nullptr);
    p->HidePanel();
  });
}

void MergeNotEnoughPanel::OnHide() {
  UIPanel::OnHide();
  // Killing the sequence stops cards still rising and keeps its end callback from running on a
  // hidden panel.
  if (_seq) _seq->Kill();
  if (_adManager) _adManager->RemoveIncentiveListener({this, "MergeNotEnoughPanel"});
}

void MergeNotEnoughPanel::DeclareFields(engine::FieldList<MergeNotEnoughPanel>& f) {
  f.Base(&UIPanel::DeclareFields);
  f.Link("goAssuresBtn", &MergeNotEnoughPanel::goAssuresBtn);
  f.Link("closeBtn", &MergeNotEnoughPanel::closeBtn);
  f.Link("payBtn", &MergeNotEnoughPanel::payBtn);
  f.Link("adBtn", &MergeNotEnoughPanel::adBtn);
  f.Link("ItemContent", &MergeNotEnoughPanel::ItemContent);
  f.Link("currencyImage", &MergeNotEnoughPanel::currencyImage);
  f.Link("adImage", &MergeNotEnoughPanel::adImage);
  f.Link("diamondBtn", &MergeNotEnoughPanel::diamondBtn);
  f.Link("currencyNum", &MergeNotEnoughPanel::currencyNum);
  f.Link("payText", &MergeNotEnoughPanel::payText);
  f.Link("mergeName", &MergeNotEnoughPanel::mergeName);
  f.Link("mergeAdName", &MergeNotEnoughPanel::mergeAdName);
  f.Link("adNum", &MergeNotEnoughPanel::adNum);
  f.Link("adCount", &MergeNotEnoughPanel::adCount);
  f.Link("adBtnUIShinyDataMono", &MergeNotEnoughPanel::adBtnUIShinyDataMono);
  f.Link("payBtnUIShinyDataMono", &MergeNotEnoughPanel::payBtnUIShinyDataMono);
}

ENGINE_COMPONENT_FIELDS(MergeNotEnoughPanel, "MergeNotEnoughPanel", &MergeNotEnoughPanel::DeclareFields);

}  // namespace Marovia
