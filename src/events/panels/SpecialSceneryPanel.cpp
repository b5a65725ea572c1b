/*
 * Plays a small timing game as a chain of tweens: the photo button grows in, the slider swings, a
 * press fixes the multiplier, and half a second later Shot pays the coins and reveals the picture
 * with the confirm button. isPhoto divides the two halves: the photo button acts only while it is
 * true, confirm only once it is false. The running tweens are kept in members so that KillTweens
 * can stop them on a new showing, on hiding and on destruction. OnHide gives back what Show took,
 * such as the pause and the event flag.
 */
#include "events/panels/SpecialSceneryPanel.h"

#include "common/audio/AudioCommon.h"
#include "common/audio/AudioManager.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/panels/EventPopupParts.h"
#include "events/panels/NewSpecialRewardExecutor.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "game/floor/FloorManager.h"
#include "game/sea/SurroundingsCtrl.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "runtime/json/JsonConvert.h"
#include "ui/hud/common/PopupCamera.h"
#include "voyage/ShipAndWharfManager.h"
#include "game/state/MaroviaManager.h"
#include "ui/UiShown.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;
namespace parts = EventPopupParts;
using Vosk::Service;

namespace {

// Without a ship or its surroundings the call does nothing.
void SceneryWaves(bool sunset) {
  if (MaroviaShipCtrl* ship = ShipAndWharfManager::I().ShipCtrl.Get())
    if (SurroundingsCtrl* sea = ship->surroundingsCtrl.Get()) sea->SetWaveSk(sunset);
}

}  // namespace

SpecialSceneryPanel::~SpecialSceneryPanel() = default;

const std::vector<SpecialSceneryPanel::Band>& SpecialSceneryPanel::RewardPool() {
  // Values below 0.351 or above 0.863 lie in no band, and neither does a value between two
  // neighbours, such as 0.5245.
  static const std::vector<Band> pool = {{0.351f, 0.524f}, {0.525f, 0.689f}, {0.69f, 0.863f}};
  return pool;
}

std::optional<size_t> SpecialSceneryPanel::BandOf(float value) {
  const auto& pool = RewardPool();
  for (size_t i = 0; i < pool.size(); ++i)
    if (pool[i].low <= value && value <= pool[i].high) return i;
  return std::nullopt;
}

float SpecialSceneryPanel::MultiplierOf(float value, const std::vector<float>& gameMultply, int32_t rowId) {
  const std::optional<size_t> band = BandOf(value);
  // A value of 0.6 lies in band 1 and takes entry 2, 0.4 lies in band 0 and takes entry 1, and 0.1
  // lies in no band and takes entry 0.
  const size_t entry = !band ? 0 : (*band == 1 ? 2 : 1);
  if (entry < gameMultply.size()) return gameMultply[entry];
  engine::Debug::LogWarning("SpecialSceneryPanel: row " + std::to_string(rowId) + " has no GameMultply[" +
                            std::to_string(entry) + "]; the photo multiplier is 1");
  return 1.0f;
}

// An empty showCurve falls back to OutBack, which overshoots the end value a little before
// settling.
engine::TweenerPtr SpecialSceneryPanel::Curved(engine::TweenerPtr tween) const {
  if (showCurve.length() > 0) return tween->SetEase(showCurve);
  return tween->SetEase(engine::Ease::OutBack);
}

void SpecialSceneryPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  auto* events = Service<EventManager>(ThisScope);
  auto* assets = Service<AssetsManager>(ThisScope);
  if (events) events->IsScenceryEventGame = true;
  // shown_ allows one pause per showing, matched by the one Resume in OnHide.
  if (!shown_) parts::Pause(ThisScope, gameObject()->name());
  shown_ = true;
  isPhoto = true;
  GameMultply = 1.0f;
  _sailingEventType = sys::ArgAt<SailingEventType>(args, 0);
  _eventDetail = assets ? assets->GetEventControlDetail(_sailingEventType) : nullptr;
  engine::Ref<SpecialSceneryPanel> self(this);
  Utils::OnClick(photoBtn.Get(), [self] {
    if (SpecialSceneryPanel* p = self.Get()) p->PhotoBtnClick();
  });
  Utils::OnClick(confirmBtn.Get(), [self] {
    if (SpecialSceneryPanel* p = self.Get()) p->ConfirmBtnClick();
  });
  SetActive(photoMask, false);
  SetActive(popup, false);
  SetActive(detail, false);
  SetActive(popupBg, false);
  SetActive(confirmBtn, false);
  // Stops what an earlier showing left running. It also empties PhotoSequence, without which
  // PhotoBtnClick would refuse every press.
  KillTweens();
  if (engine::Button* btn = photoBtn.Get()) {
    btn->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    popSeq_ = engine::Tweens::Sequence();
    popSeq_->Append(Curved(engine::TweenScale(btn->transform(), 1.0f, showAnimDua)));
    // The slider starts only when the button has reached full size; without a button it starts at
    // once.
    popSeq_->OnComplete([self] {
      if (SpecialSceneryPanel* p = self.Get()) p->StartSlider();
    });
  } else {
    StartSlider();
  }
  // The sprite name is built from the enum entry's name, so renaming an entry changes which
  // picture is looked up.
  image = "Event_" + sys::EnumToString(_sailingEventType);
  if (const parts::Sight* sight = parts::SightOf(static_cast<int32_t>(_sailingEventType)))
    SetText(detailTMP, parts::Formatted("Event_des_discover", sys::MakeArgs(" <color=#02B8EC>" + parts::Text(sight->title) + "</color>")));
  if (_sailingEventType == SailingEventType::Sunset_Glow) SceneryWaves(true);
  if (engine::Image* photo = SpecialScenery.Get(); photo && assets) photo->SetSprite(assets->GetPhotoPngSprite(image));
}

