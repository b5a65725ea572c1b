/*
 * Runs the level-up panel from set-up to closing, and its executor puts the panel into the pop-up
 * queue on a level-up. UpdatePanel finds the services and wires the button; Show then grants the
 * goods, builds the cards and starts the animation, in that order. The goods totals pass from
 * AddRes to InitItems through the _oil, _certificate and _invest fields. _lvInfo, the row of the
 * current level, drives both the unlock cards and the offers queued in OnHide.
 */
#include "ui/hud/levelup/LevelUpdatePanel.h"
#include "framework/scope/Send.h"
#include "runtime/json/JsonConvert.h"
#include "ui/hud/levelup/LevelUpdatePanelParts.h"

#include <algorithm>

#include "common/module/ModuleMessageTypes.h"
#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/LevelUpGrantMark.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/skin/MaroviaSkinManager.h"
#include "store/offers/GiftManager.h"
#include "store/offers/ProgressGiftExecutor.h"
#include "store/offers/SailingStarGiftExecutor.h"
#include "data/services/ITutorialGuide.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/levelup/LevelUpItem.h"
#include "ui/hud/levelup/LevelUpProgressBar.h"
#include "ui/hud/levelup/LevelUpdateUIExecutor.h"
#include "ui/ports/LevelUpPopupExecutors.h"

namespace Marovia {

LevelUpdatePanel::~LevelUpdatePanel() { KillSequences(); }

// Show depends on the services found here, so this has to run before it.
void LevelUpdatePanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  _saveModel = Service<MaroviaSaveModel>(ThisScope);
  _sceneViewCtrl = Service<SceneViewCtrl>(ThisScope);
  _assetsManager = Service<AssetsManager>(ThisScope);
  _tutorialManager = ITutorialGuide::In(ThisScope);
  _mainUI = Service<MainUIExecutor>(ThisScope);
  // The camera stops taking input; the game goes on.
  if (_sceneViewCtrl) _sceneViewCtrl->Pause(true, PanelName, false);
  engine::Ref<LevelUpdatePanel> self(this);
  Utils::OnClick(continueBtn.Get(), [self] {
    if (LevelUpdatePanel* p = self.Get()) p->OnContinueBtnClick();
  });
  // Paired with ReleaseLevelUpAtlas in OnHide.
  if (_assetsManager) _assetsManager->LoadLevelUpAtlas();
  // These replace the header's defaults and are read when the sequences are built, so they must be
  // set before StartAnim.
  _animBgDua = UICommon::UISpeedUp(0.25f);
  _animTitleDua = UICommon::UISpeedUp(0.2f);
  _animContinueTextDua = UICommon::UISpeedUp(0.25f);
  _animDismissTextDua = UICommon::UISpeedUp(0.25f);
}

void LevelUpdatePanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  // In this state OnContinueBtnClick ignores taps, until ShowLevel's sequence sets LvUpEnd.
  _levelUpState = LevelUpState::None;
  const int32_t lv = _saveModel ? _saveModel->GetLv() : 1;
  if (engine::Text* t = lvText.Get()) t->SetText(std::to_string(lv));
  _lvInfo = _assetsManager ? _assetsManager->GetMaroviaLvInfo(lv) : nullptr;
  if (LevelUpProgressBar* bar = progressBar.Get()) {
    // The bar's Init reads both pointers, so they go in first.
    bar->_assetsManager = _assetsManager;
    bar->_saveModel = _saveModel;
    bar->Init();
  }
  // AddRes has to come before InitItems, which makes goods cards from its totals, and StartAnim
  // comes last because it hides centerCon, whose height InitItems measures.
  AddRes();
  InitItems();
  StartAnim();
}

