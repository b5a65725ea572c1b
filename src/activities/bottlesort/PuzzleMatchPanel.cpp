#include "activities/bottlesort/PuzzleMatchPanel.h"

#include <algorithm>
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
#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonEvents.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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

PmpRect PmpRectOf(const engine::Ref<engine::Button>& b) {
  return PmpRect(b ? b->gameObject()->GetComponent<engine::RectTransform>() : nullptr);
}
using PmpGoods = MaroviaCommon::GoodsType;
constexpr int32_t PuzzleMatchActivityModule = 2;

template <class C>
void PmpSetActive(const engine::Ref<C>& c, bool active) {
  if constexpr (std::is_same_v<C, engine::GameObject>) {
    if (engine::GameObject* g = c.Get()) g->SetActive(active);
  } else {
    if (C* p = c.Get()) p->gameObject()->SetActive(active);
  }
}

struct PmpStagePositions {
  engine::Vector2 water, splash, mist, mouth;
};

}  // namespace

PuzzleMatchPanel::~PuzzleMatchPanel() = default;

void PuzzleMatchPanel::Track(const engine::SequencePtr& seq) { _sequences.push_back(seq); }

void PuzzleMatchPanel::SetMask(bool show) { PmpSetActive(bottleMask, show); }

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
  auto bind = [self](const engine::Ref<engine::Button>& b, std::function<void(PuzzleMatchPanel&)> f) {
    Utils::OnClick(b.Get(), [self, f] {
      if (auto* p = self.Get()) f(*p);
    });
  };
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
  bind(explainBtn, [](PuzzleMatchPanel& p) { PmpSetActive(p.rulesPicBtn, true); });
  bind(rulesPicBtn, [](PuzzleMatchPanel& p) {
    PmpSetActive(p.rulesPicBtn, false);
    const auto& tutorial = p._commonModule ? p._commonModule->TutorialData : nullptr;
    if (tutorial && !tutorial->ActivityPuzzleMatch && p._saveModel) {
      BottleSortContent* board = p.content.Get();
      if (board) board->TutMode();
      p._saveModel->PuzzleMatchStartTutMode(board ? board->tutModeHand : PmpRect());
    }
  });
  bind(tutBtn1, [](PuzzleMatchPanel& p) {
    PmpSetActive(p.tutBtn1, false);
    if (p._saveModel) p._saveModel->PuzzleMatchTutMode9();
  });
  bind(tutBtn2, [](PuzzleMatchPanel& p) {
    BottleSortContent* board = p.content.Get();
    const int32_t step = p._commonModule ? p._commonModule->CurStep() : 0;
    if (step == 3) {
      if (board) board->TutoMode3();
      if (p._saveModel) p._saveModel->PuzzleMatchTutMode4(PmpRect(board ? board->Frame2Part(3) : nullptr), board ? board->tutModeFrame2 : PmpRect());
      return;
    }
    PmpSetActive(p.tutBtn2, false);
    if (board) board->TutMode7(false);
    p.Invoke(TutMode4, {});
    if (auto next = std::exchange(p._tutContinuation, nullptr)) next();
  });
  bind(tutBtn3, [](PuzzleMatchPanel& p) {
    PmpSetActive(p.tutBtn3, false);
    PmpSetActive(p.tutBtn1, true);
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
    if (data && data->NowSortDic.Empty()) _manager->InitNowSortDicData();
    _manager->bottleNum = data ? data->BottleNum : 0;
    _manager->consumeNum = 0;
  }
  if (BottleSortContent* c = content.Get()) {
    c->SetPanel(this);
    c->Init(_activityData);
  }
  UpLevelBar(false, nullptr);
  ShowRewardIcon();
  RefreshCauldron();
  SetMask(false);
  PmpSetActive(rewardIconPos, false);
  PmpSetActive(shuihuaAnima, false);
  PmpSetActive(tutBtn1, false);
  PmpSetActive(tutBtn2, false);
  PmpSetActive(tutBtn3, false);
  PmpSetActive(rulesPicBtn, false);
  if (ActivityRemainTimeBtn* t = timeBtn.Get()) t->Init(_activityData);
  if (data && data->isFistEnterPanel) {
    PmpSetActive(rulesPicBtn, true);
    data->isFistEnterPanel = false;
    if (_saveModel) _saveModel->SavePuzzleMatchData();
  }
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
      SetMask(true);
      PourOutAnimation(sys::ArgAt<engine::Ref<engine::RectTransform>>(args, 0), sys::ArgAt<std::shared_ptr<BottleRow>>(args, 1));
      break;
    case ShowContentMask: SetMask(!args.empty() && sys::ArgAt<bool>(args, 0)); break;
    case HidePanel: OnCloseBtn(); break;
    case RefreshBottleText:
      if (!args.empty() && args[0].has_value() && board) board->RefreshBottleText(sys::ArgAt<int32_t>(args, 0));
      break;
    case RefreshBottleTextAnimation:
      if (_manager) _manager->RefreshBottleNum();
      if (board) {
        auto from = args.empty() ? engine::Ref<engine::Transform>() : sys::ArgAt<engine::Ref<engine::Transform>>(args, 0);
        board->BottleTextAnimation(from.Get(), _manager ? _manager->bottleNum : 0);
      }
      break;
    case EndActivity:
      if (_activityData && _activityData->Status == MaroviaCommon::ActivityDetailStatus::Open) {
        if (_saveModel) _saveModel->ClearActivityPropNum(PmpAId::PuzzleMatch);
        if (_commonModule) _commonModule->EndActivity(PmpAId::PuzzleMatch, true);
      }
      break;
    case TutMode2: {
      auto next = args.empty() ? std::function<void()>() : sys::ArgAt<std::function<void()>>(args, 0);
      if (_commonModule && _commonModule->CurStep() == 2) {
        _tutContinuation = next;
        if (board) board->TutMode2();
        if (_saveModel) _saveModel->PuzzleMatchTutMode3(PmpRect(board ? board->Frame2Part(0) : nullptr), board ? board->tutModeFrame2 : PmpRect());
        PmpSetActive(tutBtn2, true);
      } else if (next) {
        next();
      }
      break;
    }
    case TutMode4:
      if (_saveModel) _saveModel->PuzzleMatchTutMode5(PmpRectOf(rewardBoxBtn), progressTran);
      break;
    case TutMode8:
      if (_commonModule && _commonModule->CurStep() == 6) {
        PmpSetActive(tutBtn3, true);
        if (board) board->TutMode7(true);
        if (_saveModel) _saveModel->PuzzleMatchTutMode7(board ? board->tutModeBottleMask : PmpRect());
      }
      break;
    case TutMode0:
      if (_manager && _commonModule && _commonModule->CurStep() == 1) {
        if (_manager->tutModeIndex > 1) _manager->tutModeIndex = 2;
        if (board) board->TutMode0(_manager->tutModeIndex);
        ++_manager->tutModeIndex;
      }
      break;
    case TutMode3: PmpSetActive(tutBtn2, true); break;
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

engine::Color PuzzleMatchPanel::SegmentColor(int32_t k) {
  const int32_t green = color_G / 15;
  return engine::Color(233.0f / 255.0f, static_cast<float>(std::max(15 - k, 0) * green) / 255.0f, 0.0f, 1.0f);
}

int32_t PuzzleMatchPanel::CauldronStage() const {
  auto data = _manager ? _manager->Data() : nullptr;
  const int32_t n = _manager ? _manager->LevelCount() : 0;
  const int32_t lv = data ? std::min(data->lv, n) : 1;
  return std::max(lv - 1, 0) / 3 + 1;
}

void PuzzleMatchPanel::RefreshCauldron() {
  const std::string s = std::to_string(CauldronStage());
  auto set = [this](const engine::Ref<engine::Image>& img, const std::string& name) {
    if (engine::Image* i = img.Get(); i && _assetsManager)
      if (auto sprite = _assetsManager->LoadPuzzleMatchAtlas(name)) i->SetSprite(sprite);
  };
  set(CauldronNextBg, "img_active_sort_lab_gournd_lv0" + s);
  set(potCover, "img_active_sort_lab_pot_top_pipe_lv0" + s);
  set(Cauldron, "img_active_sort_lab_pot_body_top_lv0" + s);
  set(CauldronMouth, "img_active_sort_lab_pot_body_bottom_lv0" + s);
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
    place(CauldronMouthRect.Get(), engine::Vector2(0, 0));
  }
}

