// The overlay's step scripts of the opening chain: prologue, first deck, the restaurant, the first
// recruits, serving them by hand, the first mission reward, and the two after the first voyage.
// Step 1 is what Show displays; each later step is what the overlay shows once its counter
// reaches it (a background tap, a helper tap, or a director hook).
#include <memory>
#include <string>
#include <vector>

#include "common/widgets/TutorialHandCtrl.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "runtime/core/BoxRead.h"
#include "tutorial/TutorialPanel.h"
#include "tutorial/TutorialPanelMsg.h"
#include "tutorial/mask/HollowOutImage.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/deck/ManualOperationView.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

using MaroviaCommon::TutMode;
using Vosk::Send;
using Vosk::Service;

namespace {

// A guide's parameters are one list whose slots hold different things in different steps: a
// slot that holds no handle of T gives null here, as the step scripts expect.
template <class T>
T* TutorialScriptPara(const sys::Args& paras, size_t index) {
  // Both checks come before the typed read, so a short list and a slot of another type end the
  // same way as an empty handle: null, which callers must test.
  if (index >= paras.size() || !sys::Holds<engine::Ref<T>>(paras[index])) return nullptr;
  return sys::ArgAt<engine::Ref<T>>(paras, index).Get();
}

// Reads slot `list` of the arguments. For the prologue, slot 1 holding two keys gives the first to
// step 1 (index 0) and the second to step 2 (index 1); a plain string there gives both steps the
// same key. A missing slot gives an empty string.
std::string TutorialScriptKey(const sys::Args& args, size_t list, size_t index) {
  if (!sys::HasArg(args, list)) return {};
  // A list of keys, one per step, or the one key of every step.
  if (sys::Holds<std::string>(args[list])) return sys::ArgAt<std::string>(args, list);
  const auto keys = sys::ArgAt<std::shared_ptr<std::vector<std::string>>>(args, list);
  // A null list or an index past its end gives an empty key instead of reading out of range.
  return keys && index < keys->size() ? (*keys)[index] : std::string();
}

}  // namespace

// Sets up step 1 for the current mode. Modes that share the last dialogue case need their text in
// parameter 1; the prologue reads its key from args instead, and FirstFloor expects a rect in that
// same slot.
void TutorialPanel::OpenFirstStep(const sys::Args& args) {
  auto hideDialogueCon = [this] {
    if (engine::GameObject* con = dialogueCon.Get()) con->SetActive(false);
  };
  switch (_tutMode) {
    case TutMode::Prologue: ShowDialogue(TutorialScriptKey(args, 1, 0), true); return;
    case TutMode::FirstFloor: {
      hideDialogueCon();
      ShowMask(true);
      engine::RectTransform* floor1 = ParaRect(1);
      TrackTarget(floor1);
      if (floor1) {
        PlayGlowAnim(LocalPoint(floor1), GlowType::circle, true, {0.0f, 0.0f}, true);
        if (auto* hand = handCtrl.Get()) hand->Play(floor1, 260.0f, -30.0f, 10.0f);
      }
      // The background is what catches taps, so it is turned off while the player is meant to tap
      // the highlighted floor. A null floor1 skips the glow and the hand but still reaches this
      // line.
      SetBgImgEnable(false);
      return;
    }
    case TutMode::SecondSail:
      // The flag is saved on opening, unlike FirstFloorStep, which saves it at its last step. It
      // is therefore already set if the guide is cut short during the dialogue.
      SaveFlag(TutMode::SecondSail);
      ShowDialogue(ParaText(1), true);
      return;
    // This mode has no later step: it saves its flag, clears the view and completes within the
    // same call.
    case TutMode::SailSettle:
      SaveFlag(TutMode::SailSettle);
      SetBgImgEnable(false);
      hideDialogueCon();
      TutorialComplete();
      return;
    case TutMode::BuildRestaurant:
    case TutMode::Recruit:
    case TutMode::MissionReward:
    case TutMode::DIY:
    case TutMode::Setport:
    case TutMode::ClearArea:
    case TutMode::RecruitEmployee:
    case TutMode::PortInvest:
    case TutMode::FindGoods:
    case TutMode::EndlessGift:
    case TutMode::GuestLottery: ShowDialogue(ParaText(1), true); return;
    default:
      // Modes without a case above are offered to OpenFeatureFirstStep; true means it has set up
      // the step and nothing more is done here.
      if (OpenFeatureFirstStep(args)) return;
      // Only the background, which catches taps.
      hideDialogueCon();
      return;
  }
}

