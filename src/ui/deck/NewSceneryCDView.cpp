/*
 * Counts a scenery event down with two parallel tweens, one for the time text and the HUD, one for
 * the bar's width. Init has to come first, as it picks the icon and reads the duration that SetCD
 * then uses. Both tweens take the same duration and speed, so they run in step, but each has its
 * own finish: the time tween writes the last text, the bar tween lowers the running flag and calls
 * the caller's action. Starting again, hiding and destroying all stop both tweens first.
 */
#include "ui/deck/NewSceneryCDView.h"

#include "data/assets/AssetsManager.h"
#include "data/config/records/ConfigEnums.h"
#include "data/config/records/EventConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "engine/tween/TransformShortcuts.h"
#include "framework/scope/Send.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "framework/scope/ScopeService.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/Args.h"
#include "ui/deck/FindGoodsCDView.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

namespace {

// Null means the type has no icon here, and Init then leaves iconName alone.
const char* SceneryIcon(SailingEventType type) {
  switch (type) {
    case SailingEventType::Hot_Air_Balloon: return "img_pop_Event_Hot_Air_Balloon_mission";
    case SailingEventType::Statue: return "img_pop_Event_Statue_mission";
    case SailingEventType::Rainbow: return "img_pop_Event_Rainbow_mission";
    case SailingEventType::Aurora: return "img_pop_Event_Aurora_mission";
    case SailingEventType::Whale: return "img_pop_Event_Whale_mission";
    case SailingEventType::Sunset_Glow: return "img_pop_Event_Sunset_Glow_mission";
    case SailingEventType::Dolphin: return "img_pop_Event_Dolphin_mission";
    default: return nullptr;
  }
}

// Before the game scope is up (no HUD) nobody shows the progress.
void TellHud(const std::string& text, float fraction) {
  Send(Vosk::Service<MainUIExecutor>(MaroviaManager::I().Scope()), MainPanelMsg::UpdateEventBtnProgress,
       EventControlGroup::SailingEvent, text, fraction);
}

}  // namespace

NewSceneryCDView::~NewSceneryCDView() = default;

void NewSceneryCDView::Init(SailingEventType type, bool isPhone) {
  _type = type;
  // Without the game's tables the view keeps its icon and a zero duration.
  auto* assets = Vosk::Service<AssetsManager>(MaroviaManager::I().Scope());
  if (isPhone) {
    iconName = "icon_event_head_scenery_take_photo";
  } else if (const char* name = SceneryIcon(type)) {
    iconName = name;  // other types keep the previous name
  }
  if (SpriteMeshRenderer* r = iconRenderer.Get()) {
    const float s = isPhone ? 0.5f : 1.0f;
    // The scale is written in both cases, so a view reused after a phone icon returns from 0.5 to
    // full size.
    r->transform()->SetLocalScale(engine::Vector3(s, s, s));
    if (assets) r->SetTexture(assets->GetNewEventSprite(iconName));
  }
  durTime = 0.0f;
  if (assets)
    if (const EventControlDetail* row = assets->GetEventControlDetail(type)) durTime = row->Duration;
  if (engine::Transform* p = progressView.Get()) {
    p->gameObject()->SetActive(true);
    // Only the non-phone form pops in, from 0.3 to full size in 0.3 s; the phone form keeps
    // whatever scale the transform has.
    if (!isPhone) {
      p->SetLocalScale(engine::Vector3(0.3f, 0.3f, 0.3f));
      engine::TweenScale(p, 1.0f, 0.3f);
    }
  }
  if (engine::SpriteRenderer* bar = progressBar.Get()) bar->SetSize(engine::Vector2(FullW, bar->size().y));
}

// Clearing the handles as well as stopping the tweens makes a repeated call harmless.
void NewSceneryCDView::KillTweens() {
  if (_timeTween) _timeTween->Kill();
  if (_barTween) _barTween->Kill();
  _timeTween.reset();
  _barTween.reset();
}

