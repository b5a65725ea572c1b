/*
 * Shows the wheel, turns it to the slot the manager has chosen and hands the prize over to the
 * reward pop-up. Show pauses camera and game, builds the slots and sets the button; a tap goes to
 * the manager, which answers with the StartTurned message. StartTurned has the win recorded and
 * paid first, then runs a tween sequence that ends in FinishSpin, which closes the panel. The
 * manager's IsStartRotate blocks both tapping and closing, so it has to be lowered before
 * HidePanel is called. When a single slot is left, the wheel does not spin at all and the button
 * simply collects it.
 */
#include "progression/wheel/RewardWheelPanel.h"

#include <algorithm>

#include "common/bignum/BigNum.h"
#include "common/records/ConfigRows.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/RewardConfigRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/profile/UserManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/templates/FieldList.h"
#include "engine/tilemap/Animator.h"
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
#include "progression/wheel/RewardWheelManager.h"
#include "progression/wheel/RewardWheelPanelMsg.h"
#include "progression/wheel/RewardWheelPanelUIExecutor.h"
#include "runtime/text/Formatter.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiShown.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Send;
using Vosk::Service;

// ---- one slot ----

RewardItem::~RewardItem() = default;
std::type_index RewardItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(RewardItem, "RewardItem", [](engine::FieldList<RewardItem>& f) {
  f.Link("rewardImage", &RewardItem::rewardImage);
  f.Link("rewardNum", &RewardItem::rewardNum);
  f.Link("index", &RewardItem::index);
  f.Link("disAbleImg", &RewardItem::disAbleImg);
  f.Link("rewardedImg", &RewardItem::rewardedImg);
});

// Places the slot half a step back from its multiple of the angle: at 45 degrees, slot 0 sits at
// -22.5 and slot 1 at 22.5. StartTurned and UpdateTmpTextContent compute the wheel's angle from
// the same layout, so the three must change together.
void RewardItem::Init(const WheelInfo& info, int32_t idx, int32_t angle) {
  _mineIndex = idx;
  SetText(index, std::to_string(idx));
  SetActive(index, false);
  transform()->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(idx * angle) - static_cast<float>(angle) / 2.0f});
  auto* save = Service<MaroviaSaveModel>(ThisScope());
  auto* wheel = Service<RewardWheelManager>(ThisScope());
  const RewardWheelSaveData* data = save ? save->RewardWheelSaveData.get() : nullptr;
  const bool won = data && std::find(data->curShowWheelRewardIds.begin(), data->curShowWheelRewardIds.end(), idx) !=
                               data->curShowWheelRewardIds.end();
  const bool noneLeft = wheel && wheel->TurnTimes() >= wheel->TotalTimes();
  // With no spins left, every slot is marked in the same way as the won ones.
  SetActive(disAbleImg, won || noneLeft);
  SetActive(rewardedImg, won || noneLeft);
  if (info.TypeId == mc::GoodsType::coin) {
    const MaroviaLvInfo* level = save ? save->CurLvInfo() : nullptr;
    // The same product of level reward and CoinCost that RecordAndPay pays, so the label follows
    // the player's level.
    const BigNum amount = BigNum(level ? level->BasicReward : 0) * static_cast<double>(info.CoinCost);
    SetText(rewardNum, "x" + amount.ToString());
  } else {
    SetText(rewardNum, "x" + std::to_string(info.CoinCost));
  }
  if (engine::Image* img = rewardImage.Get()) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(img->transform())) rect->SetSizeDelta({164.0f, 164.0f});
    if (auto* assets = Service<AssetsManager>(ThisScope())) img->SetSprite(assets->GetShopPanelSprite(info.Icon));
  }
}

// ---- the panel ----

RewardWheelPanel::~RewardWheelPanel() {
  // A running sequence would otherwise go on turning a transform whose panel is gone.
  if (rotateSeq_) rotateSeq_->Kill();
}