void TutorialPanel::PrologueStep() {
  engine::Ref<TutorialPanel> self(this);
  switch (_curStep) {
    case 2: NextDialogue(TutorialScriptKey(_tutParas, 1, 1), true); return;
    case 3:
      // Saved before the dialogue starts to hide, so the flag does not depend on the callback
      // being reached. Completion waits for that callback, which goes through `self` because the
      // panel may be gone by then.
      SaveFlag(TutMode::Prologue);
      HideDialogue([self] {
        if (auto* p = self.Get()) p->TutorialComplete();
      }, false);
      return;
    default: return;
  }
}

void TutorialPanel::FirstFloorStep(const sys::Args*) {
  engine::Ref<TutorialPanel> self(this);
  switch (_curStep) {
    case 2:
      ShowDialogue(ParaText(2), true);
      // Stops the hand and glow that OpenFirstStep started on the floor; the dialogue replaces
      // them.
      if (auto* hand = handCtrl.Get()) hand->Stop();
      SetGlowActive(false);
      return;
    case 3:
      SaveFlag(TutMode::FirstFloor);
      HideDialogue([self] {
        if (auto* p = self.Get()) p->TutorialComplete();
      }, false);
      return;
    default: return;
  }
}

// Step 2 leads to step 3 by itself: hide the dialogue, focus the building's option view, then send
// TutorialNextStep with the build button. Steps 3 and 4 take their targets from the message's own
// list, where slot 0 is the mode and slot 1 the handle, not from _tutParas.
void TutorialPanel::BuildRestaurantStep(const sys::Args* paras) {
  engine::Ref<TutorialPanel> self(this);
  switch (_curStep) {
    case 2:
      HideDialogue([self] {
        TutorialPanel* p = self.Get();
        BuildingOptionView* view = p ? MaroviaManager::I().GetBuildingOptionView(RestaurantBId) : nullptr;
        if (!view) return;
        // The view is held by handle as well as the panel, since either may have been destroyed
        // when the focus ends; the message is then not sent.
        engine::Ref<BuildingOptionView> option(view);
        view->Focus([self, option] {
          TutorialPanel* panel = self.Get();
          BuildingOptionView* v = option.Get();
          if (!panel || !v) return;
          Send(panel, TutorialPanelMsg::TutorialNextStep, TutMode::BuildRestaurant,
               engine::Ref<engine::Transform>(v->GetBuildBtnTrans()));
        });
      }, true);
      return;
    case 3: {
      engine::Transform* build = paras ? TutorialScriptPara<engine::Transform>(*paras, 1) : nullptr;
      if (build) PointAtScene(build->position(), 200.0f, {70.0f, 50.0f}, 0.0f, {0.0f, -20.0f});
      return;
    }
    case 4: {
      engine::RectTransform* button = paras ? TutorialScriptPara<engine::RectTransform>(*paras, 1) : nullptr;
      SetBgImgEnable(false);
      ShowHelper(false);
      ShowMask(true);
      PointAt(button, 27.0f, 25, {273.0f, 63.0f}, 100.0f, {HandBuildOffsetX, HandBuildOffsetY});
      // The tip is optional: a message of [mode, button] shows the highlight alone, and a string
      // in slot 2 adds the tip beside the button.
      if (paras && sys::HasArg(*paras, 2)) ShowTip(sys::ArgAt<std::string>(*paras, 2), button);
      return;
    }
    case 5:
      SetBgImgEnable(true);
      if (auto* hand = handCtrl.Get()) hand->Stop();
      ShowMask(false);
      HideTips();
      // The flag is saved one step before TutorialComplete, so a guide that stops between steps 5
      // and 6 still counts as done.
      SaveFlag(TutMode::BuildRestaurant);
      Resume(true);
      return;
    case 6: TutorialComplete(); return;
    default: return;
  }
}

