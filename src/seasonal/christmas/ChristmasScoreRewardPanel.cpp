/*
 * Shows the running contest's score, grants the reward rows the player has reached and uploads
 * points still waiting. Show stores the round and calls RefreshPanel, which draws the saved record
 * and ends in ShowGetRewardPanel, where rewards are granted and their pop-up is prepared. An
 * upload from AddScoreClick refreshes again with pendingAnima set; the PlayAnima message then
 * starts RewardProgressAmima, which rolls the numbers and presents the rewards last. The flags
 * _uploading, pendingAnima and playAnima mark these stages in turn and block a second upload until
 * the roll is over.
 */
#include "seasonal/christmas/ChristmasScoreRewardPanel.h"

#include "common/utils/Utils.h"
#include "common/widgets/Shown.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "merge/popups/BuildingMergeUnlockItem.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "runtime/json/JsonConvert.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "seasonal/christmas/ChristmasContestViews.h"
#include "seasonal/christmas/ChristmasScoreRewardPanelMsg.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/NetworkLoadingPanelExecutor.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace {

void ScoreSetText(engine::Text* t, const std::string& text) {
  if (t) t->SetText(text);
}

// A sprite that isn't found leaves the image as it was, so a missing asset doesn't blank the
// widget.
void ScoreSetSprite(AssetsManager* assets, engine::Image* image, const std::string& name, bool contestAtlas = false) {
  if (!assets || !image) return;
  auto sprite = contestAtlas ? assets->GetChristmasUI(name) : assets->GetCommonSprite(name);
  if (sprite) image->SetSprite(sprite);
}

}  // namespace

ChristmasScoreRewardPanel::~ChristmasScoreRewardPanel() { KillAnimations(); }

// Can run twice, from OnHide and then from the destructor: sequences are reset and the list is
// emptied, so the second call finds nothing. The row tweens are killed on their own because until
// RewardProgressAmima appends them they belong to no sequence.
void ChristmasScoreRewardPanel::KillAnimations() {
  for (engine::SequencePtr* seq : {&_showSeq, &_sequence, &_seq})
    if (*seq) {
      (*seq)->Kill();
      seq->reset();
    }
  for (auto& t : _tweeners)
    if (t) t->Kill();
  _tweeners.clear();
}

void ChristmasScoreRewardPanel::ReadFields(const engine::ComponentFields& f) {
  UIPanel::ReadFields(f);
  f.Reference("closeBtn", closeBtn);
  f.Reference("addScoreBtn", addScoreBtn);
  f.Reference("trophyIconBtn", trophyIconBtn);
  f.Reference("santaClausPlayerCount", santaClausPlayerCount);
  f.Reference("reindeerPlayerCount", reindeerPlayerCount);
  f.Reference("scoreText", scoreText);
  f.Reference("playerAddScore", playerAddScore);
  f.Reference("payerScore", payerScore);
  f.Reference("addSocksCount", addSocksCount);
  f.Reference("rewardScoreDes", rewardScoreDes);
  f.Reference("timeText", timeText);
  f.Reference("loseDiamondNum", loseDiamondNum);
  f.Reference("winDiamondNum", winDiamondNum);
  f.Reference("lockNumText", lockNumText);
  f.Reference("lockGetText", lockGetText);
  f.Reference("tempAName", tempAName);
  f.Reference("tempBName", tempBName);
  f.Reference("rewardContent", rewardContent);
  f.Reference("lockIcon", lockIcon);
  f.Reference("socksCon", socksCon);
  f.Reference("getText", getText);
  f.Reference("lockCon", lockCon);
  f.Reference("unlockCon", unlockCon);
  f.Reference("trophyLight", trophyLight);
  f.Reference("popUpDetailView", popUpDetailView);
  f.Reference("santaClaus", santaClaus);
  f.Reference("reindeer", reindeer);
  f.Reference("campPopUpDetailView", campPopUpDetailView);
  f.Reference("trophyScoreIcon", trophyScoreIcon);
  f.Reference("scoreBg", scoreBg);
  f.Reference("addSocksIcon", addSocksIcon);
  f.Reference("lockGetIcon", lockGetIcon);
  f.Reference("socksImage", socksImage);
  f.Reference("getSocksIcon", getSocksIcon);
  f.Reference("wimBg", wimBg);
  f.Reference("loseBg", loseBg);
  f.Reference("scoreProgressCon", scoreProgressCon);
  f.Reference("tempAHead", tempAHead);
  f.Reference("tempBHead", tempBHead);
  f.Reference("titleConRect", titleConRect);
  f.Reference("topConRect", topConRect);
  f.Reference("getCon", getCon);
  f.Reference("rewardCon", rewardCon);
  std::string error;
  // A missing curve is accepted silently and a malformed one gives a warning; with no keys in
  // showCurve, PlayOpening leaves the tweens on their default ease.
  if (const sys::Json* raw = f.Raw("showCurve"); raw && !engine::AnimationCurve::TryFromJson(*raw, showCurve, &error))
    f.Warn("showCurve", error);
}

void ChristmasScoreRewardPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  engine::Ref<ChristmasScoreRewardPanel> self(this);
  // The click handlers hold a Ref and not the raw pointer, so a click that arrives after the panel
  // is gone does nothing. The actions capture nothing, which lets them convert to plain function
  // pointers.
  auto bind = [&self](engine::GameObject* go, void (*act)(ChristmasScoreRewardPanel&)) {
    Utils::OnClick(go ? go->GetComponent<engine::Button>() : nullptr, [self, act] {
      if (ChristmasScoreRewardPanel* p = self.Get()) act(*p);
    });
  };
  // The button is ignored from the upload's answer until the roll ends, because closing in between
  // would skip the pop-up for rewards that are already granted.
  bind(closeBtn.Get(), [](ChristmasScoreRewardPanel& p) {
    if (!p.playAnima && !p.pendingAnima) p.Close();
  });
  bind(addScoreBtn.Get(), [](ChristmasScoreRewardPanel& p) { p.AddScoreClick(); });
  bind(trophyIconBtn.Get(), [](ChristmasScoreRewardPanel& p) { p.ShowTrophyDesView(); });
}

void ChristmasScoreRewardPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  _closing = false;
  _roundData = args.empty() ? nullptr : sys::ArgAt<std::shared_ptr<ChristmasActivityRoundData>>(args, 0);
  // Missing or null round data becomes an empty round, so the rest of the opening has an object to
  // read.
  if (!_roundData) _roundData = std::make_shared<ChristmasActivityRoundData>();
  PopupCamera::Pause(ThisScope, true, PanelName);
  PopupCamera::PauseGame(PanelName);
  _paused = true;
  // Items are collected in child order and later paired with the config's rows by index, so the
  // order of the children must match the order of Infos. A child without the component is skipped
  // and takes no index.
  _christmasRewardItems.clear();
  if (rewardContent)
    for (int32_t i = 0; i < rewardContent->childCount(); ++i)
      if (auto* item = rewardContent->GetChild(i)->gameObject()->GetComponent<ChristmasRewardItem>())
        _christmasRewardItems.emplace_back(item);
  // The flags are cleared before RefreshPanel, which reads the first two to choose between final
  // numbers and a pending roll, and may set isShowTrophyDesView itself when it grants a row.
  playAnima = pendingAnima = false;
  isShowTrophyDesView = false;
  auto* assets = Vosk::Service<AssetsManager>(ThisScope, true);
  auto* contest = Vosk::Service<ChristmasActivityManager>(ThisScope, true);
  const ChristmasLeaderboardConfig* config = contest ? contest->Config() : nullptr;
  const bool chinese = Utils::IsChinese();
  ScoreSetSprite(assets, wimBg.Get(), chinese ? "img_pk_win_text_s_cn" : "img_pk_win_text_s_en", true);
  ScoreSetSprite(assets, loseBg.Get(), chinese ? "img_pk_fail_text_s_cn" : "img_pk_fail_text_s_en", true);
  if (config) {
    ScoreSetText(winDiamondNum.Get(), std::to_string(config->WinNumber));
    ScoreSetText(lockNumText.Get(), std::to_string(config->WinNumber));
    ScoreSetText(loseDiamondNum.Get(), std::to_string(config->LoseNumber));
    ScoreSetText(lockGetText.Get(), std::to_string(config->GrandPrizePoints));
  }
  SetActive(popUpDetailView.Get(), false);
  updateTime = 0.0f;
  if_update = true;
  // Has to come before PlayOpening: the refresh places the camp marker by the figure's resting
  // position, and the opening then moves the figures 200 units sideways.
  RefreshPanel(false);

  PlayOpening();
}

