// The overlay's step scripts of the ship features (decoration, port setting, the guest area, the
// waiter, the resident, the lottery, the endless gift), of port investment and lost goods, and of
// the activity and merge tutorials. Step 1 is what Show displays; each later step is what the
// overlay shows once its counter reaches it.
#include <memory>
#include <string>

#include "activities/leaderboard/LeaderboardPresenter.h"
#include "common/bignum/BigNum.h"
#include "common/i18n/I18n.h"
#include "runtime/core/BoxRead.h"
#include "runtime/text/Formatter.h"
#include "common/widgets/TutorialHandCtrl.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "events/panels/FindGoodsExecutor.h"
#include "events/panels/FindGoodsPanel.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/GuestRoom.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPanel.h"
#include "tutorial/TutorialPanelMsg.h"
#include "tutorial/mask/HollowOutImage.h"
#include "tutorial/tips/TutorialTextCtrl.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/deck/MergePropView.h"
#include "ui/deck/TreasureItem.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

using MaroviaCommon::TutMode;
using Vosk::Send;
using Vosk::Service;
namespace mc = MaroviaCommon;

namespace {

// Null stands for a bare advance, a short list, a slot of another type and an object already gone,
// so the scripts need only one test before using the result.
template <class T>
T* TutorialFeaturePara(const sys::Args* paras, size_t index) {
  // A slot holding something else in this step gives null (see TutorialScriptPara).
  if (!paras || index >= paras->size() || !sys::Holds<engine::Ref<T>>((*paras)[index])) return nullptr;
  return sys::ArgAt<engine::Ref<T>>(*paras, index).Get();
}

std::string TutorialFeatureText(const sys::Args* paras, size_t index) {
  if (!paras || index >= paras->size() || !sys::Holds<std::string>((*paras)[index])) return {};
  return sys::ArgAt<std::string>(*paras, index);
}

// Falls back to the key itself, as ShowDialogue does, so a ready text passes through when it
// matches no key.
std::string TutorialFeatureLocalised(const std::string& key) {
  return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key);
}

// The corner used at the HUD's feature buttons: 0.45 of the button's width, 50 high.
engine::Vector2 TutorialFeatureButtonCorner(engine::RectTransform* button) {
  // A button 200 wide gives {90, 50}; without a button the first value is 0.
  return {button ? 0.45f * button->rect().width : 0.0f, 50.0f};
}

constexpr engine::Vector2 kTutorialActivityCorner{210.0f, 61.0f};

}  // namespace

void TutorialPanel::HandAt(engine::RectTransform* target, float angle, engine::Vector2 offset) {
  // Without a target the hand stays where it was; it is not stopped. Use HandOff for that.
  if (auto* hand = handCtrl.Get(); hand && target) hand->Play(target, angle, offset.x, offset.y);
}

void TutorialPanel::HandOff() {
  if (auto* hand = handCtrl.Get()) hand->Stop();
}

void TutorialPanel::HideDialogueCon() {
  if (engine::GameObject* con = dialogueCon.Get()) con->SetActive(false);
}

void TutorialPanel::TrackAndGlow(engine::RectTransform* target, float angle, engine::Vector2 offset) {
  // Done before the null test on purpose: a missing target clears the rectangle that lets taps
  // through, while glow and hand are simply not started. The drawn hole is not moved here.
  TrackTarget(target);
  if (!target) return;
  PlayGlowAnim(LocalPoint(target), GlowType::circle, true, {0.0f, 0.0f}, true);
  HandAt(target, angle, offset);
}

// Touches neither glow nor hand, so a step may call it before or after PointAt with the same
// result.
void TutorialPanel::MaskOnlyFocus() {
  ShowMask(true);
  HideDialogueCon();
  SetBgImgEnable(false);
}

// Leaves the helper button and the dialogue alone. A step that follows one with a visible helper
// has to hide it as well, as step 9 of the lost-goods script does.
void TutorialPanel::ClearHighlight(bool background) {
  ShowMask(false);
  HandOff();
  SetGlowActive(false);
  SetBgImgEnable(background);
}

// Makes no call for the glow, because Invoke has already switched it off by the time a step script
// runs.
void TutorialPanel::ClearActivityHighlight(bool background) {
  SetBgImgEnable(background);
  HandOff();
  ShowMask(false);
  HideActivityTutorialText();
}

// Reads the button from _tutParas and not from the step's message, because it runs from a
// HideDialogue callback, when the message's argument list is no longer there to read.
void TutorialPanel::GlowAtParaButton() {
  ShowMask(true);
  TrackAndGlow(ParaRect(2), 260.0f, {-60.0f, 0.0f});
}

void TutorialPanel::PointAtButton(engine::RectTransform* button, float angle, engine::Vector2 offset) {
  ShowMask(true);
  SetBgImgEnable(false);
  PointAt(button, 30.0f, 25, TutorialFeatureButtonCorner(button), angle, offset);
}

void TutorialPanel::HoleAt(engine::RectTransform* target, bool passThrough) {
  HollowOutImage* hole = hollowMask.Get();
  if (!hole || !target) return;
  // Without passThrough only the drawn hole moves, and taps still go through at the rectangle of
  // an earlier step.
  if (passThrough) hole->targetRect = engine::Ref<engine::RectTransform>(target);
  hole->cornerSize = kTutorialActivityCorner;
  const engine::Vector3 local = LocalPoint(target);
  hole->SetTarget({local.x, local.y}, 20.0f, 25);
}

