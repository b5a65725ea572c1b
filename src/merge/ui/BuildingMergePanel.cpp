/*
 * Runs one visit to a merge board: it prepares the views and buttons on opening, routes numbered
 * messages between them while open, and undoes its global settings on hiding. Show takes the
 * building from its arguments, hands it to the merge manager and pauses the game; OnHide is the
 * counterpart that gives back what Show took. In between, Invoke unpacks positional arguments and
 * forwards them, and InstantiateBubble rolls percentages from the merge tables to pick extra
 * items. Closing goes through Exit, which asks the UI system to hide the panel. The executor at
 * the end turns the back key into a HidePanel message.
 */
#include "merge/ui/BuildingMergePanel.h"

#include <string>

#include "common/ads/ADManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/popup/ImageFullScreen.h"
#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "merge/BuildingMergeManager.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "merge/board/MergeContent.h"
#include "merge/board/MergeDrag.h"
#include "merge/ui/BuildingMergePanelMsg.h"
#include "merge/ui/DesContent.h"
#include "merge/ui/MergeBoardViews.h"
#include "merge/ui/rewards/MergeRewardContent.h"
#include "merge/ui/rewards/RewardDetail.h"
#include "runtime/core/Args.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "seasonal/settings/SeasonalSettings.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/floor/GamePauseView.h"

