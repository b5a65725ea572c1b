/*
 * Sets up a locked area and turns taps on its icons into a clear request or a toast. Init gathers
 * what the area covers, listens for floor changes and then applies the current floor, the player's
 * level and the decoration mode through FloorChange, Refresh and SetOptionState. Presses shrink
 * the button and releases restore it. A click reaches OnClearBtnClick only through the clear icon,
 * which Refresh shows once the level is reached.
 */
#include "ui/deck/LockAreaView.h"
#include "ui/deck/LockAreaViewParts.h"

#include <string>

#include "common/audio/AudioCommon.h"
#include "common/audio/AudioManager.h"
#include "common/i18n/I18n.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/WorldText.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "framework/scope/ILifeScope.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/deck/DeckJPSUtility.h"
#include "game/floor/FloorManager.h"
#include "framework/scope/GameScopeType.h"
#include "game/ship/LowerHoldHelper.h"
#include "game/skin/DecorateManager.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/Args.h"
#include "runtime/text/Formatter.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/hud/common/RubbishTween.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "utility/button/GlobalClickedUtils.h"
#include "utility/pathfinding/LayerHandle.h"

namespace Marovia {

namespace {

constexpr float kPressScale = 0.8f;
constexpr float kPressSeconds = 0.1f;

void Toast(Vosk::ILifeScope* scope, const std::string& text) {
  if (auto* toast = scope ? scope->Get<ToastUIExecutor>(false) : nullptr) toast->Show(sys::Args{std::any(text)});
}

// A key without a translation shows as the key itself.
std::string Text(const char* key) { return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key); }

}  // namespace

LockAreaView::~LockAreaView() = default;

std::type_index LockAreaView::LifeScopeType() const { return Vosk::GameScopeType(); }

// Needs the decoration registry already filled for this deck, which LockAreaItemBase::Init does.
// Without a row the floor and level keep their earlier values, and areaId alone finds the slots
// and decorations.
void LockAreaView::Init(const BuildingUnlockingInfo* row, std::function<void(int32_t)> unlockCb) {
  onUnlock = std::move(unlockCb);
  buildingUnlocking = row;
  if (row) {
    // The template's id and the row's are the same number; a template that leaves it out
    // takes the row's.
    if (areaId == 0) areaId = row->ShadowID;
    floor_ = row->Floor;
    level_ = row->Level;
  }
  // Added once, so a repeated Init does not stack components.
  if (!rubbishTween_) rubbishTween_ = engine::Ref<RubbishTween>(gameObject()->AddComponent<RubbishTween>());
  if (engine::WorldText* t = lockLv.Get()) t->SetText(std::to_string(level_));
  // This is the rest scale that press tweens multiply. It must be read while no press is running,
  // or a shrunken size would become the rest size.
  if (engine::Transform* btn = OptionBtn.Get()) optionBtnOriScale = btn->localScale();

  optionViews.clear();
  auto* assets = thisScope_ ? thisScope_->Get<AssetsManager>(false) : nullptr;
  const int32_t shadow = row ? row->ShadowID : areaId;
  if (const std::vector<int32_t>* slots = assets ? assets->BuiltIn()._buildingShadowInfos.Find(shadow) : nullptr) {
    for (int32_t bId : *slots) {
      if (BuildingOptionView* v = MaroviaManager::I().GetBuildingOptionView(bId)) optionViews.emplace_back(v);
    }
  }
  zhuangshi.clear();
  if (auto* dic = DecorateManager::I().GetDecorateDic()) {
    // Copied, because setting up the next deck empties the registry.
    if (auto* list = dic->Find(shadow)) zhuangshi = *list;
  }
  for (auto& d : zhuangshi) {
    if (d) d->gameObject()->SetActive(false);
  }
  rubbishList = ChildrenOf(middleTweenItems.Get());
  Utils::ListRandom(rubbishList);

  if (engine::Transform* spine = SpineTrans.Get()) spine->gameObject()->SetActive(false);
  FloorManager::ListenFloorChange(this);
  // Registering is followed by a direct call, so the content matches the current floor from the
  // start.
  FloorChange(FloorManager::CurFloorId());
  Refresh();
  SetOptionState(MaroviaManager::I().CurDiyMode() == DIYMode::None);
}

void LockAreaView::Refresh() {
  ++refreshCount_;
  auto* save = thisScope_ ? thisScope_->Get<MaroviaSaveModel>(false) : nullptr;
  const bool reached = save && save->GetLv() >= level_;
  // With level_ 12, a player at 11 sees the lock and at 12 the clear icon. An areaId of -1 keeps
  // the lock at any level, as does a missing save model.
  const bool clearable = reached && areaId != -1;
  if (engine::Transform* t = ClearBtnIcon.Get()) t->gameObject()->SetActive(clearable);
  if (engine::Transform* t = UnLockIcon.Get()) t->gameObject()->SetActive(!clearable);
  if (areaId == -1) {
    if (engine::GameObject* s = starCon.Get()) s->SetActive(false);
  }
}