// Puts the parts in their starting state at once and tweens them to rest in overlapping steps of
// 0.45 s. The last ones start at 0.18 s, so the whole opening takes 0.63 s.
void ChristmasScoreRewardPanel::PlayOpening() {
  constexpr float Dua = 0.45f;
  isTweenEnd = false;
  engine::Ref<ChristmasScoreRewardPanel> self(this);
  auto curved = [this](engine::TweenerPtr t) {
    if (showCurve.length() > 0) t->SetEase(showCurve);
    return t;
  };
  if (_showSeq) _showSeq->Kill();
  _showSeq = engine::Tweens::Sequence();
  // The top comes down from one own height above its place.
  if (engine::RectTransform* top = topConRect.Get()) {
    // The resting place is read before the shift, as the tween needs it for its end value.
    const engine::Vector2 at = top->anchoredPosition();
    top->SetAnchoredPosition({at.x, at.y + top->rect().height});
    _showSeq->Insert(0.0f, curved(engine::TweenAnchorPosY(top, at.y, Dua)));
  }
  if (engine::RectTransform* body = TweenTarget.Get()) {
    body->SetLocalScale({0.5f, 0.5f, 1.0f});
    _showSeq->Insert(0.0f, curved(engine::TweenScale(body, 1.0f, Dua)));
  }
  // The zero scale is set now and not at the start time, so a part stays invisible until its turn
  // comes.
  auto growAt = [this, &curved](float at, engine::Transform* t) {
    if (!t) return;
    t->SetLocalScale({0.0f, 0.0f, 1.0f});
    _showSeq->Insert(at, curved(engine::TweenScale(t, 1.0f, Dua)));
  };
  growAt(0.09f, titleConRect.Get());
  // Team 1's figure comes in from the right, team 2's from the left.
  for (auto [rt, from] : {std::pair{santaClaus.Get(), 200.0f}, std::pair{reindeer.Get(), -200.0f}})
    if (rt) {
      const float x = rt->anchoredPosition().x;
      rt->SetAnchoredPosition({x + from, rt->anchoredPosition().y});
      _showSeq->Insert(0.135f, curved(engine::TweenAnchorPosX(rt, x, Dua)));
    }
  growAt(0.18f, addScoreBtn ? addScoreBtn->transform() : nullptr);
  growAt(0.18f, campPopUpDetailView.Get());
  // The trophy bubble opens by itself after the opening, unless a refresh has set
  // isShowTrophyDesView. In that case it waits for the ShowTrophyDesViewInvoke message, so that it
  // doesn't play beside the reward pop-up.
  _showSeq->OnComplete([self] {
    ChristmasScoreRewardPanel* p = self.Get();
    if (!p) return;
    p->isTweenEnd = true;
    if (!p->isShowTrophyDesView) p->ShowTrophyDesView();
  });
}