ENGINE_COMPONENT_FIELDS(RewardWheelPanel, "RewardWheelPanel", [](engine::FieldList<RewardWheelPanel>& f) {
  // The base list taken here is UIPanel's, so the fields of CommonPopUpPanel that the panel uses
  // are linked by hand below.
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Value("showAnimDua", &CommonPopUpPanel::showAnimDua);
  f.Link("bgImg", &CommonPopUpPanel::bgImg);
  f.Link("startText", &RewardWheelPanel::startText);
  f.Link("RotateTableTrans", &RewardWheelPanel::RotateTableTrans);
  f.Link("rewardItemContent", &RewardWheelPanel::rewardItemContent);
  f.Link("rewardItem", &RewardWheelPanel::rewardItem);
  f.Link("DrawBtn", &RewardWheelPanel::DrawBtn);
  f.Link("CloseBtn", &RewardWheelPanel::CloseBtn);
  f.Link("Light", &RewardWheelPanel::Light);
  f.Link("TextTurnNum", &RewardWheelPanel::TextTurnNum);
  f.Link("adText", &RewardWheelPanel::adText);
  f.Link("AdObjTime", &RewardWheelPanel::AdObjTime);
  f.Link("NoneTimesTips", &RewardWheelPanel::NoneTimesTips);
  f.Link("FreeTimeTips", &RewardWheelPanel::FreeTimeTips);
  f.Value("TurnTimes", &RewardWheelPanel::TurnTimes);
  f.Value("StandingTime", &RewardWheelPanel::StandingTime);
  f.Value("safeAngle", &RewardWheelPanel::safeAngle);
  f.Value("numberOfTurns", &RewardWheelPanel::numberOfTurns);
});

RewardWheelManager* RewardWheelPanel::Manager() const { return Service<RewardWheelManager>(ThisScope); }
// The pause and its release must carry the same id, so the object must not be renamed while the
// panel is open.
std::string RewardWheelPanel::LockId() const { return gameObject()->name(); }
// Without a manager nothing counts as spinning, so the panel can still be closed.
bool RewardWheelPanel::IsStartRotate() const { return Manager() && Manager()->IsStartRotate; }

void RewardWheelPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // The handlers hold a Ref instead of this, and a click that arrives after the panel has gone
  // does nothing.
  engine::Ref<RewardWheelPanel> self(this);
  Utils::OnClick(CloseBtn.Get(), [self] {
    if (auto* p = self.Get()) p->HidePanel();
  });
  Utils::OnClick(DrawBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnClickDrawFun();
  });
  // Besides playing the animation this sets the state that OnUpdate needs for the idle turning.
  LightAnim(LightState::slow);
}

void RewardWheelPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // True sends the prize pop-up straight to the screen; a missing argument leaves it to the
  // automatic queue.
  _showRewardImmediately = !args.empty() && sys::ArgAt<bool>(args, 0);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId(), false);
  // The flag keeps a repeated Show from pausing the game twice, as OnHide resumes it only once.
  if (!paused_) {
    MaroviaManager::I().Pause(LockId());
    paused_ = true;
  }
  ShowAnim(true, nullptr, true);
  RewardWheelManager* wheel = Manager();
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  const size_t won = save && save->RewardWheelSaveData ? save->RewardWheelSaveData->curShowWheelRewardIds.size() : 0;
  const WheelConfig* config = wheel ? wheel->GetWheelInfo() : nullptr;
  const size_t slots = config ? config->Infos.size() : 0;
  std::string key = "Turntable_title_start";
  isNeedAutoRota = true;
  // True when one slot is left and a spin remains, for instance 7 won out of 8. The idle turning
  // is then off and the button offers to collect. This has to be settled before BuildSlots, whose
  // last step reads isNeedAutoRota to place the wheel.
  if (wheel && slots > 0 && won + 1 == slots && wheel->TurnTimes() < wheel->TotalTimes()) {
    isNeedAutoRota = false;
    key = "Task_button_receive";
  }
  SetText(startText, HudText::Get(key));
  BuildSlots();
  UpdateBtn();
}

