/*
 * Runs the lottery screen: it lays out the day's board, plays the idle halo, starts free, advert
 * and diamond draws, and animates the result. A draw is paid by the manager before the run starts,
 * so the halo run, shred flights and role counters only show a result that is already settled.
 * HRLAnimaType_ carries the phase: None and Start let OnUpdate step the idle lamps, Speed covers
 * the run and Reward the closing sequence, until RefreshBtnUI builds a new board and returns to
 * Start. StartAnima_ spans that whole stretch and blocks both draw buttons and hiding. Tween and
 * click callbacks hold an engine::Ref and test it, since the object may be gone when they fire.
 */
#include "progression/lottery/GuestLotteryPanel.h"

#include <algorithm>

#include "common/ads/ADManager.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "framework/scope/GameScopeType.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "progression/collection/FourStarsDetailsUIExecutor.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/lottery/GuestLotteryManager.h"
#include "progression/lottery/GuestLotteryPanelMsg.h"
#include "progression/lottery/GuestLotteryUIExecutor.h"
#include "runtime/text/Formatter.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/NotEnoughType.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiShown.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Send;
using Vosk::Service;

namespace {

// The enum's number is part of the sprite name, so a direction with value 2 gives
// bg_guest_lottery_turntable_arrow_2. Renumbering the enum would ask the atlas for different
// sprites.
std::string LotteryCellSprite(GuestLotteryCellDir dir) {
  return "bg_guest_lottery_turntable_arrow_" + std::to_string(static_cast<int32_t>(dir));
}

// The word becomes part of two sprite names in Show; a colour other than Yellow falls back to
// blue.
const char* LotteryColourWord(GuestLotteryCellSelectColor color) {
  return color == GuestLotteryCellSelectColor::Yellow ? "yellow" : "blue";
}

}  // namespace

// ---- one cell ----

GuestLotteryCell::~GuestLotteryCell() {
  if (pulseSeq_) pulseSeq_->Kill();
}
std::type_index GuestLotteryCell::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(GuestLotteryCell, "GuestLotteryCell", [](engine::FieldList<GuestLotteryCell>& f) {
  f.Link("bgImg", &GuestLotteryCell::bgImg);
  f.Link("changeBgImg", &GuestLotteryCell::changeBgImg);
  f.Link("resIcon", &GuestLotteryCell::resIcon);
  f.Link("lightImage", &GuestLotteryCell::lightImage);
  f.Link("resText", &GuestLotteryCell::resText);
  f.Link("changeCon", &GuestLotteryCell::changeCon);
  f.Value("Dir", &GuestLotteryCell::Dir);
});

// Fills the cell from one board entry and leaves it in its normal look. Since it ends in Show,
// which does nothing while a pulse holds the cell, RefreshBtnUI calls ClearPulse before it reuses
// a cell. A null entry is stored but leaves the visuals as they were.
void GuestLotteryCell::Init(const std::shared_ptr<GuestLotteryCellInfo>& info) {
  info_ = info;
  if (!info) return;
  SetText(resText, "+" + std::to_string(info->Value));
  // An amount of 1 or less is hidden, so a single prize shows its icon alone and a stack of 5
  // shows "+5".
  SetActive(resText, info->Value > 1);
  auto* assets = Service<AssetsManager>(ThisScope());
  if (assets) {
    if (engine::Image* icon = resIcon.Get())
      icon->SetSprite(info->GoodsType == mc::GoodsType::RoleShred ? assets->GetVisitorSherdSp(info->RoleType)
                                                                   : assets->GetCommonSprite(UICommon::RewardIconName(info->GoodsType)));
    if (engine::Image* bg = bgImg.Get()) bg->SetSprite(assets->GetGuestLotterySprite(LotteryCellSprite(Dir)));
  }
  Show(GuestLotteryCellStyle::Normal, GuestLotteryCellSelectColor::Blue, false);
}

// Sets the cell's look and optionally starts the arrival pulse. The pulse also acts as a lock:
// once _isLightAnima is set, later calls return at once, so another lamp passing over a won cell
// cannot repaint it.
void GuestLotteryCell::Show(GuestLotteryCellStyle style, GuestLotteryCellSelectColor color, bool pulse) {
  if (_isLightAnima) return;
  if (pulseSeq_) pulseSeq_->Kill();
  style_ = style;
  color_ = color;
  auto* assets = Service<AssetsManager>(ThisScope());
  if (style == GuestLotteryCellStyle::Normal) {
    if (engine::Image* img = changeBgImg.Get(); img && assets) img->SetSprite(assets->GetGuestLotterySprite(LotteryCellSprite(Dir)));
    SetActive(changeCon, false);
    _isLightAnima = false;
    return;
  }
  // Set before the light image is looked up, so a won cell without one still keeps its selected
  // look against passing lamps.
  _isLightAnima = pulse;
  SetActive(changeCon, true);
  const std::string word = LotteryColourWord(color);
  if (assets) {
    // The selected sprite is the normal name plus the colour, such as
    // bg_guest_lottery_turntable_arrow_2_yellow for direction 2.
    if (engine::Image* img = changeBgImg.Get()) img->SetSprite(assets->GetGuestLotterySprite(LotteryCellSprite(Dir) + "_" + word));
    if (engine::Image* img = lightImage.Get()) img->SetSprite(assets->GetGuestLotterySprite("bg_guest_lottery_turntable_" + word + "_light"));
  }
  engine::Image* light = lightImage.Get();
  if (!pulse || !light) return;
  // The light starts small, then grows, shrinks and grows again in three steps of 0.3 s, 0.9 s a
  // pass. A pass ends at full size, so the yoyo loop can play it backwards without a jump.
  light->transform()->SetLocalScale({0.3f, 0.3f, 1.0f});
  pulseSeq_ = engine::Tweens::Sequence();
  pulseSeq_->Append(engine::TweenScale(light->transform(), 1.0f, 0.3f));
  pulseSeq_->Append(engine::TweenScale(light->transform(), 0.3f, 0.3f));
  pulseSeq_->Append(engine::TweenScale(light->transform(), 1.0f, 0.3f));
  pulseSeq_->SetLoops(4, engine::LoopType::Yoyo);
}

