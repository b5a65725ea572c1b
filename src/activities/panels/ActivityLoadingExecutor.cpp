/*
 * Turns a stream of loader progress values into a drawn bar. The executor subscribes to the
 * ResSystem process value when shown and passes each reading to the panel as a MSG_SetProcess
 * message, which the panel draws as a bar width and a percentage. Readings from 0 to 1 fill the
 * first nine tenths, and a short tween started by the final reading covers the rest, then calls
 * UILoadFinish and hides the screen. When the panel hides it calls back into the executor, which
 * drops the tween and the subscription.
 */
#include "activities/panels/ActivityLoadingExecutor.h"

#include <algorithm>
#include <memory>

#include "engine/assets/Addressables.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/templates/ComponentFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/res/ResSystem.h"
#include "framework/scope/ILifeScope.h"
#include "runtime/core/Args.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

namespace {

using LoadAId = MaroviaCommon::ActivityId;

// One activity's look. The sprite names are looked up in the panel's atlas, and the animation is a
// pointer to a panel member, so the table can be constant and is applied to whichever panel is
// being shown.
struct LoadingArt {
  LoadAId id;
  const char* background;
  const char* bar;
  engine::Ref<engine::skeleton::SkeletonGraphic> ActivityLoadingPanel::*animation;
};

// An activity without a row here keeps the background and bar the panel already has, and none of
// the animations is switched on for it.
constexpr LoadingArt LoadingArts[] = {
    {LoadAId::GridBasedGame, "activity_bg_progress_gridBasedGame", "activity_loading_progress_gridBasedGame",
     &ActivityLoadingPanel::openGridSk},
    {LoadAId::PuzzleMatch, "activity_bg_progress_puzzleMatch", "activity_loading_progress_puzzleMatch",
     &ActivityLoadingPanel::puzzleMatchSk},
    {LoadAId::MergeActivity, "activity_bg_progress_merge", "activity_loading_progress_merge", &ActivityLoadingPanel::mergeSk},
    {LoadAId::Leaderboard, "activity_bg_progress_leaderboard", "activity_loading_progress_leaderboard",
     &ActivityLoadingPanel::leaderboardSk},
    {LoadAId::JigsawPuzzle, "activity_bg_progress_jigsawPuzzle", "activity_loading_progress_jigsawPuzzle",
     &ActivityLoadingPanel::jigsawPuzzleSk},
};

}  // namespace

// ---- ActivityLoadingPanel ----

ActivityLoadingPanel::~ActivityLoadingPanel() = default;

void ActivityLoadingPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  // 647 - 70 = 577, the width the bar gains between 0 % and 100 %. Until this has run the span is
  // 0 and SetProcess would leave the bar at its minimum width.
  progressRealWitdh = progressMaxW - progressMinW;
  isReady = true;
}

void ActivityLoadingPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  isTweenEnd = true;
  // The id is optional. Without it None is used, which matches no row of the table, so the loop
  // below changes nothing.
  activityId = sys::HasArg(args, 0) ? sys::ArgAt<LoadAId>(args, 0) : LoadAId::None;
  for (const LoadingArt& art : LoadingArts) {
    if (art.id != activityId) continue;
    const engine::SpriteAtlas* atlas = spriteAtlas.Get();
    // Without an atlas the images keep their sprites, but the animation is still switched on.
    if (engine::Image* bg = bgImg.Get())
      if (atlas) bg->SetSprite(atlas->GetSprite(art.background));
    if (engine::Image* bar = progressBarImg.Get())
      if (atlas) bar->SetSprite(atlas->GetSprite(art.bar));
    if (auto* sk = (this->*art.animation).Get()) sk->gameObject()->SetActive(true);
  }
}

void ActivityLoadingPanel::Invoke(int32_t msgID, const sys::Args& args) {
  // The argument is read without a presence check, so a sender must pass exactly this type: a
  // float.
  if (msgID == MSG_SetProcess) SetProcess(sys::ArgAt<float>(args, 0));
}

// Expects 0 to 1 and does not clamp. For 0.45 the width is 577 × 0.45 + 70 = 329.65 and the text
// is "45.00%". The bar's height is kept.
void ActivityLoadingPanel::SetProcess(float value) {
  if (engine::RectTransform* bar = progressBar.Get())
    bar->SetSizeDelta({progressRealWitdh * value + progressMinW, bar->sizeDelta().y});
  if (engine::Text* text = progressText.Get()) text->SetText(sys::Format("{0:N2}%", value * 100.0f));
}

// Animates the waiting dots, independent of the load progress. Successive steps show no dot, one
// dot, two dots, then none again, each step coming once more than 0.3 s has built up.
void ActivityLoadingPanel::OnUpdate() {
  if (!isReady) return;
  loadingTimer += engine::Time::deltaTime();
  if (loadingTimer <= DotStep) return;
  loadingTimer = 0.0f;
  engine::Transform* dots = points.Get();
  const int32_t count = dots ? dots->childCount() : 0;
  // Index 0 clears the row, and the loop below then shows nothing. Later steps only add dots, so
  // this is the one place they are hidden.
  if (loadingIndex == 0)
    for (int32_t i = 0; i < count; ++i) dots->GetChild(i)->gameObject()->SetActive(false);
  for (int32_t i = 0; i < loadingIndex && i < count; ++i) dots->GetChild(i)->gameObject()->SetActive(true);
  loadingIndex = loadingIndex + 1 > 2 ? 0 : loadingIndex + 1;
}