// Only the content is switched, so the view's own object stays as it is. A LowerHoldHelper on the
// parent is set up again on each change, even when this area's floor is not the one shown.
void LockAreaView::FloorChange(int32_t cur) {
  if (engine::Transform* c = content.Get()) c->gameObject()->SetActive(cur == floor_);
  engine::Transform* parent = transform()->parent();
  if (auto* helper = parent ? parent->gameObject()->GetComponent<LowerHoldHelper>() : nullptr) helper->Init();
}

void LockAreaView::SetOptionState(bool isShow) {
  // Once clearing has begun, a request to show the button is ignored.
  if (engine::Transform* btn = OptionBtn.Get()) btn->gameObject()->SetActive(isShow && !clearing_);
}

bool LockAreaView::UnderLowerHold() const {
  engine::Transform* parent = const_cast<LockAreaView*>(this)->transform()->parent();
  return parent && parent->gameObject()->GetComponent<LowerHoldHelper>();
}

bool LockAreaView::IsIcon(engine::GameObject* go) const {
  return go && ((ClearBtnIcon && ClearBtnIcon->gameObject() == go) || (UnLockIcon && UnLockIcon->gameObject() == go));
}

// The factor applies to the stored rest scale, not the current one, so interrupted presses cannot
// add up: 0.8 and then 1.0 ends at the original size.
void LockAreaView::ScaleButton(float factor) {
  if (optionBtnTweener) optionBtnTweener->Kill();
  optionBtnTweener.reset();
  if (engine::Transform* btn = OptionBtn.Get())
    optionBtnTweener = engine::TweenScale(btn, optionBtnOriScale * factor, kPressSeconds);
}

void LockAreaView::OnPointerDown(engine::PointerEventData& e) {
  if (IsIcon(e.pointerCurrentRaycast.gameObject.Get()) || IsIcon(e.pointerPress.Get())) ScaleButton(kPressScale);
}

void LockAreaView::OnPointerUp(engine::PointerEventData& e) {
  if (IsIcon(e.pointerCurrentRaycast.gameObject.Get()) || IsIcon(e.pointerPress.Get())) ScaleButton(1.0f);
}

// Restores without testing for an icon, so a pointer that slides off does not leave the button
// shrunk.
void LockAreaView::OnPointerExit(engine::PointerEventData&) { ScaleButton(1.0f); }

void LockAreaView::OnPointerClick(engine::PointerEventData& e) {
  // The lower hold's areas are cleared by trading, never by a tap.
  if (UnderLowerHold()) {
    Toast(thisScope_, Text("Main_des_tips_trade"));
    return;
  }
  // Tested after the lower hold branch, so that toast appears even when clicks are blocked.
  if (!Utility::GlobalClickedUtils::AllowClicked()) return;
  // The icon hit, whether the event names it as the object under the pointer or as the pressed one.
  engine::GameObject* hit = e.pointerCurrentRaycast.gameObject.Get();
  if (!IsIcon(hit)) hit = e.pointerPress.Get();
  if (!IsIcon(hit)) return;
  // Ends the press tween and snaps to full size, so the click acts on the button at rest.
  if (optionBtnTweener) optionBtnTweener->Kill();
  if (engine::Transform* btn = OptionBtn.Get()) btn->SetLocalScale(optionBtnOriScale);
  AudioManager::PlayOnce(AudioCommon::Button_Click);
  UserManager::TapVibration(10);
  // Refresh shows just one of the two icons, so the one hit already carries the level check made
  // at the last Refresh.
  if (ClearBtnIcon && hit == ClearBtnIcon->gameObject()) {
    OnClearBtnClick();
  } else {
    Toast(thisScope_, sys::Format(Text("Diy_des_Grade"), level_));
  }
}

Utility::LayerHandle* LockAreaView::GetLayerHandle() const { return gameObject()->GetComponent<Utility::LayerHandle>(); }

ENGINE_COMPONENT_FIELDS(LockAreaView, "LockAreaView", [](engine::FieldList<LockAreaView>& f) {
  f.Value("areaId", &LockAreaView::areaId);
  f.Link("content", &LockAreaView::content);
  f.Link("leftTweenItems", &LockAreaView::leftTweenItems);
  f.Link("rightTweenItems", &LockAreaView::rightTweenItems);
  f.Link("middleTweenItems", &LockAreaView::middleTweenItems);
  f.Link("floor1", &LockAreaView::floor1);
  f.Link("SpineTrans", &LockAreaView::SpineTrans);
  f.Link("lockLv", &LockAreaView::lockLv);
  f.Link("OptionBtn", &LockAreaView::OptionBtn);
  f.Link("ClearBtnIcon", &LockAreaView::ClearBtnIcon);
  f.Link("UnLockIcon", &LockAreaView::UnLockIcon);
  f.Link("starCon", &LockAreaView::starCon);
});

}  // namespace Marovia
