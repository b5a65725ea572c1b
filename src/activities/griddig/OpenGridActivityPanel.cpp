/*
 * Runs the grid dig screen: Show prepares board, door and chest list, and Invoke lets other code
 * drive the panel by message number. A found gem flies to its door slot in PlayGemAnimtion; after
 * the level's last gem, ShowAnima, ChestFlight, Settle and EndLevelChange follow, each started by
 * the callback of the one before. The click mask stays up through that chain and is lowered in
 * EndLevelChange, so the branches for absent widgets must also lead there. Delayed callbacks hold
 * a Ref to the panel and check it, since the panel may be gone when they run.
 */
#include "activities/griddig/OpenGridActivityPanel.h"

#include <string>

#include "activities/griddig/GridActivityBoxList.h"
#include "activities/griddig/GridActivityContent.h"
#include "activities/griddig/GridAnimaBgContent.h"
#include "activities/griddig/GridShowChestView.h"
#include "activities/griddig/OpenGridManager.h"
#include "activities/module/ActivityCommonExecutors.h"
#include "activities/module/ActivityScreenButtons.h"
#include "activities/module/ActivitySaveModel.h"
#include "common/audio/AudioManager.h"
#include "common/i18n/I18n.h"
#include "common/module/CommonModuleManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/ActivityRecords.h"
#include "common/tween/TweenTools.h"
#include "common/utils/Utils.h"
#include "common/widgets/Shown.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/module/ModuleSystem.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/UIExecutor.h"

namespace Marovia {

namespace {

using PanelAId = MaroviaCommon::ActivityId;
constexpr int32_t GridActivityModule = 2;

// A five-point curve from `from` to `to`, bent through the point one ninth of the way shifted by
// `bend`.
std::vector<engine::Vector3> PanelCurve(engine::Vector3 from, engine::Vector3 to, engine::Vector2 bend) {
  // From (0, 0) to (900, 0) with bend (-100, -300) the control point is (0, -300), so the path
  // dips before it heads for the target. Only x and y reach the curve.
  engine::Vector3 control = from + (to - from) * (1.0f / 9.0f);
  control.x += bend.x;
  control.y += bend.y;
  return TweenTools::I().BezierCurveWithThree(engine::Vector2(from.x, from.y), engine::Vector2(control.x, control.y),
                                              engine::Vector2(to.x, to.y), 5);
}

engine::Vector2 ChestFlightBend(int32_t newLevel, bool maxLevel) {
  // Tested before the level number, so it wins: level 3 bends by (-150, 400), but with maxLevel
  // set by (300, 500).
  if (maxLevel) return {300.0f, 500.0f};
  switch (newLevel) {
    case 2: return {-300.0f, 500.0f};
    case 3: return {-150.0f, 400.0f};
    case 4: return {100.0f, 500.0f};
    default: return {150.0f, 400.0f};
  }
}

}  // namespace

OpenGridActivityPanel::~OpenGridActivityPanel() = default;

bool OpenGridActivityPanel::ClickMaskShown() const {
  engine::GameObject* mask = clickMask.Get();
  return mask && mask->activeSelf();
}

void OpenGridActivityPanel::SetClickMask(bool shown) { SetActive(clickMask.Get(), shown); }

void OpenGridActivityPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  // Leave sets this flag and does nothing while it is set, so a panel shown again must clear it to
  // be closable.
  _leaving = false;
  if (ThisScope) {
    _saveModel = ThisScope->Get<ActivitySaveModel>(false);
    _commonModule = ThisScope->Get<CommonModuleManager>(true);
    _gridManager = ThisScope->Get<OpenGridManager>(false);
    _closeActivityUI = ThisScope->Get<CloseActivityUIExecutor>(false);
  }
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  // Pending refreshes are carried out before the three Init calls below, so that list, board and
  // door are built after the data has been renewed.
  if (data && data->isRefreshData && _gridManager) _gridManager->ClearGridActivityData();
  _activityData = _commonModule ? _commonModule->GetActivityDetailSaveData(PanelAId::GridBasedGame) : nullptr;
  if (auto* list = boxList.Get()) list->Init();
  if (auto* board = gridContent.Get()) board->Init();
  if (auto* door = animaBgContent.Get()) door->Init();
  engine::Ref<OpenGridActivityPanel> self(this);
  // Each handler keeps a Ref and a member pointer instead of `this`, so a click that comes after
  // the panel is destroyed does nothing.
  auto bind = [self](const engine::Ref<engine::Button>& b, void (OpenGridActivityPanel::*m)()) {
    Utils::OnClick(b.Get(), [self, m] {
      if (auto* p = self.Get()) (p->*m)();
    });
  };
  bind(closeBtn, &OpenGridActivityPanel::HideOpenGridPanel);
  // A panel shown again may still carry the state of its last use, so masks, chest view and bubble
  // are put back to hidden here.
  SetClickMask(false);
  SetActive(tutMaskBtn4, false);
  SetActive(tutMaskBtn5, false);
  SetActive(tutMaskBtnAll, false);
  SetActive(chestView, false);
  SetActive(doorDes.Get(), false);
  SetActive(nextDoorMaskCon.Get(), true);
  if (ActivityRemainTimeBtn* t = timeBtn.Get()) {
    t->Init(_activityData);
    if (auto* rt = t->gameObject()->GetComponent<engine::RectTransform>()) {
      engine::Vector2 p = rt->anchoredPosition();
      p.x += engine::Screen::safeArea().x;
      rt->SetAnchoredPosition(p);
    }
  }
  // The flag is cleared and saved before the rule picture appears, so the picture opens by itself
  // on the first entry only; later it takes the rule button.
  if (data && data->isFistEnterPanel) {
    data->isFistEnterPanel = false;
    if (_saveModel) _saveModel->SaveGridActivityData();
    SetActive(rulePicBtn, true);
  } else {
    SetActive(rulePicBtn, false);
  }
  bind(rulePicBtn, &OpenGridActivityPanel::OnRulePicClick);
  Utils::OnClick(ruleBtn.Get(), [self] {
    if (auto* p = self.Get()) SetActive(p->rulePicBtn, true);
  });
  bind(tutMaskBtn4, &OpenGridActivityPanel::OnTutMask4Click);
  bind(tutMaskBtn5, &OpenGridActivityPanel::OnTutMask5Click);
  bind(tutMaskBtnAll, &OpenGridActivityPanel::OnTutMaskAllClick);
  // Has to follow the door's Init, because the pulse needs the door's next mask and does not start
  // without one.
  StartNextDoorPulse();
  // The screen has no entering tween: the back key reaches it at once.
  isTweenEnd = true;
}

