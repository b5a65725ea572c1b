/*
 * Runs the board screen: sets it up from the saved record, answers messages in Invoke and plays
 * the chain of animations after a won level. The chain is linked by callbacks: PourOutAnimation
 * flies the flasks to the pot, PourDone shakes it, PlaySplash waits for a skeleton event,
 * RewardIconAnima flies the reward, UpLevelBar opens the reward window, and SceneChangeAnima
 * brings in the next row and lifts the mask. lv has already been raised by then, so lv - 1 is the
 * level just won. Tweens are collected in _sequences, which OnHide kills, and callbacks reach the
 * panel through a Ref they test first.
 */
#include "activities/bottlesort/PuzzleMatchPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "activities/bottlesort/BottleItem.h"
#include "activities/bottlesort/BottleSortContent.h"
#include "activities/bottlesort/PuzzleMatchConfigs.h"
#include "activities/bottlesort/PuzzleMatchManager.h"
#include "activities/bottlesort/PuzzleMatchUIExecutor.h"
#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityCommonExecutors.h"
#include "activities/module/ActivityScreenButtons.h"
#include "activities/module/ActivitySaveModel.h"
#include "common/audio/AudioManager.h"
#include "common/bignum/BigNum.h"
#include "common/module/CommonModuleManager.h"
#include "common/records/ActivityRecords.h"
#include "common/records/RewardRecords.h"
#include "common/tween/ShakeExtensions.h"
#include "common/tween/ShakeTool.h"
#include "common/utils/Utils.h"
#include "activities/bottlesort/BottleIcon.h"
#include "common/widgets/Shown.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonEvents.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "common/tween/TweenTools.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UISystem.h"
#include "framework/module/ModuleSystem.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/LifetimeScope.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"

namespace Marovia {


namespace {

using PmpAId = MaroviaCommon::ActivityId;
using PmpRect = engine::Ref<engine::RectTransform>;

// A missing button gives an empty reference, which lets the tutorial calls be made without a test
// at each place.
PmpRect PmpRectOf(const engine::Ref<engine::Button>& b) {
  return PmpRect(b ? b->gameObject()->GetComponent<engine::RectTransform>() : nullptr);
}
using PmpGoods = MaroviaCommon::GoodsType;
constexpr int32_t PuzzleMatchActivityModule = 2;

struct PmpStagePositions {
  engine::Vector2 water, splash, mist, mouth;
};

}  // namespace

PuzzleMatchPanel::~PuzzleMatchPanel() = default;

// Entries are released only in OnHide, so finished sequences stay in the list until then.
void PuzzleMatchPanel::Track(const engine::SequencePtr& seq) { _sequences.push_back(seq); }

void PuzzleMatchPanel::SetMask(bool show) { SetActive(bottleMask, show); }

void PuzzleMatchPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  if (ThisScope) {
    _saveModel = ThisScope->Get<ActivitySaveModel>(false);
    _assetsManager = ThisScope->Get<ActivityAssetsManager>(false);
    _manager = ThisScope->Get<PuzzleMatchManager>(false);
    _commonModule = ThisScope->Get<CommonModuleManager>(true);
    _closeActivityUI = ThisScope->Get<CloseActivityUIExecutor>(false);
  }
  engine::Ref<PuzzleMatchPanel> self(this);
  // Handlers get the panel as a parameter instead of capturing it, so the test that it still
  // exists sits in this one place.
  auto bind = [self](const engine::Ref<engine::Button>& b, std::function<void(PuzzleMatchPanel&)> f) {
    Utils::OnClick(b.Get(), [self, f] {
      if (auto* p = self.Get()) f(*p);
    });
  };
  // Shared by the reward box and the progress bar. At tutorial step 5 opening the list is the
  // awaited action, so the tutorial moves on before the list appears.
  auto openRewards = [](PuzzleMatchPanel& p) {
    if (p._commonModule && p._commonModule->CurStep() == 5 && p._saveModel) p._saveModel->PuzzleMatchTutMode6();
    if (auto* list = p.ThisScope ? p.ThisScope->Get<PMRewardPopUIExecutor>(false) : nullptr) list->Show();
  };
  bind(rewardBoxBtn, openRewards);
  bind(progressBtn, openRewards);
  bind(closeBtn, [](PuzzleMatchPanel& p) { p.OnCloseBtn(); });
  bind(cauldronBtn, [](PuzzleMatchPanel& p) {
    if (BottleSortContent* c = p.content.Get()) c->BottleDesText();
  });
  bind(explainBtn, [](PuzzleMatchPanel& p) { SetActive(p.rulesPicBtn, true); });
  // Closing the rules starts the tutorial while its flag is unset. Show opens the rules by itself
  // on the first visit, so that visit leads straight into the tutorial.
  bind(rulesPicBtn, [](PuzzleMatchPanel& p) {
    SetActive(p.rulesPicBtn, false);
    const auto& tutorial = p._commonModule ? p._commonModule->TutorialData : nullptr;
    if (tutorial && !tutorial->ActivityPuzzleMatch && p._saveModel) {
      BottleSortContent* board = p.content.Get();
      if (board) board->TutMode();
      p._saveModel->PuzzleMatchStartTutMode(board ? board->tutModeHand : PmpRect());
    }
  });
  bind(tutBtn1, [](PuzzleMatchPanel& p) {
    SetActive(p.tutBtn1, false);
    if (p._saveModel) p._saveModel->PuzzleMatchTutMode9();
  });
  // One button serves two presses. At step 3 it stays up and moves the tutorial to the next text;
  // at the following press it hides, hands over to the reward box step and runs the continuation
  // stored by the TutMode2 message.
  bind(tutBtn2, [](PuzzleMatchPanel& p) {
    BottleSortContent* board = p.content.Get();
    const int32_t step = p._commonModule ? p._commonModule->CurStep() : 0;
    if (step == 3) {
      if (board) board->TutoMode3();
      if (p._saveModel) p._saveModel->PuzzleMatchTutMode4(PmpRect(board ? board->Frame2Part(3) : nullptr), board ? board->tutModeFrame2 : PmpRect());
      return;
    }
    SetActive(p.tutBtn2, false);
    if (board) board->TutMode7(false);
    p.Invoke(TutMode4, {});
    // The member is emptied before the call, so the continuation runs once even if it stores a new
    // one or the button is pressed again.
    if (auto next = std::exchange(p._tutContinuation, nullptr)) next();
  });
  bind(tutBtn3, [](PuzzleMatchPanel& p) {
    SetActive(p.tutBtn3, false);
    SetActive(p.tutBtn1, true);
    if (BottleSortContent* board = p.content.Get()) board->TutMode7(false);
    if (p._saveModel) p._saveModel->PuzzleMatchTutMode8(PmpRectOf(p.explainBtn));
  });
}

void PuzzleMatchPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  _leaving = false;
  _activityData = _commonModule ? _commonModule->GetActivityDetailSaveData(PmpAId::PuzzleMatch) : nullptr;
  auto data = _manager ? _manager->Data() : nullptr;
  if (_manager) {
    _manager->ReportTableFaults();
    // An empty order means that no level has been set up yet, or that the last one is over; in the
    // second case InitNowSortDicData leaves it empty. This has to come before the board's Init,
    // which draws the level.
    if (data && data->NowSortDic.Empty()) _manager->InitNowSortDicData();
    // RestoreBottle deducts from these counters, so they must be reset before any flask is put
    // back; resetting later would lose its deductions.
    _manager->bottleNum = data ? data->BottleNum : 0;
    _manager->consumeNum = 0;
  }
  if (BottleSortContent* c = content.Get()) {
    c->SetPanel(this);
    c->Init(_activityData);
  }
  // Called with false, it draws the segments of the levels already won and opens no reward window.
  UpLevelBar(false, nullptr);
  ShowRewardIcon();
  RefreshCauldron();
  SetMask(false);
  SetActive(rewardIconPos, false);
  SetActive(shuihuaAnima, false);
  SetActive(tutBtn1, false);
  SetActive(tutBtn2, false);
  SetActive(tutBtn3, false);
  SetActive(rulesPicBtn, false);
  if (ActivityRemainTimeBtn* t = timeBtn.Get()) t->Init(_activityData);
  // The flag is cleared and saved at once, so the rules open by themselves a single time even if
  // the player leaves right after.
  if (data && data->isFistEnterPanel) {
    SetActive(rulesPicBtn, true);
    data->isFistEnterPanel = false;
    if (_saveModel) _saveModel->SavePuzzleMatchData();
  }
  // The shift is added to the current position, so it may happen once per panel: with a margin of
  // 40 a second Show would move the bar to 80.
  if (!_safeAreaShifted) {
    _safeAreaShifted = true;
    const float left = uiSystem ? uiSystem->GetSafeAreaLeft() : 0.0f;
    auto shift = [left](engine::RectTransform* rt) {
      if (rt) rt->SetAnchoredPosition(rt->anchoredPosition() + engine::Vector2(left, 0.0f));
    };
    shift(progressTran.Get());
    if (ActivityRemainTimeBtn* t = timeBtn.Get()) shift(t->gameObject()->GetComponent<engine::RectTransform>());
  }
}

void PuzzleMatchPanel::Invoke(int32_t msgID, const sys::Args& args) {
  BottleSortContent* board = content.Get();
  switch (msgID) {
    case RefreshBottleItem:
      SetMask(true);
      if (board) board->RefreshUI(animaScale);
      break;
    case UpLevelInitBottleItem:
      // The mask goes up before the flight and comes down through the hideMask callback at the end
      // of SceneChangeAnima or CauldronChangeAnima, so a step that breaks the chain would leave
      // the board covered.
      SetMask(true);
      PourOutAnimation(sys::ArgAt<engine::Ref<engine::RectTransform>>(args, 0), sys::ArgAt<std::shared_ptr<BottleRow>>(args, 1));
      break;
    // Sent without an argument, the message hides the mask.
    case ShowContentMask: SetMask(!args.empty() && sys::ArgAt<bool>(args, 0)); break;
    case HidePanel: OnCloseBtn(); break;
    case RefreshBottleText:
      if (!args.empty() && args[0].has_value() && board) board->RefreshBottleText(sys::ArgAt<int32_t>(args, 0));
      break;
    case RefreshBottleTextAnimation:
      // Bottles may have been added to the record while flasks stand in the row, so the count is
      // worked out anew before it is animated.
      if (_manager) _manager->RefreshBottleNum();
      if (board) {
        auto from = args.empty() ? engine::Ref<engine::Transform>() : sys::ArgAt<engine::Ref<engine::Transform>>(args, 0);
        board->BottleTextAnimation(from.Get(), _manager ? _manager->bottleNum : 0);
      }
      break;
    case EndActivity:
      // The status test makes a repeated message harmless once the activity is no longer open. The
      // bottles are cleared before the end is announced, and JudgeRow reads the count again after
      // this call.
      if (_activityData && _activityData->Status == MaroviaCommon::ActivityDetailStatus::Open) {
        if (_saveModel) _saveModel->ClearActivityPropNum(PmpAId::PuzzleMatch);
        if (_commonModule) _commonModule->EndActivity(PmpAId::PuzzleMatch, true);
      }
      break;
    case TutMode2: {
      // The sender passes what should happen next. At step 2 it is held back until tutBtn2 is
      // pressed; at any other step it runs at once, so the sender need not know whether a tutorial
      // is running.
      auto next = args.empty() ? std::function<void()>() : sys::ArgAt<std::function<void()>>(args, 0);
      if (_commonModule && _commonModule->CurStep() == 2) {
        _tutContinuation = next;
        if (board) board->TutMode2();
        if (_saveModel) _saveModel->PuzzleMatchTutMode3(PmpRect(board ? board->Frame2Part(0) : nullptr), board ? board->tutModeFrame2 : PmpRect());
        SetActive(tutBtn2, true);
      } else if (next) {
        next();
      }
      break;
    }
    case TutMode4:
      if (_saveModel) _saveModel->PuzzleMatchTutMode5(PmpRectOf(rewardBoxBtn), progressTran);
      break;
    case TutMode8:
      // Each closing of the reward list sends this message, so the step test is what ties it to
      // the tutorial.
      if (_commonModule && _commonModule->CurStep() == 6) {
        SetActive(tutBtn3, true);
        if (board) board->TutMode7(true);
        if (_saveModel) _saveModel->PuzzleMatchTutMode7(board ? board->tutModeBottleMask : PmpRect());
      }
      break;
    case TutMode0:
      if (_manager && _commonModule && _commonModule->CurStep() == 1) {
        // The index is held at 2 before use and raised after it, so the board gets 0, 1, 2 and
        // then 2 for every further message.
        if (_manager->tutModeIndex > 1) _manager->tutModeIndex = 2;
        if (board) board->TutMode0(_manager->tutModeIndex);
        ++_manager->tutModeIndex;
      }
      break;
    case TutMode3: SetActive(tutBtn2, true); break;
    case TutMode1:
      // The hand moves on; on reaching the second mark the first line of text has been read.
      if (board) {
        if (board->bottleTutModeIndex == 1 && _commonModule) _commonModule->HideActivityTutorialText();
        board->BottleArrowAnima();
      }
      break;
    default: break;
  }
}