void TutorialPanel::ShowActivityTip(const std::string& text, engine::RectTransform* target, ArrowDir dir,
                                    mc::ActivityId activity) {
  ActivityTutorialTextCtrl* tip = activityTutorialText.Get();
  // A tip that is already open stays as it is when the target is missing.
  if (!tip || !target) return;
  tip->gameObject()->SetActive(true);
  tip->Show(text, RectTransform(), target, dir, activity);
}

// The hole follows the helper but keeps the shape it last had, where PointAtScene gives it a new
// corner and redraws it. The helper becomes a square with sides of helperSide, centred on nothing
// but the projected point, and its tap ends in the mode's helper action.
void TutorialPanel::PointAtSceneOnly(engine::Vector3 world, float helperSide, float angle, engine::Vector2 offset) {
  engine::Camera* camera = engine::Camera::main();
  const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
  if (auto* hand = handCtrl.Get()) hand->Play(screen, angle, offset.x, offset.y);
  engine::Button* helper = helperBtn.Get();
  auto* helperRect = helper ? dynamic_cast<engine::RectTransform*>(helper->transform()) : nullptr;
  if (helperRect) {
    helper->gameObject()->SetActive(true);
    helperRect->SetSizeDelta({helperSide, helperSide});
    helperRect->SetPosition(screen);
  }
  if (HollowOutImage* hole = hollowMask.Get()) {
    hole->gameObject()->SetActive(true);
    hole->targetRect = engine::Ref<engine::RectTransform>(helperRect);
  }
  PlayGlowAnim(screen, GlowType::circle, false, {0.0f, 0.0f}, true);
}

// The mode stays set during the 0.25 second fade. A background tap in that time is dropped because
// the dialogue sequence is playing, so it can't advance the counter past the last step.
void TutorialPanel::CompleteAfterDialogue() {
  engine::Ref<TutorialPanel> self(this);
  HideDialogue([self] {
    if (auto* p = self.Get()) p->TutorialComplete();
  }, false);
}

// Draws step 1 for the modes that need more than the caller's own handling; false tells the caller
// that nothing was drawn here.
bool TutorialPanel::OpenFeatureFirstStep(const sys::Args& args) {
  switch (_tutMode) {
    case TutMode::ResidentVisitor:
      // Kept in a member because later steps arrive with other arguments and still need the room;
      // the merge guide keeps its building in the same way.
      _room = engine::Ref<Building>(TutorialFeaturePara<Building>(&args, 2));
      ShowDialogue(ParaText(1), true);
      return true;
    case TutMode::ActivitOpenGrid:
      MaskOnlyFocus();
      PointAt(ParaRect(2), 20.0f, 25, kTutorialActivityCorner, 0.0f, {0.0f, -60.0f});
      ShowActivityTip(TutorialFeatureLocalised(ParaText(1)), ParaRect(2), ArrowDir::Right, mc::ActivityId::GridBasedGame);
      return true;
    case TutMode::ActivityPuzzleMatch:
      MaskOnlyFocus();
      HoleAt(ParaRect(2), true);
      HandOff();
      ShowActivityTip(TutorialFeatureLocalised(ParaText(1)), ParaRect(2), ArrowDir::None, mc::ActivityId::PuzzleMatch);
      return true;
    case TutMode::ActivityMerge:
      _building = engine::Ref<Building>(TutorialFeaturePara<Building>(&args, 2));
      // This text comes ready to show, so it goes past the translation lookup that ShowDialogue
      // would make.
      ShowDialogueStr(ParaText(1), true);
      return true;
    case TutMode::Leaderboard: {
      HideDialogueCon();
      // The slot holds a plain component, so the cast decides whether it is usable. With another
      // kind the later steps still run, but say nothing.
      auto* presenter = dynamic_cast<LeaderboardPresenter*>(TutorialFeaturePara<engine::Component>(&args, 1));
      _leaderboardPresenter = engine::Ref<engine::Component>(presenter);
      if (presenter) {
        // The presenter is moved under the overlay so that it is drawn with the guide, and is
        // switched on before it gets its text.
        presenter->transform()->SetParent(transform(), true);
        presenter->gameObject()->SetActive(true);
        presenter->ShowText(TutorialFeatureLocalised(ParaText(2)));
      }
      return true;
    }
    default: return false;
  }
}

// paras is good only during this call. Callbacks that run after a fade or a camera move capture a
// Ref or values taken from it, never the pointer.
bool TutorialPanel::RunFeatureScript(const sys::Args* paras) {
  switch (_tutMode) {
    case TutMode::DIY: DIYStep(paras); return true;
    case TutMode::Setport: SetportStep(paras); return true;
    case TutMode::ClearArea: ClearAreaStep(paras); return true;
    case TutMode::RecruitEmployee: RecruitEmployeeStep(paras); return true;
    case TutMode::ResidentVisitor: ResidentVisitorStep(paras); return true;
    case TutMode::GuestLottery: GuestLotteryStep(paras); return true;
    case TutMode::EndlessGift: EndlessGiftStep(paras); return true;
    case TutMode::PortInvest: PortInvestStep(paras); return true;
    case TutMode::FindGoods: FindGoodsStep(paras); return true;
    case TutMode::ActivitOpenGrid: OpenGridStep(paras); return true;
    case TutMode::ActivityPuzzleMatch: PuzzleMatchStep(paras); return true;
    case TutMode::ActivityMerge: MergeStep(paras); return true;
    case TutMode::Leaderboard: LeaderboardStep(); return true;
    default: return false;
  }
}