namespace Marovia {

using Vosk::Service;
using Msg = BuildingMergePanelMsg;
using Kind = mc::MergeDragState;

BuildingMergePanel::~BuildingMergePanel() = default;

// The pause is taken in Show and released in OnHide under this name, so the game object must not
// be renamed while the panel is open.
std::string BuildingMergePanel::Owner() const { return gameObject()->name(); }

// Needs the seasonal switch on, the manager present and a Round other than -1. Show uses it for
// the score button's visibility, and InstantiateBubble asks again after a merge, so a contest that
// starts or ends during a visit is noticed there.
bool BuildingMergePanel::ContestOn() const {
  auto* christmas = Service<ChristmasActivityManager>(ThisScope);
  // The contest's switch is a seasonal setting.
  return SeasonalSettings::Current().christmasSwitch && christmas && christmas->ChristmasActivityData().Round != -1;
}

void BuildingMergePanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  _saveModel = Service<MaroviaSaveModel>(ThisScope);
  _assetsManager = Service<AssetsManager>(ThisScope);
  _buildingMerge = Service<BuildingMergeManager>(ThisScope);
  // Opening without arguments is allowed and leaves the building null; the views below are then
  // initialised with that null.
  Building* building = args.empty() ? nullptr : sys::ArgAt<Building*>(args, 0);
  _building = engine::Ref<Building>(building);
  if (_buildingMerge) {
    // The building is handed over before InitRewardConfig runs, so the manager already knows which
    // facility the visit is about.
    _buildingMerge->building = _building;
    _buildingMerge->InitRewardConfig();
  }
  if (::Marovia::MergeRuleImageBtn* rules = MergeRuleImageBtn.Get()) rules->Init(building);
  if (::Marovia::GamePauseView* pause = GamePauseView.Get()) pause->Init();
  PopupCamera::Pause(ThisScope, true, Owner());
  PopupCamera::PauseGame(Owner());
  // A global input setting, not one of this panel: OnHide has to turn it back on.
  engine::Input::SetMultiTouchEnabled(false);
  if (ImageFullScreen* bg = bgImage.Get(); bg && uiSystem) bg->Init(uiSystem->RealCanvasSize());
  if (DesContent* des = desContent.Get()) des->Init();
  if (MergeContent* board = mergeContent.Get()) {
    engine::Transform* layer = transform();
    if (uiSystem) {
      const auto& canvases = uiSystem->CanvasLayerPair();
      // The board gets the transform of the canvas this panel lives on. With no executor the
      // center layer is looked up, and if no canvas is found the panel's own transform serves
      // instead.
      const auto it = canvases.find(Executor ? Executor->UILayer() : Vosk::EUILayer::center);
      if (it != canvases.end() && it->second) layer = it->second->transform();
    }
    board->Init(layer);
  }
  if (MergeRewardContent* rewards = rewardContent.Get()) rewards->Init();
  if (RewardDetail* detail = rewardDetail.Get()) detail->Init();
  // Bound after the views have been initialised, so a click cannot reach a board that has not had
  // its Init.
  BindButtons();
  if (RewardDetail* detail = rewardDetail.Get()) detail->gameObject()->SetActive(false);
  for (engine::Button* b : {tutModeMaskBtn.Get(), tutModeMask6Btn.Get()})
    if (b) b->gameObject()->SetActive(false);
  isTweenEnd = true;  // the back key acts at once
  // First visit for this record: the rule page opens over a board whose countdown is stopped.
  // Tapping the page away clears isCurStep and starts the tutorial mode, see BindButtons.
  BuildingMergeInfo* record = _buildingMerge ? _buildingMerge->BuildingMergeInfo : nullptr;
  if (record && record->isFistEnterPanel) {
    if (MergeContent* board = mergeContent.Get()) {
      board->isCurStep = true;
      board->StopCD();
    }
    if (RuleImageBtn) RuleImageBtn->gameObject()->SetActive(true);
    // Cleared and saved at once rather than on closing, so the rule page does not open by itself
    // again even if the game ends during this visit.
    record->isFistEnterPanel = false;
    if (_buildingMerge) _buildingMerge->SaveBuildingMergeData();
  } else if (RuleImageBtn) {
    RuleImageBtn->gameObject()->SetActive(false);
  }
  if (engine::Text* title = buildingMergeName.Get(); title && _buildingMerge) title->SetText(HudText::Get(_buildingMerge->TitleName));
  if (addNumBtn) addNumBtn->gameObject()->SetActive(false);
  if (mergeTestCon) mergeTestCon->gameObject()->SetActive(false);
  if (auto* ads = Service<ADManager>(ThisScope)) ads->ShowInterstitial("int_gotomerge");
  if (PopUpDetailView) PopUpDetailView->gameObject()->SetActive(false);
  auto* christmas = Service<ChristmasActivityManager>(ThisScope);
  // The contest labels are filled whether or not a round is running; whether the player sees the
  // score button is decided separately by ContestOn below.
  if (christmas) {
    if (engine::Text* score = payerScore.Get())
      score->SetText(std::to_string(christmas->ChristmasActivityData().WaitingForUploadPoints));
    if (engine::Image* icon = animaIcon.Get(); icon && _assetsManager)
      icon->SetSprite(_assetsManager->GetCommonSprite(christmas->GetChristmasIcon()));
    if (christmasScoreCon && _assetsManager) {
      if (auto* bg = christmasScoreCon->gameObject()->GetComponent<engine::Image>())
        bg->SetSprite(_assetsManager->GetCommonSprite(christmas->GetChristmasIconBG()));
    }
    if (engine::Text* hint = christmasDetailText.Get())
      hint->SetText(HudText::Format("Christmas_des_probability", sys::MakeArgs(christmas->GetScoreIconName())));
  }
  if (christmasScoreCon) christmasScoreCon->gameObject()->SetActive(ContestOn());
}