// Red stays fixed while green falls by one fifteenth of color_G per segment: k = 1 keeps 14 parts,
// k = 14 keeps one, and from k = 15 on there is none. The step is a whole number, so a remainder
// of the division is dropped.
engine::Color PuzzleMatchPanel::SegmentColor(int32_t k) {
  const int32_t green = color_G / 15;
  return engine::Color(233.0f / 255.0f, static_cast<float>(std::max(15 - k, 0) * green) / 255.0f, 0.0f, 1.0f);
}

// Three levels share a stage: 1 to 3 give 1, 4 to 6 give 2 and 13 to 15 give 5. After the last of
// 15 levels lv is 16, and the limit keeps it at 15 and thus in stage 5. An empty table gives stage
// 1.
int32_t PuzzleMatchPanel::CauldronStage() const {
  auto data = _manager ? _manager->Data() : nullptr;
  const int32_t n = _manager ? _manager->LevelCount() : 0;
  const int32_t lv = data ? std::min(data->lv, n) : 1;
  return std::max(lv - 1, 0) / 3 + 1;
}

void PuzzleMatchPanel::RefreshCauldron() {
  // The picture names already end in a 0, so one digit fits; stage 2 asks for names ending in
  // lv02.
  const std::string s = std::to_string(CauldronStage());
  auto set = [this](const engine::Ref<engine::Image>& img, const std::string& name) {
    if (engine::Image* i = img.Get(); i && _assetsManager)
      if (auto sprite = _assetsManager->LoadPuzzleMatchAtlas(name)) i->SetSprite(sprite);
  };
  set(CauldronNextBg, "img_active_sort_lab_gournd_lv0" + s);
  set(potCover, "img_active_sort_lab_pot_top_pipe_lv0" + s);
  set(Cauldron, "img_active_sort_lab_pot_body_top_lv0" + s);
  set(CauldronMouth, "img_active_sort_lab_pot_body_bottom_lv0" + s);
  // One row per stage, in stage order, since the pot pictures differ in shape. A sixth stage needs
  // a row here and a wider range in the test below.
  static const PmpStagePositions stages[] = {
      {{-8, 139.72f}, {-8, 150}, {-6, 155}, {-2.5f, 136.3f}},   {{-8, 158.72f}, {-8, 158.72f}, {-6, 174}, {3.4f, 147.2f}},
      {{-8, 158.72f}, {-8, 158.72f}, {-6, 174}, {-1.1f, 148.8f}}, {{-8, 158.72f}, {-8, 158.72f}, {-6, 174}, {0, 152.8f}},
      {{-8, 158.72f}, {-8, 158.72f}, {-6, 174}, {0, 148}}};
  const int32_t stage = CauldronStage();
  auto place = [](engine::RectTransform* rt, engine::Vector2 v) {
    if (rt) rt->SetAnchoredPosition(v);
  };
  if (stage >= 1 && stage <= 5) {
    const PmpStagePositions& p = stages[stage - 1];
    place(shui.Get(), p.water);
    if (engine::GameObject* g = shuihuaAnima.Get()) place(g->GetComponent<engine::RectTransform>(), p.splash);
    place(wu.Get(), p.mist);
    place(CauldronMouthRect.Get(), p.mouth);
  } else {
    // Outside the listed stages just the mouth is moved; the water, splash and mist keep their
    // last places.
    place(CauldronMouthRect.Get(), engine::Vector2(0, 0));
  }
}

// Used for the tiles and for the flying icon. The text may be an empty reference, which
// RewardIconAnima uses to draw the picture alone. A level without a reward row leaves the target
// as it was.
void PuzzleMatchPanel::ShowReward(const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Text>& text, int32_t level) {
  const auto* row = _manager ? _manager->LevelReward(level) : nullptr;
  if (!row || !_commonModule) return;
  // Each entry overwrites the tile: the last one is shown.
  for (const auto& info : row->Infos) {
    std::string value = sys::Format("+{0}", sys::TruncToInt32(info.GoodsValue));
    SpritePtr sprite;
    switch (info.GoodsType) {
      case PmpGoods::coin:
        // Converted like the amount AddReward grants, so the tile does not show the bare table
        // value.
        value = "+" + BigNum(_commonModule->GetRewardCoin(info.GoodsValue)).ToString();
        sprite = _commonModule->GetCommonResSprite("img_get_resource_coin_1");
        break;
      case PmpGoods::diamond: sprite = _commonModule->GetCommonResSprite("img_get_resource_diamond_1"); break;
      case PmpGoods::Oil: sprite = _commonModule->GetCommonResSprite("img_get_resource_gas_1"); break;
      case PmpGoods::EmployeeCertificate: sprite = _commonModule->GetCommonResSprite("img_certificate_more"); break;
      case PmpGoods::Invest: sprite = _commonModule->GetCommonResSprite("PIC_port_invest_coin_1"); break;
      case PmpGoods::RoleShred:
        sprite = _commonModule->GetVisitorSherdSprite(info.Roleid == 0 ? std::string("img_tourist_sherd_super_256")
                                                                       : "img_tourist_sherd_" + std::to_string(info.Roleid));
        break;
      // Skips to the next entry before anything is written, so an unlisted type does not blank out
      // what an earlier entry drew.
      default: continue;
    }
    if (engine::Image* i = icon.Get(); i && sprite) i->SetSprite(sprite);
    if (engine::Text* t = text.Get()) t->SetText(value);
  }
}