// The path alternates between pointing and waiting: the restaurant (2), its floor option (6) and
// buttons that come with the message (4, 8, 9, 10), with quiet steps between them. The helper's
// tap, handled in FeatureHelperAction, leads out of steps 2 and 6.
void TutorialPanel::DIYStep(const sys::Args* paras) {
  engine::Ref<TutorialPanel> self(this);
  // Slot 1 changes its meaning with the step: a rectangle in steps 4, 8, 9 and 10, but the closing
  // line in step 11, where this is null and unused.
  engine::RectTransform* target = TutorialFeaturePara<engine::RectTransform>(paras, 1);
  switch (_curStep) {
    case 2:
      HideDialogue([self] {
        // The panel is resolved first and the building looked up only if it is still there, so a
        // null restaurant covers both cases.
        TutorialPanel* p = self.Get();
        Building* restaurant = p ? BuildingManager::I().GetBuilding(RestaurantBId, true) : nullptr;
        if (restaurant) p->PointAtSceneOnly(restaurant->transform()->position(), 700.0f, 0.0f, {0.0f, -80.0f});
      }, true);
      return;
    // Both steps follow a tap on the helper and take it away again. Only step 7 has to turn the
    // background on: step 2 left it on for step 3, while step 6 turned it off.
    case 3:
    case 7:
      ShowHelper(false);
      HandOff();
      SetGlowActive(false);
      if (_curStep == 7) SetBgImgEnable(true);
      return;
    case 4:
      SetBgImgEnable(false);
      TrackAndGlow(target, 260.0f, {-60.0f, 0.0f});
      ShowMask(true);
      return;
    case 5:
      // The mask stays from step 4, and the background catches taps until the floor option can be
      // pointed at.
      HandOff();
      SetGlowActive(false);
      SetBgImgEnable(true);
      return;
    case 6: {
      Building* restaurant = BuildingManager::I().GetBuilding(RestaurantBId, true);
      engine::Transform* option = restaurant ? restaurant->TutFloorDiyOption() : nullptr;
      if (option) PointAtSceneOnly(option->position(), 200.0f, 0.0f, {0.0f, -80.0f});
      SetBgImgEnable(false);
      return;
    }
    case 8:
      SetBgImgEnable(false);
      TrackAndGlow(target, 100.0f, {20.0f, 0.0f});
      ShowMask(true);
      return;
    case 9:
      TrackAndGlow(target, 100.0f, {60.0f, 0.0f});
      ShowMask(true);
      // Saved here and not at the end, so a guide broken off from step 10 onwards still counts as
      // done.
      SaveFlag(TutMode::DIY);
      return;
    case 10:
      TrackAndGlow(target, 260.0f, {-60.0f, 0.0f});
      ShowMask(true);
      return;
    case 11:
      ShowMask(false);
      SetGlowActive(false);
      HandOff();
      ShowDialogue(TutorialFeatureText(paras, 1), true);
      return;
    case 12: CompleteAfterDialogue(); return;
    default: return;
  }
}

void TutorialPanel::SetportStep(const sys::Args* paras) {
  engine::Ref<TutorialPanel> self(this);
  engine::RectTransform* target = TutorialFeaturePara<engine::RectTransform>(paras, 1);
  switch (_curStep) {
    case 2:
      // The button is pointed at only after the line has faded; done at once, the end of the fade
      // would set the background after PointAtButton had.
      HideDialogue([self] {
        if (TutorialPanel* p = self.Get()) p->PointAtButton(p->ParaRect(2), 260.0f, {-60.0f, 0.0f});
      }, false);
      return;
    case 3: ClearHighlight(false); return;
    case 4: {
      ShowMask(true);
      TrackTarget(target);
      if (!target) return;
      // Hand and glow go to one side of the target and not to its position: with a width of 300
      // both move 150 along x. The rectangle that lets taps through is still the whole target.
      const float half = 0.5f * target->rect().width;
      HandAt(target, 100.0f, {half, 0.0f});
      engine::Vector3 local = LocalPoint(target);
      local.x += half;
      PlayGlowAnim(local, GlowType::circle, true, {0.0f, 0.0f}, true);
      return;
    }
    // The mask is still on from step 4, so only the tap rectangle, glow and hand have to move.
    case 5: TrackAndGlow(target, 0.0f, {0.0f, -40.0f}); return;
    case 6:
      // The flag goes first, because completing clears the mode that the save reports. The other
      // scripts that end this way depend on the same order.
      SaveFlag(TutMode::Setport);
      TutorialComplete();
      return;
    default: return;
  }
}

void TutorialPanel::ClearAreaStep(const sys::Args* paras) {
  engine::Ref<TutorialPanel> self(this);
  switch (_curStep) {
    case 2:
      // The script does not advance itself here: once the line is gone it hands over to the
      // director, and step 3 needs a message with the icon's transform in slot 1.
      HideDialogue([self] {
        TutorialPanel* p = self.Get();
        if (auto* director = p ? Service<TutorialManager>(p->ThisScope) : nullptr) director->ClearAreaStep3();
      }, true);
      return;
    case 3: {
      engine::Transform* icon = TutorialFeaturePara<engine::Transform>(paras, 1);
      // Has to come before ShowHelper(false), since it switches the helper on while placing it.
      if (icon) PointAtScene(icon->position(), 200.0f, {76.0f, 60.0f}, 0.0f, {0.0f, -20.0f});
      HideDialogueCon();
      // The helper only gave the hole its place: hidden, the tap reaches the area's clear button.
      ShowHelper(false);
      SetBgImgEnable(false);
      return;
    }
    case 4:
      SaveFlag(TutMode::ClearArea);
      CompleteAfterDialogue();
      return;
    default: return;
  }
}