void RewardWheelPanel::BuildSlots() {
  RewardWheelManager* wheel = Manager();
  const WheelConfig* config = wheel ? wheel->GetWheelInfo() : nullptr;
  _rotateTableNumber = config ? static_cast<int32_t>(config->Infos.size()) : 0;
  // The step is in whole degrees, and zero for a wheel without slots, which avoids dividing by
  // zero.
  itemRotateAngle = _rotateTableNumber > 0 ? static_cast<int32_t>(TrunAagels) / _rotateTableNumber : 0;
  items_.clear();
  if (engine::RectTransform* templ = rewardItem.Get()) {
    // The template stays hidden and serves only as the source of the copies, so each copy is
    // switched on by itself.
    templ->gameObject()->SetActive(false);
    for (int32_t i = 0; i < _rotateTableNumber && rewardItemContent; ++i) {
      engine::GameObject* go = engine::Instantiate(templ->gameObject(), rewardItemContent.Get());
      go->SetActive(true);
      go->SetName("Slot" + std::to_string(i));
      auto* item = go->GetComponent<RewardItem>();
      if (!item) continue;
      item->Init(config->Infos[static_cast<size_t>(i)], i, itemRotateAngle);
      items_.push_back(item);
    }
  }
  // Comes last because placing the wheel needs the step worked out above.
  UpdateTmpTextContent();
}

void RewardWheelPanel::UpdateTmpTextContent() {
  RewardWheelManager* wheel = Manager();
  if (!wheel) return;
  const int32_t used = wheel->TurnTimes();
  const int32_t total = wheel->TotalTimes();
  // The text gets the spins left and the total: with 2 of 5 used, the numbers are 3 and 5. A
  // separate format is used once none are left.
  SetText(TextTurnNum, sys::Format(used == total ? CurShowString1 : CurShowString2, total - used, total));
  if (!isNeedAutoRota) {
    const int32_t idx = wheel->GetRandomRewardIndex();
    // Points the resting wheel at the one slot left. With a step of 45, slot 2 was placed at 67.5
    // and the wheel goes to -67.5, so the two cancel out.
    targetAngels = 22.5f - static_cast<float>(itemRotateAngle * idx);
    SetWheelAngle(targetAngels);
  }
}