void PuzzleMatchPanel::ShowRewardIcon() {
  auto data = _manager ? _manager->Data() : nullptr;
  const int32_t lv = data ? data->lv : 1;
  // Past the last level there is no reward row for lv, and the whole tile area is hidden. A true
  // result also proves that _manager is set, which the code below relies on.
  const bool current = _manager && _manager->LevelReward(lv);
  SetActive(tileArea, current);
  if (!current) return;
  auto place = [](engine::Component* c, engine::Vector2 at) {
    if (auto* rt = c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr) rt->SetAnchoredPosition(at);
  };
  auto placeParent = [](engine::Component* c, engine::Vector2 at) {
    if (auto* rt = c && c->transform()->parent() ? dynamic_cast<engine::RectTransform*>(c->transform()->parent()) : nullptr)
      rt->SetAnchoredPosition(at);
  };
  // The places are written anew each time because MoveRewardTiles leaves both tiles shifted up.
  // Without this the second tile would be drawn on top of the first.
  place(level_0.Get(), {-82.0f, -8.8f});
  placeParent(rewardIcon_0.Get(), {85.0f, 2.25f});
  place(level_1.Get(), {-82.0f, -188.4f});
  placeParent(rewardIcon_1.Get(), {85.0f, -162.25f});
  if (engine::Text* t = level_0.Get()) t->SetText(std::to_string(lv));
  ShowReward(rewardIcon_0, rewardText_0, lv);
  // On the last level there is no following row, so the second tile is hidden and its number
  // emptied.
  const bool next = _manager->LevelReward(lv + 1) != nullptr;
  SetActive(reward_1, next);
  if (engine::Text* t = level_1.Get()) t->SetText(next ? std::to_string(lv + 1) : std::string());
  if (next) ShowReward(rewardIcon_1, rewardText_1, lv + 1);
}

// Does two jobs: it fills the bar for the levels won and, when isUpLv is set, shows what the last
// win paid. The action continues the animation chain once the window is done with, so a path that
// neither passes it on nor calls it ends the chain.
void PuzzleMatchPanel::UpLevelBar(bool isUpLv, std::function<void()> action) {
  auto data = _manager ? _manager->Data() : nullptr;
  const int32_t lv = data ? data->lv : 1;
  engine::RectTransform* bar = progressTran.Get();
  engine::Image* segment = barImage.Get();
  if (bar && segment) {
    for (int32_t k = 1; k <= lv - 1; ++k) {
      // The bar fills from its last child backwards: with 15 places and lv 4, the segments go into
      // children 14, 13 and 12.
      const int32_t index = bar->childCount() - k;
      // More won levels than the bar has places: the extra segments are not drawn.
      if (index < 0) break;
      engine::Transform* place = bar->GetChild(index);
      // A place that has a child was filled by an earlier call, so calling this again after a win
      // adds just the new segment.
      if (place->childCount() > 0) continue;
      engine::GameObject* copy = engine::Instantiate(segment->gameObject(), place);
      copy->SetActive(true);
      copy->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
      copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
      if (auto* img = copy->GetComponent<engine::Image>()) img->SetColor(SegmentColor(k));
    }
  }
  if (!isUpLv) return;
  // The goods were already granted by the manager's AddReward; this list is what the reward window
  // displays.
  std::vector<std::shared_ptr<RewardInfo>> rewards;
  if (const auto* row = _manager ? _manager->LevelReward(lv - 1) : nullptr) {
    for (const auto& info : row->Infos) {
      const int32_t v = sys::TruncToInt32(info.GoodsValue);
      switch (info.GoodsType) {
        case PmpGoods::coin:
          rewards.push_back(std::make_shared<RewardInfo>(PmpGoods::coin, _commonModule ? _commonModule->GetRewardCoin(info.GoodsValue) : 0));
          break;
        case PmpGoods::diamond:
        case PmpGoods::Oil:
        case PmpGoods::EmployeeCertificate: rewards.push_back(std::make_shared<RewardInfo>(info.GoodsType, v)); break;
        case PmpGoods::RoleShred:
          // Shreds are taken from the grant itself and not from the table, since the grant carries
          // its own list of rewards.
          if (_manager->AddRoleShredInfo)
            for (const auto& r : _manager->AddRoleShredInfo->Rewards) rewards.push_back(r);
          break;
        default: break;
      }
    }
  }
  // Without the common module no window can open, so the action is called directly to keep the
  // chain going.
  if (!_commonModule) {
    if (action) action();
    return;
  }
  // Taking the grant out of the manager makes sure it is shown once.
  if (auto shred = _manager ? std::exchange(_manager->AddRoleShredInfo, nullptr) : nullptr) {
    // When the grant names a role to show, the window gets a callback that closes this panel in
    // place of the action, so the next row is not brought in on this path.
    if (shred->ShowReplenishRole != MaroviaCommon::RoleType::None) {
      engine::Ref<PuzzleMatchPanel> self(this);
      _commonModule->ShowGetRewardPanel(rewards, shred->ShowReplenishRole, [self] {
        if (auto* p = self.Get()) p->OnCloseBtn();
      });
    } else {
      _commonModule->ShowGetRewardPanel(rewards, MaroviaCommon::RoleType::None, std::move(action));
    }
    return;
  }
  _commonModule->ShowGetRewardPanel(rewards, std::move(action));
}