// Runs at each close of the rule picture, also when the rule button opened it, so the board's
// TutMode is called again each time.
void OpenGridActivityPanel::OnRulePicClick() {
  SetActive(rulePicBtn, false);
  if (auto* board = gridContent.Get()) board->TutMode();
}

// Goes through Invoke, so the tap takes the same path as a TutMode5 message from outside.
void OpenGridActivityPanel::OnTutMask4Click() {
  SetActive(tutMaskBtn4, false);
  Invoke(TutMode5, {});
}

void OpenGridActivityPanel::OnTutMask5Click() {
  SetActive(tutMaskBtn5, false);
  // The tapped mask is gone by now in any case; the full mask and step 6 follow only if the
  // tutorial really stands at step 5 of this mode.
  if (!_commonModule || _commonModule->CurTutMode() != MaroviaCommon::TutMode::ActivitOpenGrid ||
      _commonModule->CurStep() != 5)
    return;
  SetActive(tutMaskBtnAll, true);
  if (_saveModel) {
    engine::Button* rule = ruleBtn.Get();
    _saveModel->OpenGridTutMode6(engine::Ref<engine::RectTransform>(rule ? rule->gameObject()->GetComponent<engine::RectTransform>() : nullptr));
  }
}

// Last of the tutorial masks: 4 leads to 5, 5 to this one, and the tap here asks for step 7.
void OpenGridActivityPanel::OnTutMaskAllClick() {
  SetActive(tutMaskBtnAll, false);
  if (_saveModel) _saveModel->OpenGridTutMode7();
}

// Fades the next door's mask to 0.04 and back to 0 in 0.8 seconds, without end. The mask is picked
// once at the start, and the doors trade roles at a level change, so the pulse has to be started
// anew after each change.
void OpenGridActivityPanel::StartNextDoorPulse() {
  StopNextDoorPulse();
  GridAnimaBgContent* door = animaBgContent.Get();
  engine::Image* mask = door ? door->doorMaskImage_1.Get() : nullptr;
  if (!mask) return;
  _pulseSeq = engine::Tweens::Sequence();
  _pulseSeq->Append(engine::TweenFade(mask, 0.04f, 0.4f))->Append(engine::TweenFade(mask, 0.0f, 0.4f))->SetLoops(-1);
}

void OpenGridActivityPanel::StopNextDoorPulse() {
  if (_pulseSeq) std::exchange(_pulseSeq, nullptr)->Kill();
}