// The actions are lambdas without captures, passed as plain function pointers, so each gets the
// panel as its parameter and cannot hold on to anything itself.
void BuildingMergePanel::BindButtons() {
  engine::Ref<BuildingMergePanel> self(this);
  auto bind = [&](engine::Button* button, void (*action)(BuildingMergePanel&)) {
    // The handler keeps a Ref instead of a raw pointer and resolves it at the click, so a click
    // that arrives after the panel is gone does nothing.
    Utils::OnClick(button, [self, action] {
      if (BuildingMergePanel* p = self.Get()) action(*p);
    });
  };
  bind(CloseBtn.Get(), [](BuildingMergePanel& p) { p.OnCloseBtnClick(); });
  // The rule page is itself the button that closes it. tipBtn opens the same page, so closing it
  // after such a second reading runs StartTutMode again too.
  bind(RuleImageBtn.Get(), [](BuildingMergePanel& p) {
    if (MergeContent* board = p.mergeContent.Get()) board->isCurStep = false;
    if (p.RuleImageBtn) p.RuleImageBtn->gameObject()->SetActive(false);
    if (MergeContent* board = p.mergeContent.Get()) board->StartTutMode();
  });
  bind(tipBtn.Get(), [](BuildingMergePanel& p) {
    if (p.RuleImageBtn) p.RuleImageBtn->gameObject()->SetActive(true);
  });
  // This mask is raised by the TutMode7 message. Tapping it lets the countdown run again, and
  // moves the tutorial on only if the tutorial is still in its merge activity mode.
  bind(tutModeMaskBtn.Get(), [](BuildingMergePanel& p) {
    if (p.tutModeMaskBtn) p.tutModeMaskBtn->gameObject()->SetActive(false);
    if (MergeContent* board = p.mergeContent.Get()) {
      board->isCurStep = false;
      board->StartCD();
    }
    auto* tutorial = Service<TutorialManager>(p.ThisScope);
    if (tutorial && tutorial->CurMode() == mc::TutMode::ActivityMerge) tutorial->ActivityMerge10();
  });
  // Chains two tutorial steps: the mask raised by TutMode6 goes away, and the panel sends itself
  // TutMode7, which raises the next mask and points at tipBtn.
  bind(tutModeMask6Btn.Get(), [](BuildingMergePanel& p) {
    if (p.tutModeMask6Btn) p.tutModeMask6Btn->gameObject()->SetActive(false);
    Vosk::Send(&p, Msg::TutMode7);
  });
  bind(christmasScoreCon.Get(), [](BuildingMergePanel& p) { p.ShowTrophyDesView(); });
  bind(goChristmasBtn.Get(), [](BuildingMergePanel& p) {
    // The scope is copied before Exit, so the lines after it need no member of a panel that is
    // being hidden.
    Vosk::ILifeScope* scope = p.ThisScope;
    p.Exit();
    if (auto* christmas = Service<ChristmasActivityManager>(scope)) christmas->CheckEntry();
  });
}