// Joins two curves at the midpoint between flask and pour point. The control points p1 and p2 are
// pushed aside by fixed amounts, which gives the path its swing whatever the distance.
std::vector<engine::Vector3> PuzzleMatchPanel::PourPath(engine::Vector3 from, engine::Vector3 to) {
  const TweenTools& tools = TweenTools::I();
  const engine::Vector3 mid = (from + to) * 0.5f;
  const engine::Vector3 p1 = tools.Point(from, mid);
  const engine::Vector3 p2 = tools.Point(mid, to);
  // Out to the right and down first, then up and over to the left onto the pour point.
  auto path = tools.BezierCurveWithThree({from.x, from.y}, {p1.x + 100.0f, p1.y + amplitude}, {mid.x, mid.y}, 5);
  // Both curves touch mid, so the second one's first point is left out and the flask does not stop
  // there twice.
  auto second = tools.BezierCurveWithThree({mid.x, mid.y}, {p2.x + amplitude, p2.y + frequency}, {to.x, to.y}, 5);
  path.insert(path.end(), second.begin() + 1, second.end());
  return path;
}

void PuzzleMatchPanel::PourOutAnimation(const engine::Ref<engine::RectTransform>& bottle, const std::shared_ptr<BottleRow>& bottleinfos) {
  // The pot's clipping is off while the flasks pour and is turned on again after the shake, so the
  // early exits below have to go through PourDone too.
  if (engine::Mask* m = CauldronMask.Get()) m->SetEnabled(false);
  // The colours follow the slot order, which pairs them with the children by index. A slot without
  // info falls back to its key, the colour it expects.
  std::vector<int32_t> colours;
  if (bottleinfos)
    for (const auto& [key, info] : *bottleinfos) colours.push_back(info ? info->transID : key);
  engine::RectTransform* slots = bottle.Get();
  engine::RectTransform* points = animationContent.Get();
  const int32_t n = slots ? std::min(slots->childCount(), static_cast<int32_t>(colours.size())) : 0;
  engine::Ref<PuzzleMatchPanel> self(this);
  // With nothing to fly, the chain goes on at once; a bare return would leave the mask up and the
  // reward unshown.
  if (n == 0 || !points || points->childCount() == 0) {
    PourDone();
    return;
  }
  engine::Ref<engine::RectTransform> holder(points);
  for (int32_t j = 0; j < n; ++j) {
    engine::Transform* slot = slots->GetChild(j);
    engine::Transform* flask = slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
    engine::Transform* sk = flask && flask->childCount() > 0 ? flask->GetChild(0) : nullptr;
    const bool last = j == n - 1;
    // A slot without a flask is skipped, but in the last place it still has to move the chain on,
    // because no other flask does so.
    if (!sk) {
      if (last) PourDone();
      continue;
    }
    // With fewer pour points than flasks, the extra flasks share the last point.
    engine::Transform* point = points->GetChild(std::min(j, points->childCount() - 1));
    // World positions are taken now, before the staggered wait, so neither the row nor the pour
    // points may move until the flights start.
    const auto path = PourPath(sk->position(), point->position());
    engine::Ref<engine::Transform> flyer(sk);
    const int32_t colour = colours[static_cast<size_t>(j)];
    auto seq = engine::Tweens::Sequence();
    // Each flask leaves 0.12 s after the one before, the fourth at 0.36 s. The last to leave is
    // expected to finish last, so it alone carries the chain on.
    seq->AppendInterval(0.12f * static_cast<float>(j));
    seq->AppendCallback([self, flyer, j] {
      PuzzleMatchPanel* p = self.Get();
      engine::Transform* t = flyer.Get();
      if (!p || !t) return;
      // Off the row, which goes with the level, and onto the panel for the flight.
      t->SetParent(p->transform(), true);
      // The absolute value keeps the flask mirrored even if its scale was already negative; plain
      // negation would turn it back.
      if (PoursMirrored(j)) {
        engine::Vector3 scale = t->localScale();
        scale.x = -std::abs(scale.x);
        t->SetLocalScale(scale);
      }
    });
    seq->Append(engine::TweenPath(sk, path, duration, engine::PathType::CatmullRom, engine::PathMode::TopDown2D, 10));
    seq->AppendCallback([self, flyer, holder, j, colour, last] {
      PuzzleMatchPanel* p = self.Get();
      engine::Transform* t = flyer.Get();
      if (!p || !t) return;
      // Moved under the pour points with its world position kept, so it does not jump on landing.
      if (engine::RectTransform* h = holder.Get()) t->SetParent(h, true);
      if (j == 0) AudioManager::PlayOnce("activity_daoshui");
      auto* skeleton = t->gameObject()->GetComponent<engine::skeleton::SkeletonGraphic>();
      auto entry = BottleIcon::PlayAnima(skeleton, PuzzleMatchManager::GetBottleAnimaDaoChu(colour), false);
      engine::Ref<engine::GameObject> poured(t->gameObject());
      auto done = [self, poured, last] {
        // Poured out: the flask is gone for good.
        if (engine::GameObject* g = poured.Get()) {
          g->SetActive(false);
          engine::Component::Destroy(g);
        }
        if (PuzzleMatchPanel* q = self.Get(); q && last) q->PourDone();
      };
      // If the animation cannot start there is no Complete to wait for, so the flask is removed
      // and the chain continued here.
      if (!entry) {
        done();
        return;
      }
      // Shared by the two handlers, which outlive this callback. The flask goes at Complete and
      // only if an event came first, so the pouring animation has to carry one, or the last flask
      // would not reach PourDone.
      auto fired = std::make_shared<bool>(false);
      entry->Event.Add([fired](engine::skeleton::TrackEntry*, const engine::skeleton::Event&) { *fired = true; });
      entry->Complete.Add([fired, done](engine::skeleton::TrackEntry*) {
        if (*fired) done();
      });
    });
    Track(seq);
  }
}

void PuzzleMatchPanel::PourDone() {
  AudioManager::PlayOnce("activity_gulugulu");
  engine::Ref<PuzzleMatchPanel> self(this);
  auto splash = [self] {
    PuzzleMatchPanel* p = self.Get();
    if (!p) return;
    if (engine::Mask* m = p->CauldronMask.Get()) m->SetEnabled(true);
    p->PlaySplash();
  };
  auto* scope = dynamic_cast<Vosk::LifetimeScope*>(ThisScope);
  engine::RectTransform* cauldron = CauldronTran.Get();
  // The shake needs the scope's Mono to run on. Without it, or without the pot, the splash is
  // played directly so that the chain does not stop.
  if (scope && scope->Mono() && cauldron) {
    ShakeTool::SetMono(scope->Mono());
    ShakeExtensions::ShakePositionXY(cauldron, 8.0f, 400.0f, 1.2f, splash);
  } else {
    splash();
  }
}