// Targets come from two places. Step 3 reads its button from the message, while steps 2, 6 and 10
// use the guide's parameters: step 2 needs a rect in slot 2, steps 6 and 10 need one in slot 0.
// Slot 1 is the opening dialogue's text and later the tip of step 6.
void TutorialPanel::RecruitStep(const sys::Args* paras) {
  engine::Ref<TutorialPanel> self(this);
  // Clears the pointers between two highlights and lets the background catch taps again. It leaves
  // the mask as it is; step 8 is the one that hides it.
  auto quiet = [this] {
    SetBgImgEnable(true);
    SetGlowActive(false);
    if (auto* hand = handCtrl.Get()) hand->Stop();
    HideTips();
  };
  switch (_curStep) {
    case 2:
      HideDialogue([self] {
        TutorialPanel* p = self.Get();
        if (!p) return;
        Send(Service<MainUIExecutor>(p->ThisScope), MainPanelMsg::SailBtnEnabled, true);
        if (engine::GameObject* con = p->dialogueCon.Get()) con->SetActive(false);
        p->ShowMask(true);
        p->SetBgImgEnable(false);
        engine::RectTransform* sail = p->ParaRect(2);
        if (!sail) return;
        const engine::Vector3 local = p->LocalPoint(sail);
        if (HollowOutImage* hole = p->hollowMask.Get()) {
          // The corners scale with the button: a 300 by 100 rect gets a corner size of 120 by 40.
          hole->cornerSize = {0.4f * sail->rect().width, 0.4f * sail->rect().height};
          hole->targetRect = engine::Ref<engine::RectTransform>(sail);
          hole->SetTarget({local.x, local.y}, 30.0f, 25);
        }
        p->PlayGlowAnim(local, GlowType::normal, true, {0.0f, 0.0f}, true);
        if (auto* hand = p->handCtrl.Get()) hand->Play(sail, 260.0f, -70.0f, 25.0f);
      }, false);
      return;
    case 3: {
      // The last sibling is drawn over the others under the same parent, so the overlay covers
      // panels added there since it opened.
      transform()->SetAsLastSibling();
      SetBgImgEnable(false);
      engine::RectTransform* button = paras ? TutorialScriptPara<engine::RectTransform>(*paras, 1) : nullptr;
      PointAt(button, 20.0f, 25, {210.0f, 61.0f}, 100.0f, {170.0f, 20.0f});
      return;
    }
    case 4:
    case 7: quiet(); return;
    case 5: ShowDialogue("Guide_text_44", true); return;
    case 6:
    case 10:
      HideDialogue([self] {
        TutorialPanel* p = self.Get();
        if (!p) return;
        // Steps 6 and 10 point at the same slot but differ in dressing: 10 raises the mask and
        // shows no tip, 6 shows the tip and leaves the mask alone.
        const bool confirm = p->_curStep == 10;
        p->SetBgImgEnable(false);
        if (confirm) p->ShowMask(true);
        engine::RectTransform* target = p->ParaRect(0);
        p->TrackTarget(target);
        if (!target) return;
        p->PlayGlowAnim(p->LocalPoint(target), GlowType::circle, true, {0.0f, 0.0f}, true);
        if (auto* hand = p->handCtrl.Get()) hand->Play(target, 100.0f, 170.0f, 20.0f);
        if (!confirm) p->ShowTip(p->ParaText(1), target);
      }, false);
      return;
    case 8:
      SetBgImgEnable(false);
      SetGlowActive(false);
      ShowMask(false);
      if (auto* hand = handCtrl.Get()) hand->Stop();
      HideTips();
      // Saved here although steps 9 to 11 still follow, so leaving during the closing dialogue
      // does not undo the guide.
      SaveFlag(TutMode::Recruit);
      return;
    case 9: ShowDialogue("Guide_text_45", true); return;
    case 11:
      quiet();
      TutorialComplete();
      return;
    default: return;
  }
}

// Even steps up to 8 show a dialogue and the odd step after each highlights a point in the scene,
// whose tap HelperAction handles. Parameter 2 must hold the visitor for steps 3 and 9 but the
// operation view for 5 and 7, so it has to be replaced in between; with the wrong type in the slot
// nothing is highlighted.
void TutorialPanel::ManualOperationStep() {
  engine::Ref<TutorialPanel> self(this);
  // The scene point each tap step highlights: the visitor's order or pay point, the view's point.
  auto point = [self](int32_t step) {
    TutorialPanel* p = self.Get();
    if (!p) return;
    engine::Transform* at = nullptr;
    if (step == 3 || step == 9) {
      if (Visitor* visitor = TutorialScriptPara<Visitor>(p->_tutParas, 2))
        at = (step == 3 ? visitor->tutOrderPoint : visitor->tutPayPoint).Get();
    } else if (ManualOperationView* view = TutorialScriptPara<ManualOperationView>(p->_tutParas, 2)) {
      at = view->TutPoint.Get();
    }
    if (at) p->PointAtScene(at->position(), 300.0f, {100.0f, 100.0f}, 100.0f, {80.0f, 10.0f});
  };
  switch (_curStep) {
    case 2:
    case 4:
    case 6:
    case 8: ShowDialogue(ParaText(1), true); return;
    case 3:
    case 5:
    case 7:
    case 9: {
      // Copied so that the callback highlights the point of the step that asked for it, even if
      // _curStep has moved on by the time the dialogue is hidden.
      const int32_t step = _curStep;
      HideDialogue([point, step] { point(step); }, true);
      return;
    }
    case 10:
      if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->SetTarSize(camera->GetCurSizeMax());
      Send(Service<MainUIExecutor>(ThisScope), MainPanelMsg::ShowAllMainUI, true);
      // The closing text comes from parameter 3, whereas the dialogues of steps 2 to 8 use
      // parameter 1.
      ShowDialogue(ParaText(3), true);
      return;
    case 11:
      HideDialogue([self] {
        if (auto* p = self.Get()) p->TutorialComplete();
      }, false);
      return;
    default: return;
  }
}