// Arguments are read by position and type, so a sender and its case here must agree on both;
// changing one means changing the other. Messages for a view that is not linked are dropped
// quietly, which is why the view pointers are tested case by case.
void BuildingMergePanel::Invoke(int32_t msgID, const sys::Args& args) {
  MergeContent* board = mergeContent.Get();
  DesContent* des = desContent.Get();
  auto item = [&](size_t i) { return sys::ArgAt<MergeDrag*>(args, i); };
  switch (static_cast<Msg>(msgID)) {
    case Msg::RefreshDesContent:
      if (des) des->RefreshUI(item(0));
      break;
    case Msg::ShowRewardDetailPop:
      // The reward travels as a pointer and is dereferenced here, so the sender must pass a live
      // GoodsInfo that lasts for the length of the call.
      ShowDetailPop(*sys::ArgAt<const GoodsInfo*>(args, 0), sys::ArgAt<engine::Transform*>(args, 1),
                    sys::ArgAt<int32_t>(args, 2));
      break;
    case Msg::RefreshMergeRewardAnima: MergeRewardAnima(sys::ArgAt<int32_t>(args, 0), sys::ArgAt<engine::Transform*>(args, 1)); break;
    case Msg::SaveMergeDropData:
      if (board) board->SetMergeDropData(sys::ArgAt<int32_t>(args, 0), sys::ArgAt<bool>(args, 1));
      break;
    case Msg::HidePanel: OnCloseBtnClick(); break;
    case Msg::ShowDesGetBtn:
      if (des) des->ShowGetBtn(sys::ArgAt<bool>(args, 0), sys::ArgAt<bool>(args, 1));
      break;
    case Msg::RefreshOutputText:
      if (board) board->RefreshUI(sys::ArgAt<engine::Transform*>(args, 0));
      break;
    case Msg::RefreshDesOutputImage:
      if (des) des->RefreshOutputUI(sys::ArgAt<int32_t>(args, 0));
      break;
    case Msg::RefreshClickIndex:
      if (board) board->RefreshClickIndex();
      break;
    case Msg::StartMergeCD:
      if (board) board->StartCD();
      break;
    case Msg::StopMergeCD:
      if (board) board->StopCD();
      break;
    case Msg::RefreshOutputSelect:
      // The selection and the merge id are refreshed first, then the drop data is stored with the
      // two values the sender gave.
      if (board) {
        board->RefreshOutputSelect();
        board->RefreshMergeId();
        board->SetMergeDropData(sys::ArgAt<int32_t>(args, 0), sys::ArgAt<bool>(args, 1));
      }
      break;
    case Msg::EndActivity: Exit(); break;
    case Msg::HideTutModeMask:
      if (board) board->HideTutModeMask();
      break;
    case Msg::TutMode6:
      if (tutModeMask6Btn) tutModeMask6Btn->gameObject()->SetActive(true);
      if (board) board->TutMode6();
      break;
    case Msg::TutMode7: {
      auto* tutorial = Service<TutorialManager>(ThisScope);
      // Outside the tutorial's merge activity mode the mask must stay down, because it would cover
      // the board with no tutorial step to go with it.
      if (!tutorial || tutorial->CurMode() != mc::TutMode::ActivityMerge) break;
      if (tutModeMaskBtn) tutModeMaskBtn->gameObject()->SetActive(true);
      if (tipBtn)
        tutorial->ActivityMerge9(engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(tipBtn->transform())));
      break;
    }
    case Msg::InstantiateBubbleMerge: InstantiateBubble(item(0)); break;
    // Both countdowns share one path because the description bar shows one item at a time: ticks
    // from items that are not selected are ignored. While time is left the text is redrawn; a time
    // of 0 makes the board refresh its selection instead, since the item's offer has run out.
    case Msg::RefreshBubbleMergeTime:
    case Msg::RefreshMergeAdMoneyTime: {
      MergeDrag* d = item(0);
      if (!d || !des || des->Selected() != d) break;
      const bool bubble = static_cast<Msg>(msgID) == Msg::RefreshBubbleMergeTime;
      if ((bubble ? d->endTime : d->adMoneyTime) != 0) {
        if (bubble) des->RefreshBubbleTimeText(d);
        else des->RefreshAdMoneyTimeText(d);
      } else if (board) {
        board->RefreshOutputSelect();
      }
      break;
    }
    case Msg::RefreshSelectTran:
      if (des) des->RefreshUI(nullptr);
      break;
    case Msg::RefreshMoneyState:
      if (board) board->SetRefreshMoneyState(item(0));
      break;
    case Msg::ShowMergeMaxTip:
      if (buildingMergeMaxLvTips) buildingMergeMaxLvTips->Show(sys::ArgAt<engine::RectTransform*>(args, 0));
      break;
    case Msg::ShowBoxTimeText:
      if (des) des->RefreshBoxTimeText(item(0));
      break;
    case Msg::RefreshCountdownText:
      if (des) des->RefreshOutputMergeBtn(item(0));
      break;
    case Msg::RefreshMergeBoxState:
      // The board takes the new box state first; the bar then rewrites its text for whichever box
      // it has selected.
      if (board) board->SetRefreshMergeBoxState(item(0), sys::ArgAt<bool>(args, 1));
      if (des) des->RefreshMergeBoxDes();
      break;
    case Msg::RefreshMergeVideoCDTime:
      if (des) des->RefreshVideoCD();
      break;
    case Msg::RefreshMergeVideoCDBtn:
      if (des) des->RefreshVideoCDBtn();
      break;
    case Msg::RefreshChristmasScore:
      if (auto* christmas = Service<ChristmasActivityManager>(ThisScope); christmas && payerScore)
        payerScore->SetText(std::to_string(christmas->ChristmasActivityData().WaitingForUploadPoints));
      break;
    default: break;
  }
}