void TutorialPanel::RecruitEmployeeStep(const sys::Args* paras) {
  engine::Ref<TutorialPanel> self(this);
  // The second argument is the button to point at in steps 4 and 6, and the closing action in 7.
  auto target = [paras] { return TutorialFeaturePara<engine::RectTransform>(paras, 1); };
  switch (_curStep) {
    case 2:
      HideDialogue([self] {
        if (TutorialPanel* p = self.Get()) p->GlowAtParaButton();
      }, false);
      return;
    case 3:
    // Between two pointed steps the highlight goes and the background catches taps, so the player
    // can't press something underneath until the next target arrives.
    case 5: ClearHighlight(true); return;
    case 4:
      SetBgImgEnable(false);
      ShowMask(true);
      TrackAndGlow(target(), 260.0f, {-60.0f, 0.0f});
      return;
    case 6: {
      // The corner is wider than the default button's because the value is given outright here.
      // MaskOnlyFocus below leaves the glow and hand that this starts.
      PointAt(target(), 20.0f, 25, {282.0f, 74.0f}, 0.0f, {0.0f, -20.0f});
      if (engine::Button* helper = helperBtn.Get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(helper->transform())) rect->SetSizeDelta({200.0f, 200.0f});
      ShowHelper(false);
      MaskOnlyFocus();
      return;
    }
    case 7: {
      ShowMask(false);
      HandOff();
      // Saved before the closing action runs, so whatever the action sets off already finds this
      // guide marked as done.
      SaveFlag(TutMode::RecruitEmployee);
      // A bare advance has no argument list, and a slot without an action yields null; in both
      // cases only the line is shown.
      if (paras)
        if (auto action = sys::ArgOr<std::function<void()>>(*paras, 1, nullptr)) action();
      ShowDialogue("Guide_text_38", true);
      return;
    }
    case 8: CompleteAfterDialogue(); return;
    default: return;
  }
}

void TutorialPanel::ResidentVisitorStep(const sys::Args* paras) {
  engine::Ref<TutorialPanel> self(this);
  engine::RectTransform* target = TutorialFeaturePara<engine::RectTransform>(paras, 1);
  // The room is stored as a general building. If it is of another kind, or gone, steps 3 and 9
  // leave out their pointing and the rest of the script goes on.
  auto* room = dynamic_cast<GuestRoom*>(_room.Get());
  // Does not test its argument, so callers check the transform before calling.
  auto screenOf = [](engine::Transform* t) {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->WorldToScreenPoint(t->position()) : t->position();
  };
  switch (_curStep) {
    case 2:
      HideDialogue([self] {
        TutorialPanel* p = self.Get();
        Building* building = p ? p->_room.Get() : nullptr;
        auto* diy = p ? Service<DiyUIExecutor>(p->ThisScope) : nullptr;
        if (!building || !diy) return;
        // The panel must exist before it is told which building to open, so it is shown first when
        // needed.
        if (!diy->GetPanel()) diy->Show({});
        Send(diy, DiyUIMsg::EnterUpgrade, building->bId);
      }, true);
      return;
    // Much like PointAtScene, but the helper keeps its size and ends up hidden: it only lends the
    // hole a rectangle, and does not take the tap. Without a resident point the step changes
    // nothing further.
    case 3: {
      engine::Transform* point = room ? room->TutResidentPoint.Get() : nullptr;
      if (!point) return;
      const engine::Vector3 screen = screenOf(point);
      if (auto* hand = handCtrl.Get()) hand->Play(screen, 0.0f, 0.0f, -40.0f);
      engine::Button* helper = helperBtn.Get();
      auto* helperRect = helper ? dynamic_cast<engine::RectTransform*>(helper->transform()) : nullptr;
      if (helperRect) helperRect->SetPosition(screen);
      ShowHelper(false);
      ShowMask(true);
      HideDialogueCon();
      if (HollowOutImage* hole = hollowMask.Get(); hole && helperRect) {
        hole->targetRect = engine::Ref<engine::RectTransform>(helperRect);
        hole->cornerSize = {48.0f, 48.0f};
        const engine::Vector3 local = helperRect->localPosition();
        hole->SetTarget({local.x, local.y}, 40.0f, 10);
      }
      SetBgImgEnable(false);
      PlayGlowAnim(screen, GlowType::circle, false, {0.0f, 0.0f}, true);
      return;
    }
    case 4:
    case 5: {
      // Step 4 uses a corner of {100, 130} with the hand below the target; step 5 uses {282, 74}
      // with the hand 60 to the left.
      const bool first = _curStep == 4;
      PointAt(target, 20.0f, 25, first ? engine::Vector2{100.0f, 130.0f} : engine::Vector2{282.0f, 74.0f},
              first ? 0.0f : 260.0f, first ? engine::Vector2{0.0f, -20.0f} : engine::Vector2{-60.0f, 0.0f});
      MaskOnlyFocus();
      return;
    }
    case 6: {
      HollowOutImage* hole = hollowMask.Get();
      // Passes the hole's own corner back in to keep it, because PointAt overwrites it. After step
      // 5 that is {282, 74}; an empty value would lose it.
      PointAt(target, 20.0f, 25, hole ? hole->cornerSize : engine::Vector2{}, 260.0f, {-60.0f, 0.0f});
      ShowMask(true);
      SetBgImgEnable(false);
      return;
    }
    case 7:
      // A waiting step: the highlights go, and the background catches taps until the next message.
      HideAllView();
      SetBgImgEnable(true);
      return;
    case 8:
      HandOff();
      ShowMask(false);
      // This is a separate object from the hollow mask that ShowMask switches, so it needs its own
      // call.
      if (engine::GameObject* layer = mask.Get()) layer->SetActive(false);
      ShowDialogue(ParaText(3), true);
      return;
    case 9:
      ShowHelper(true);
      // Uses NextDialogue because step 8's line is still up; ShowDialogue would play the captain's
      // entrance a second time.
      NextDialogue(ParaText(4), true);
      if (engine::Transform* income = room ? room->InComeViewTutPoint() : nullptr)
        PlayGlowAnim(screenOf(income), GlowType::circle, false, {0.0f, 0.0f}, true);
      return;
    case 10: {
      HideAllView();
      SaveFlag(TutMode::ResidentVisitor);
      Vosk::ILifeScope* scope = ThisScope;
      // Only starts the fade, so the message to the main panel below goes out while the overlay is
      // still there and this mode still runs.
      CompleteAfterDialogue();
      Send(Service<MainUIExecutor>(scope), MainPanelMsg::ShowOfflineBtnUI);
      return;
    }
    default: return;
  }
}