// Arguments are read by position, so senders must keep their order: gem image then index for
// PlayGemAnima; chest, rank and continuation for GridBoxAnimation. Unknown message numbers are
// ignored.
void OpenGridActivityPanel::Invoke(int32_t msgID, const sys::Args& args) {
  switch (msgID) {
    case PlayGemAnima: PlayGemAnimtion(sys::ArgAt<engine::Ref<engine::Image>>(args, 0), sys::ArgAt<int32_t>(args, 1)); break;
    case ShowClickMask: SetClickMask(sys::ArgAt<bool>(args, 0)); break;
    case HidePanel: HideOpenGridPanel(); break;
    case ShowShovelDes: DoorDesText(); break;
    case RefreshShovelNumText:
      if (auto* board = gridContent.Get()) board->ShovelConAnimation(sys::ArgAt<engine::Ref<engine::Transform>>(args, 0).Get());
      break;
    case EndActivity: EndActivityIfOpen(); break;
    // The mask goes up before the step is requested. The step receives the rectangle of the
    // current door, or an empty Ref if there is no door image.
    case TutMode5: {
      SetActive(tutMaskBtn5, true);
      GridAnimaBgContent* door = animaBgContent.Get();
      engine::Image* current = door ? door->doorImage.Get() : nullptr;
      if (_saveModel)
        _saveModel->OpenGridTutMode5(engine::Ref<engine::RectTransform>(current ? current->gameObject()->GetComponent<engine::RectTransform>() : nullptr));
      break;
    }
    case GridBoxAnimation:
      BoxAnimation(sys::ArgAt<engine::Ref<engine::Transform>>(args, 0), sys::ArgAt<int32_t>(args, 1),
                   sys::ArgAt<std::function<void()>>(args, 2));
      break;
    case HideDoorTextCtrl:
      // Killed before the bubble is hidden, or the running sequence would go on scaling it and
      // play its way back later.
      if (_doorDesSeq) std::exchange(_doorDesSeq, nullptr)->Kill();
      SetActive(doorDes.Get(), false);
      break;
    default: break;
  }
}

// The bubble grows in 0.3 seconds, stands for 0.75, and then the same sequence runs backwards and
// hides it at the rewind. The pause counts both ways, so the bubble shows at full size for about
// 1.5 seconds and is gone after about 2.1.
void OpenGridActivityPanel::DoorDesText() {
  if (auto* board = gridContent.Get()) board->HideShovelDes();
  engine::GameObject* bubble = doorDes.Get();
  if (!bubble) return;
  if (_doorDesSeq) _doorDesSeq->Kill();
  bubble->SetActive(true);
  bubble->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  _doorDesSeq = engine::Tweens::Sequence();
  _doorDesSeq->Append(engine::TweenScale(bubble->transform(), 1.0f, 0.3f)->SetEase(engine::Ease::OutBack))->AppendInterval(0.75f);
  // A sequence killed at its end could not be played backwards, so it is kept until the next
  // bubble, HideDoorTextCtrl or OnHide kills it.
  _doorDesSeq->SetAutoKill(false);
  // The callback belongs to the sequence itself; a strong pointer in it would make the sequence
  // keep itself alive.
  std::weak_ptr<engine::Sequence> weak = _doorDesSeq;
  engine::Ref<engine::GameObject> bubbleRef(bubble);
  _doorDesSeq->OnComplete([weak] {
    if (auto s = weak.lock()) s->PlayBackwards();
  });
  _doorDesSeq->OnRewind([bubbleRef] { SetActive(bubbleRef.Get(), false); });
}