void PuzzleMatchPanel::ShowReward(const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Text>& text, int32_t level) {
  const auto* row = _manager ? _manager->LevelReward(level) : nullptr;
  if (!row || !_commonModule) return;
  // Each entry overwrites the tile: the last one is shown.
  for (const auto& info : row->Infos) {
    std::string value = sys::Format("+{0}", sys::TruncToInt32(info.GoodsValue));
    SpritePtr sprite;
    switch (info.GoodsType) {
      case PmpGoods::coin:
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
      default: continue;
    }
    if (engine::Image* i = icon.Get(); i && sprite) i->SetSprite(sprite);
    if (engine::Text* t = text.Get()) t->SetText(value);
  }
}

void PuzzleMatchPanel::ShowRewardIcon() {
  auto data = _manager ? _manager->Data() : nullptr;
  const int32_t lv = data ? data->lv : 1;
  const bool current = _manager && _manager->LevelReward(lv);
  PmpSetActive(tileArea, current);
  if (!current) return;
  if (engine::Text* t = level_0.Get()) t->SetText(std::to_string(lv));
  ShowReward(rewardIcon_0, rewardText_0, lv);
  const bool next = _manager->LevelReward(lv + 1) != nullptr;
  PmpSetActive(reward_1, next);
  if (engine::Text* t = level_1.Get()) t->SetText(next ? std::to_string(lv + 1) : std::string());
  if (next) ShowReward(rewardIcon_1, rewardText_1, lv + 1);
}