// ---- one role ----

GuestLotteryRoleItem::~GuestLotteryRoleItem() { Reset(); }
std::type_index GuestLotteryRoleItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(GuestLotteryRoleItem, "GuestLotteryRoleItem", [](engine::FieldList<GuestLotteryRoleItem>& f) {
  f.Link("roleIcon", &GuestLotteryRoleItem::roleIcon);
  f.Link("progressText", &GuestLotteryRoleItem::progressText);
  f.Link("universalShredNumText", &GuestLotteryRoleItem::universalShredNumText);
  f.Link("progressBar", &GuestLotteryRoleItem::progressBar);
  f.Link("shredLight1", &GuestLotteryRoleItem::shredLight1);
  f.Link("shredLight2", &GuestLotteryRoleItem::shredLight2);
  f.Link("visitorBtn", &GuestLotteryRoleItem::visitorBtn);
});

// Zero progress gives no bar at all, while any positive progress starts from ProgressBarMinW so
// that it stays visible. With _progressW at 150, a progress of 0.5 gives the minimum plus 75.
float GuestLotteryRoleItem::ProgressBarW(float progress) const {
  return progress <= 0.0f ? 0.0f : ProgressBarMinW + _progressW * progress;
}

// Sets the text and bar together without animation. It reads the target from _info, so _info has
// to be assigned first; without it the text ends in "/0".
void GuestLotteryRoleItem::SetProgress(int32_t shreds, float progress) {
  SetText(progressText, std::to_string(shreds) + "/" + std::to_string(_info ? _info->TargetShred : 0));
  if (engine::RectTransform* bar = progressBar.Get()) bar->SetSizeDelta({ProgressBarW(progress), bar->sizeDelta().y});
}

// Shows the role as it stood before the draw, from PreShred and PreProgress; PlayCollectAnim later
// moves it to the current values. The bar width and _info are set first because SetProgress uses
// both.
void GuestLotteryRoleItem::Init(const std::shared_ptr<GuestLotteryRoleItemInfo>& info) {
  _progressW = 150.0f;
  _info = info;
  if (!info) return;
  if (auto* assets = Service<AssetsManager>(ThisScope()); assets && roleIcon) roleIcon->SetSprite(assets->GetVisitorSherdSp(info->RoleType));
  SetProgress(info->PreShred, info->PreProgress);
  engine::Ref<GuestLotteryRoleItem> self(this);
  Utils::OnClick(visitorBtn.Get(), [self] {
    if (GuestLotteryRoleItem* item = self.Get()) item->OnVisitorBtn();
  });
}

void GuestLotteryRoleItem::OnVisitorBtn() {
  if (!_info) return;
  auto* roles = Service<RoleCollectionManager>(ThisScope());
  auto* details = Service<FourStarsDetailsUIExecutor>(ThisScope());
  if (!roles || !details) {
    engine::Debug::LogWarning("GuestLotteryRoleItem: no role details to open");
    return;
  }
  if (auto detail = roles->GetRoleCollectionDetail(_info->RoleType)) details->Show(sys::MakeArgs(detail));
  else engine::Debug::LogWarning("GuestLotteryRoleItem: role " + std::to_string(static_cast<int32_t>(_info->RoleType)) + " has no collection entry");
}

// Stops the three sequences and drops the callback, so an item being reused or destroyed does not
// report the end of an earlier draw. It hides the conversion effects but leaves icon, text and bar
// for Init to set.
void GuestLotteryRoleItem::Reset() {
  if (progressSeq_) progressSeq_->Kill();
  if (conversionSeq_) conversionSeq_->Kill();
  if (xingSeq_) xingSeq_->Kill();
  _animCb = nullptr;
  SetActive(shredLight1, false);
  SetActive(shredLight2, false);
  SetActive(universalShredNumText, false);
}