void SpecialSceneryPanel::StartSlider() {
  engine::Slider* slider = MiniGameSlider.Get();
  if (!slider || !isPhoto) return;
  engine::Ref<engine::Slider> target(slider);
  slider->SetValue(0.0f);
  // Runs from 0 to 1 in one second and back in the next, without end, so the value is 0.5 after
  // 1.5 seconds. Both accessors go through a Ref, so a destroyed slider is not touched.
  MiniGameSequence = engine::Tweens::To([target] { return target ? target->value() : 0.0f; },
                                        [target](float v) {
                                          if (engine::Slider* s = target.Get()) s->SetValue(v);
                                        },
                                        1.0f, 1.0f)
                         ->SetEase(engine::Ease::Linear)
                         ->SetLoops(-1, engine::LoopType::Yoyo);
}

void SpecialSceneryPanel::PhotoBtnClick() {
  // PhotoSequence blocks a second press during the half second before Shot, and isPhoto blocks it
  // from then on.
  if (!isPhoto || PhotoSequence) return;
  if (MiniGameSequence) MiniGameSequence->Kill();
  MiniGameSequence.reset();
  // Read after the swing has been killed, so this is where the player stopped it. A missing slider
  // counts as 0, which lies in no band.
  const float v = MiniGameSlider ? MiniGameSlider->value() : 0.0f;
  // Stands in for the list when there is no row; MultiplierOf then warns and gives 1.
  static const std::vector<float> none;
  const float multiplier = MultiplierOf(v, _eventDetail ? _eventDetail->GameMultply : none, _eventDetail ? _eventDetail->Id : 0);
  engine::Ref<SpecialSceneryPanel> self(this);
  PhotoSequence = engine::Tweens::Sequence();
  PhotoSequence->AppendCallback([self, multiplier] {
    if (SpecialSceneryPanel* p = self.Get()) p->GameMultply = multiplier;
  });
  PhotoSequence->AppendInterval(0.5f);
  PhotoSequence->AppendCallback([self] {
    if (SpecialSceneryPanel* p = self.Get()) p->Shot();
  });
}

void SpecialSceneryPanel::Shot() {
  // From here on confirm is accepted and the photo button is not.
  isPhoto = false;
  AudioManager::PlayOnce(AudioCommon::Photo);
  auto* events = Service<EventManager>(ThisScope);
  // The coins are paid with a factor of 1.0; the multiplier won on the slider is not applied here
  // but handed to the reward pop-up by ConfirmBtnClick.
  Coin = events && _eventDetail ? events->GetEventCoinReward(_eventDetail, 1.0f) : 0;
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->AddCoin(Coin, mc::AddPropertyType::Scenery, false, "");
  if (events) events->AddSailingEvent(_sailingEventType);
  SetActive(photoMask, true);
  SetActive(popup, true);
  SetActive(popupBg, true);
  engine::Ref<SpecialSceneryPanel> self(this);
  PhotoMaskSequence = engine::Tweens::Sequence();
  // The flash covers the view for 0.2 seconds.
  PhotoMaskSequence->AppendInterval(0.2f);
  PhotoMaskSequence->AppendCallback([self] {
    if (SpecialSceneryPanel* p = self.Get()) SetActive(p->photoMask, false);
  });
  engine::Transform* frame = popupBg ? popupBg->transform() : nullptr;
  if (frame) {
    // The tweens below name only their end values, so the tilted, shrunken starting pose has to be
    // set before they are created.
    frame->SetLocalEulerAngles({0.0f, 0.0f, -50.0f});
    frame->SetLocalScale({0.1f, 0.1f, 0.1f});
    PhotoMaskSequence->Join(Curved(engine::TweenLocalRotate(frame, {0.0f, 0.0f, 0.0f}, 0.4f)));
    PhotoMaskSequence->Join(Curved(engine::TweenScale(frame, 1.0f, 0.4f)));
  }
  // The detail text and the confirm button wait until the frame has settled.
  PhotoMaskSequence->AppendInterval(0.1f);
  PhotoMaskSequence->AppendCallback([self] {
    SpecialSceneryPanel* p = self.Get();
    if (!p) return;
    SetActive(p->detail, true);
    SetActive(p->confirmBtn, true);
    auto grow = engine::Tweens::Sequence();
    if (p->detail) {
      p->detail->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
      grow->Join(p->Curved(engine::TweenScale(p->detail->transform(), 1.0f, p->showAnimDua)));
    }
    if (p->confirmBtn) {
      p->confirmBtn->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
      grow->Join(p->Curved(engine::TweenScale(p->confirmBtn->transform(), 1.0f, p->showAnimDua)));
    }
    // Kept in popSeq_ so that KillTweens reaches this sequence too, although it is created inside
    // a callback.
    p->popSeq_ = grow;
  });
}