void RewardWheelPanel::SetWheelAngle(float angle) {
  if (engine::RectTransform* t = RotateTableTrans.Get()) t->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

void RewardWheelPanel::SetDrawSprite(const std::string& name) {
  auto* assets = Service<AssetsManager>(ThisScope);
  engine::Button* btn = DrawBtn.Get();
  if (!btn || !assets) return;
  if (auto* img = btn->GetComponent<engine::Image>()) img->SetSprite(assets->GetRewardWheelUI(name));
}

// The order of the tests matters. The free spin comes first, so a cool-down still running when a
// new day begins does not hold it back; the cool-down comes before the spins left, since it blocks
// the button although spins remain. While it runs, the manager's message brings control here each
// second to renew the time.
void RewardWheelPanel::UpdateBtn() {
  RewardWheelManager* wheel = Manager();
  if (!wheel) return;
  const int32_t used = wheel->TurnTimes();
  engine::Button* btn = DrawBtn.Get();
  if (used == 0) {
    SetActive(AdObjTime, false);
    SetActive(NoneTimesTips, false);
    SetActive(FreeTimeTips, true);
    if (btn) btn->SetInteractable(true);
    SetDrawSprite(btn_lucky_wheel_go);
  } else if (wheel->IsAdCd) {
    if (btn) btn->SetInteractable(false);
    SetActive(FreeTimeTips, false);
    SetActive(NoneTimesTips, false);
    SetActive(AdObjTime, true);
    SetText(adText, wheel->UpdateADCDTimeText());
  } else if (used < wheel->TotalTimes()) {
    if (btn) btn->SetInteractable(true);
    SetDrawSprite(btn_lucky_wheel_go);
    SetActive(NoneTimesTips, false);
    SetActive(FreeTimeTips, false);
    SetActive(AdObjTime, true);
    SetText(adText, HudText::Get("Turntable_des_free"));
  } else {
    if (btn) btn->SetInteractable(false);
    SetActive(AdObjTime, false);
    SetActive(FreeTimeTips, false);
    SetActive(NoneTimesTips, true);
  }
}

void RewardWheelPanel::OnClickDrawFun() {
  RewardWheelManager* wheel = Manager();
  // The flag is up during the advert as well as during the rotation, so a second tap cannot charge
  // another turn.
  if (!wheel || wheel->IsStartRotate) return;
  SetDrawSprite(btn_lucky_wheel_no);
  wheel->TurnWheel();
}

void RewardWheelPanel::LightAnim(LightState state) {
  lightStates = state;
  engine::Animator* light = Light.Get();
  if (!light) return;
  light->Play(state == LightState::slow ? LightSlow : state == LightState::fast ? LightFast : LightBlink);
}

void RewardWheelPanel::OnUpdate() {
  // Idle turning runs only under the slow light. StartTurned switches to fast, which stops it from
  // working against the tween. Scaling by frame time keeps the speed the same at any frame rate.
  if (lightStates == LightState::slow && isNeedAutoRota && RotateTableTrans) {
    const float z = RotateTableTrans->localEulerAngles().z;
    SetWheelAngle(z - AutoRotateAngle * engine::Time::deltaTime());
  }
}

void RewardWheelPanel::StartTurned(bool watchedAd) {
  RewardWheelManager* wheel = Manager();
  if (!wheel) return;
  _isWatchAd = watchedAd;
  LightAnim(LightState::fast);
  // Fetched before RecordAndPay, because once the slot is recorded the same call would name the
  // next one.
  const int32_t idx = wheel->GetRandomRewardIndex();
  Vosk::ILifeScope* scope = ThisScope;
  // The last slot is collected without rotation, as the wheel already points at it.
  if (!isNeedAutoRota) {
    Send(Service<MainUIExecutor>(scope), MainPanelMsg::RefreshWheelBtn);
    // HidePanel below returns without closing while this flag is up.
    wheel->IsStartRotate = false;
    auto reward = wheel->RecordAndPay(idx);
    wheel->PresentReward(reward, _showRewardImmediately);
    wheel->GetRandomRewardConfig();
    wheel->ChangeFirstTurn();
    HidePanel();
    return;
  }
  const float half = static_cast<float>(itemRotateAngle) / 2.0f;
  // Varies the stopping point within the slot but keeps safeAngle away from both edges. With a
  // step of 45 and a safeAngle of 5, the range is -17.5 to 17.5. This needs safeAngle to be
  // smaller than half a step.
  const float jitter = engine::Random::Range(safeAngle - half, half - safeAngle);
  targetAngels = 22.5f - static_cast<float>(itemRotateAngle * idx) + jitter;
  // Paid as the win is recorded, so a spin cut short loses nothing; shown once it has stood.
  pendingReward_ = wheel->RecordAndPay(idx);
  UserManager::RewardWheelVibration();
  // The target is first brought to zero or above, then whole turns are taken off. For slot 3 at a
  // step of 45 without jitter, -112.5 becomes 247.5, and five turns make it -1552.5. Falling
  // angles turn the wheel the same way as the idle motion.
  float end = targetAngels;
  while (end < 0.0f) end += 360.0f;
  end -= static_cast<float>(numberOfTurns) * 360.0f;
  engine::Ref<RewardWheelPanel> self(this);
  // Only one sequence may drive the wheel and its callbacks at a time.
  if (rotateSeq_) rotateSeq_->Kill();
  rotateSeq_ = engine::Tweens::Sequence();
  if (engine::RectTransform* t = RotateTableTrans.Get()) {
    const engine::Vector3 from = t->localEulerAngles();
    // Clears any tilt around x and y, so that the tween changes z alone.
    t->SetLocalEulerAngles({0.0f, 0.0f, from.z});
    // FastBeyond360 lets the rotation run past a full circle; a shortest-way rotation would lose
    // the whole turns.
    rotateSeq_->Append(engine::TweenLocalRotate(t, {0.0f, 0.0f, end}, TurnTimes, engine::RotateMode::FastBeyond360)
                           ->SetEase(engine::Ease::InOutCubic));
  } else {
    // Without a wheel transform the sequence waits just as long, so the result and the closing
    // still follow in time.
    rotateSeq_->AppendInterval(TurnTimes);
  }
  rotateSeq_->AppendCallback([self] {
    RewardWheelPanel* p = self.Get();
    if (!p) return;
    // The target differs from the tween's end only by whole turns, so setting it shows no jump and
    // leaves a small angle behind.
    p->SetWheelAngle(p->targetAngels);
    p->UpdateTmpTextContent();
    Send(Service<MainUIExecutor>(p->ThisScope), MainPanelMsg::RefreshWheelBtn);
    p->LightAnim(LightState::blink);
    RewardWheelManager* w = p->Manager();
    // The turn was counted before the rotation began, so this test already includes it. A free
    // spin, or the last spin of the day, starts no cool-down. It must precede UpdateBtn, which
    // would otherwise offer the next advert at once.
    if (w && p->_isWatchAd && w->TurnTimes() < w->TotalTimes()) w->StartAdCD();
    p->UpdateBtn();
  });
  // Leaves the winning slot in view before the prize appears and the panel closes.
  rotateSeq_->AppendInterval(StandingTime);
  rotateSeq_->AppendCallback([self] {
    if (RewardWheelPanel* p = self.Get()) p->FinishSpin();
  });
}

void RewardWheelPanel::FinishSpin() {
  RewardWheelManager* wheel = Manager();
  if (!wheel) return;
  // Must come first, since HidePanel at the end refuses to close during a spin.
  wheel->IsStartRotate = false;
  wheel->PresentReward(pendingReward_, _showRewardImmediately);
  pendingReward_.reset();
  // Moves to another pool if this win finished the wheel. On the very first prize the first-turn
  // flag is still up here, so the pool is kept; the next call lowers it.
  wheel->GetRandomRewardConfig();
  wheel->ChangeFirstTurn();
  HidePanel();
}

void RewardWheelPanel::Invoke(int32_t msgID, const sys::Args& args) {
  switch (static_cast<RewardWheelPanelMsg>(msgID)) {
    // A message without an argument counts as a free spin, after which no cool-down starts.
    case RewardWheelPanelMsg::StartTurned: StartTurned(!args.empty() && sys::ArgAt<bool>(args, 0)); break;
    case RewardWheelPanelMsg::UpdateAdText: UpdateBtn(); break;
    case RewardWheelPanelMsg::InvokeHidePanel: HidePanel(); break;
  }
}

void RewardWheelPanel::HidePanel() {
  // The close button and the back key both end up here, so neither can close the panel in the
  // middle of a spin or its advert.
  if (IsStartRotate()) return;
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

void RewardWheelPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(false, LockId(), false);
  // Stops callbacks still waiting in the sequence from acting on a hidden panel.
  if (rotateSeq_) rotateSeq_->Kill();
  if (paused_) {
    MaroviaManager::I().Resume(LockId());
    paused_ = false;
  }
}

// ---- the executor ----

RewardWheelPanelUIExecutor::RewardWheelPanelUIExecutor() {
  // The mode and the path belong together: the path set below is the one for synchronous loading.
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = SyncPath;
}
RewardWheelPanelUIExecutor::~RewardWheelPanelUIExecutor() = default;
const sys::TypeInfo& RewardWheelPanelUIExecutor::PanelType() const { return sys::TypeOf<RewardWheelPanel>(); }

bool RewardWheelPanelUIExecutor::Escape() {
  // Sends a message instead of hiding directly, so the panel's own refusal during a spin applies
  // to the back key too.
  if (!TutorialManager::Runs(ThisScope())) Send(this, RewardWheelPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
