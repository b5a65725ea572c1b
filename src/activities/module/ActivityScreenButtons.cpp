/*
 * Runs the countdown label and the diamond counter of the activity screens. Both get their data
 * through Init, which looks up CommonModuleManager in the activity scope once and keeps the
 * pointer. The countdown then redraws itself from the shared activity record on a timer in Update.
 * The counter is driven by events instead: PropertyAnimaManager calls RefreshUI, which either
 * writes the balance at once or rolls towards it from InitDiamondNum, the last settled number.
 * OnDisable ends that subscription, so a counter enabled again hears changes only after another
 * Init.
 */
#include "activities/module/ActivityScreenButtons.h"

#include "activities/module/ActivityLifetimeScope.h"
#include "common/managers/PropertyAnimaManager.h"
#include "common/module/CommonModuleManager.h"
#include "common/records/ActivityRecords.h"
#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "runtime/math/Math.h"

namespace Marovia {

namespace {

using BtnStatus = MaroviaCommon::ActivityDetailStatus;

void ShowObject(const engine::Ref<engine::Text>& text, bool show) {
  if (engine::Text* t = text.Get()) t->gameObject()->SetActive(show);
}

}  // namespace

// ---- ActivityRemainTimeBtn ----

ActivityRemainTimeBtn::~ActivityRemainTimeBtn() = default;
std::type_index ActivityRemainTimeBtn::LifeScopeType() const { return typeid(ActivityLifetimeScope); }

// Draws once straight away, so the label does not wait a second for its first text. Update does
// nothing until _ready is set here.
void ActivityRemainTimeBtn::Init(std::shared_ptr<ActivityDetailSaveData> activityData) {
  if (!_commonModule && ThisScope()) _commonModule = ThisScope()->Get<CommonModuleManager>(true);
  _activityData = std::move(activityData);
  RefreshTimeText();
  _timer = 0.0f;
  _ready = true;
}

void ActivityRemainTimeBtn::RefreshTimeText() {
  if (!_activityData) return;
  // Any status other than Open, Finish or Close leaves both labels as they were.
  switch (_activityData->Status) {
    case BtnStatus::Open:
      if (engine::Text* t = timeText.Get())
        t->SetText(_commonModule ? _commonModule->ActivityRemainingTimeStr(_activityData->OpenRemainingTime()) : "");
      ShowObject(timeText, true);
      ShowObject(finishedText, false);
      break;
    case BtnStatus::Finish:
    case BtnStatus::Close:
      ShowObject(finishedText, true);
      ShowObject(timeText, false);
      break;
    default: break;
  }
}

void ActivityRemainTimeBtn::Update() {
  if (!_ready) return;
  _timer += engine::Time::deltaTime();
  if (_timer < 1.0f) return;
  // The part above one second is dropped: a frame that brings the timer to 1.3 restarts it at 0,
  // not 0.3. No error builds up in the text, because each refresh reads the remaining time from
  // the record again instead of counting down.
  _timer = 0.0f;
  RefreshTimeText();
}

void ActivityRemainTimeBtn::DeclareFields(engine::FieldList<ActivityRemainTimeBtn>& f) {
  f.Link("timeText", &ActivityRemainTimeBtn::timeText);
  f.Link("finishedText", &ActivityRemainTimeBtn::finishedText);
}

ENGINE_COMPONENT_FIELDS(ActivityRemainTimeBtn, "ActivityRemainTimeBtn", &ActivityRemainTimeBtn::DeclareFields);

// ---- ActivityDiamondBtn ----

ActivityDiamondBtn::~ActivityDiamondBtn() {
  if (animaDiamond) animaDiamond->Kill();
}
std::type_index ActivityDiamondBtn::LifeScopeType() const { return typeid(ActivityLifetimeScope); }

// Reads the current balance on each call and gives 0 while the manager or its property record is
// absent.
int32_t ActivityDiamondBtn::PlayerDiamonds() const {
  return _moduleManager && _moduleManager->PropertySaveData ? _moduleManager->PropertySaveData->Diamond : 0;
}

void ActivityDiamondBtn::WriteNumber(int32_t value) {
  if (engine::Text* t = diamondText.Get()) t->SetText(std::to_string(value));
}

void ActivityDiamondBtn::Init(std::function<void()> action, bool isClick) {
  if (!_moduleManager && ThisScope()) _moduleManager = ThisScope()->Get<CommonModuleManager>(true);
  // The pair of object and name identifies the subscription. OnDisable builds the same pair to
  // remove it, so the two strings must stay equal.
  const sys::EventKey key{this, "RefreshUI"};
  auto& channels = PropertyAnimaManager::I();
  channels.RemoveDiamondPropertyChanged(key);
  engine::Ref<ActivityDiamondBtn> self(this);
  channels.ListenDiamondPropertyChanged(key, [self](MaroviaCommon::PropertyChange change, bool anim) {
    if (ActivityDiamondBtn* b = self.Get()) b->RefreshUI(change, anim);
  });
  RefreshUI(MaroviaCommon::PropertyChange{}, false);
  if (engine::Button* btn = diamondBtn.Get()) {
    // Earlier listeners are cleared so that a repeated Init does not run the action twice for one
    // tap. With isClick false the handler is still installed but returns before the action and the
    // shop.
    btn->onClick().RemoveAllListeners();
    Utils::OnClick(btn, [self, action = std::move(action), isClick] {
      ActivityDiamondBtn* b = self.Get();
      if (!b || !isClick) return;
      if (action) action();
      if (b->_moduleManager) b->_moduleManager->ShowShopPanl(MaroviaCommon::GoodsType::diamond);
    });
  }
}

// The change itself is ignored; both paths read the balance from PlayerDiamonds, so an event only
// has to say that something changed.
void ActivityDiamondBtn::RefreshUI(MaroviaCommon::PropertyChange, bool anim) {
  if (anim) {
    DiamondConAnimation();
    return;
  }
  InitDiamondNum = PlayerDiamonds();
  WriteNumber(InitDiamondNum);
}

void ActivityDiamondBtn::DiamondConAnimation() {
  if (!diamondText) return;
  // The member is emptied before Kill, so it never points at a killed tween. InitDiamondNum moves
  // only when a roll completes or a plain refresh runs, so a roll cut short while going from 100
  // to 150 is followed by one that starts at 100 again.
  if (animaDiamond) std::exchange(animaDiamond, nullptr)->Kill();
  engine::Ref<ActivityDiamondBtn> self(this);
  // The getter and setter share this float on the heap because they run long after this method has
  // returned.
  auto shown = std::make_shared<float>(static_cast<float>(InitDiamondNum));
  animaDiamond = engine::Tweens::To([shown] { return *shown; },
                                    [self, shown](float v) {
                                      *shown = v;
                                      if (ActivityDiamondBtn* b = self.Get()) b->WriteNumber(sys::TruncToInt32(v));
                                    },
                                    static_cast<float>(PlayerDiamonds()), RollDuration);
  animaDiamond->SetDelay(RollDelay)->OnComplete([self] {
    ActivityDiamondBtn* b = self.Get();
    if (!b) return;
    b->animaDiamond = nullptr;
    // The balance is read again as an integer, since it may have changed after the roll's target
    // was fixed and a float holds whole numbers exactly only up to 16,777,216.
    b->InitDiamondNum = b->PlayerDiamonds();
    b->WriteNumber(b->InitDiamondNum);
  });
}

void ActivityDiamondBtn::OnDisable() { PropertyAnimaManager::I().RemoveDiamondPropertyChanged({this, "RefreshUI"}); }

void ActivityDiamondBtn::DeclareFields(engine::FieldList<ActivityDiamondBtn>& f) {
  f.Link("diamondText", &ActivityDiamondBtn::diamondText);
  f.Link("diamondBtn", &ActivityDiamondBtn::diamondBtn);
  f.Link("GasIconTween", &ActivityDiamondBtn::GasIconTween);
}

ENGINE_COMPONENT_FIELDS(ActivityDiamondBtn, "ActivityDiamondBtn", &ActivityDiamondBtn::DeclareFields);

}  // namespace Marovia