// Redraws everything from the saved record and the round. With progressAnim set, the score bar and
// the two rolling numbers are left at their old values for RewardProgressAmima to move. Without
// the contest service or a round nothing changes. The call is more than a redraw, since it ends by
// granting rewards that are due.
void ChristmasScoreRewardPanel::RefreshPanel(bool progressAnim) {
  auto* contest = Vosk::Service<ChristmasActivityManager>(ThisScope, true);
  auto* assets = Vosk::Service<AssetsManager>(ThisScope, true);
  if (!contest || !_roundData) return;
  const ChristmasActivitySaveData& record = contest->ChristmasActivityData();
  const ChristmasLeaderboardConfig* config = contest->Config();
  const int32_t grand = config ? config->GrandPrizePoints : 0;
  ScoreSetText(santaClausPlayerCount.Get(), std::to_string(_roundData->count1));
  ScoreSetText(reindeerPlayerCount.Get(), std::to_string(_roundData->count2));
  ScoreSetText(addSocksCount.Get(), "-" + std::to_string(record.WaitingForUploadPoints));
  // While a roll is due these two keep the values from before the upload, which are the roll's
  // starting points. If 30 waiting points were added to 100, the record now reads 0 and 130, but
  // the labels still show 30 and 100.
  if (!playAnima && !pendingAnima) {
    initPayerScoreNum = record.WaitingForUploadPoints;
    initAddScoreNum = record.UploadSuccessFulPoints;
    ScoreSetText(payerScore.Get(), std::to_string(initPayerScoreNum));
    ScoreSetText(playerAddScore.Get(), std::to_string(initAddScoreNum));
  }
  ScoreSetText(scoreText.Get(), std::to_string(record.UploadSuccessFulPoints) + "/" + std::to_string(grand));
  ScoreSetText(timeText.Get(), _roundData->RemainingTimeStr());

  // Reaching the grand prize points exactly is enough to unlock. Without a config grand is 0, so a
  // score of 0 already shows the trophy as unlocked.
  const bool locked = record.UploadSuccessFulPoints < grand;
  // Read before the lock is switched below: a lock that was showing and is now due to go means
  // this upload crossed the threshold, and the trophy bubble is then queued for later.
  const bool lockWasShown = lockIcon && lockIcon->activeSelf();
  if (!locked && progressAnim && lockWasShown) isShowTrophyDesView = true;
  SetActive(lockIcon.Get(), locked);
  SetActive(lockCon.Get(), locked);
  SetActive(unlockCon.Get(), !locked);
  SetActive(trophyLight.Get(), !locked);
  if (trophyIconBtn)
    ScoreSetSprite(assets, trophyIconBtn->GetComponent<engine::Image>(),
                   locked ? "img_pk_diamond_cup_locked" : "img_pk_diamond_cup", true);

  const std::string icon = contest->GetChristmasIcon();
  for (engine::Image* image : {lockGetIcon.Get(), addSocksIcon.Get(), trophyScoreIcon.Get(), socksImage.Get(),
                               getSocksIcon.Get()})
    ScoreSetSprite(assets, image, icon);
  ScoreSetSprite(assets, scoreBg.Get(), contest->GetChristmasIconBG());

  engine::RectTransform* figure = record.TeamId == 1 ? santaClaus.Get() : reindeer.Get();
  if (engine::RectTransform* marker = campPopUpDetailView.Get(); marker && figure) {
    // The marker takes the figure's world position and is then lifted in its own anchored space.
    // With a height of 100 and a pivot of 0.5 the lift is 50 + 14 = 64, which leaves its lower
    // edge 14 above the figure's point. Starting from the figure on each refresh keeps the lifts
    // from adding up.
    engine::Vector3 at = figure->position();
    marker->SetPosition(at);
    const engine::Vector2 pos = marker->anchoredPosition();
    marker->SetAnchoredPosition({pos.x, pos.y + marker->rect().height * (1.0f - marker->pivot().y) + 14.0f});
  }

  infoCount = config ? static_cast<int32_t>(config->Infos.size()) : 0;
  // Rows and items are paired up to the shorter of the two lists; a surplus on either side is
  // ignored.
  for (int32_t i = 0; i < infoCount && i < static_cast<int32_t>(_christmasRewardItems.size()); ++i)
    if (ChristmasRewardItem* item = _christmasRewardItems[static_cast<size_t>(i)].Get()) item->Init(this, config->Infos[static_cast<size_t>(i)], i);
  // For an animated refresh the bar is left alone here, and RewardProgressAmima initialises it
  // when the roll starts.
  if (!progressAnim)
    if (ScoreProgressCon* bar = scoreProgressCon.Get()) bar->Init(*_roundData, false);

  // Decides what the main button does as well as how it looks: AddScoreClick reads this flag to
  // choose between uploading and leaving for a merge board.
  isPoints = record.WaitingForUploadPoints > 0;
  SetActive(getText.Get(), !isPoints);
  SetActive(socksCon.Get(), isPoints);
  if (addScoreBtn) ScoreSetSprite(assets, addScoreBtn->GetComponent<engine::Image>(), isPoints ? "btn_green" : "btn_yellow");
  if (ChristmasRoleHeadView* a = tempAHead.Get()) a->Init(ThisScope, *_roundData, 1);
  if (ChristmasRoleHeadView* b = tempBHead.Get()) b->Init(ThisScope, *_roundData, 2);
  ScoreSetText(tempAName.Get(), ChristmasActivityManager::TeamRoleName(contest->TeamARole(_roundData->round)));
  ScoreSetText(tempBName.Get(), ChristmasActivityManager::TeamRoleName(contest->TeamBRole(_roundData->round)));
  // Comes last because it updates the icons and progress of the items initialised above.
  ShowGetRewardPanel();
}