void PuzzleMatchPanel::PlaySplash() {
  SetActive(shuihuaAnima, true);
  engine::Ref<PuzzleMatchPanel> self(this);
  // Runs at the splash's light event, not at its end, so the reward rises while the water is still
  // moving. The scene change is passed along as the action for when the reward has been shown.
  auto release = [self] {
    PuzzleMatchPanel* p = self.Get();
    if (!p) return;
    AudioManager::PlayOnce("activity_baochujiangli");
    p->RewardIconAnima([self] {
      if (auto* r = self.Get()) r->SceneChangeAnima();
    });
  };
  engine::skeleton::SkeletonGraphic* sk = shuihuaSkeleton.Get();
  // The skeleton has no animation state until it is initialised, and without one the splash would
  // be skipped.
  if (sk && !sk->valid()) sk->Initialize(true);
  auto entry = sk && sk->AnimationState() ? sk->AnimationState()->SetAnimation(0, shuihua, false) : nullptr;
  // No splash means no event either, so the reward is released straight away.
  if (!entry) {
    SetActive(shuihuaAnima, false);
    release();
    return;
  }
  // The event could come more than once; the shared flag lets the reward out a single time.
  auto released = std::make_shared<bool>(false);
  entry->Event.Add([release, released](engine::skeleton::TrackEntry*, const engine::skeleton::Event& e) {
    if (e.Data.Name != eventName_guang || *released) return;
    *released = true;
    release();
  });
  // Just hides the splash; the chain has already moved on from the event.
  entry->Complete.Add([self](engine::skeleton::TrackEntry*) {
    if (auto* p = self.Get()) SetActive(p->shuihuaAnima, false);
  });
}