// Step 2 points at a rect from the guide's parameters, step 4 at a claim button passed in slot 1
// of the message. Without that button in the message, step 4 calls PointAt with null.
void TutorialPanel::MissionRewardStep(const sys::Args* paras) {
  engine::Ref<TutorialPanel> self(this);
  switch (_curStep) {
    case 2:
      HideDialogue([self] {
        TutorialPanel* p = self.Get();
        if (!p) return;
        p->ShowMask(true);
        p->PointAt(p->ParaRect(2), 30.0f, 25, {62.0f, 80.0f}, 100.0f, {60.0f, 50.0f});
      }, false);
      return;
    case 3:
      if (auto* hand = handCtrl.Get()) hand->Stop();
      HideDialogue(nullptr, false);
      transform()->SetAsLastSibling();
      SetBgImgEnable(true);
      return;
    case 4: {
      engine::RectTransform* claim = paras ? TutorialScriptPara<engine::RectTransform>(*paras, 1) : nullptr;
      PointAt(claim, 20.0f, 25, {168.0f, 52.0f}, 100.0f, {150.0f, 20.0f});
      return;
    }
    case 5: {
      if (auto* hand = handCtrl.Get()) hand->Stop();
      ShowMask(false);
      SetGlowActive(false);
      SetBgImgEnable(false);
      auto* save = Service<MaroviaSaveModel>(ThisScope);
      // The mark is set in the save model before SaveFlag runs. If the model or its tutorial data
      // is missing, the mark is skipped but the flag is still saved.
      if (save && save->TutorialData) save->TutorialData->MissionRewardMark = true;
      SaveFlag(TutMode::MissionReward);
      return;
    }
    case 6: TutorialComplete(); return;
    default: return;
  }
}

void TutorialPanel::SecondSailStep() {
  if (_curStep != 2) return;
  engine::Ref<TutorialPanel> self(this);
  HideDialogue([self] {
    TutorialPanel* p = self.Get();
    if (!p) return;
    // The scope is copied first because completing may take the panel away, and the hand tip for
    // the sailing button is sent after that.
    Vosk::ILifeScope* scope = p->ThisScope;
    p->TutorialComplete();
    Send(Service<MainUIExecutor>(scope), MainPanelMsg::SailingBtnHandTip, true, true);
  }, false);
}

// Runs the game action behind a tap on the helper, then clears the highlight. It does not advance
// _curStep itself. Tracking is optional, and its TutMode values here name the tapped action: step
// 3 reports PassengerOrder, 5 ChefCooking, 7 PlateDelivery and 9 Checkout.
void TutorialPanel::HelperAction() {
  auto* analytics = Service<TrackManager>(ThisScope);
  switch (_tutMode) {
    case TutMode::BuildRestaurant: {
      // Taps at other steps are ignored, so the building UI is not opened again once the guide has
      // moved on.
      if (_curStep != 3) return;
      if (auto* diy = Service<DiyUIExecutor>(ThisScope)) {
        diy->Show({});
        Send(diy, DiyUIMsg::EnterBuild, RestaurantBId);
      }
      if (auto* hand = handCtrl.Get()) hand->Stop();
      ShowMask(false);
      SetGlowActive(false);
      return;
    }
    case TutMode::ManualOperation: {
      if (_curStep == 3) {
        if (Visitor* visitor = TutorialScriptPara<Visitor>(_tutParas, 2)) visitor->OnManualClick(VisitorManualType::Order);
        if (analytics) analytics->Guide(TutMode::PassengerOrder);
        ShowMask(false);
        if (auto* hand = handCtrl.Get()) hand->Stop();
        ShowHelper(false);
        SetGlowActive(false);
      } else if (_curStep == 5 || _curStep == 7) {
        if (ManualOperationView* view = TutorialScriptPara<ManualOperationView>(_tutParas, 2)) view->ForceBegin();
        if (analytics) analytics->Guide(_curStep == 5 ? TutMode::ChefCooking : TutMode::PlateDelivery);
        HideAllView();
      } else if (_curStep == 9) {
        HideAllView();
        Visitor* visitor = TutorialScriptPara<Visitor>(_tutParas, 2);
        if (visitor && visitor->Info) {
          // The visitor's mark is cleared and stored, and the guide's flag saved, before the pay
          // click, so whatever that click sets off already finds the guide recorded as done. With
          // no visitor the flag is saved all the same.
          visitor->Info->TutorialMark = false;
          visitor->SaveInfo();
        }
        SaveFlag(TutMode::ManualOperation);
        if (visitor) visitor->OnManualClick(VisitorManualType::Pay);
        if (analytics) analytics->Guide(TutMode::Checkout);
      }
      return;
    }
    default: FeatureHelperAction(); return;
  }
}

}  // namespace Marovia