// Adds one row's prize to the save and to the totals shown in the pop-up. It doesn't check whether
// the row was granted before; the caller does that and records the id.
void ChristmasScoreRewardPanel::Grant(const ChristmasLeaderboardInfo& row, mc::AddPropertyType reason) {
  auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope, true);
  int32_t amount = row.PrizeNumber;
  switch (row.PrizeType) {
    case mc::GoodsType::coin:
      // The coin prize is converted first, and the converted amount is both saved and presented,
      // so the pop-up agrees with what the player received.
      amount = BuildingManager::I().ShopRewardCoin(row.PrizeNumber);
      if (save) save->AddCoin(amount, reason, true, std::string());
      break;
    case mc::GoodsType::diamond:
      if (save) save->AddDiamond(amount, reason, true, std::string());
      break;
    case mc::GoodsType::Oil:
      if (save) save->AddOil(amount, reason, true, std::string(), false);
      break;
    case mc::GoodsType::EmployeeCertificate:
      if (save) save->AddEmployeeCertificate(amount, reason, std::string());
      break;
    default:
      return;  // marked granted, nothing to give or present
  }
  // Prizes of one type are summed: two rows reached together with 5 and 10 diamonds give a single
  // line of 15.
  if (!rewardInfoDic.ContainsKey(row.PrizeType)) rewardInfoDic.Add(row.PrizeType, 0);
  rewardInfoDic[row.PrizeType] += amount;
}