// Flies a gem from the board into its slot on the door. `index` picks both the shape and the slot,
// and the click mask stays up until the gem has landed.
void OpenGridActivityPanel::PlayGemAnimtion(const engine::Ref<engine::Image>& gemRef, int32_t index) {
  SetClickMask(true);
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  const int32_t gems = data ? static_cast<int32_t>(data->GemOccupyIndex.size()) : 0;
  // Shapes are looked up by the number of gems in the level, not by the level number; an index
  // outside the list gives None.
  const std::vector<GridGemType>* shapes = _saveModel ? _saveModel->GemIndexData().Shapes(gems) : nullptr;
  const GridGemType shape = shapes && index >= 0 && static_cast<size_t>(index) < shapes->size() ? (*shapes)[static_cast<size_t>(index)]
                                                                                            : GridGemType::None;
  GridAnimaBgContent* door = animaBgContent.Get();
  engine::Transform* slots = door ? door->gemTrans.Get() : nullptr;
  // In a slot, child 0 is the light skeleton and child 1 the gem image. A slot with fewer children
  // just lacks that part.
  engine::Transform* slot = slots && index >= 0 && index < slots->childCount() ? slots->GetChild(index) : nullptr;
  engine::Image* slotGem = slot && slot->childCount() > 1 ? slot->GetChild(1)->gameObject()->GetComponent<engine::Image>() : nullptr;
  engine::Transform* light = slot && slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
  engine::Ref<OpenGridActivityPanel> self(this);
  engine::Ref<engine::Image> slotGemRef(slotGem);
  engine::Ref<engine::Transform> lightRef(light);
  // The end of the flight: the door shows the gem, and a completed level changes.
  auto landed = [self, gemRef, slotGemRef] {
    OpenGridActivityPanel* p = self.Get();
    if (!p) return;
    if (engine::Image* g = gemRef.Get()) g->gameObject()->SetActive(false);
    if (engine::Image* s = slotGemRef.Get()) s->gameObject()->SetActive(true);
    p->SetClickMask(false);
    auto d = p->_saveModel ? p->_saveModel->OpenGridActivityData() : nullptr;
    // With 4 gems and completeCount at 3 play goes on with the mask lowered; at 4 the level change
    // starts and raises the mask again.
    if (!d || d->completeCount < static_cast<int32_t>(d->GemOccupyIndex.size())) return;
    p->SetClickMask(true);
    // Pillar and gems are dealt with before ClearGridActivityData, while the data still describes
    // the completed level.
    if (auto* bg = p->animaBgContent.Get()) bg->SetPilarImage();
    if (auto* board = p->gridContent.Get()) board->ClearGemTrans();
    if (p->_gridManager) p->_gridManager->ClearGridActivityData();
    // The level change waits until the board has finished its clearing animation. Without a board
    // it starts directly, since the raised mask would otherwise stay.
    if (auto* board = p->gridContent.Get())
      board->ClearGridAnima([self] {
        if (auto* q = self.Get()) q->ShowAnima();
      });
    else
      p->ShowAnima();
  };
  auto lightUp = [self, lightRef, shape] {
    engine::Transform* l = lightRef.Get();
    if (!l) return;
    AudioManager::PlayOnce("activity_gemxiangqian");
    l->gameObject()->SetActive(true);
    auto* sk = l->gameObject()->GetComponent<engine::skeleton::SkeletonGraphic>();
    if (!sk) return;
    sk->Initialize(false);
    const std::string gemAnim = OpenGridManager::GemSpineName(shape);
    const std::string idle = OpenGridManager::GemSpineIdleName(shape);
    if (!sk->AnimationState() || !sk->HasAnimation(gemAnim)) return;
    engine::Ref<engine::skeleton::SkeletonGraphic> skRef(sk);
    // The setting animation plays once and hands over to the looping idle. Its end also moves the
    // tutorial from step 3 to 4, so the player sees the gem lit before the next mask covers the
    // screen.
    sk->AnimationState()->SetAnimation(0, gemAnim, false)->Complete.Add([self, skRef, idle](engine::skeleton::TrackEntry*) {
      engine::skeleton::SkeletonGraphic* s = skRef.Get();
      if (s && s->AnimationState() && s->HasAnimation(idle)) s->AnimationState()->SetAnimation(0, idle, true);
      OpenGridActivityPanel* p = self.Get();
      if (!p || !p->_commonModule || p->_commonModule->CurTutMode() != MaroviaCommon::TutMode::ActivitOpenGrid ||
          p->_commonModule->CurStep() != 3)
        return;
      if (auto* board = p->gridContent.Get()) board->TutMode4();
      SetActive(p->tutMaskBtn4, true);
    });
  };
  engine::Image* gem = gemRef.Get();
  // Without an image or a slot there is no flight, but both end steps still run, so the mask is
  // lowered and a full door still completes the level.
  if (!gem || !slot) {
    lightUp();
    landed();
    return;
  }
  // Passing true keeps the world position, so the flight starts where the gem lay on the board.
  if (engine::RectTransform* fly = flyLayer.Get()) gem->transform()->SetParent(fly, true);
  gem->gameObject()->SetActive(true);
  auto* gemRt = gem->gameObject()->GetComponent<engine::RectTransform>();
  const engine::Vector2 slotSize =
      slotGem ? slotGem->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta() : engine::Vector2{60.0f, 60.0f};
  if (_gemSeq) _gemSeq->Kill();
  _gemSeq = engine::Tweens::Sequence();
  // Two pulses take 0.3 seconds, the flight 1.0 and the landing bounce 0.3, so the light starts at
  // 1.6 seconds; after a last 0.15 of growing, `landed` runs at 1.75.
  _gemSeq->Append(engine::TweenScale(gem->transform(), 1.3f, 0.15f))
      ->Append(engine::TweenScale(gem->transform(), 1.15f, 0.15f))
      ->AppendCallback([] { AudioManager::PlayOnce("activity_xiu"); })
      ->Append(engine::TweenPath(gem->transform(), PanelCurve(gem->transform()->position(), slot->position(), {-100.0f, -300.0f}),
                                 1.0f, engine::PathType::CatmullRom, engine::PathMode::TopDown2D)
                   ->SetEase(engine::Ease::OutQuad))
      ->Append(engine::TweenScale(gem->transform(), 1.3f, 0.15f))
      ->Append(engine::TweenScale(gem->transform(), 0.9f, 0.15f));
  // Join runs beside the tween appended last, here the shrink to 0.9, so this line has to stay
  // directly after that chain.
  if (gemRt) _gemSeq->Join(engine::TweenSizeDelta(gemRt, slotSize, 0.15f));
  _gemSeq->AppendCallback(lightUp)->Append(engine::TweenScale(gem->transform(), 1.0f, 0.15f))->AppendCallback(landed);
}