void PuzzleMatchPanel::RewardIconAnima(std::function<void()> action) {
  auto data = _manager ? _manager->Data() : nullptr;
  const int32_t lv = data ? data->lv : 1;
  engine::GameObject* icon = rewardIconPos.Get();
  engine::Ref<PuzzleMatchPanel> self(this);
  // Puts the icon back under its home object with its place and scale reset, because the flight
  // moved it onto the panel and the next win starts from here. The bar, the reward window and the
  // tile move all begin at this point.
  auto land = [self, action] {
    PuzzleMatchPanel* p = self.Get();
    if (!p) return;
    if (engine::GameObject* g = p->rewardIconPos.Get()) {
      if (engine::RectTransform* h = p->rewardIconAnima.Get()) g->transform()->SetParent(h, false);
      g->SetActive(false);
      g->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
      g->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    p->UpLevelBar(true, action);
    p->MoveRewardTiles();
  };
  engine::Image* target = rewardIcon_0.Get();
  // Without the icon or its target there is no flight, but the bar and the window must still
  // follow.
  if (!icon || !target) {
    land();
    return;
  }
  icon->SetActive(true);
  // lv - 1 is the level just won; the current tile also still shows that reward until the tiles
  // move.
  ShowReward(engine::Ref<engine::Image>(icon->GetComponent<engine::Image>()), engine::Ref<engine::Text>(), lv - 1);
  engine::Transform* t = icon->transform();
  engine::Ref<engine::Transform> flyer(t);
  auto seq = engine::Tweens::Sequence();
  // Up out of the pot, swelling and settling...
  seq->Append(engine::TweenLocalMoveY(t, t->localPosition().y + 150.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  // Insert uses absolute times, so both scalings, at 0 and 0.15 s, run during the 0.3 s rise
  // instead of after it.
  seq->Insert(0.0f, engine::TweenScale(t, 1.7f, 0.15f));
  seq->Insert(0.15f, engine::TweenScale(t, 1.5f, 0.15f));
  seq->AppendInterval(0.2f);
  // ...then over to the current tile's icon, where it bounces in.
  seq->AppendCallback([self, flyer, land] {
    PuzzleMatchPanel* p = self.Get();
    engine::Transform* f = flyer.Get();
    engine::Image* goal = p ? p->rewardIcon_0.Get() : nullptr;
    if (!p || !f || !goal) {
      land();
      return;
    }
    // The icon keeps its world position when moved onto the panel. The path is worked out only
    // now, since before the rise its starting point would have been wrong.
    f->SetParent(p->transform(), true);
    const engine::Vector3 from = f->position();
    const engine::Vector3 to = goal->transform()->position();
    const engine::Vector3 mid = TweenTools::I().Point(from, to);
    // The control point lies 100 to the right of and 400 above the middle, so the icon travels in
    // a high arc.
    const auto path = TweenTools::I().BezierCurveWithThree({from.x, from.y}, {mid.x + 100.0f, mid.y + 400.0f}, {to.x, to.y}, 5);
    auto flight = engine::Tweens::Sequence();
    flight->Append(engine::TweenPath(f, path, 0.8f, engine::PathType::Linear, engine::PathMode::TopDown2D, 10)
                       ->SetEase(engine::Ease::OutQuad));
    flight->Append(engine::TweenScale(f, 1.7f, 0.15f));
    flight->Append(engine::TweenScale(f, 0.9f, 0.075f));
    flight->Append(engine::TweenScale(f, 1.0f, 0.075f));
    flight->AppendCallback(land);
    // This sequence is created inside a callback of the first one and is not part of it, so it
    // needs its own entry to be killed on hide.
    p->Track(flight);
  });
  Track(seq);
}

void PuzzleMatchPanel::MoveRewardTiles() {
  auto data = _manager ? _manager->Data() : nullptr;
  const int32_t lv = data ? data->lv : 1;
  // After the last level there is no tile to move up, so the area is redrawn at once, which hides
  // it.
  if (!_manager || !_manager->LevelReward(lv)) {
    RedrawRewardTiles();
    return;
  }
  // The next level's tiles move up into the current tiles' places, then both are drawn anew.
  auto rect = [](engine::Component* c) { return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr; };
  auto parentRect = [](engine::Component* c) {
    return c && c->transform()->parent() ? dynamic_cast<engine::RectTransform*>(c->transform()->parent()) : nullptr;
  };
  // The distances match the places ShowRewardIcon sets: -188.4 + 179.6 = -8.8 for the numbers and
  // -162.25 + 164.5 = 2.25 for the icons. Changing a place there means changing the distance here,
  // or the tiles jump at the redraw.
  auto seq = engine::Tweens::Sequence();
  for (engine::RectTransform* tile : {rect(level_0.Get()), rect(level_1.Get())})
    if (tile) seq->Insert(0.0f, engine::TweenAnchorPosY(tile, tile->anchoredPosition().y + 179.6f, 0.3f));
  // The icons start 0.2 s after the numbers, so the whole move takes 0.5 s.
  for (engine::RectTransform* tile : {parentRect(rewardIcon_0.Get()), parentRect(rewardIcon_1.Get())})
    if (tile) seq->Insert(0.2f, engine::TweenAnchorPosY(tile, tile->anchoredPosition().y + 164.5f, 0.3f));
  engine::Ref<PuzzleMatchPanel> self(this);
  seq->AppendCallback([self] {
    if (auto* p = self.Get()) p->RedrawRewardTiles();
  });
  Track(seq);
}

void PuzzleMatchPanel::RedrawRewardTiles() {
  ShowRewardIcon();
  auto d = _manager ? _manager->Data() : nullptr;
  // Once lv has passed the table, the board is told to switch to its view for a finished game.
  if (d && d->lv > _manager->LevelCount())
    if (BottleSortContent* c = content.Get()) c->MaxLvHideView();
}

void PuzzleMatchPanel::SceneChangeAnima() {
  auto data = _manager ? _manager->Data() : nullptr;
  const int32_t n = _manager ? _manager->LevelCount() : 0;
  const int32_t l = data ? std::min(data->lv, n) : 0;
  // These are the first levels of stages 2 to 5 in CauldronStage, so the two must be changed
  // together. After the last of 15 levels the limited value is 15, and the pot stays.
  if (l == 4 || l == 7 || l == 10 || l == 13) {
    CauldronChangeAnima();
    return;
  }
  engine::Ref<PuzzleMatchPanel> self(this);
  auto hideMask = [self] {
    if (auto* p = self.Get()) p->SetMask(false);
  };
  if (BottleSortContent* board = content.Get()) board->SortContentAnima(animaScale, hideMask);
  else hideMask();
}

// Replaces the pot in three moves: it shakes, sinks out of view with the lid going up, and rises
// again with the new stage's pictures. The lambdas are defined in reverse, since each is handed to
// the step before it.
void PuzzleMatchPanel::CauldronChangeAnima() {
  engine::Ref<PuzzleMatchPanel> self(this);
  auto hideMask = [self] {
    if (auto* p = self.Get()) p->SetMask(false);
  };
  engine::RectTransform* pot = CauldronTran.Get();
  engine::RectTransform* lid = potCover.Get() ? dynamic_cast<engine::RectTransform*>(potCover->transform()) : nullptr;
  // The new stage with the next level's row, the old ground fading over the new one.
  auto newStage = [self, hideMask] {
    PuzzleMatchPanel* p = self.Get();
    if (!p) return;
    if (BottleSortContent* c = p->content.Get()) c->SortContentAnima(animaScale, hideMask);
    else hideMask();
    // The name is fixed here and used when the fade ends, by which time the record could have
    // moved on.
    const std::string ground = "img_active_sort_lab_gournd_lv0" + std::to_string(p->CauldronStage());
    SetActive(p->CauldronNextBg, true);
    // Puts the new ground on CauldronNextBg while CauldronBg still shows the old one in front, and
    // changes the pot's pictures while it is down.
    p->RefreshCauldron();
    auto seq = engine::Tweens::Sequence();
    if (engine::Image* bg = p->CauldronBg.Get()) {
      engine::Ref<engine::Image> front(bg);
      seq->Insert(0.0f, engine::TweenColor(bg, engine::Color(1, 1, 1, 0), animaScale * 0.85f * 2.0f));
      // When the fade ends, the front image takes the new ground at full alpha and the one behind
      // is hidden. The look does not change, and the pair is ready for the next stage.
      seq->InsertCallback(animaScale * 0.85f * 2.0f, [self, front, ground] {
        PuzzleMatchPanel* q = self.Get();
        engine::Image* i = front.Get();
        if (!q || !i) return;
        if (q->_assetsManager)
          if (auto sprite = q->_assetsManager->LoadPuzzleMatchAtlas(ground)) i->SetSprite(sprite);
        i->SetColor(engine::Color(1, 1, 1, 1));
        SetActive(q->CauldronNextBg, false);
      });
    }
    if (p->potCover.Get())
      if (auto* lidRect = dynamic_cast<engine::RectTransform*>(p->potCover->transform()))
        seq->Insert(0.0f, engine::TweenAnchorPosY(lidRect, 0.0f, rato * 0.1f * animaScale * 2.0f)->SetEase(engine::Ease::OutQuad));
    p->Track(seq);
  };
  // Without the pot the ground, the lid and the next row still have to change, and the mask has to
  // come off.
  if (!pot) {
    newStage();
    return;
  }
  // Read before the shake starts, so its offsets cannot slip into the distances. The pot sinks and
  // the lid rises by their own heights.
  const float potY = pot->anchoredPosition().y, potH = pot->rect().height;
  const float lidY = lid ? lid->anchoredPosition().y : 0.0f, lidH = lid ? lid->rect().height : 0.0f;
  engine::Ref<engine::RectTransform> potRef(pot), lidRef(lid);
  // The shake comes first: it puts the pot back where it started when it ends.
  auto sink = [self, potRef, lidRef, potY, potH, lidY, lidH, newStage] {
    PuzzleMatchPanel* p = self.Get();
    engine::RectTransform* pt = potRef.Get();
    if (!p || !pt) return;
    AudioManager::PlayOnce("activity_huanguanzi");
    const float move = rato * 0.1f * animaScale * 2.0f;
    auto seq = engine::Tweens::Sequence();
    seq->Append(engine::TweenAnchorPosY(pt, potY - potH, move)->SetEase(engine::Ease::OutQuad));
    if (engine::RectTransform* l = lidRef.Get())
      seq->Join(engine::TweenAnchorPosY(l, lidY + lidH, move)->SetEase(engine::Ease::OutQuad));
    seq->AppendInterval(animaScale * 0.05f);
    // Placed between sinking and rising, so the pictures are swapped while the pot is out of
    // sight. Moved earlier, the change would be visible.
    seq->AppendCallback(newStage);
    // The pot returns to the fixed height -84 and not to potY, so this number belongs to the
    // layout's resting place for it.
    seq->Append(engine::TweenAnchorPosY(pt, -84.0f, move)->SetEase(engine::Ease::OutQuad));
    p->Track(seq);
  };
  auto* scope = dynamic_cast<Vosk::LifetimeScope*>(ThisScope);
  if (scope && scope->Mono()) {
    ShakeTool::SetMono(scope->Mono());
    ShakeExtensions::ShakePositionXY(pot, 8.0f, 400.0f, 1.2f, sink);
  } else {
    sink();
  }
}

void PuzzleMatchPanel::OnCloseBtn() {
  // A finished activity first shows its closing window, which gets the exit as a callback; in
  // other states the panel is left at once.
  if (_activityData && _activityData->Status == MaroviaCommon::ActivityDetailStatus::Finish && _closeActivityUI) {
    engine::Ref<PuzzleMatchPanel> self(this);
    // Declared as std::function because the arguments are stored by exact type; a bare lambda
    // would not be found by a receiver that asks for std::function<void()>.
    std::function<void()> exit = [self] {
      if (auto* p = self.Get()) p->Exit();
    };
    _closeActivityUI->Show(sys::MakeArgs(_activityData, exit));
    return;
  }
  Exit();
}

void PuzzleMatchPanel::Exit() {
  // The close button, the HidePanel message and the reward window can all lead here; the flag lets
  // the module be left once, and Show clears it for the next visit.
  if (_leaving) return;
  _leaving = true;
  // Fetched before Hide, so the lookup does not depend on the scope still being there once the
  // panel is hidden.
  auto* modules = ThisScope ? ThisScope->Get<Vosk::ModuleSystem>(true) : nullptr;
  if (Executor) Executor->Hide(true);
  if (modules) modules->Exit(PuzzleMatchActivityModule);
}

// Killing the sequences keeps delayed callbacks from moving flasks or opening the reward window
// after the panel is gone. Clearing the list lets the next Show start with none.
void PuzzleMatchPanel::OnHide() {
  UIPanel::OnHide();
  for (auto& seq : _sequences)
    if (seq) seq->Kill();
  _sequences.clear();
}

void PuzzleMatchPanel::DeclareFields(engine::FieldList<PuzzleMatchPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("closeBtn", &PuzzleMatchPanel::closeBtn);
  f.Link("cauldronBtn", &PuzzleMatchPanel::cauldronBtn);
  f.Link("explainBtn", &PuzzleMatchPanel::explainBtn);
  f.Link("rulesPicBtn", &PuzzleMatchPanel::rulesPicBtn);
  f.Link("rewardBoxBtn", &PuzzleMatchPanel::rewardBoxBtn);
  f.Link("progressBtn", &PuzzleMatchPanel::progressBtn);
  f.Link("tutBtn1", &PuzzleMatchPanel::tutBtn1);
  f.Link("tutBtn2", &PuzzleMatchPanel::tutBtn2);
  f.Link("tutBtn3", &PuzzleMatchPanel::tutBtn3);
  f.Link("bottleMask", &PuzzleMatchPanel::bottleMask);
  f.Link("rewardIconPos", &PuzzleMatchPanel::rewardIconPos);
  f.Link("shuihuaAnima", &PuzzleMatchPanel::shuihuaAnima);
  f.Link("tileArea", &PuzzleMatchPanel::tileArea);
  f.Link("reward_1", &PuzzleMatchPanel::reward_1);
  f.Link("progressTran", &PuzzleMatchPanel::progressTran);
  f.Link("CauldronTran", &PuzzleMatchPanel::CauldronTran);
  f.Link("shui", &PuzzleMatchPanel::shui);
  f.Link("wu", &PuzzleMatchPanel::wu);
  f.Link("CauldronMouthRect", &PuzzleMatchPanel::CauldronMouthRect);
  f.Link("CauldronMask", &PuzzleMatchPanel::CauldronMask);
  f.Link("animationContent", &PuzzleMatchPanel::animationContent);
  f.Link("rewardIconAnima", &PuzzleMatchPanel::rewardIconAnima);
  f.Link("barImage", &PuzzleMatchPanel::barImage);
  f.Link("Cauldron", &PuzzleMatchPanel::Cauldron);
  f.Link("CauldronMouth", &PuzzleMatchPanel::CauldronMouth);
  f.Link("potCover", &PuzzleMatchPanel::potCover);
  f.Link("CauldronBg", &PuzzleMatchPanel::CauldronBg);
  f.Link("CauldronNextBg", &PuzzleMatchPanel::CauldronNextBg);
  f.Link("rewardIcon_0", &PuzzleMatchPanel::rewardIcon_0);
  f.Link("rewardIcon_1", &PuzzleMatchPanel::rewardIcon_1);
  f.Link("level_0", &PuzzleMatchPanel::level_0);
  f.Link("rewardText_0", &PuzzleMatchPanel::rewardText_0);
  f.Link("level_1", &PuzzleMatchPanel::level_1);
  f.Link("rewardText_1", &PuzzleMatchPanel::rewardText_1);
  f.Link("shuihuaSkeleton", &PuzzleMatchPanel::shuihuaSkeleton);
  f.Link("timeBtn", &PuzzleMatchPanel::timeBtn);
  f.Link("content", &PuzzleMatchPanel::content);
}

ENGINE_COMPONENT_FIELDS(PuzzleMatchPanel, "PuzzleMatchPanel", &PuzzleMatchPanel::DeclareFields);

}  // namespace Marovia