// Adds up the rewards of each level from the first ungranted one to the current one and grants the
// sums once. If the first ungranted level is 7 and the ship is now at 8, the rows of 7 and 8 are
// both counted. Levels without a row add nothing.
void LevelUpdatePanel::AddRes() {
  // Cleared before the early returns, so a show that grants nothing also gets no goods cards.
  _oil = _certificate = _invest = 0;
  if (!_saveModel) return;
  const int32_t lv = _saveModel->GetLv();
  PropertySaveData& property = *_saveModel->PropertySaveData;
  const int32_t from = LevelUpGrantMark::FirstUngranted(property, lv);
  for (int32_t l = from; l <= lv && _assetsManager; ++l) {
    const MaroviaLvInfo* row = _assetsManager->GetMaroviaLvInfo(l);
    if (!row) continue;
    // A negative reward in the table counts as 0, so it cannot take goods away or lower the sum of
    // the other levels.
    _oil += std::max(row->LvUpOliReward, 0);
    _certificate += std::max(row->LvUpcertificate, 0);
    _invest += std::max(row->LvUpinvest, 0);
  }
  if (from > lv) {
    // Granted already; an older save learns it from this device's preference once.
    if (LevelUpGrantMark::Get(property) != lv) {
      LevelUpGrantMark::Set(property, lv);
      _saveModel->SaveProperty();
    }
    return;
  }
  // The mark moves to the current level before SaveProperty below, so a later show at this level
  // finds nothing left to grant.
  LevelUpGrantMark::Set(property, lv);
  if (_certificate > 0) _saveModel->AddEmployeeCertificate(_certificate, mc::AddPropertyType::LvUp, "");
  if (_oil > 0) _saveModel->AddOil(_oil, mc::AddPropertyType::LvUp, true, "", true);
  if (_invest > 0) _saveModel->AddInvest(_invest, mc::AddPropertyType::lvup, "");
  _saveModel->SaveProperty();
}

// Creates the cards in display order: the level's unlocks, a port, then the goods. It then sizes
// the row to fit and puts the cards in their hidden starting places for PlayGetRewardAnim.
void LevelUpdatePanel::InitItems() {
  const int32_t lv = _saveModel ? _saveModel->GetLv() : 1;
  if (_lvInfo) {
    for (T type : _lvInfo->UnlockTypes()) CreateLevelUpItem(type, 0, PortType::None);
    // The offers themselves are opened here, while the panel is being built; their pop-ups are
    // queued later, in OnHide.
    GiftManager& gifts = GiftManager::I();
    if (_lvInfo->EndlessUnlock) gifts.InitEndlessGift();
    if (_lvInfo->LimitedtimeUnlock) gifts.InitSailingStarGift();
    if (_lvInfo->RechargeUnlock) gifts.AddFirstGiftShowBtn();
    if (_lvInfo->InterstitialUnlock) gifts.AddInterstitialGiftShowBtn();
    if (_lvInfo->DailyUnlock) gifts.InitDailyGift();
  }
  if (_assetsManager) {
    for (const auto& [id, row] : _assetsManager->GetPortDic()) {
      if (!row || row->UnlockLevel != lv) continue;
      if (id != PortType::None) CreateLevelUpItem(T::Port, 0, id);
      // Stops at the first port row with this unlock level, so one panel shows at most one port
      // card.
      break;
    }
  }
  if (_oil > 0) CreateLevelUpItem(T::Oil, _oil, PortType::None);
  if (_certificate > 0) CreateLevelUpItem(T::Certificate, _certificate, PortType::None);
  if (_invest > 0) CreateLevelUpItem(T::Invest, _invest, PortType::None);

  const size_t n = _levelUpItems.size();
  if (engine::RectTransform* row = rewardCon.Get()) {
    // Padding goes between cards, not after the last: three cards take 3 * 266 + 2 * 80 = 958.
    // Zero is handled apart because n is unsigned and n - 1 would wrap to a huge number.
    const float width = n == 0 ? 0.0f : static_cast<float>(n) * UnlockItemW + static_cast<float>(n - 1) * UnlockItemPadding;
    row->SetSizeDelta({width, row->sizeDelta().y});
  }
  const float centerH = centerCon ? centerCon->rect().height : 0.0f;
  for (size_t i = 0; i < n; ++i) {
    engine::RectTransform* rect = RectOf(_levelUpItems[i]);
    // Steps by card width plus padding, starting half a card in: three cards stand at x = 133, 479
    // and 825, and the last one ends at 958, the row's width. The y value puts them below their
    // resting place at 0, from where PlayGetRewardAnim raises them.
    rect->SetAnchoredPosition({UnlockItemW / 2.0f + (UnlockItemW + UnlockItemPadding) * static_cast<float>(i),
                               -centerH / 2.0f - 35.0f});
    if (engine::CanvasGroup* g = _levelUpItems[i]->canvasGroup.Get()) g->SetAlpha(0.0f);
  }
}