// Answers questions that need a value back. An empty any means no answer, so the caller has to
// test for a value before casting.
std::any BuildingMergePanel::InvokeReturn(int32_t msgID, const sys::Args&) {
  switch (static_cast<Msg>(msgID)) {
    case Msg::ReturnChristmasSocksIcon:
      return animaIcon ? std::any(TransformRef(animaIcon->transform())) : std::any();
    // An empty field, text that is not a number and a number too large for int all give 1, the
    // last two because std::stoi throws. Leading digits are enough: 12abc gives 12, while abc
    // gives 1.
    case Msg::GetMergeTestInputFieldText: {
      const std::string text = mergeTestInputField ? mergeTestInputField->text() : std::string();
      if (text.empty()) return std::any(int32_t{1});
      try {
        return std::any(static_cast<int32_t>(std::stoi(text)));
      } catch (const std::exception&) {
        return std::any(int32_t{1});
      }
    }
    default: return {};
  }
}

int32_t BuildingMergePanel::Roll() {
  // The last roll is passed in and then replaced, so consecutive rolls depend on each other
  // through OutputProbabilityNum. It starts at -1, which lies outside the range of rolls.
  OutputProbabilityNum = Utils::RandomNum(OutputProbabilityNum, 101, 1);
  return OutputProbabilityNum;
}

// The extras are independent: one merge can yield several, or none. The percentages come from the
// row of the merged item's level, the limits from the row of the board, and without either row
// nothing is rolled.
void BuildingMergePanel::InstantiateBubble(MergeDrag* item) {
  MergeContent* board = mergeContent.Get();
  BuildingMergeInfo* record = _buildingMerge ? _buildingMerge->BuildingMergeInfo : nullptr;
  if (!item || !board || !record || !_assetsManager || !_assetsManager->Merge().MergeConfigInfo || !_assetsManager->Merge().MergeConfig)
    return;
  const MergeConfigInfo* found = _assetsManager->Merge().MergeConfigInfo->Find(item->mergeId);
  const MergeConfig* boardRow = _assetsManager->Merge().MergeConfig->Find(record->BId);
  if (!found || !boardRow) return;
  const MergeConfigInfo row = *found;  // a spawn may not change the table, but keep our own copy
  // A percentage hits when it is at least the roll: 30 hits on a roll of 30 and misses on 31. The
  // test for 1 or more keeps a 0 in the table from hitting. The roll is drawn before that test, so
  // a 0 still uses one up.
  auto hits = [this](int32_t percent) {
    const int32_t roll = Roll();
    return percent >= 1 && percent >= roll;
  };
  // Looks through the saved drops, not the views, to keep certain kinds to one at a time on the
  // board.
  auto onBoard = [record](Kind kind) {
    for (const auto& [slot, info] : record->mergeDrop) {
      if (info.MergeDragState == kind) return true;
    }
    return false;
  };
  if (_assetsManager->MergeUnlockType() == 1) {
    engine::Debug::Log("isMergeUnlockTestB");
    // The limit is inclusive: with XmaxTimes at 5, a count of 5 still passes and 6 does not. The
    // contest items below are tested against the same counter.
    if (hits(row.KeyProbability) && boardRow->XmaxTimes >= record->xmaxTimesCount) board->InstantiateMergeUnlockKey(item, row);
  }
  const bool contest = ContestOn();
  if (christmasScoreCon) christmasScoreCon->gameObject()->SetActive(contest);
  if (contest && hits(row.ChristmasstockingProbability) && boardRow->XmaxTimes >= record->xmaxTimesCount) {
    board->InstantiateSocksMerge(item, row);
    // Counts the drop against XmaxTimes, so this must stay inside the branch that really produced
    // the item.
    _buildingMerge->SaveXmaxOutputCount();
  }
  // The board is checked first, so while an item of this kind lies there no roll is made for it.
  // The same holds for the bubble two lines down.
  if (!onBoard(Kind::AdMerge) && hits(row.GoldOutputProbability)) board->InstantiateAdMergeMoney(item, row);
  if (hits(row.ItemProbability)) board->InstantiateResMerge(item, row);
  if (!onBoard(Kind::NotMerge) && hits(row.OutputProbability)) board->InstantiateBubbleMerge(item, row);
  if (hits(row.BoxProbability)) {
    // The time stamp is stored as soon as the box roll hits, even when the limit on the next line
    // then refuses the box.
    if (_saveModel) _saveModel->ShopADTimeStamp(Vosk::DateTimeEx(TimeSystem::GetLocalTime()));
    if (boardRow->Times >= record->boxOutputCount) {
      board->InstantiateBoxMerge(item, row);
      _buildingMerge->SaveBoxOutputCount();
    }
  }
}