// Counts the shred text from PreShred to CurShred in 0.3 s, then either plays the conversion or
// reports back. With PreShred 8, CurShred 10 and a target of 30, the text goes from 8/30 to 10/30.
// Without _info nothing plays and the callback is not called.
void GuestLotteryRoleItem::PlayCollectAnim(std::function<void()> cb) {
  _animCb = std::move(cb);
  if (!_info) return;
  engine::Ref<GuestLotteryRoleItem> self(this);
  progressSeq_ = engine::Tweens::Sequence();
  const int32_t from = _info->PreShred, to = _info->CurShred;
  // The running value lives in a shared pointer held by both tween lambdas, so reading and writing
  // it does not depend on the item still existing.
  auto shown = std::make_shared<int32_t>(from);
  progressSeq_->Append(engine::Tweens::To([shown] { return *shown; },
                                          [self, shown](int32_t v) {
                                            *shown = v;
                                            if (auto* item = self.Get())
                                              SetText(item->progressText, std::to_string(v) + "/" + std::to_string(item->_info->TargetShred));
                                          },
                                          to, 0.3f));
  progressSeq_->OnComplete([self] {
    GuestLotteryRoleItem* item = self.Get();
    if (!item) return;
    // The bar is moved here in one step to its final width; during the count only the text
    // changes.
    item->SetProgress(item->_info->CurShred, item->_info->CurProgress);
    // Shreds converted to universal ones need a second animation, so the report is handed on to
    // PlayShredConversionAnim and comes after it.
    if (item->_info->UniversalShred != 0) {
      item->PlayShredConversionAnim();
      return;
    }
    if (item->_info->IsPlayAnimCb && item->_animCb) item->_animCb();
  });
}

// Takes 2.2 s in all: 1.65 s of glow, 0.2 s of burst and 0.35 s with the number shown. It then
// makes the same flagged report as PlayCollectAnim, so the callback runs once on either path.
void GuestLotteryRoleItem::PlayShredConversionAnim() {
  SetActive(shredLight1, true);
  SetActive(shredLight2, false);
  engine::Ref<GuestLotteryRoleItem> self(this);
  conversionSeq_ = engine::Tweens::Sequence();
  // Glow (0.5 + 0.15 + 1 s), switch, burst (0.2 s), the universal shreds' number (0.35 s).
  conversionSeq_->AppendInterval(0.5f + 0.15f + 1.0f);
  conversionSeq_->AppendCallback([self] {
    if (auto* item = self.Get()) {
      SetActive(item->shredLight1, false);
      SetActive(item->shredLight2, true);
    }
  });
  conversionSeq_->AppendInterval(0.2f);
  conversionSeq_->AppendCallback([self] {
    GuestLotteryRoleItem* item = self.Get();
    if (!item) return;
    // The role's own icon gives way to the RoleType::None one here; the next Init puts the role's
    // sprite back.
    if (auto* assets = Service<AssetsManager>(item->ThisScope()); assets && item->roleIcon)
      item->roleIcon->SetSprite(assets->GetVisitorSherdSp(mc::RoleType::None));
    SetText(item->universalShredNumText, "+" + std::to_string(item->_info->UniversalShred));
    SetActive(item->universalShredNumText, true);
  });
  conversionSeq_->AppendInterval(0.35f);
  conversionSeq_->OnComplete([self] {
    GuestLotteryRoleItem* item = self.Get();
    if (!item) return;
    SetActive(item->shredLight2, false);
    if (item->_info->IsPlayAnimCb && item->_animCb) item->_animCb();
  });
}

// ---- the panel ----

GuestLotteryPanel::~GuestLotteryPanel() {
  for (auto& run : runs_)
    if (run) run->Kill();
  if (endSeq_) endSeq_->Kill();
  KillFlights();
}

ENGINE_COMPONENT_FIELDS(GuestLotteryPanel, "GuestLotteryPanel", [](engine::FieldList<GuestLotteryPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("closeBtn", &GuestLotteryPanel::closeBtn);
  f.Link("explainBtn", &GuestLotteryPanel::explainBtn);
  f.Link("ExplainCloseBtn", &GuestLotteryPanel::ExplainCloseBtn);
  f.Link("PayBtn", &GuestLotteryPanel::PayBtn);
  f.Link("FreeBtn", &GuestLotteryPanel::FreeBtn);
  f.Link("lotteryBgCon", &GuestLotteryPanel::lotteryBgCon);
  f.Link("RoleShredCon", &GuestLotteryPanel::RoleShredCon);
  f.Link("ExplainView", &GuestLotteryPanel::ExplainView);
  f.Link("FreeText", &GuestLotteryPanel::FreeText);
  f.Link("AdText", &GuestLotteryPanel::AdText);
  f.Link("DiamondNum", &GuestLotteryPanel::DiamondNum);
  f.Link("CDText", &GuestLotteryPanel::CDText);
  f.Link("CueBannerText", &GuestLotteryPanel::CueBannerText);
  f.Link("roleItemObj", &GuestLotteryPanel::roleItemObj);
  f.Link("AnimaIcon", &GuestLotteryPanel::AnimaIcon);
});