// Copies the template into the reward row and records the card. Without a template or row no card
// is made, and a copy lacking the LevelUpItem component is not recorded.
void LevelUpdatePanel::CreateLevelUpItem(T itemType, int32_t value, PortType portType) {
  engine::RectTransform* templ = levelUpItemObj.Get();
  if (!templ || !rewardCon) return;
  // The template itself stays hidden; each copy is switched on after it is made.
  templ->gameObject()->SetActive(false);
  engine::GameObject* go = engine::Instantiate(templ->gameObject(), rewardCon.Get());
  go->SetActive(true);
  go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  auto* item = go->GetComponent<LevelUpItem>();
  if (!item) return;
  item->_assetsManager = _assetsManager;
  item->Init(itemType, value, portType);
  _levelUpItems.push_back(item);
  // Kept as the starting point of the oil flight in OnContinueBtnClick.
  if (itemType == T::Oil) _oilItem = item;
  // The first card with a HUD feature wins. If the unlocks list Signin and then Turntable, SignDay
  // stays and the second icon does not fly.
  if (_mainPanelSystemItem == MainPanelSystemItem::None) {
    switch (itemType) {
      case T::Signin: _mainPanelSystemItem = MainPanelSystemItem::SignDay; break;
      case T::Turntable: _mainPanelSystemItem = MainPanelSystemItem::RewardWheel; break;
      case T::DrawUnlock: _mainPanelSystemItem = MainPanelSystemItem::GuestLottery; break;
      default: break;
    }
  }
}

// Returns the first card of the type, or null when the panel has none.
LevelUpItem* LevelUpdatePanel::FindLevelUpItem(T itemType) const {
  for (LevelUpItem* item : _levelUpItems)
    if (item->ItemType() == itemType) return item;
  return nullptr;
}

// Covers all six steps; a step not reached yet has a null pointer and is skipped. It runs from
// OnHide, OnDestroy and the destructor, so a sequence may be killed more than once.
void LevelUpdatePanel::KillSequences() {
  for (auto* s : {&_startSeq, &_lvUpSeq, &_showRewardItemSeq, &_levelDismissSeq, &_playProgressBarSeq, &_hideSeq})
    if (*s) (*s)->Kill();
}

// Stops the animations, gives input back to the camera and hands over to the pop-up queue. The
// offers have to be queued before the list is started, and with a hull ceremony the old queue is
// cleared before they are added, or they would be lost with it.
void LevelUpdatePanel::OnHide() {
  KillSequences();
  // Undoes the Pause(true) made in UpdatePanel, under the same PanelName.
  if (_sceneViewCtrl) _sceneViewCtrl->Pause(false, PanelName, false);
  AutoPopLayerManger& queue = AutoPopLayerManger::I();
  auto* skins = Service<MaroviaSkinManager>(ThisScope);
  const bool hullCeremony = skins && skins->IsShowShipLvUp();
  if (hullCeremony) {
    queue.Clear();
  } else if (_tutorialManager) {
    _tutorialManager->ClearAreaStep();
    _tutorialManager->RecruitEmployee();
    _tutorialManager->DIY();
  }
  GiftManager& gifts = GiftManager::I();
  auto queuePack = [&](const char* id) {
    // A pack whose id is already registered is not queued again. A new one is registered first,
    // even when its executor is not found.
    if (gifts.GetProgressGiftId(id)) return;
    gifts.AddProgressGiftId(id, 0);
    if (auto* pack = Service<ProgressGiftExecutor>(ThisScope)) queue.AddPopData(pack, sys::MakeArgs(std::string(id)), false);
  };
  if (_lvInfo && _lvInfo->NavigationUnlock) queuePack(GiftManager::gift_navigation_b);
  if (_lvInfo && _lvInfo->LimitedtimeUnlock) {
    if (auto* star = Service<SailingStarGiftExecutor>(ThisScope)) queue.AddPopData(star, {}, false);
  }
  if (_lvInfo && _lvInfo->LuxuriousUnlock) queuePack(GiftManager::gift_luxurious_b);
  Send(_mainUI, MainPanelMsg::CheckFloorUnlock);
  if (hullCeremony) {
    // Inserted at the front, so the ceremony comes ahead of the offers just queued.
    if (auto* hull = Service<ShipBodyLevelUpUIExecutor>(ThisScope)) queue.InsertPopDataAtFirst(hull, {}, true, false);
  } else {
    queue.StartPopList(false, false);
  }
  UIPanel::OnHide();
  if (_assetsManager) _assetsManager->ReleaseLevelUpAtlas();
  Send(_mainUI, MainPanelMsg::RefreshLimitBtn);
}