// Walks the rows in order, grants those reached but not yet recorded and works out the progress
// between them. The save changes at once, while the presentation is packed into getRewardAction,
// which runs now or after the roll. Since AddRewardId records a granted row, repeated refreshes
// don't pay it twice. The rows are expected in ascending order of PrizePoints.
void ChristmasScoreRewardPanel::ShowGetRewardPanel() {
  auto* contest = Vosk::Service<ChristmasActivityManager>(ThisScope, true);
  const ChristmasLeaderboardConfig* config = contest ? contest->Config() : nullptr;
  if (!contest || !config) return;
  const bool animating = playAnima || pendingAnima;
  rewardInfoDic.Clear();
  _rewardInfos.clear();
  // Tweens from an earlier roll are dropped, so that the next one appends just those collected
  // below.
  if (animating) _tweeners.clear();
  const int32_t startU = contest->ChristmasActivityData().UploadSuccessFulPoints;
  // A working copy that is set to 0 after the first row out of reach, which leaves the later rows
  // empty; startU keeps the real score.
  int32_t u = startU;
  int32_t gap = 0;
  const auto& rows = config->Infos;
  auto item = [this](size_t i) -> ChristmasRewardItem* {
    return i < _christmasRewardItems.size() ? _christmasRewardItems[i].Get() : nullptr;
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    const ChristmasLeaderboardInfo& row = rows[i];
    const int32_t id = static_cast<int32_t>(i);
    float fill = 0.0f;
    // A row that costs no points is granted on the first pass, whatever the score, and queues the
    // trophy bubble. The continue skips the progress step, as there is no distance to fill.
    if (row.PrizePoints == 0) {
      if (!contest->IsUnlockRewardId(id)) {
        Grant(row, mc::AddPropertyType::joincamp);
        contest->AddRewardId(id);
        isShowTrophyDesView = true;
      }
      if (ChristmasRewardItem* it = item(i)) it->RefreshIcon();
      continue;
    }
    if (u >= row.PrizePoints) {
      if (!contest->IsUnlockRewardId(id)) {
        Grant(row, mc::AddPropertyType::christmasprogress);
        contest->AddRewardId(id);
      }
      if (ChristmasRewardItem* it = item(i)) it->RefreshIcon();
      fill = 1.0f;
    } else if (u >= 1) {
      // With rows at 0, 50, 100 and 200 and a score of 80, the row at 50 is full, the row at 100
      // gets (80 - 50) / 50 = 0.6 with a gap of 20, and the row at 200 gets 0. The span check
      // avoids a division by zero when two rows cost the same.
      const int32_t prev = i > 0 ? rows[i - 1].PrizePoints : 0;
      const int32_t span = row.PrizePoints - prev;
      fill = span > 0 ? static_cast<float>(u - prev) / static_cast<float>(span) : 0.0f;
      gap = row.PrizePoints - u;
      u = 0;
    }
    // The stretch leading to row i is drawn by item i - 1, so the first row has no stretch to
    // update.
    if (i == 0) continue;
    if (ChristmasRewardItem* before = item(i - 1)) {
      before->RefreshProgressUI(fill, animating);
      if (animating)
        if (auto tween = before->ProgreeAnima()) _tweeners.push_back(tween);
    }
  }
  const bool lastGranted = !rows.empty() && contest->IsUnlockRewardId(static_cast<int32_t>(rows.size()) - 1);
  std::vector<std::shared_ptr<RewardInfo>> lines;
  for (const auto& [type, amount] : rewardInfoDic) lines.push_back(std::make_shared<RewardInfo>(type, amount));
  _rewardInfos = lines;
  engine::Ref<ChristmasScoreRewardPanel> self(this);
  const int32_t rowOnePoints = rows.size() > 1 ? rows[1].PrizePoints : 0;
  // The results are captured by value because the action may run much later, after the roll, and
  // the members they came from are cleared on the next pass. The Ref covers a panel that is gone
  // by then.
  getRewardAction = [self, startU, gap, lastGranted, lines, rowOnePoints]() mutable {
    ChristmasScoreRewardPanel* p = self.Get();
    if (!p) return;
    // With a score of 0 the loop never sets gap, so the full price of the second row is shown as
    // the distance still to go.
    if (startU == 0) gap = rowOnePoints;
    SetActive(p->rewardScoreDes ? p->rewardScoreDes->gameObject() : nullptr, !lastGranted);
    if (gap > 0)
      ScoreSetText(p->rewardScoreDes.Get(),
                   HudText::Format("Christmas_des_stilllacking", sys::MakeArgs(" " + std::to_string(gap))));
    // Nothing newly granted means no pop-up, which is the usual case for a plain refresh.
    if (lines.empty()) return;
    auto info = std::make_shared<GetRewardInfo>();
    info->Type = mc::GetRewardPanelType::ChristmasScoreRewardPanel;
    info->RewardInfos = lines;
    if (auto* popup = Vosk::Service<GetRewardUIExecutor>(p->ThisScope, true)) popup->Show(sys::MakeArgs(info));
  };
  // With a roll due, RewardProgressAmima calls the action at its end, so the pop-up doesn't cover
  // the moving numbers.
  if (!animating) getRewardAction();
}