GuestLotteryManager* GuestLotteryPanel::Manager() const { return Service<GuestLotteryManager>(ThisScope); }
// The object's name is the key for both the camera and the game pause. Renaming the object between
// Show and OnHide would release a different key from the one taken.
std::string GuestLotteryPanel::LockId() const { return gameObject()->name(); }

// The count selects the next draw: 0 is free, 1 needs an advert, and anything higher waits for the
// next day. A missing manager also reads as 0, which is why LotteyReward tests the manager again
// before paying.
int32_t GuestLotteryPanel::StartFreeCount() const {
  auto* manager = Manager();
  const GuestLotterySaveData* data = manager ? manager->Data() : nullptr;
  return data ? data->StartFreeCount : 0;
}

// Wraps any index onto the board, negative ones included, so callers can pass index - 1 or a
// target several laps ahead. With 12 cells, -1 gives ((-1 % 12) + 12) % 12 = 11, and 28 gives 4.
// An empty board returns null, which also avoids dividing by zero.
GuestLotteryCell* GuestLotteryPanel::CellAt(int32_t index) const {
  if (_cells.empty()) return nullptr;
  const int32_t n = static_cast<int32_t>(_cells.size());
  return _cells[static_cast<size_t>(((index % n) + n) % n)];
}

void GuestLotteryPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  engine::Ref<GuestLotteryPanel> self(this);
  auto bind = [self](engine::Button* btn, void (GuestLotteryPanel::*action)()) {
    Utils::OnClick(btn, [self, action] {
      if (auto* p = self.Get()) (p->*action)();
    });
  };
  bind(closeBtn.Get(), &GuestLotteryPanel::HidePanel);
  bind(explainBtn.Get(), &GuestLotteryPanel::OnExplainBtnClick);
  bind(PayBtn.Get(), &GuestLotteryPanel::PayStartGuestLottery);
  bind(FreeBtn.Get(), &GuestLotteryPanel::FreeStartGuestLottery);
  // Closing the explanation moves the tutorial to its next step, which points at the free button.
  Utils::OnClick(ExplainCloseBtn.Get(), [self] {
    GuestLotteryPanel* p = self.Get();
    if (!p) return;
    SetActive(p->ExplainView, false);
    if (auto* tutorial = Service<TutorialManager>(p->ThisScope))
      tutorial->GuestLotteryStep5(engine::Ref<engine::RectTransform>(p->FreeBtn ? dynamic_cast<engine::RectTransform*>(p->FreeBtn->transform()) : nullptr));
  });
}

// The order matters: the atlas is loaded before SetUp because the cells take their sprites from
// it, and SetUp runs before InitLampAnima, which needs the number of cells. Resetting
// HRLAnimaType_ to None lets InitLampAnima place the lamps.
void GuestLotteryPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  SetActive(ExplainView, false);
  hrlData = std::vector<HorseRaceLampData>(HorseRaceLamps::lampCount);
  HRLAnimaType_ = HRLAnimaType::None;
  auto* assets = Service<AssetsManager>(ThisScope);
  if (assets) assets->LoadGuestLotteryAtlas();
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId(), false);
  // paused_ keeps the game pause to one request if Show runs again before OnHide, which resumes
  // once.
  if (!paused_) {
    MaroviaManager::I().Pause(LockId());
    paused_ = true;
  }
  SetUp();
  RefreshDiamondNum();
  RefreshFreeUI();
  InitLampAnima();
  auto* tutorial = Service<TutorialManager>(ThisScope);
  // In tutorial mode the explanation opens by itself, which leads into step 4; closing it leads to
  // step 5.
  if (tutorial && tutorial->CurMode() == mc::TutMode::GuestLottery) {
    tutorial->GuestLotteryStep3();
    OnExplainBtnClick();
  }
  engine::Ref<GuestLotteryPanel> self(this);
  if (auto* ads = Service<ADManager>(ThisScope))
    ads->AddIncentiveListener({this, "GuestLotteryPanel"}, [self](bool has) {
      if (auto* p = self.Get()) p->UpdateBtn(has);
    });
  isTweenEnd = true;
}

// Builds a fresh board and ties the cells and role items to it. _prizeData points into the
// manager, which rebuilds that record in place, so a later GeneratePrizePoolDatas changes what
// this pointer sees.
void GuestLotteryPanel::SetUp() {
  GuestLotteryManager* manager = Manager();
  if (!manager) return;
  _prizeData = &manager->GeneratePrizePoolDatas();
  SetText(CueBannerText, manager->CueBannerTitle());
  _cells.clear();
  if (lotteryBgCon) {
    for (auto* cell : lotteryBgCon->gameObject()->GetComponentsInChildren<GuestLotteryCell>(true)) _cells.push_back(cell);
  }
  // Cells beyond the board stay hidden; a board longer than the cells shows what fits.
  for (size_t i = 0; i < _cells.size(); ++i) {
    const bool used = i < _prizeData->Pool.size();
    _cells[i]->gameObject()->SetActive(used);
    if (used) _cells[i]->Init(_prizeData->Pool[i]);
  }
  // CellAt wraps on the size of this list, so it must hold just the cells in play. With 14 cells
  // and a board of 12, two are hidden and the list shrinks to 12; with a board of 16 it stays at
  // 14.
  _cells.resize(std::min(_cells.size(), _prizeData->Pool.size()));
  _roleItems.clear();
  if (engine::RectTransform* templ = roleItemObj.Get()) {
    templ->gameObject()->SetActive(false);
    // Items are added in the order of RoleItemInfos because EndOfRun uses a cell's RoleItemIndex
    // as a position in _roleItems, and RefreshBtnUI pairs the two lists by position.
    for (const auto& info : _prizeData->RoleItemInfos) {
      engine::GameObject* go = engine::Instantiate(templ->gameObject(), RoleShredCon ? RoleShredCon.Get() : templ->parent());
      go->SetActive(true);
      go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      go->SetName("Role" + std::to_string(static_cast<int32_t>(info->RoleType)));
      if (auto* item = go->GetComponent<GuestLotteryRoleItem>()) {
        item->Init(info);
        _roleItems.push_back(item);
      }
    }
  }
}