void PuzzleMatchPanel::UpLevelBar(bool isUpLv, std::function<void()> action) {
  auto data = _manager ? _manager->Data() : nullptr;
  const int32_t lv = data ? data->lv : 1;
  engine::RectTransform* bar = progressTran.Get();
  engine::Image* segment = barImage.Get();
  if (bar && segment) {
    for (int32_t k = 1; k <= lv - 1; ++k) {
      const int32_t index = bar->childCount() - k;
      // More won levels than the bar has places: the extra segments are not drawn.
      if (index < 0) break;
      engine::Transform* place = bar->GetChild(index);
      if (place->childCount() > 0) continue;
      engine::GameObject* copy = engine::Instantiate(segment->gameObject(), place);
      copy->SetActive(true);
      copy->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
      copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
      if (auto* img = copy->GetComponent<engine::Image>()) img->SetColor(SegmentColor(k));
    }
  }
  if (!isUpLv) return;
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
          if (_manager->AddRoleShredInfo)
            for (const auto& r : _manager->AddRoleShredInfo->Rewards) rewards.push_back(r);
          break;
        default: break;
      }
    }
  }
  if (!_commonModule) {
    if (action) action();
    return;
  }
  if (auto shred = _manager ? std::exchange(_manager->AddRoleShredInfo, nullptr) : nullptr) {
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

void PuzzleMatchPanel::PourOutAnimation(const engine::Ref<engine::RectTransform>& bottle, const std::shared_ptr<BottleRow>& bottleinfos) {
  const int32_t n = bottleinfos ? static_cast<int32_t>(bottleinfos->Count()) : 0;
  std::vector<int32_t> colours;
  if (bottleinfos)
    for (const auto& [key, info] : *bottleinfos) colours.push_back(info ? info->transID : key);
  engine::Ref<PuzzleMatchPanel> self(this);
  auto seq = engine::Tweens::Sequence();
  // The flasks leave one after another, 0.12 s apart, and pour where their flight ends.
  seq->AppendInterval(0.12f * static_cast<float>(std::max(n - 1, 0)) + duration)->AppendCallback([self, bottle, colours] {
    PuzzleMatchPanel* p = self.Get();
    if (!p) return;
    AudioManager::PlayOnce("activity_daoshui");
    if (engine::RectTransform* slots = bottle.Get())
      for (int32_t i = 0; i < slots->childCount() && i < static_cast<int32_t>(colours.size()); ++i) {
        engine::Transform* slot = slots->GetChild(i);
        if (slot->childCount() == 0) continue;
        engine::GameObject* flask = slot->GetChild(0)->gameObject();
        auto entry = BottleIcon::PlayAnima(flask->GetComponentInChildren<engine::skeleton::SkeletonGraphic>(true),
                                           PuzzleMatchManager::GetBottleAnimaDaoChu(colours[static_cast<size_t>(i)]), false);
        engine::Ref<engine::GameObject> poured(flask);
        if (entry)
          entry->Complete.Add([poured](engine::skeleton::TrackEntry*) {
            if (engine::GameObject* g = poured.Get()) g->SetActive(false);
          });
        else
          flask->SetActive(false);
      }
    auto shake = engine::Tweens::Sequence();
    shake->AppendInterval(0.8f)->AppendCallback([self] {
      PuzzleMatchPanel* q = self.Get();
      if (!q) return;
      AudioManager::PlayOnce("activity_gulugulu");
      auto* scope = dynamic_cast<Vosk::LifetimeScope*>(q->ThisScope);
      engine::RectTransform* cauldron = q->CauldronTran.Get();
      if (scope && scope->Mono() && cauldron) {
        ShakeTool::SetMono(scope->Mono());
        ShakeExtensions::ShakePositionXY(cauldron, 8.0f, 400.0f, 1.2f, [self] {
          if (auto* r = self.Get()) r->PlaySplash();
        });
      } else {
        q->PlaySplash();
      }
    });
    p->Track(shake);
  });
  Track(seq);
}

void PuzzleMatchPanel::PlaySplash() {
  PmpSetActive(shuihuaAnima, true);
  engine::Ref<PuzzleMatchPanel> self(this);
  auto release = [self] {
    PuzzleMatchPanel* p = self.Get();
    if (!p) return;
    AudioManager::PlayOnce("activity_baochujiangli");
    p->RewardIconAnima([self] {
      if (auto* r = self.Get()) r->SceneChangeAnima();
    });
  };
  engine::skeleton::SkeletonGraphic* sk = shuihuaSkeleton.Get();
  if (sk && !sk->valid()) sk->Initialize(true);
  auto entry = sk && sk->AnimationState() ? sk->AnimationState()->SetAnimation(0, shuihua, false) : nullptr;
  if (!entry) {
    PmpSetActive(shuihuaAnima, false);
    release();
    return;
  }
  auto released = std::make_shared<bool>(false);
  entry->Event.Add([release, released](engine::skeleton::TrackEntry*, const engine::skeleton::Event& e) {
    if (e.Data.Name != eventName_guang || *released) return;
    *released = true;
    release();
  });
  entry->Complete.Add([self](engine::skeleton::TrackEntry*) {
    if (auto* p = self.Get()) PmpSetActive(p->shuihuaAnima, false);
  });
}

void PuzzleMatchPanel::RewardIconAnima(std::function<void()> action) {
  auto data = _manager ? _manager->Data() : nullptr;
  const int32_t lv = data ? data->lv : 1;
  if (engine::GameObject* icon = rewardIconPos.Get()) {
    icon->SetActive(true);
    ShowReward(engine::Ref<engine::Image>(icon->GetComponent<engine::Image>()), engine::Ref<engine::Text>(), lv - 1);
  }
  engine::Ref<PuzzleMatchPanel> self(this);
  auto seq = engine::Tweens::Sequence();
  seq->AppendInterval(0.3f + 0.2f + 0.8f)->AppendCallback([self, action] {
    PuzzleMatchPanel* p = self.Get();
    if (!p) return;
    if (engine::GameObject* icon = p->rewardIconPos.Get()) {
      icon->SetActive(false);
      icon->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    }
    p->UpLevelBar(true, action);
    auto tiles = engine::Tweens::Sequence();
    tiles->AppendInterval(0.5f)->AppendCallback([self] {
      PuzzleMatchPanel* q = self.Get();
      if (!q) return;
      q->ShowRewardIcon();
      auto d = q->_manager ? q->_manager->Data() : nullptr;
      if (d && d->lv > q->_manager->LevelCount())
        if (BottleSortContent* c = q->content.Get()) c->MaxLvHideView();
    });
    p->Track(tiles);
  });
  Track(seq);
}

void PuzzleMatchPanel::SceneChangeAnima() {
  auto data = _manager ? _manager->Data() : nullptr;
  const int32_t n = _manager ? _manager->LevelCount() : 0;
  const int32_t l = data ? std::min(data->lv, n) : 0;
  engine::Ref<PuzzleMatchPanel> self(this);
  auto hideMask = [self] {
    if (auto* p = self.Get()) p->SetMask(false);
  };
  BottleSortContent* board = content.Get();
  if (l == 4 || l == 7 || l == 10 || l == 13) {
    AudioManager::PlayOnce("activity_huanguanzi");
    auto seq = engine::Tweens::Sequence();
    // The pot sinks and the lid lifts, then the new stage rises with the next level's row.
    seq->AppendInterval(1.2f + 0.8f + 0.1f)->AppendCallback([self, hideMask] {
      PuzzleMatchPanel* p = self.Get();
      if (!p) return;
      if (BottleSortContent* c = p->content.Get()) c->SortContentAnima(animaScale, hideMask);
      PmpSetActive(p->CauldronNextBg, true);
      p->RefreshCauldron();
      if (engine::Image* bg = p->CauldronBg.Get(); bg && p->_assetsManager)
        if (auto sprite = p->_assetsManager->LoadPuzzleMatchAtlas("img_active_sort_lab_gournd_lv0" + std::to_string(p->CauldronStage())))
          bg->SetSprite(sprite);
    });
    Track(seq);
    return;
  }
  if (board) board->SortContentAnima(animaScale, hideMask);
  else hideMask();
}

void PuzzleMatchPanel::OnCloseBtn() {
  if (_activityData && _activityData->Status == MaroviaCommon::ActivityDetailStatus::Finish && _closeActivityUI) {
    engine::Ref<PuzzleMatchPanel> self(this);
    std::function<void()> exit = [self] {
      if (auto* p = self.Get()) p->Exit();
    };
    _closeActivityUI->Show(sys::MakeArgs(_activityData, exit));
    return;
  }
  Exit();
}

void PuzzleMatchPanel::Exit() {
  if (_leaving) return;
  _leaving = true;
  auto* modules = ThisScope ? ThisScope->Get<Vosk::ModuleSystem>(true) : nullptr;
  if (Executor) Executor->Hide(true);
  if (modules) modules->Exit(PuzzleMatchActivityModule);
}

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