void LevelUpdatePanel::OnDestroy() {
  KillSequences();
  UIPanel::OnDestroy();
}

ENGINE_COMPONENT_FIELDS(LevelUpdatePanel, "LevelUpdatePanel", [](engine::FieldList<LevelUpdatePanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("continueBtn", &LevelUpdatePanel::continueBtn);
  f.Link("bgImg", &LevelUpdatePanel::bgImg);
  f.Link("titleCanvasGroup", &LevelUpdatePanel::titleCanvasGroup);
  f.Link("allConCanvasGroup", &LevelUpdatePanel::allConCanvasGroup);
  f.Link("progressBarCanvasGroup", &LevelUpdatePanel::progressBarCanvasGroup);
  f.Link("continueText", &LevelUpdatePanel::continueText);
  f.Link("lvText", &LevelUpdatePanel::lvText);
  f.Link("levelCon", &LevelUpdatePanel::levelCon);
  f.Link("starCon", &LevelUpdatePanel::starCon);
  f.Link("centerCon", &LevelUpdatePanel::centerCon);
  f.Link("rewardCon", &LevelUpdatePanel::rewardCon);
  // A missing curve leaves the default one, and a malformed one gives a warning instead of
  // stopping the load. ShowLevel eases both the badge and the stars with it.
  f.Parsed("levelScaleCurve", &LevelUpdatePanel::levelScaleCurve, [](const engine::ComponentFields& fields, const std::string& n) {
    engine::AnimationCurve curve;
    std::string error;
    if (const sys::Json* raw = fields.Raw(n); raw && !engine::AnimationCurve::TryFromJson(*raw, curve, &error))
      fields.Warn(n, error);
    return curve;
  });
  f.Link("levelUpItemObj", &LevelUpdatePanel::levelUpItemObj);
  f.Link("progressBar", &LevelUpdatePanel::progressBar);
});

LevelUpdateUIExecutor::~LevelUpdateUIExecutor() = default;
const sys::TypeInfo& LevelUpdateUIExecutor::PanelType() const { return sys::TypeOf<LevelUpdatePanel>(); }

void LevelUpdateUIExecutor::OnInit() {
  UIExecutor::OnInit();
  save_ = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  // On a level-up this executor goes to the front of the pop-up queue. The callback holds a plain
  // this, so it has to be removed before the executor goes away.
  if (save_) save_->ListenLevelUpPanel({this, "LevelUpPanel"}, [this] { AutoPopLayerManger::I().InsertPopDataAtFirst(this, {}, true, false); });
}

void LevelUpdateUIExecutor::Disposeable(bool disposing) {
  // The key must match the one used in OnInit, or the listener would stay registered.
  if (save_) save_->RemoveLevelUpPanel({this, "LevelUpPanel"});
  save_ = nullptr;
  UIExecutor::Disposeable(disposing);
}

}  // namespace Marovia