// The background is turned off when the first line fades and no later step turns it on again, so
// from then on taps go to the lottery's own controls.
void TutorialPanel::GuestLotteryStep(const sys::Args* paras) {
  engine::Ref<TutorialPanel> self(this);
  engine::RectTransform* target = TutorialFeaturePara<engine::RectTransform>(paras, 1);
  switch (_curStep) {
    case 2:
      HideDialogue([self] {
        if (TutorialPanel* p = self.Get()) p->GlowAtParaButton();
      }, false);
      return;
    case 3:
      // Written out instead of calling ClearHighlight, because the background's state is left as
      // it is.
      ShowMask(false);
      SetGlowActive(false);
      HandOff();
      return;
    case 4:
      ShowMask(true);
      TrackAndGlow(target, 260.0f, {-60.0f, 0.0f});
      return;
    // Moves on from step 4 with the mask still on; only the target, the glow and the hand change.
    case 5: TrackAndGlow(target, 90.0f, {120.0f, 0.0f}); return;
    case 6:
      SaveFlag(TutMode::GuestLottery);
      TutorialComplete();
      return;
    default: return;
  }
}

void TutorialPanel::EndlessGiftStep(const sys::Args* paras) {
  engine::Ref<TutorialPanel> self(this);
  // Takes the panel as an argument and captures nothing, so the same pointing serves the delayed
  // callback in step 2 and the direct call in step 4.
  auto point = [](TutorialPanel* p, engine::RectTransform* button) { p->PointAtButton(button, 0.0f, {0.0f, -30.0f}); };
  switch (_curStep) {
    case 2:
      HideDialogue([self, point] {
        if (TutorialPanel* p = self.Get()) point(p, p->ParaRect(2));
      }, true);
      return;
    case 3:
      // The screen stays dark while the background catches taps and the hand is gone.
      // PointAtButton in step 4 turns the background off again.
      ShowMask(true);
      SetBgImgEnable(true);
      HandOff();
      return;
    case 4: point(this, TutorialFeaturePara<engine::RectTransform>(paras, 1)); return;
    case 5:
      SaveFlag(TutMode::EndlessGift);
      TutorialComplete();
      return;
    default: return;
  }
}

void TutorialPanel::PortInvestStep(const sys::Args* paras) {
  engine::Ref<TutorialPanel> self(this);
  engine::RectTransform* target = TutorialFeaturePara<engine::RectTransform>(paras, 1);
  // The button the step points at comes with the step (steps 3, 4) or with the parameters (later).
  auto pointButton = [self](float angle, engine::Vector2 offset) {
    if (TutorialPanel* p = self.Get()) p->PointAtButton(p->ParaRect(2), angle, offset);
  };
  // Runs at once, so it can capture the panel directly. Slot 1 is read at that moment: SetTutParas
  // can replace the parameters between steps, so steps 5 and 7 need not show the same line.
  auto line = [this] {
    ClearHighlight(false);
    ShowDialogue(ParaText(1), true);
  };
  switch (_curStep) {
    case 2: HideDialogue([pointButton] { pointButton(260.0f, {-60.0f, 0.0f}); }, true); return;
    case 3:
    case 4: {
      // Step 3 takes the {100, 130} corner and step 4 the {282, 74} one; the hand hangs 20 below
      // in both.
      const bool item = _curStep == 3;
      PointAt(target, 20.0f, 25, item ? engine::Vector2{100.0f, 130.0f} : engine::Vector2{282.0f, 74.0f}, 0.0f,
              {0.0f, -20.0f});
      MaskOnlyFocus();
      return;
    }
    case 5: line(); return;
    case 6: HideDialogue([pointButton] { pointButton(0.0f, {0.0f, -40.0f}); }, true); return;
    case 7:
      // Marked as done two visible steps before the end, so leaving during the last lines does not
      // bring the guide back through this flag.
      SaveFlag(TutMode::PortInvest);
      line();
      return;
    // Step 8 has no case: the counter passes through it with step 7's line still up, and the
    // advance after that fades the line and points at the button.
    case 9: HideDialogue([pointButton] { pointButton(-90.0f, {-40.0f, 0.0f}); }, true); return;
    case 10:
      HideAllView();
      CompleteAfterDialogue();
      return;
    default: return;
  }
}