void ChristmasScoreRewardPanel::AddScoreClick() {
  if (playAnima || pendingAnima || _uploading) return;
  auto* contest = Vosk::Service<ChristmasActivityManager>(ThisScope, true);
  if (!contest) return;
  if (!isPoints) {
    // Nothing to upload: the player goes back to earn more on a merge board.
    Vosk::ILifeScope* scope = ThisScope;
    // Closing may destroy this panel, so the scope is copied out beforehand and no member is
    // touched afterwards.
    Close();
    BuildingMergeUnlockItem::GoToMergeBoard(scope, BuildingAttributes::MergeAttributes);
    return;
  }
  _uploading = true;
  Vosk::ILifeScope* scope = ThisScope;
  if (auto* waiting = Vosk::Service<NetworkLoadingPanelExecutor>(scope, true)) waiting->Show();
  engine::Ref<ChristmasScoreRewardPanel> self(this);
  // The answer can arrive after the panel is gone. The scope is therefore captured on its own, so
  // that the waiting panel is hidden and a failure reported even then; the panel itself is reached
  // through the Ref.
  contest->CommitPoints([self, scope](ChristmasActivityManager::RoundPtr answer) {
    if (auto* waiting = Vosk::Service<NetworkLoadingPanelExecutor>(scope, true)) waiting->Hide(false, false);
    ChristmasScoreRewardPanel* p = self.Get();
    if (p) p->_uploading = false;
    // A null answer stands for a failed upload. The numbers stay as they are, and with _uploading
    // already cleared the player can press the button again.
    if (!answer) {
      if (auto* toast = Vosk::Service<ToastUIExecutor>(scope, true))
        toast->Show(sys::MakeArgs(HudText::Get("Tips_des_connectionfailed")));
      return;
    }
    if (!p) return;
    // Set before RefreshPanel, which would otherwise overwrite the starting numbers of the roll
    // and open the reward pop-up straight away.
    p->pendingAnima = true;
    p->_roundData = answer;
    p->RefreshPanel(true);
    auto* contest = Vosk::Service<ChristmasActivityManager>(scope, true);
    engine::Transform* target = nullptr;
    if (ScoreProgressCon* bar = p->scoreProgressCon.Get())
      target = contest && contest->ChristmasActivityData().TeamId == 1 ? bar->socksIconAnima.Get() : bar->scarfIconAnima.Get();
    auto* fly = Vosk::Service<CoinAnimUIExecutor>(scope, true);
    // The roll waits for the PlayAnima message. If there is no flight to lead up to it, it is sent
    // directly, because pendingAnima would otherwise stay set and keep both the close and the
    // upload button blocked.
    if (fly && target && p->addScoreBtn) {
      fly->Show(sys::MakeArgs(p->addScoreBtn->transform()->position(), engine::Ref<engine::Transform>(target),
                              mc::GoodsType::Socks));
    } else {
      // Nothing flies to start the roll: it starts at once.
      Vosk::Send(p, ChristmasScoreRewardPanelMsg::PlayAnima);
    }
  });
}

// Plays the counters first, then the row bars, then the reward pop-up. The stage passes from
// pendingAnima to playAnima in one go, so no click gets in between.
void ChristmasScoreRewardPanel::RewardProgressAmima() {
  auto* contest = Vosk::Service<ChristmasActivityManager>(ThisScope, true);
  if (!contest) return;
  pendingAnima = false;
  playAnima = true;
  if (_sequence) _sequence->Kill();
  if (ScoreProgressCon* bar = scoreProgressCon.Get(); bar && _roundData) bar->Init(*_roundData, true);
  const int32_t toUploaded = contest->ChristmasActivityData().UploadSuccessFulPoints;
  const int32_t toWaiting = contest->ChristmasActivityData().WaitingForUploadPoints;
  engine::Ref<ChristmasScoreRewardPanel> self(this);
  // The getter and setter of a tween share their current value through these holders, which
  // outlive this call. Both counters run together for 0.35 s, for example 100 up to 130 and 30
  // down to 0.
  auto uploaded = std::make_shared<int32_t>(initAddScoreNum);
  auto waiting = std::make_shared<int32_t>(initPayerScoreNum);
  _sequence = engine::Tweens::Sequence();
  _sequence->Append(engine::Tweens::To([uploaded] { return *uploaded; },
                                       [self, uploaded](int32_t v) {
                                         *uploaded = v;
                                         if (ChristmasScoreRewardPanel* p = self.Get()) ScoreSetText(p->playerAddScore.Get(), std::to_string(v));
                                       },
                                       toUploaded, 0.35f));
  _sequence->Join(engine::Tweens::To([waiting] { return *waiting; },
                                     [self, waiting](int32_t v) {
                                       *waiting = v;
                                       if (ChristmasScoreRewardPanel* p = self.Get()) ScoreSetText(p->payerScore.Get(), std::to_string(v));
                                     },
                                     toWaiting, 0.35f));
  // Writes the exact end values and stores them as the starting points for the next upload.
  _sequence->AppendCallback([self, toUploaded, toWaiting] {
    ChristmasScoreRewardPanel* p = self.Get();
    if (!p) return;
    ScoreSetText(p->playerAddScore.Get(), std::to_string(toUploaded));
    ScoreSetText(p->payerScore.Get(), std::to_string(toWaiting));
    p->initAddScoreNum = toUploaded;
    p->initPayerScoreNum = toWaiting;
  });
  // The bars are appended and not joined, so they fill one after another in row order.
  for (auto& t : _tweeners)
    if (t) {
      t->Play();
      _sequence->Append(t);
    }
  // Clearing playAnima makes the buttons work again before the pop-up with this upload's rewards
  // opens.
  _sequence->AppendCallback([self] {
    ChristmasScoreRewardPanel* p = self.Get();
    if (!p) return;
    p->playAnima = false;
    if (p->getRewardAction) p->getRewardAction();
  });
}