void ActivityLoadingPanel::OnHide() {
  UIPanel::OnHide();
  // Executor is held as a base type. The cast gives null for another kind of executor or for none,
  // and the call is then skipped.
  if (auto* executor = dynamic_cast<ActivityLoadingExecutor*>(Executor)) executor->StopFollowing();
}

void ActivityLoadingPanel::DeclareFields(engine::FieldList<ActivityLoadingPanel>& f) {
  f.Base(&UIPanel::DeclareFields);
  f.Link("progressBar", &ActivityLoadingPanel::progressBar);
  f.Link("progressText", &ActivityLoadingPanel::progressText);
  f.Link("points", &ActivityLoadingPanel::points);
  f.Link("bgImg", &ActivityLoadingPanel::bgImg);
  f.Link("progressBarImg", &ActivityLoadingPanel::progressBarImg);
  // The field holds an asset address, not a link to an object. The load is waited for here, so the
  // atlas is present by the time Show reads it. An empty address gives an empty reference, which
  // Show tolerates.
  f.Parsed("spriteAtlas", &ActivityLoadingPanel::spriteAtlas, [](const engine::ComponentFields& fields, const std::string& name) {
    const std::string address = fields.GetString(name);
    if (address.empty()) return engine::Ref<engine::SpriteAtlas>();
    return engine::Addressables::LoadAssetAsync<engine::SpriteAtlas>(address).WaitForCompletion();
  });
  f.Link("openGridSk", &ActivityLoadingPanel::openGridSk);
  f.Link("puzzleMatchSk", &ActivityLoadingPanel::puzzleMatchSk);
  f.Link("mergeSk", &ActivityLoadingPanel::mergeSk);
  f.Link("leaderboardSk", &ActivityLoadingPanel::leaderboardSk);
  f.Link("jigsawPuzzleSk", &ActivityLoadingPanel::jigsawPuzzleSk);
}

ENGINE_COMPONENT_FIELDS(ActivityLoadingPanel, "ActivityLoadingPanel", &ActivityLoadingPanel::DeclareFields);

// ---- ActivityLoadingExecutor ----

ActivityLoadingExecutor::ActivityLoadingExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = TemplatePath;
}

ActivityLoadingExecutor::~ActivityLoadingExecutor() = default;

const sys::TypeInfo& ActivityLoadingExecutor::PanelType() const { return sys::TypeOf<ActivityLoadingPanel>(); }

void ActivityLoadingExecutor::Show(const sys::Args& args) {
  if (!resSystem && ThisScope()) resSystem = ThisScope()->Get<Vosk::ResSystem>(true);
  // A tween left from an earlier showing would hide the newly opened screen when it completed, so
  // it is stopped before the base class shows the panel.
  KillTween();
  UIExecutor::Show(args);
  if (resSystem) {
    // Dropping the old registration first keeps a repeated Show from leaving two callbacks that
    // both drive the bar.
    processToken_.UnRegister();
    // The callback holds only a weak reference, so the subscription does not keep the executor
    // alive, and a value arriving after its end is ignored.
    std::weak_ptr<UIExecutor> weak = weak_from_this();
    processToken_ = resSystem->Process().Register({this, "LoadingProcess"}, [weak](float v) {
      if (auto self = std::static_pointer_cast<ActivityLoadingExecutor>(weak.lock())) self->LoadingProcess(v);
    });
  }
}

void ActivityLoadingExecutor::KillTween() {
  // The member is cleared before Kill runs, so a nested call finds null and does nothing.
  if (loadTweener) std::exchange(loadTweener, nullptr)->Kill();
}

// Maps loader readings to the screen: 0.5 is sent on as 0.45 and 1.0 as 0.9, while a reading above
// 1 but below 2 sends nothing. From 2 upwards the closing tween starts.
void ActivityLoadingExecutor::LoadingProcess(float value) {
  if (value < 0.0f) {
    // This path hides without calling UILoadFinish, unlike the completed tween below.
    Hide();
    return;
  }
  KillTween();
  if (value <= 1.0f) {
    Invoke(ActivityLoadingPanel::MSG_SetProcess, sys::MakeArgs(0.9f * value));
    return;
  }
  if (value < ProcessPassEnd) return;
  // The tween's getter and setter share this value. It lives on the heap because both lambdas
  // outlast this function.
  auto held = std::make_shared<float>(0.9f);
  std::weak_ptr<UIExecutor> weak = weak_from_this();
  loadTweener = engine::Tweens::To([held] { return *held; },
                                    [weak, held](float v) {
                                      auto self = weak.lock();
                                      if (self) self->Invoke(ActivityLoadingPanel::MSG_SetProcess, sys::MakeArgs(*held));
                                      *held = v;
                                    },
                                    1.0f, 0.2f);
  loadTweener->SetEase(engine::Ease::InOutSine)->OnComplete([weak] {
    auto self = std::static_pointer_cast<ActivityLoadingExecutor>(weak.lock());
    if (!self) return;
    // Cleared before Hide, because hiding leads to StopFollowing, which would otherwise kill the
    // tween from inside its own completion.
    self->loadTweener = nullptr;
    if (self->resSystem) self->resSystem->UILoadFinish();
    self->Hide();
  });
}

void ActivityLoadingExecutor::StopFollowing() {
  KillTween();
  processToken_.UnRegister();
}

// Follows the loader no longer before the base class tears down. With disposing false nothing is
// done, not even in the base class.
void ActivityLoadingExecutor::Disposeable(bool disposing) {
  if (!disposing) return;
  StopFollowing();
  UIExecutor::Disposeable(disposing);
}

}  // namespace Marovia