void TutorialPanel::FindGoodsStep(const sys::Args* paras) {
  engine::Ref<TutorialPanel> self(this);
  engine::RectTransform* target = TutorialFeaturePara<engine::RectTransform>(paras, 1);
  // Shared by steps 4 and 5. Unlike PointAt it goes on without a target: the tap rectangle is
  // cleared and the mask still comes on, but the hole is not redrawn and no glow starts.
  auto container = [this, target](float angle, engine::Vector2 offset) {
    if (HollowOutImage* hole = hollowMask.Get()) hole->cornerSize = {282.0f, 74.0f};
    TrackTarget(target);
    HandAt(target, angle, offset);
    if (HollowOutImage* hole = hollowMask.Get(); hole && target) {
      const engine::Vector3 local = LocalPoint(target);
      hole->SetTarget({local.x, local.y}, 20.0f, 25);
    }
    MaskOnlyFocus();
    if (target) PlayGlowAnim(LocalPoint(target), GlowType::circle, true, {0.0f, 0.0f}, true);
  };
  switch (_curStep) {
    case 2:
      HideDialogue([self] {
        if (TutorialPanel* p = self.Get()) p->PointAtButton(p->ParaRect(2), 60.0f, {60.0f, 0.0f});
      }, true);
      return;
    case 3: ClearHighlight(false); return;
    case 4:
      container(60.0f, {30.0f, -20.0f});
      // A large helper over the container: its tap asks the pop-up for its accept button.
      if (engine::Button* helper = helperBtn.Get()) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(helper->transform())) rect->SetSizeDelta({1000.0f, 1000.0f});
        ShowHelper(true);
      }
      return;
    case 5:
      // The same container again, but with the large helper hidden, so the tap is no longer taken
      // by the helper.
      container(90.0f, {80.0f, 0.0f});
      ShowHelper(false);
      return;
    // Both lines come with the message in slot 1, so these steps need an advance that carries a
    // text.
    case 6:
    case 10:
      ClearHighlight(true);
      ShowDialogue(TutorialFeatureText(paras, 1), true);
      return;
    case 7:
      HideDialogue([self] {
        TutorialPanel* p = self.Get();
        MaroviaBodyCtrl* body = MaroviaManager::I().MaroviaBody();
        Marovia::TreasureItem* chest = body ? body->GetTreasureItem() : nullptr;
        // Without a chest the step ends here and sends no advance, so the counter stays at 7.
        if (!p || !chest) return;
        p->treasureItem = engine::Ref<Marovia::TreasureItem>(chest);
        // The camera move takes time and the chest may go meanwhile, so the callback holds a Ref
        // and sends nothing if either the panel or the chest is gone.
        engine::Ref<Marovia::TreasureItem> held(chest);
        auto arrive = [self, held] {
          TutorialPanel* panel = self.Get();
          Marovia::TreasureItem* c = held.Get();
          if (panel && c) Send(panel, TutorialPanelMsg::TutorialNextStep, TutMode::FindGoods, engine::Ref<engine::Transform>(c->transform()));
        };
        // The advance waits until the camera has reached the chest, since step 8 projects the
        // chest's position to the screen. Without a camera it is sent straight away.
        if (auto* camera = Service<SceneViewCtrl>(p->ThisScope)) {
          camera->EventFocus(chest->transform()->position(), arrive);
        } else {
          arrive();
        }
      }, true);
      return;
    case 8: {
      engine::Transform* chest = TutorialFeaturePara<engine::Transform>(paras, 1);
      // Here the helper stays visible over the chest, because its tap is what opens the chest, in
      // FeatureHelperAction.
      if (chest) PointAtScene(chest->position(), 200.0f, {70.0f, 50.0f}, 0.0f, {0.0f, -20.0f});
      return;
    }
    case 9:
      ClearHighlight(false);
      // The chest's helper has done its work: left up, it would sit over the reward pop-up.
      ShowHelper(false);
      SaveFlag(TutMode::FindGoods);
      MaroviaManager::I().ForceResume();
      return;
    case 11:
      HideAllView();
      CompleteAfterDialogue();
      return;
    default: return;
  }
}

// These messages have the same layout as the opening parameters, with the mode in slot 0, the text
// in 1 and the target in 2, so the target is read from slot 2 and not from slot 1 as in the ship
// scripts.
void TutorialPanel::OpenGridStep(const sys::Args* paras) {
  engine::RectTransform* target = TutorialFeaturePara<engine::RectTransform>(paras, 2);
  const std::string text = TutorialFeatureLocalised(TutorialFeatureText(paras, 1));
  const auto grid = mc::ActivityId::GridBasedGame;
  switch (_curStep) {
    case 2:
      MaskOnlyFocus();
      PointAt(target, 20.0f, 25, kTutorialActivityCorner, 0.0f, {0.0f, -60.0f});
      ShowActivityTip(text, target, ArrowDir::Right, grid);
      return;
    case 3:
      SetBgImgEnable(true);
      HandOff();
      ShowMask(false);
      HideActivityTutorialText();
      return;
    case 4:
    case 5:
    case 6:
      HideDialogueCon();
      ShowMask(false);
      SetBgImgEnable(false);
      // Step 6 moves only the drawn hole, so the tap rectangle stays at step 5's target.
      HoleAt(target, _curStep != 6);
      HandOff();
      ShowActivityTip(text, target, _curStep == 4 ? ArrowDir::Right : _curStep == 5 ? ArrowDir::Left : ArrowDir::Top, grid);
      return;
    // Completes without SaveFlag, as the puzzle, merge and leaderboard scripts also do; no done
    // flag is written from here.
    case 7: TutorialComplete(); return;
    default: return;
  }
}