// Opens the finished door and zooms through it to the next one, then passes on to the chest
// flight. Without a door the change goes straight to Settle.
void OpenGridActivityPanel::ShowAnima() {
  SetClickMask(true);
  GridAnimaBgContent* door = animaBgContent.Get();
  if (!door) {
    Settle([self = engine::Ref<OpenGridActivityPanel>(this)] {
      if (auto* p = self.Get()) p->EndLevelChange();
    });
    return;
  }
  // Must come before the reads below, as it prepares which container is the current door and which
  // the next.
  door->RefreshAnimaCon();
  _doorSlotImages.clear();
  if (engine::Transform* slots = door->gemTrans.Get())
    for (int32_t i = 0; i < slots->childCount(); ++i) {
      engine::Transform* slot = slots->GetChild(i);
      // Slot frame and gem are collected to be greyed along with the door; the light is not tinted
      // but switched off.
      if (auto* img = slot->gameObject()->GetComponent<engine::Image>()) _doorSlotImages.emplace_back(img);
      if (slot->childCount() > 1)
        if (auto* g = slot->GetChild(1)->gameObject()->GetComponent<engine::Image>()) _doorSlotImages.emplace_back(g);
      if (slot->childCount() > 0) slot->GetChild(0)->gameObject()->SetActive(false);
    }
  // The pulse fades the same mask that is set to opaque black next, so the two would fight over
  // its alpha.
  StopNextDoorPulse();
  if (engine::Image* mask = door->doorMaskImage_1.Get()) {
    mask->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    mask->transform()->SetAsLastSibling();
  }
  constexpr float D = animaDoorScale;
  if (_levelChange) _levelChange->Kill();
  _levelChange = engine::Tweens::Sequence();
  engine::Image* current = door->doorImage.Get();
  if (current) {
    engine::Transform* t = current->transform();
    _levelChange->Insert(0.0f, engine::TweenShakePosition(t, 0.2f * D, 13.0f, 80));
    _levelChange->Insert(0.0f, engine::TweenScale(t, 0.98f, 0.2f * D));
    const engine::Color grey(0.3529412f, 0.3529412f, 0.3529412f, 1.0f);
    _levelChange->Insert(0.0f, engine::TweenColor(current, grey, 0.2f * D));
    for (const auto& ref : _doorSlotImages)
      if (engine::Image* img = ref.Get()) _levelChange->Insert(0.0f, engine::TweenColor(img, grey, 0.2f * D));
    // The shake, shrink and greying end at 0.2 D, so the door is at rest before it swings and
    // slides from 0.28 D.
    const float open = 0.28f * D;
    _levelChange->InsertCallback(open, [] { AudioManager::PlayOnce("activity_kaimen"); });
    _levelChange->Insert(open, engine::TweenLocalRotate(t, {0.0f, 0.0f, -90.0f}, 0.8f * D)->SetEase(engine::Ease::OutQuad));
    // The slide goes one door width to the right of the place the door has now, read while the
    // shake has not yet begun.
    const float width = current->gameObject()->GetComponent<engine::RectTransform>()->rect().width;
    _levelChange->Insert(open, engine::TweenLocalMoveX(t, t->localPosition().x + width, 0.8f * D)->SetEase(engine::Ease::OutQuad));
  }
  if (engine::RectTransform* con = door->doorAnimaConTran) _levelChange->Insert(0.33f * D, engine::TweenScale(con, 5.5f, 0.8f * D));
  if (engine::Image* mask = door->doorMaskImage_1.Get()) _levelChange->Insert(0.42f * D, engine::TweenFade(mask, 0.6f, 0.85f * D));
  if (engine::RectTransform* pillar = door->PillarCon()) _levelChange->Insert(0.42f * D, engine::TweenScale(pillar, 0.78f, 0.85f * D));
  if (engine::RectTransform* next = door->doorAnimaConTran_1) _levelChange->Insert(0.42f * D, engine::TweenScale(next, 0.6f, 0.85f * D));
  if (engine::Image* mask = door->doorMaskImage.Get()) _levelChange->Insert(0.42f * D, engine::TweenFade(mask, 0.0f, 0.85f * D));
  // The interval counts from the end of the longest tween. With all parts present that is 0.42 +
  // 0.85 = 1.27 D, so the chest flight begins at 1.48 D.
  _levelChange->AppendInterval(0.21f * D);
  engine::Ref<OpenGridActivityPanel> self(this);
  _levelChange->AppendCallback([self] {
    OpenGridActivityPanel* p = self.Get();
    if (!p) return;
    p->ChestFlight([self] {
      OpenGridActivityPanel* q = self.Get();
      if (!q) return;
      q->Settle([self] {
        if (auto* r = self.Get()) r->EndLevelChange();
      });
    });
  });
}