void GuestLotteryPanel::SetButtonSprite(engine::Button* btn, const std::string& name, bool enabled) {
  if (!btn) return;
  btn->SetInteractable(enabled);
  auto* assets = Service<AssetsManager>(ThisScope);
  if (auto* img = btn->GetComponent<engine::Image>(); img && assets) img->SetSprite(assets->GetCommonSprite(name));
}

// Stores the price of the next diamond draw as well as showing it. PayStartGuestLottery charges
// this stored value, so the player pays the amount on the button.
void GuestLotteryPanel::RefreshDiamondNum() {
  GuestLotteryManager* manager = Manager();
  diamondNum = manager ? manager->CostDiamond() : 0;
  SetText(DiamondNum, "-" + std::to_string(diamondNum));
}

void GuestLotteryPanel::RefreshDiamondBtnImage() {
  SetButtonSprite(PayBtn.Get(), StartAnima_ ? "btn_black" : "btn_yellow", !StartAnima_);
}

// Shows one of three states by draws used: free label, advert label or countdown. The countdown is
// switched through its parent, so whatever surrounds the text goes with it.
void GuestLotteryPanel::RefreshFreeUI() {
  const int32_t free = StartFreeCount();
  SetActive(FreeText, free == 0);
  SetActive(AdText, free == 1);
  if (engine::Text* cd = CDText.Get()) cd->transform()->parent()->gameObject()->SetActive(free > 1);
  RefreshFreeBtnImage();
  auto* ads = Service<ADManager>(ThisScope);
  if (free == 1 && ads) {
    engine::Ref<GuestLotteryPanel> self(this);
    // Show has already registered a listener under this key, so it is removed before a new one is
    // added.
    ads->RemoveIncentiveListener({this, "GuestLotteryPanel"});
    ads->AddIncentiveListener({this, "GuestLotteryPanel"}, [self](bool has) {
      if (auto* p = self.Get()) p->UpdateBtn(has);
    });
  }
  if (free > 1) {
    if (GuestLotteryManager* manager = Manager()) SetText(CDText, manager->SetFreeCdTime());
  }
}

void GuestLotteryPanel::RefreshFreeBtnImage() {
  const bool blocked = StartAnima_ || StartFreeCount() > 1;
  SetButtonSprite(FreeBtn.Get(), blocked ? "btn_black" : "btn_green", !blocked);
}

// Advert availability matters only when the next draw is the advert one. At other counts this
// returns, leaving the sprite that RefreshFreeBtnImage chose.
void GuestLotteryPanel::UpdateBtn(bool hasAd) {
  if (StartFreeCount() != 1 || !FreeBtn) return;
  auto* assets = Service<AssetsManager>(ThisScope);
  if (auto* img = FreeBtn->GetComponent<engine::Image>(); img && assets)
    img->SetSprite(assets->GetCommonSprite(hasAd ? "btn_green" : "btn_black"));
}

void GuestLotteryPanel::InitLampAnima() {
  if (HRLAnimaType_ != HRLAnimaType::None) return;
  hrlData = HorseRaceLamps::Initial(static_cast<int32_t>(_cells.size()));
}

// Moves the idle lamps and stands still during a run and its closing sequence, when the tweens
// control the cells. A lamp steps one cell each time its rewardTime has passed and wraps at the
// end: with 12 cells, 11 is followed by 0.
void GuestLotteryPanel::OnUpdate() {
  if (HRLAnimaType_ != HRLAnimaType::None && HRLAnimaType_ != HRLAnimaType::Start) return;
  const float dt = engine::Time::deltaTime();
  const int32_t n = static_cast<int32_t>(_cells.size());
  for (HorseRaceLampData& lamp : hrlData) {
    if (!lamp.StartAnima || n == 0) continue;
    // On the first update after Show the wait is 0, so the started lamps light a cell at once;
    // from then on they keep their own rewardTime.
    const float step = HRLAnimaType_ == HRLAnimaType::None ? 0.0f : lamp.rewardTime;
    lamp.rewardTiming += dt;
    if (lamp.rewardTiming < step) continue;
    lamp.rewardTiming = 0.0f;
    lamp.haloIndex = lamp.haloIndex + 1 >= n ? 0 : lamp.haloIndex + 1;
    SetIdleHaloPos(lamp.haloIndex);
  }
  if (HRLAnimaType_ == HRLAnimaType::None) HRLAnimaType_ = HRLAnimaType::Start;
}