// The message can name two places: slot 2 is where the tip is anchored, and slot 3 the button that
// gets the hole. Steps 3 and 4 cut the hole at slot 3 with the tip at slot 2; steps 7 and 8 use
// slot 2 for both.
void TutorialPanel::PuzzleMatchStep(const sys::Args* paras) {
  const std::string text = TutorialFeatureLocalised(TutorialFeatureText(paras, 1));
  engine::RectTransform* first = TutorialFeaturePara<engine::RectTransform>(paras, 2);
  engine::RectTransform* button = TutorialFeaturePara<engine::RectTransform>(paras, 3);
  const auto sort = mc::ActivityId::PuzzleMatch;
  // Holds the text by reference, which works because it is called only within this step; it must
  // not be handed to a delayed callback.
  auto holeAndTip = [this, &text](engine::RectTransform* hole, engine::RectTransform* tipAt, ArrowDir dir, mc::ActivityId id) {
    HideDialogueCon();
    ShowMask(false);
    SetBgImgEnable(false);
    HoleAt(hole, true);
    HandOff();
    ShowActivityTip(text, tipAt, dir, id);
  };
  switch (_curStep) {
    case 2: ClearActivityHighlight(true); return;
    case 3:
    case 4: holeAndTip(button, first, ArrowDir::None, sort); return;
    case 5:
      // The one step here with a hand and a glow, so it goes through PointAt and not the shared
      // hole pattern.
      MaskOnlyFocus();
      PointAt(button, 20.0f, 25, kTutorialActivityCorner, 0.0f, {0.0f, -60.0f});
      ShowActivityTip(text, first, ArrowDir::Left, sort);
      return;
    case 6: ClearActivityHighlight(false); return;
    case 7:
    case 8: holeAndTip(first, first, _curStep == 7 ? ArrowDir::Right : ArrowDir::Top, sort); return;
    case 9: TutorialComplete(); return;
    default: return;
  }
}

void TutorialPanel::MergeStep(const sys::Args* paras) {
  engine::Ref<TutorialPanel> self(this);
  // Kept untranslated because step 3 receives a finished text; the other steps look it up
  // themselves.
  const std::string text = TutorialFeatureText(paras, 1);
  engine::RectTransform* target = TutorialFeaturePara<engine::RectTransform>(paras, 2);
  const auto merge = mc::ActivityId::MergeActivity;
  // Two patterns serve the later steps: this one adds glow and hand to the hole, while the next
  // stops the hand and lets the caller choose whether the mask shows.
  auto pointAndTip = [this, target](const std::string& tip, float angle, engine::Vector2 offset, ArrowDir dir) {
    HideDialogueCon();
    ShowMask(true);
    SetBgImgEnable(false);
    PointAt(target, 20.0f, 25, kTutorialActivityCorner, angle, offset);
    ShowActivityTip(tip, target, dir, mc::ActivityId::MergeActivity);
  };
  auto holeAndTip = [this, target, merge](const std::string& tip, bool maskOn, ArrowDir dir) {
    HideDialogueCon();
    ShowMask(maskOn);
    SetBgImgEnable(false);
    HoleAt(target, true);
    HandOff();
    ShowActivityTip(tip, target, dir, merge);
  };
  switch (_curStep) {
    case 2:
      HideDialogue([self] {
        TutorialPanel* p = self.Get();
        // Each link from panel to building to view to background may be missing, and then nothing
        // is pointed at. The helper placed on the view leads to the merge screen through
        // FeatureHelperAction.
        Building* building = p ? p->_building.Get() : nullptr;
        MergePropView* view = building ? building->MergePropView.Get() : nullptr;
        engine::Transform* bg = view ? view->GetBg() : nullptr;
        if (bg) p->PointAtScene(bg->position(), 200.0f, {70.0f, 50.0f}, 0.0f, {0.0f, -20.0f});
      }, true);
      return;
    case 3: pointAndTip(text, 120.0f, {60.0f, 60.0f}, ArrowDir::Right); return;  // a ready text
    case 4: holeAndTip(TutorialFeatureLocalised(text), true, ArrowDir::Top); return;
    case 5: ClearActivityHighlight(true); return;
    case 6: pointAndTip(TutorialFeatureLocalised(text), 180.0f, {0.0f, 60.0f}, ArrowDir::Left); return;
    case 7: ClearActivityHighlight(false); return;
    case 8:
    case 9: holeAndTip(TutorialFeatureLocalised(text), false, _curStep == 8 ? ArrowDir::Right : ArrowDir::Top); return;
    case 10: TutorialComplete(); return;
    default: return;
  }
}