// Grows the bubble in 0.3 s, holds it for 1 s and shrinks it in 0.3 s, then deactivates it. A call
// during an earlier run kills that run first, so its final callback can't hide the bubble opened
// here.
void ChristmasScoreRewardPanel::ShowTrophyDesView() {
  engine::GameObject* bubble = popUpDetailView.Get();
  if (!bubble) return;
  if (_seq) _seq->Kill();
  bubble->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
  // Activated at zero scale, so nothing is seen while its rows are laid out.
  bubble->SetActive(true);
  // Its rows size to what they hold before it grows.
  for (engine::RectTransform* row : {getCon.Get(), rewardCon.Get()})
    if (row) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  engine::Ref<engine::GameObject> ref(bubble);
  _seq = engine::Tweens::Sequence();
  _seq->Append(engine::TweenScale(bubble->transform(), 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  _seq->AppendInterval(1.0f);
  _seq->Append(engine::TweenScale(bubble->transform(), 0.0f, 0.3f)->SetEase(engine::Ease::OutExpo));
  _seq->AppendCallback([ref] {
    if (engine::GameObject* b = ref.Get()) b->SetActive(false);
  });
}

void ChristmasScoreRewardPanel::Invoke(int32_t msgID, const sys::Args&) {
  switch (static_cast<ChristmasScoreRewardPanelMsg>(msgID)) {
    case ChristmasScoreRewardPanelMsg::PlayAnima:
      // A repeated or late message is ignored, since the first one clears pendingAnima and a
      // second roll would start from numbers already in use.
      if (pendingAnima) RewardProgressAmima();
      break;
    case ChristmasScoreRewardPanelMsg::HidePopUpDetailView:
      for (auto& item : _christmasRewardItems)
        if (ChristmasRewardItem* i = item.Get()) i->HidePopUpDetailView();
      break;
    case ChristmasScoreRewardPanelMsg::ShowTrophyDesViewInvoke:
      // The flag is used up here, so a queued bubble opens once however many messages arrive.
      if (isShowTrophyDesView) {
        isShowTrophyDesView = false;
        ShowTrophyDesView();
      }
      break;
    default: break;
  }
}

void ChristmasScoreRewardPanel::OnUpdate() {
  // Unscaled time keeps the countdown text moving even when the game's time scale is 0 under this
  // panel.
  updateTime += engine::Time::unscaledDeltaTime();
  if (updateTime < TimeRefreshSeconds) return;
  updateTime = 0.0f;
  if (_roundData) ScoreSetText(timeText.Get(), _roundData->RemainingTimeStr());
}

void ChristmasScoreRewardPanel::Close() {
  // A second call before the panel has gone does nothing; Show clears the flag for the next
  // opening.
  if (_closing) return;
  _closing = true;
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

void ChristmasScoreRewardPanel::OnHide() {
  // Stopped first, so that no tween callback opens the trophy bubble or the reward pop-up from a
  // hidden panel.
  KillAnimations();
  // The flag ties the resume to a pause made in Show, so hiding twice resumes once.
  if (_paused) {
    PopupCamera::Resume(ThisScope, PanelName);
    _paused = false;
  }
  if (auto* assets = Vosk::Service<AssetsManager>(ThisScope, true)) assets->ReleaseChristmasUIAtlas();
  if_update = false;
  UIPanel::OnHide();
}

ENGINE_TEMPLATE_COMPONENT(ChristmasScoreRewardPanel, "ChristmasScoreRewardPanel");

}  // namespace Marovia