// Clears just the cell behind, which is enough because the idle lamps move one cell at a time. At
// index 0 the cell behind wraps to the last one.
void GuestLotteryPanel::SetIdleHaloPos(int32_t index) {
  if (GuestLotteryCell* before = CellAt(index - 1)) before->Show(GuestLotteryCellStyle::Normal, GuestLotteryCellSelectColor::Blue, false);
  if (GuestLotteryCell* cell = CellAt(index)) cell->Show(GuestLotteryCellStyle::Selected, GuestLotteryCellSelectColor::Blue, false);
}

// Paints one step of a running lamp in yellow. On arrival the cell is shown again with the pulse,
// which locks its look, and the last lamp to arrive starts the closing sequence.
void GuestLotteryPanel::SetRunHaloPos(int32_t index, bool arrived) {
  if (GuestLotteryCell* before = CellAt(index - 1)) before->Show(GuestLotteryCellStyle::Normal, GuestLotteryCellSelectColor::Blue, false);
  GuestLotteryCell* cell = CellAt(index);
  if (cell) cell->Show(GuestLotteryCellStyle::Selected, GuestLotteryCellSelectColor::Yellow, false);
  if (!arrived) return;
  if (cell) cell->Show(GuestLotteryCellStyle::Selected, GuestLotteryCellSelectColor::Yellow, true);
  if (_endAnimaCount >= static_cast<int32_t>(hrlData.size())) EndOfRun();
}

// Takes the free draw directly, or offers the advert when one draw has been used. If the video
// ends without a reward nothing is drawn and the count stays at 1, so it can be tried again.
void GuestLotteryPanel::FreeStartGuestLottery() {
  const int32_t free = StartFreeCount();
  if (free > 1 || StartAnima_) return;
  Vosk::ILifeScope* scope = ThisScope;
  Send(Service<MainUIExecutor>(scope), MainPanelMsg::RefreshGuestLotteryBtnTips);
  if (free == 1) {
    auto* ads = Service<ADManager>(scope);
    if (!ads) return;
    engine::Ref<GuestLotteryPanel> self(this);
    ads->ShowIncentiveVideo("ad_draw_prize", [self](bool rewarded) {
      // StartAnima_ is tested again because a diamond draw may have started between the request
      // and this callback.
      if (GuestLotteryPanel* p = self.Get(); p && rewarded && !p->StartAnima_) p->LotteyReward();
    });
    return;
  }
  if (auto* track = Service<TrackManager>(scope)) track->GuestTrackEvent();
  LotteyReward();
}

// Pays and starts a free or advert draw. The count goes up and StartAnima_ is set before the two
// refreshes, because they read both to pick the labels and to darken the buttons.
void GuestLotteryPanel::LotteyReward() {
  GuestLotteryManager* manager = Manager();
  if (!manager) return;
  _rewardNewRoleInfos = manager->LotteryReward();
  if (auto* tutorial = Service<TutorialManager>(ThisScope)) tutorial->GuestLotteryEnd();
  GuestLotteryAnima();
  StartAnima_ = true;
  manager->AddFreeCount();
  RefreshFreeUI();
  RefreshDiamondBtnImage();
}

// A balance equal to the price is enough: 30 diamonds pay for a draw costing 30. A lower balance,
// or missing property data, opens the shortage window with the price instead.
void GuestLotteryPanel::PayStartGuestLottery() {
  if (StartAnima_) return;
  Vosk::ILifeScope* scope = ThisScope;
  auto* save = Service<MaroviaSaveModel>(scope);
  GuestLotteryManager* manager = Manager();
  if (!save || !manager) return;
  if (save->PropertySaveData && save->PropertySaveData->Diamond >= diamondNum) {
    // The charge and its tracking come before AddDiamondCount and RefreshDiamondNum, because the
    // refresh replaces diamondNum with the price of the following draw.
    save->ReduceDiamond(diamondNum);
    if (auto* track = Service<TrackManager>(scope))
      track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::draw_prize, diamondNum, 0, 0);
    StartAnima_ = true;
    manager->AddDiamondCount();
    RefreshDiamondNum();
    RefreshDiamondBtnImage();
    RefreshFreeBtnImage();
    _rewardNewRoleInfos = manager->LotteryReward();
    GuestLotteryAnima();
    return;
  }
  if (auto* shortage = Service<NotEnoughDiamondExecutor>(scope))
    shortage->Show(sys::MakeArgs(static_cast<int32_t>(NotEnoughType::Diamond), diamondNum));
}