// Sends a copy of the pillar's chest to the chest list and hides the original. If the chest, the
// target or the fly layer is missing, `then` runs at once and the chain goes on.
void OpenGridActivityPanel::ChestFlight(std::function<void()> then) {
  GridAnimaBgContent* door = animaBgContent.Get();
  GridActivityBoxList* list = boxList.Get();
  engine::Image* pillarBox = door ? door->PillarBox() : nullptr;
  engine::Image* target = list ? list->BoxImage() : nullptr;
  engine::RectTransform* fly = flyLayer.Get();
  if (!pillarBox || !target || !fly) {
    then();
    return;
  }
  engine::GameObject* copy = engine::Instantiate(pillarBox->gameObject(), fly);
  // The copy has a new parent, so place, scale and rotation are set outright instead of relying on
  // the local values it had on the pillar.
  copy->transform()->SetPosition(pillarBox->transform()->position());
  copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  copy->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  copy->SetActive(true);
  pillarBox->gameObject()->SetActive(false);
  AudioManager::PlayOnce("activity_xiu");
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  const engine::Vector3 from = copy->transform()->position();
  const engine::Vector3 rise{from.x, from.y + 150.0f, from.z};
  // In the level change this runs after ClearGridActivityData, so level and isMaxLv are read as
  // that call left them. Without data the bend of level 2 is used.
  const engine::Vector2 bend = ChestFlightBend(data ? data->lv : 2, data && data->isMaxLv);
  engine::Transform* t = copy->transform();
  engine::Ref<engine::GameObject> copyRef(copy);
  _chestFlySeq = engine::Tweens::Sequence();
  // The chest rises for 0.3 seconds with a small pulse, rests until 0.4 and flies until 1.4. It
  // then swells and shrinks to nothing by 1.7, when the copy is destroyed and `then` runs. The
  // path starts at `rise`, the point the first tween ends on.
  _chestFlySeq->Append(engine::TweenMove(t, rise, 0.3f)->SetEase(engine::Ease::OutBack))
      ->Insert(0.0f, engine::TweenScale(t, 1.1f, 0.15f))
      ->Insert(0.15f, engine::TweenScale(t, 1.0f, 0.15f))
      ->Insert(0.4f, engine::TweenPath(t, PanelCurve(rise, target->transform()->position(), bend), 1.0f,
                                       engine::PathType::CatmullRom, engine::PathMode::TopDown2D))
      ->AppendCallback([] { AudioManager::PlayOnce("activity_baoxiangluoxia"); })
      ->Append(engine::TweenScale(t, 1.3f, 0.15f))
      ->Append(engine::TweenScale(t, 0.0f, 0.15f))
      ->AppendCallback([copyRef, then] {
        if (engine::GameObject* c = copyRef.Get()) engine::Destroy(c);
        then();
      });
}