void SpecialSceneryPanel::ConfirmBtnClick() {
  if (isPhoto) return;
  // The type, multiplier and scope are copied first because hiding ends this panel's use; nothing
  // after Hide reads a member.
  const SailingEventType type = _sailingEventType;
  const float multiplier = GameMultply;
  Vosk::ILifeScope* scope = ThisScope;
  if (Executor) Executor->Hide(true);
  if (auto* reward = Service<NewSpecialRewardExecutor>(scope)) reward->Show(sys::MakeArgs(type, multiplier));
}

// Hides the panel at any stage, even before a photo, and opens no reward pop-up.
void SpecialSceneryPanel::Invoke(int32_t msgID, const sys::Args&) {
  if (msgID == static_cast<int32_t>(SpecialSceneryPanelMsg::HideSpecialSceneryPanel) && Executor) Executor->Hide(true);
}

// The handles are emptied as well as killed, since PhotoBtnClick takes a set PhotoSequence as a
// photo in progress.
void SpecialSceneryPanel::KillTweens() {
  if (MiniGameSequence) MiniGameSequence->Kill();
  if (PhotoMaskSequence) PhotoMaskSequence->Kill();
  if (PhotoSequence) PhotoSequence->Kill();
  if (popSeq_) popSeq_->Kill();
  MiniGameSequence.reset();
  PhotoMaskSequence.reset();
  PhotoSequence.reset();
  popSeq_.reset();
}

void SpecialSceneryPanel::OnHide() {
  UIPanel::OnHide();
  KillTweens();
  // The steps below run once per showing; a repeated hide, or one without a Show, stops after the
  // tweens.
  if (!shown_) return;
  shown_ = false;
  PopupCamera::Resume(ThisScope, gameObject()->name());
  if (auto* events = Service<EventManager>(ThisScope)) events->IsScenceryEventGame = false;
  FloorManager::ChangeFloor1(true);
  Vosk::Send(Service<MainUIExecutor>(ThisScope), MainPanelMsg::ShowAllMainUI, true);
  // Sent for every sight, though only Sunset_Glow switches the sunset waves on.
  SceneryWaves(false);
}

// Covers a panel destroyed without being hidden first, and stops the tweens before the base class
// tears down.
void SpecialSceneryPanel::OnDestroy() {
  KillTweens();
  UIPanel::OnDestroy();
}

ENGINE_COMPONENT_FIELDS(SpecialSceneryPanel, "SpecialSceneryPanel", [](engine::FieldList<SpecialSceneryPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("photoBtn", &SpecialSceneryPanel::photoBtn);
  f.Link("confirmBtn", &SpecialSceneryPanel::confirmBtn);
  f.Link("SpecialScenery", &SpecialSceneryPanel::SpecialScenery);
  f.Link("detailTMP", &SpecialSceneryPanel::detailTMP);
  f.Link("popup", &SpecialSceneryPanel::popup);
  f.Link("photoMask", &SpecialSceneryPanel::photoMask);
  f.Link("popupBg", &SpecialSceneryPanel::popupBg);
  f.Link("detail", &SpecialSceneryPanel::detail);
  f.Link("MiniGameSlider", &SpecialSceneryPanel::MiniGameSlider);
  f.Value("showAnimDua", &SpecialSceneryPanel::showAnimDua);
  // The curve is optional: without the field a default one is returned, and text that cannot be
  // parsed is reported as a warning on this field.
  f.Parsed("showCurve", &SpecialSceneryPanel::showCurve, [](const engine::ComponentFields& fields, const std::string& n) {
    engine::AnimationCurve curve;
    std::string error;
    if (const sys::Json* raw = fields.Raw(n); raw && !engine::AnimationCurve::TryFromJson(*raw, curve, &error))
      fields.Warn(n, error);
    return curve;
  });
});

}  // namespace Marovia