// Sends the lamps from where they idle to the won cells. The targets come from the cells' IsReward
// flags, so the board must still be the one the draw was paid from; it is rebuilt only in
// RefreshBtnUI.
void GuestLotteryPanel::GuestLotteryAnima() {
  HRLAnimaType_ = HRLAnimaType::Speed;
  const int32_t n = static_cast<int32_t>(_cells.size());
  std::vector<int32_t> rewardIndex;
  for (GuestLotteryCell* cell : _cells)
    if (cell->CellInfo() && cell->CellInfo()->IsReward) rewardIndex.push_back(cell->CellInfo()->Index);
  std::vector<int32_t> starts, targets, differences;
  for (const HorseRaceLampData& lamp : hrlData) starts.push_back(lamp.haloIndex);
  // Adding quan laps makes the lamps circle the board before they stop. For won cell 4 on a board
  // of 12, the target is 4 + 12 * quan, which CellAt wraps back to 4.
  for (int32_t r : rewardIndex) targets.push_back(r + HorseRaceLamps::quan * n);
  const std::vector<int32_t> order = HorseRaceLamps::FindClosestDifference(starts, targets, differences);
  _endAnimaCount = 0;
  runEnds_ = order;
  for (auto& run : runs_)
    if (run) run->Kill();
  runs_.clear();
  engine::Ref<GuestLotteryPanel> self(this);
  // With no target there is no lamp to report an arrival, so the closing sequence is started
  // directly; otherwise StartAnima_ would stay set and the panel could not be hidden.
  if (order.empty()) {
    _endAnimaCount = static_cast<int32_t>(hrlData.size());
    EndOfRun();
    return;
  }
  for (size_t i = 0; i < order.size() && i < hrlData.size(); ++i) {
    const int32_t from = hrlData[i].haloIndex;
    const int32_t to = order[i];
    auto value = std::make_shared<int32_t>(from);
    auto seq = engine::Tweens::Sequence();
    // Lamps set off one dTime apart: the first at once, the third after 2 * dTime.
    seq->AppendInterval(static_cast<float>(i) * dTime);
    seq->AppendCallback([self, from] {
      if (auto* p = self.Get()) p->SetRunHaloPos(from, false);
    });
    seq->Append(engine::Tweens::To([value] { return *value; },
                                   [self, value](int32_t v) {
                                     *value = v;
                                     if (auto* p = self.Get()) p->SetRunHaloPos(v, false);
                                   },
                                   to, dTime * static_cast<float>(to))
                    ->SetEase(engine::Ease::InOutQuad));
    seq->OnComplete([self, to] {
      GuestLotteryPanel* p = self.Get();
      if (!p) return;
      // Counted before SetRunHaloPos, which compares the count with the number of lamps. With five
      // lamps the fifth arrival has to read 5 for EndOfRun to start.
      p->_endAnimaCount += 1;
      p->SetRunHaloPos(to, true);
    });
    seq->SetUpdate(true);
    runs_.push_back(seq);
  }
}

// Returns the losing cells to normal, sends the won role shreds to their role items and arranges
// the call to RefreshBtnUI. Won cells keep their pulse until that call. The lamps go back to their
// initial places here but stay still until the phase is Start again.
void GuestLotteryPanel::EndOfRun() {
  HRLAnimaType_ = HRLAnimaType::Reward;
  hrlData = HorseRaceLamps::Initial(static_cast<int32_t>(_cells.size()));
  std::vector<GuestLotteryCell*> shredCells;
  for (GuestLotteryCell* cell : _cells) {
    const auto& info = cell->CellInfo();
    if (!info || !info->IsReward) {
      // The pulse has to be cleared first, since Show ignores a cell that is still pulsing.
      cell->ClearPulse();
      cell->Show(GuestLotteryCellStyle::Normal, GuestLotteryCellSelectColor::Blue, false);
    } else if (info->IsRoleSherd()) {
      shredCells.push_back(cell);
    }
  }
  engine::Ref<GuestLotteryPanel> self(this);
  endSeq_ = engine::Tweens::Sequence();
  // With no role shreds won, the pulsing cells are simply left on view for a second before the
  // next board.
  if (shredCells.empty()) {
    endSeq_->AppendInterval(1.0f);
    endSeq_->AppendCallback([self] {
      if (auto* p = self.Get()) p->RefreshBtnUI();
    });
    endSeq_->SetUpdate(true);
    return;
  }
  // Each shred rises (0.3 s), waits (0.2 s), flies to its role (1 s) and lands (0.3 s); the role
  // then counts up, and the flagged role reports the end once every flight has started.
  std::vector<GuestLotteryCell*> flyable;
  bool flagged = false;
  for (GuestLotteryCell* cell : shredCells) {
    const int32_t k = cell->CellInfo()->RoleItemIndex;
    // A shred whose role has no item on the panel is left out of the flights and of the expected
    // number.
    if (k < 0 || static_cast<size_t>(k) >= _roleItems.size()) continue;
    flyable.push_back(cell);
    const auto& info = _roleItems[static_cast<size_t>(k)]->Info();
    flagged = flagged || (info && info->IsPlayAnimCb);
  }
  const int32_t expected = static_cast<int32_t>(flyable.size());
  const int32_t flying = expected;
  flights_ = 0;
  KillFlights();
  for (GuestLotteryCell* cell : flyable) FlyShred(cell, expected);
  // No role item will report back (its role left the board): go on once the shreds have landed.
  if (!flagged) {
    // The wait matches a whole flight, 0.3 + 0.2 + 1 + 0.3 = 1.8 s, or is 1 s when nothing flies.
    // When a flagged role is among the targets no wait is added, because its callback reports the
    // end.
    endSeq_->AppendInterval(flying > 0 ? 0.3f + 0.2f + 1.0f + 0.3f : 1.0f);
    endSeq_->AppendCallback([self] {
      if (auto* p = self.Get()) p->RefreshBtnUI();
    });
  }
  endSeq_->SetUpdate(true);
}