// Brings list, board and door to their resting state for the level now in the data. Start times
// and lengths are multiples of A, so the parts keep their relative timing if A changes.
void OpenGridActivityPanel::Settle(std::function<void()> then) {
  constexpr float A = animaScale;
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  const bool maxLevel = data && data->isMaxLv;
  GridActivityBoxList* list = boxList.Get();
  GridAnimaBgContent* door = animaBgContent.Get();
  GridActivityContent* board = gridContent.Get();
  auto seq = engine::Tweens::Sequence();
  if (list) {
    list->AnimaStart();
    seq->Insert(0.03f * A, list->OpenBtnsAnima(A));
    seq->Insert(0.03f * A, list->BoxImageAnima(A));
    seq->Insert(0.09f * A, list->BoxlightAnima(A));
    seq->Insert(0.13f * A, list->CurLevelBgAnima(A));
  }
  engine::Ref<OpenGridActivityPanel> self(this);
  engine::RectTransform* bg = board ? board->GetGridBg() : nullptr;
  // At the last level, or without a background, nothing slides, so the grid is set immediately and
  // not inside the sequence.
  if (maxLevel || !bg) {
    if (board) board->SetGridCount();
  } else {
    auto* group = bg->gameObject()->GetComponent<engine::CanvasGroup>();
    const float x = bg->anchoredPosition().x;
    // A nudge of 10 to the left, then the board runs off 750 to the right of its start and is out
    // at 0.28 A.
    seq->Insert(0.13f * A, engine::TweenAnchorPosX(bg, x - 10.0f, 0.05f * A));
    seq->Insert(0.18f * A, engine::TweenAnchorPosX(bg, x + 750.0f, 0.1f * A));
    seq->InsertCallback(0.28f * A, [self] {
      if (auto* p = self.Get()) SetActive(p->nextDoorMaskCon.Get(), true);
    });
    if (group) seq->Insert(0.18f * A, engine::TweenFade(group, 0.0f, 0.05f * A));
    // The fade that starts at 0.18 A and lasts 0.05 A ends exactly here, so the grid changes while
    // the board is invisible. Moving one of these times without the other would show the swap.
    seq->InsertCallback(0.23f * A, [self] {
      if (auto* p = self.Get())
        if (auto* b = p->gridContent.Get()) b->SetGridCount();
    });
    // Returns to the fixed BoardRestX rather than to x, so a board that started off its place does
    // not carry the offset on.
    seq->Insert(0.33f * A, engine::TweenAnchorPosX(bg, BoardRestX, 0.1f * A)->SetEase(engine::Ease::OutBack));
    if (group) seq->Insert(0.33f * A, engine::TweenFade(group, 1.0f, 0.03f * A));
  }
  if (door) {
    if (engine::Image* mask = door->doorMaskImage_1.Get()) seq->Insert(0.14f * A, engine::TweenFade(mask, 0.0f, 0.26f * A));
    if (engine::RectTransform* pillar = door->PillarCon()) seq->Insert(0.14f * A, engine::TweenScale(pillar, 1.71f, 0.26f * A));
    if (engine::RectTransform* next = door->doorAnimaConTran_1) seq->Insert(0.14f * A, engine::TweenScale(next, 1.0f, 0.32f * A));
    // The pillar starts to fade at 0.36 A and is gone at 0.40 A, the moment its scaling ends.
    if (engine::Image* pillar = door->Pillar()) seq->Insert(0.36f * A, engine::TweenFade(pillar, 0.0f, 0.04f * A));
  }
  // Appended after all inserts, so it waits for the longest of them.
  seq->AppendCallback(std::move(then));
  _levelChange = seq;
}

void OpenGridActivityPanel::EndLevelChange() {
  _levelChange = nullptr;
  if (GridAnimaBgContent* door = animaBgContent.Get()) {
    engine::RectTransform* current = door->doorAnimaConTran;
    engine::RectTransform* next = door->doorAnimaConTran_1;
    // Sibling order decides what is drawn in front, and indexes compare only under one parent.
    // With next at 2 and current at 3, current moves to 2 and next shifts to 3, in front of it.
    if (current && next && current->parent() == next->parent()) current->SetSiblingIndex(next->GetSiblingIndex());
    door->UpLvRefreshDoor();
  }
  // Started after UpLvRefreshDoor, so that it picks up the mask of the door that is next from now
  // on.
  StartNextDoorPulse();
  SetClickMask(false);
}

// Flies a chest from the list to the centre and lets the chest view open it. Without the view the
// continuation runs at once, so the caller is not left waiting.
void OpenGridActivityPanel::BoxAnimation(const engine::Ref<engine::Transform>& chestRef, int32_t index,
                                         std::function<void()> onComplete) {
  GridShowChestView* view = chestView.Get();
  if (!view) {
    if (onComplete) onComplete();
    return;
  }
  view->gameObject()->SetActive(true);
  // Called before StartAnim on both paths below, because it resets the view's flags and sets the
  // skin for this rank.
  engine::Transform* chest = view->chestSKTran(index);
  engine::Transform* from = chestRef.Get();
  engine::Transform* centre = view->BoxImageAnimaTran();
  // If one of the flight's ends is missing only the flight is skipped; the chest still opens and
  // the continuation still runs.
  if (!chest || !from || !centre) {
    view->StartAnim(index, std::move(onComplete));
    return;
  }
  const engine::Vector3 start = from->position() + engine::Vector3{0.0f, 20.0f, 0.0f};
  chest->SetPosition(start);
  chest->SetLocalScale({1.0f, 1.0f, 1.0f});
  engine::Ref<GridShowChestView> viewRef(view);
  // Held through a shared pointer so that the callback, whose own captures are const, can move the
  // continuation out.
  auto fn = std::make_shared<std::function<void()>>(std::move(onComplete));
  auto seq = engine::Tweens::Sequence();
  // The chest is on its way for 0.3 + 1.0 + 0.3 = 1.6 seconds before the view's own animation
  // starts.
  seq->Append(engine::TweenScale(chest, 2.1f, 0.15f))
      ->Append(engine::TweenScale(chest, 2.0f, 0.15f))
      ->Append(engine::TweenPath(chest, PanelCurve(start, centre->position(), {100.0f, 300.0f}), 1.0f,
                                 engine::PathType::CatmullRom, engine::PathMode::TopDown2D)
                   ->SetEase(engine::Ease::OutQuad))
      ->Append(engine::TweenScale(chest, 2.5f, 0.15f))
      ->Append(engine::TweenScale(chest, 2.3f, 0.15f))
      ->AppendCallback([viewRef, index, fn] {
        if (auto* v = viewRef.Get()) v->StartAnim(index, std::move(*fn));
      });
}