// Pops the reward card out beside the pressed button, holds it, then plays the same tween
// backwards and hides the card when it is back at its start.
void BuildingMergePanel::ShowDetailPop(const GoodsInfo& infos, engine::Transform* btnTrans, int32_t mergeRewardState) {
  RewardDetail* detail = rewardDetail.Get();
  if (!detail || !btnTrans) return;
  const auto* rect = dynamic_cast<engine::RectTransform*>(btnTrans);
  const engine::Vector3 at = btnTrans->position();
  const float half = rect ? rect->rect().width / 2.0f : 0.0f;
  // The card stands to the right of the button: half the button's width plus a gap of 35. For a
  // button 100 wide at x 200 that is 200 + 50 + 35 = 285. A transform without a rectangle counts
  // as having no width.
  detail->transform()->SetPosition({at.x + half + 5.0f + 30.0f, at.y, 0.0f});
  detail->gameObject()->SetActive(true);
  detail->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
  detail->RefreshUI(infos, mergeRewardState);
  // A second press while the card is open drops the running sequence; otherwise its rewind would
  // hide the card that has just been shown again.
  if (_sequence) _sequence->Kill();
  engine::Ref<BuildingMergePanel> self(this);
  _sequence = engine::Tweens::Sequence();
  // The sequence must survive reaching its end, because its last callback plays it in reverse. The
  // price is that it does not clean itself up, so it is killed here on the next press or in
  // OnHide.
  _sequence->SetAutoKill(false);
  _sequence->Append(engine::TweenScale(detail->transform(), 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  _sequence->AppendInterval(0.5f);
  _sequence->AppendCallback([self] {
    BuildingMergePanel* p = self.Get();
    if (!p || !p->_sequence) return;
    // The rewind handler is added just before turning round, so it belongs to the return trip. The
    // card is switched off there, once it has shrunk back to 0.3.
    p->_sequence->OnRewind([self] {
      if (BuildingMergePanel* q = self.Get(); q && q->rewardDetail) q->rewardDetail->gameObject()->SetActive(false);
    });
    p->_sequence->PlayBackwards();
  });
}

void BuildingMergePanel::MergeRewardAnima(int32_t id, engine::Transform* trans) {
  if (MergeRewardContent* rewards = rewardContent.Get()) rewards->RefreshUI(id, trans);
}

// Shows the contest hint for about 1.6 seconds: 0.3 growing, 1.0 standing, 0.3 shrinking. Tapping
// again kills the running sequence and starts from zero size, so an old callback cannot hide the
// new hint.
void BuildingMergePanel::ShowTrophyDesView() {
  engine::Transform* view = PopUpDetailView.Get();
  if (!view) return;
  view->gameObject()->SetActive(true);
  view->SetLocalScale({0, 0, 0});
  if (_seq) _seq->Kill();
  engine::Ref<engine::Transform> ref(view);
  _seq = engine::Tweens::Sequence();
  _seq->Append(engine::TweenScale(view, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  _seq->AppendInterval(1.0f);
  _seq->Append(engine::TweenScale(view, 0.0f, 0.3f)->SetEase(engine::Ease::OutExpo));
  _seq->AppendCallback([ref] {
    if (engine::Transform* t = ref.Get()) t->gameObject()->SetActive(false);
  });
}

// The close button and the HidePanel message both end here. Unlike a plain Exit, it may lead on to
// the contest's entry when its panel has not been shown for the first time.
void BuildingMergePanel::OnCloseBtnClick() {
  Vosk::ILifeScope* scope = ThisScope;
  Exit();
  auto* christmas = Service<ChristmasActivityManager>(scope);
  if (christmas && !christmas->ChristmasActivityData().isFirstShowPanel) christmas->CheckEntry();
}

void BuildingMergePanel::Exit() {
  // The merge displays on the buildings are refreshed before the hide is requested, so the scene
  // behind matches the board's outcome when the panel goes.
  BuildingManager::I().RefreshAllMergeDisplayItem();
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

// Gives back what Show took and stores the visit. The sequences are killed first, so none of their
// callbacks runs on a hidden panel.
void BuildingMergePanel::OnHide() {
  UIPanel::OnHide();
  engine::Input::SetMultiTouchEnabled(true);
  if (_sequence) _sequence->Kill();
  if (_seq) _seq->Kill();
  _sequence.reset();
  _seq.reset();
  // The progress is written out before the board's assets are released. The release needs the
  // board's id, which is read from the same record.
  if (_buildingMerge) _buildingMerge->FlushBuildingMergeData();
  BuildingMergeInfo* record = _buildingMerge ? _buildingMerge->BuildingMergeInfo : nullptr;
  if (_assetsManager && record) _assetsManager->ReleaseBuildingMergeAsset(record->BId);
  Vosk::Send(Service<DiyUIExecutor>(ThisScope), DiyUIMsg::RefreshMergeTagTip);
  PopupCamera::Resume(ThisScope, Owner());
  if (auto* ads = Service<ADManager>(ThisScope)) ads->ShowInterstitial("int_leavemerge");
}

// The compiler checks the member pointers but not the strings, so a renamed field needs its string
// looked at by hand. The base panel's fields are added first.
void BuildingMergePanel::DeclareFields(engine::FieldList<BuildingMergePanel>& f) {
  f.Base(&UIPanel::DeclareFields);
  f.Link("bgImage", &BuildingMergePanel::bgImage);
  f.Link("mergeContent", &BuildingMergePanel::mergeContent);
  f.Link("desContent", &BuildingMergePanel::desContent);
  f.Link("rewardContent", &BuildingMergePanel::rewardContent);
  f.Link("rewardDetail", &BuildingMergePanel::rewardDetail);
  f.Link("CloseBtn", &BuildingMergePanel::CloseBtn);
  f.Link("RuleImageBtn", &BuildingMergePanel::RuleImageBtn);
  f.Link("tipBtn", &BuildingMergePanel::tipBtn);
  f.Link("tutModeMaskBtn", &BuildingMergePanel::tutModeMaskBtn);
  f.Link("tutModeMask6Btn", &BuildingMergePanel::tutModeMask6Btn);
  f.Link("addNumBtn", &BuildingMergePanel::addNumBtn);
  f.Link("mergeTestCon", &BuildingMergePanel::mergeTestCon);
  f.Link("mergeTestInputField", &BuildingMergePanel::mergeTestInputField);
  f.Link("goChristmasBtn", &BuildingMergePanel::goChristmasBtn);
  f.Link("christmasScoreCon", &BuildingMergePanel::christmasScoreCon);
  f.Link("buildingMergeName", &BuildingMergePanel::buildingMergeName);
  f.Link("payerScore", &BuildingMergePanel::payerScore);
  f.Link("christmasDetailText", &BuildingMergePanel::christmasDetailText);
  f.Link("MergeRuleImageBtn", &BuildingMergePanel::MergeRuleImageBtn);
  f.Link("buildingMergeMaxLvTips", &BuildingMergePanel::buildingMergeMaxLvTips);
  f.Link("GamePauseView", &BuildingMergePanel::GamePauseView);
  f.Link("PopUpDetailView", &BuildingMergePanel::PopUpDetailView);
  f.Link("animaIcon", &BuildingMergePanel::animaIcon);
}

ENGINE_COMPONENT_FIELDS(BuildingMergePanel, "BuildingMergePanel", &BuildingMergePanel::DeclareFields);

BuildingMergeUIExecutor::BuildingMergeUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = SyncPath;
}

BuildingMergeUIExecutor::~BuildingMergeUIExecutor() = default;

const sys::TypeInfo& BuildingMergeUIExecutor::PanelType() const { return sys::TypeOf<BuildingMergePanel>(); }

// HidePanel leads to OnCloseBtnClick, so the back key behaves like the close button. During a
// tutorial the press has no effect on the board, yet true is returned in both cases.
bool BuildingMergeUIExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, BuildingMergePanelMsg::HidePanel);
  return true;
}

}  // namespace Marovia