// Ends a draw, either by revealing newly unlocked roles and closing, or by preparing the next
// board. StartAnima_ is cleared first because HidePanel refuses while it is set and the button
// refreshes read it.
void GuestLotteryPanel::RefreshBtnUI() {
  StartAnima_ = false;
  Vosk::ILifeScope* scope = ThisScope;
  if (!_rewardNewRoleInfos.empty()) {
    // The reveal gets its own copy of the list, so clearing the member here does not empty what it
    // shows.
    auto list = std::make_shared<NewRoleInfoList>(_rewardNewRoleInfos);
    _rewardNewRoleInfos.clear();
    if (auto* reveal = Service<NewRolePanelExecutor>(scope)) reveal->Show(sys::MakeArgs(list));
    HidePanel();
    return;
  }
  GuestLotteryManager* manager = Manager();
  if (!manager) return;
  _prizeData = &manager->GeneratePrizePoolDatas();
  SetText(CueBannerText, manager->CueBannerTitle());
  for (size_t i = 0; i < _cells.size() && i < _prizeData->Pool.size(); ++i) {
    // ClearPulse comes before Init so that the won cells of the last draw accept their new look.
    _cells[i]->ClearPulse();
    _cells[i]->Init(_prizeData->Pool[i]);
  }
  for (size_t i = 0; i < _roleItems.size(); ++i) {
    _roleItems[i]->Reset();
    if (i < _prizeData->RoleItemInfos.size()) _roleItems[i]->Init(_prizeData->RoleItemInfos[i]);
  }
  // Going to Start rather than None makes the lamps wait a full rewardTime before their first
  // step.
  HRLAnimaType_ = HRLAnimaType::Start;
  RefreshDiamondBtnImage();
  RefreshFreeBtnImage();
}

void GuestLotteryPanel::OnExplainBtnClick() {
  SetActive(ExplainView, true);
  if (auto* tutorial = Service<TutorialManager>(ThisScope))
    tutorial->GuestLotteryStep4(engine::Ref<engine::RectTransform>(
        ExplainCloseBtn ? dynamic_cast<engine::RectTransform*>(ExplainCloseBtn->transform()) : nullptr));
}

void GuestLotteryPanel::Invoke(int32_t msgID, const sys::Args&) {
  switch (static_cast<GuestLotteryPanelMsg>(msgID)) {
    case GuestLotteryPanelMsg::InvokeHidePanel: HidePanel(); break;
    case GuestLotteryPanelMsg::RefreshFreeBtn: {
      GuestLotteryManager* manager = Manager();
      if (!manager) break;
      // SetFreeCdTime applies the day rule before it builds the text, so the count read below may
      // just have been reset. Past midnight it falls under 2, and RefreshFreeUI swaps the
      // countdown for the free label; reading the count first would miss that until the next
      // message.
      SetText(CDText, manager->SetFreeCdTime());
      if (StartFreeCount() < 2) RefreshFreeUI();
      break;
    }
  }
}

// Ignored while a draw is playing, whether it comes from the close button, the Escape key or a
// message.
void GuestLotteryPanel::HidePanel() {
  if (StartAnima_) return;
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

// Gives back what Show took: the camera and game pauses, the advert listener and the atlas. A new
// hold added to Show needs its release here.
void GuestLotteryPanel::OnHide() {
  UIPanel::OnHide();
  Vosk::ILifeScope* scope = ThisScope;
  if (auto* camera = Service<SceneViewCtrl>(scope)) camera->Pause(false, LockId(), false);
  if (paused_) {
    MaroviaManager::I().Resume(LockId());
    paused_ = false;
  }
  if (auto* ads = Service<ADManager>(scope)) ads->RemoveIncentiveListener({this, "GuestLotteryPanel"});
  if (auto* assets = Service<AssetsManager>(scope)) assets->ReleaseGuestLotteryAtlas();
}

// ---- the executor ----

GuestLotteryUIExecutor::GuestLotteryUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = SyncPath;
}
GuestLotteryUIExecutor::~GuestLotteryUIExecutor() = default;
const sys::TypeInfo& GuestLotteryUIExecutor::PanelType() const { return sys::TypeOf<GuestLotteryPanel>(); }

// During a tutorial the key does nothing, but it still returns true, as it does when the hide
// message is sent.
bool GuestLotteryUIExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Send(this, GuestLotteryPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