// For a finished activity the closing screen comes first and Leave runs from its callback. In any
// other state, or without that screen, the panel leaves directly.
void OpenGridActivityPanel::HideOpenGridPanel() {
  if (_activityData && _activityData->Status == MaroviaCommon::ActivityDetailStatus::Finish && _closeActivityUI) {
    engine::Ref<OpenGridActivityPanel> self(this);
    _closeActivityUI->Show(sys::MakeArgs(_activityData, std::function<void()>([self] {
                                           if (auto* p = self.Get()) p->Leave();
                                         })));
    return;
  }
  Leave();
}

// Close button, back key and closing screen can all end up here, so the flag lets only the first
// call hide the panel and exit the module.
void OpenGridActivityPanel::Leave() {
  if (_leaving) return;
  _leaving = true;
  // Hidden first: leaving disposes the scope that holds this panel's executor.
  auto* modules = ThisScope ? ThisScope->Get<Vosk::ModuleSystem>(true) : nullptr;
  if (Executor) Executor->Hide(true);
  if (modules) modules->Exit(GridActivityModule);
}

void OpenGridActivityPanel::EndActivityIfOpen() {
  // Only an open activity is ended, so a message for one in another state changes nothing; the
  // activity's items are cleared before it is closed.
  if (!_activityData || _activityData->Status != MaroviaCommon::ActivityDetailStatus::Open) return;
  if (_saveModel) _saveModel->ClearActivityPropNum(PanelAId::GridBasedGame);
  if (_commonModule) _commonModule->EndActivity(PanelAId::GridBasedGame, true);
}

void OpenGridActivityPanel::OnHide() {
  UIPanel::OnHide();
  // The bubble may be halfway through its run, and the pulse loops without end, so neither would
  // stop by itself when the panel hides.
  if (_doorDesSeq) std::exchange(_doorDesSeq, nullptr)->Kill();
  StopNextDoorPulse();
}

void OpenGridActivityPanel::DeclareFields(engine::FieldList<OpenGridActivityPanel>& f) {
  // Declares the fields of the base panel too, which the links below do not cover.
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("closeBtn", &OpenGridActivityPanel::closeBtn);
  f.Link("ruleBtn", &OpenGridActivityPanel::ruleBtn);
  f.Link("rulePicBtn", &OpenGridActivityPanel::rulePicBtn);
  f.Link("tutMaskBtn4", &OpenGridActivityPanel::tutMaskBtn4);
  f.Link("tutMaskBtn5", &OpenGridActivityPanel::tutMaskBtn5);
  f.Link("tutMaskBtnAll", &OpenGridActivityPanel::tutMaskBtnAll);
  f.Link("clickMask", &OpenGridActivityPanel::clickMask);
  f.Link("doorDes", &OpenGridActivityPanel::doorDes);
  f.Link("nextDoorMaskCon", &OpenGridActivityPanel::nextDoorMaskCon);
  f.Link("doorDesText", &OpenGridActivityPanel::doorDesText);
  f.Link("flyLayer", &OpenGridActivityPanel::flyLayer);
  f.Link("gridContent", &OpenGridActivityPanel::gridContent);
  f.Link("animaBgContent", &OpenGridActivityPanel::animaBgContent);
  f.Link("boxList", &OpenGridActivityPanel::boxList);
  f.Link("chestView", &OpenGridActivityPanel::chestView);
  f.Link("timeBtn", &OpenGridActivityPanel::timeBtn);
}

ENGINE_COMPONENT_FIELDS(OpenGridActivityPanel, "OpenGridActivityPanel", &OpenGridActivityPanel::DeclareFields);

}  // namespace Marovia