void NewSceneryCDView::SetCD(std::function<void()> action, bool isFirstTrigger) {
  auto* assets = Vosk::Service<AssetsManager>(MaroviaManager::I().Scope());
  if (assets) {
    if (SpriteMeshRenderer* bg = Bg.Get())
      bg->SetTexture(assets->GetCommonSprite(isFirstTrigger ? "pop_game_behavior_bottom"
                                                            : "pop_game_need_new_event_cd_btn_bottom"));
  }
  // An earlier countdown must stop before the new one starts, or two pairs of tweens would write
  // the same text and bar.
  KillTweens();
  gameObject()->SetActive(true);
  _running = true;
  // The speed at the start holds for the whole countdown: it is not rescaled with the game's
  // scene animations when the speed changes later.
  const float speed = MaroviaManager::I().GameSpeed;
  // Copied so the callbacks keep this countdown's length even if Init changes durTime later. With
  // 30 s at speed 2 the value still runs from 30 to 0, but in 15 real seconds.
  const float dur = durTime;
  engine::Ref<NewSceneryCDView> self(this);
  // The tween reads its current value through one callback and writes it through the other; both
  // outlive this call, so they share it on the heap.
  auto value = std::make_shared<float>(dur);
  engine::TweenerPtr timeTween = engine::Tweens::To([value] { return *value; },
                                  [self, value, dur, isFirstTrigger](float v) {
                                    *value = v;
                                    NewSceneryCDView* view = self.Get();
                                    if (!view) return;
                                    view->_timeText = FindGoodsCDView::CountdownText(v);
                                    // A zero duration would divide by zero, so the share is 0.
                                    // Otherwise, with 15 of 60 s left it is 0.25: the HUD gets
                                    // 0.25 on a first trigger and 0.75 on others.
                                    const float share = dur > 0.0f ? v / dur : 0.0f;
                                    TellHud(view->_timeText, isFirstTrigger ? share : 1.0f - share);
                                  },
                                  0.0f, dur);
  timeTween->SetEase(engine::Ease::Linear)->SetUpdate(true)->SetTimeScale(speed)->OnComplete([self, isFirstTrigger] {
    if (NewSceneryCDView* view = self.Get()) view->_timeText = "00:00";
    TellHud("00:00", isFirstTrigger ? 0.0f : 1.0f);
  });
  _timeTween = timeTween;
  engine::Ref<engine::SpriteRenderer> bar(progressBar);
  // The bar moves opposite to the HUD's fraction. With 15 of 60 s left, a first trigger has grown
  // it from 0.3 to about 1.25, while other runs have shrunk it from 1.57 to about 0.62.
  const float from = isFirstTrigger ? 0.3f : FullW;
  const float to = isFirstTrigger ? FullW : 0.3f;
  auto width = std::make_shared<float>(from);
  engine::TweenerPtr barTween = engine::Tweens::To([width] { return *width; },
                                 [bar, width](float w) {
                                   *width = w;
                                   if (engine::SpriteRenderer* b = bar.Get()) b->SetSize(engine::Vector2(w, b->size().y));
                                 },
                                 to, dur);
  barTween->SetEase(engine::Ease::Linear)->SetUpdate(true)->SetTimeScale(speed)->OnComplete([self, bar, action] {
    // Lowered before the action, so an action that starts a new countdown leaves the flag raised.
    if (NewSceneryCDView* view = self.Get()) view->_running = false;
    if (action) action();
    // The bar is looked up again because the action may have destroyed it. It ends at the narrow
    // width in both directions, even after filling up.
    if (engine::SpriteRenderer* b = bar.Get()) b->SetSize(engine::Vector2(0.3f, b->size().y));
  });
  _barTween = barTween;
}

// After this, Init is needed to bring progressView back: SetCD switches on only the view's own
// object.
void NewSceneryCDView::HideView() {
  _running = false;
  KillTweens();
  if (engine::Transform* p = progressView.Get()) {
    p->gameObject()->SetActive(false);
  } else {
    gameObject()->SetActive(false);
  }
}

void NewSceneryCDView::OnDestroy() { KillTweens(); }

ENGINE_COMPONENT_FIELDS(NewSceneryCDView, "NewSceneryCDView", [](engine::FieldList<NewSceneryCDView>& f) {
  f.Link("iconRenderer", &NewSceneryCDView::iconRenderer);
  f.Link("Bg", &NewSceneryCDView::Bg);
  f.Link("progressView", &NewSceneryCDView::progressView);
  f.Link("progressBar", &NewSceneryCDView::progressBar);
});

}  // namespace Marovia