// Takes no message arguments, because the whole guide was given its data at the start. The slots
// run: 3 for step 2, 4 and 5 for step 3, 6 and 7 for step 4, 6, 8 and 9 for step 5, 10 and 11 for
// step 6, 12 and 13 for step 7, 14 for step 8. Inserting one shifts the rest.
void TutorialPanel::LeaderboardStep() {
  auto* presenter = dynamic_cast<LeaderboardPresenter*>(_leaderboardPresenter.Get());
  auto say = [presenter](const std::string& text) {
    if (presenter) presenter->ShowText(text);
  };
  // A still frame and not a pulse: the normal glow takes the element's own size and keeps scale 1,
  // since animation is off.
  auto stillGlow = [this](engine::RectTransform* over) {
    if (over) PlayGlowAnim(LocalPoint(over), GlowType::normal, true, over->sizeDelta(), false);
  };
  switch (_curStep) {
    case 2: say(TutorialFeatureLocalised(ParaText(3))); return;
    case 3: {
      say(TutorialFeatureLocalised(ParaText(5)));
      engine::Transform* ship = TutorialFeaturePara<engine::Transform>(&_tutParas, 4);
      if (!ship) return;
      engine::RectTransform* self = RectTransform();
      // The glow needs the ship's point in the panel's local space, while the hand below is given
      // the position itself.
      const engine::Vector3 local = self ? self->InverseTransformPoint(ship->position()) : ship->position();
      PlayGlowAnim(local, GlowType::circle, true, {0.0f, 0.0f}, true);
      if (auto* hand = handCtrl.Get()) hand->Play(ship->position(), 90.0f, 120.0f, 0.0f);
      return;
    }
    case 4:
      HandOff();
      say(TutorialFeatureLocalised(ParaText(7)));
      stillGlow(ParaRect(6));
      return;
    case 5: {
      HandOff();
      // The amount is turned into text and set into the translated line. Without slot 9 the line
      // is still shown, with nothing in the amount's place.
      const std::string cash = sys::HasArg(_tutParas, 9) ? sys::ArgAt<BigNum>(_tutParas, 9).ToString() : std::string();
      say(sys::FormatArgs(TutorialFeatureLocalised(ParaText(8)), sys::MakeArgs(cash)));
      stillGlow(ParaRect(6));
      return;
    }
    case 6:
      say(TutorialFeatureLocalised(ParaText(11)));
      stillGlow(ParaRect(10));
      return;
    case 7:
      // The presenter's bubble gives way to the overlay's own activity tip, so the two do not show
      // together.
      if (presenter) presenter->HideText();
      ShowActivityTip(TutorialFeatureLocalised(ParaText(13)), ParaRect(12), ArrowDir::Top, mc::ActivityId::Leaderboard);
      return;
    case 8: {
      // Copied to a local before completing, so the call below does not depend on the panel's
      // parameters.
      std::function<void()> done = sys::ArgOr<std::function<void()>>(_tutParas, 14, nullptr);
      // The overlay goes at the end of this frame, so the action can still take its bubble back.
      TutorialComplete();
      if (done) done();
      return;
    }
    default: return;
  }
}

// True means the mode has its own helper handling, even if the present step ignores the tap; false
// leaves the tap to the caller.
bool TutorialPanel::FeatureHelperAction() {
  switch (_tutMode) {
    case TutMode::DIY: {
      if (_curStep != 2 && _curStep != 6) return true;
      auto* diy = Service<DiyUIExecutor>(ThisScope);
      if (diy && _curStep == 2) {
        // In step 2 the panel is opened if needed before it gets the restaurant; in step 6 it is
        // taken to be open and only gets the floor selection.
        if (!diy->GetPanel()) diy->Show({});
        Send(diy, DiyUIMsg::EnterUpgrade, RestaurantBId);
      } else if (diy) {
        Send(diy, DiyUIMsg::SelectDIYItem, mc::BuildingType::Restaurant, std::string("Floor"), std::string("Floor"));
      }
      // Goes out after the decoration panel has its request, so step 3 or 7 starts with that
      // request already made.
      Send(this, TutorialPanelMsg::TutorialNextStep, TutMode::DIY);
      return true;
    }
    case TutMode::FindGoods:
      // Does not advance the counter: the pop-up is asked to act, and step 5 has to come as a
      // message of its own.
      if (_curStep == 4) {
        Send(Service<FindGoodsExecutor>(ThisScope), FindGoodsPanelMsg::Tutorial5);
      } else if (_curStep == 8) {
        // The step moves on first, so its save and resume come before the chest's own reaction.
        Send(this, TutorialPanelMsg::TutorialNextStep, TutMode::FindGoods);
        if (Marovia::TreasureItem* chest = treasureItem.Get()) chest->TreasureAnima();
        // Step 9 has already saved the done flag through the advance above, so there is nothing
        // left to skip.
        if (engine::Button* skip = skipBtn.Get()) skip->gameObject()->SetActive(false);
      }
      return true;
    case TutMode::ActivityMerge: {
      if (_curStep != 2) return true;
      // The overlay is cleared before the merge screen is entered, so that no hole or hand is left
      // over it. The counter stays at 2 until a message brings step 3.
      SetBgImgEnable(false);
      HideAllView();
      auto* assets = Service<AssetsManager>(ThisScope);
      if (Building* building = _building.Get(); assets && building) assets->EnterBuildingMerge(*building);
      return true;
    }
    default: return false;
  }
}

}  // namespace Marovia
