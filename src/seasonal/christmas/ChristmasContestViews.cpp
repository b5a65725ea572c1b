/*
 * Fills and animates the contest's widgets from a round record, a ladder row and the contest
 * service. Each widget's Init may run again on the same object, so the button and the bar kill
 * their running tweens first and the ladder row binds its tap once. The ladder row splits its bar
 * update in two: RefreshProgressUI stores a target, and ProgreeAnima later builds the roll towards
 * it. Callbacks that can outlive a row hold an engine::Ref and check it before use.
 */
#include "seasonal/christmas/ChristmasContestViews.h"

#include <algorithm>
#include <cmath>

#include "common/bignum/BigNum.h"
#include "common/utils/Utils.h"
#include "common/widgets/UIColorFactor.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "seasonal/christmas/ChristmasScoreRewardPanel.h"
#include "seasonal/christmas/ChristmasScoreRewardPanelMsg.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopUpDetailView.h"

namespace Marovia {

namespace {

void ContestSetText(engine::Text* t, const std::string& text) {
  if (t) t->SetText(text);
}

void ContestSetWidth(engine::RectTransform* rt, float w) {
  if (rt) rt->SetSizeDelta({w, rt->sizeDelta().y});
}

}  // namespace

// ---- entry button ----

ChristmasEntryBtn::~ChristmasEntryBtn() = default;

void ChristmasEntryBtn::Init(std::function<void()> onClick) {
  gameObject()->SetActive(true);
  // Without a separate btn object, the component's own object takes both the tap and the wobble.
  engine::GameObject* target = btn ? btn.Get() : gameObject();
  Utils::OnClick(target->GetComponent<engine::Button>(), std::move(onClick));
  // A repeated Init would otherwise leave two endless sequences turning the same transform.
  if (_seq) _seq->Kill();
  engine::Transform* t = target->transform();
  _seq = engine::Tweens::Sequence();
  // Eight turns of 0.12 s take 0.96 s, so with the 5 s rest a full cycle lasts 5.96 s.
  for (int i = 0; i < 2; ++i)
    for (float z : {-9.0f, 0.0f, 9.0f, 0.0f}) _seq->Append(engine::TweenLocalRotate(t, {0.0f, 0.0f, z}, 0.12f));
  _seq->AppendInterval(5.0f);
  _seq->SetEase(engine::Ease::OutSine);
  _seq->SetLoops(-1, engine::LoopType::Restart);
  _seq->SetLink(gameObject());
}

void ChristmasEntryBtn::OnDestroy() {
  if (_seq) _seq->Kill();
  _seq.reset();
}

void ChristmasEntryBtn::ReadFields(const engine::ComponentFields& f) { f.Reference("btn", btn); }

ENGINE_TEMPLATE_COMPONENT(ChristmasEntryBtn, "ChristmasEntryBtn");

// ---- role head ----

ChristmasRoleHeadView::~ChristmasRoleHeadView() = default;

// The role comes from the contest's number and the team, looked up through the service; without
// the service it is 1. Team 1 gets team A's role, and any other id gets team B's.
void ChristmasRoleHeadView::Init(Vosk::ILifeScope* scope, const ChristmasActivityRoundData& roundData, int32_t teamId) {
  auto* contest = Vosk::Service<ChristmasActivityManager>(scope, true);
  const int32_t role = contest ? (teamId == 1 ? contest->TeamARole(roundData.round) : contest->TeamBRole(roundData.round)) : 1;
  role_ = role >= 2 && role <= 4 ? role : 1;
  if (engine::Image* head = headImg.Get()) {
    // The order must match the role numbers 1 to 4, as role_ - 1 is the index. The range check
    // above keeps it inside these four entries.
    const std::shared_ptr<engine::Sprite>* sprites[] = {&santaClausHeadSp, &reindeerHeadSp, &gingerbreadManHeadSp,
                                                        &snowmanHeadSp};
    if (*sprites[role_ - 1]) head->SetSprite(*sprites[role_ - 1]);
    engine::Vector3 s = head->transform()->localScale();
    // Taking the absolute value first makes this repeatable: a head left at -1.2 by team 2 returns
    // to 1.2 for team 1, and a second Init for team 2 does not flip it back.
    s.x = teamId == 2 ? -std::fabs(s.x) : std::fabs(s.x);
    head->transform()->SetLocalScale(s);
  }
  if (engine::Image* border = borderImg.Get()) {
    const auto& sprite = teamId == 1 ? teamABorderSp : teamBBorderSp;
    if (sprite) border->SetSprite(sprite);
  }
}

void ChristmasRoleHeadView::ReadFields(const engine::ComponentFields& f) {
  santaClausHeadSp = f.GetSprite("santaClausHeadSp");
  reindeerHeadSp = f.GetSprite("reindeerHeadSp");
  gingerbreadManHeadSp = f.GetSprite("gingerbreadManHeadSp");
  snowmanHeadSp = f.GetSprite("snowmanHeadSp");
  teamABorderSp = f.GetSprite("teamABorderSp");
  teamBBorderSp = f.GetSprite("teamBBorderSp");
  f.Reference("headImg", headImg);
  f.Reference("borderImg", borderImg);
}

ENGINE_TEMPLATE_COMPONENT(ChristmasRoleHeadView, "ChristmasRoleHeadView");

// ---- score bar ----

ScoreProgressCon::~ScoreProgressCon() = default;

// Gives team 1's width from its share of the points; the callers give team 2 the rest of MaxW.
// With 300 against 100 points red gets 855 and blue 285.
float ScoreProgressCon::RedWidth(int32_t score1, int32_t score2) {
  // Added as doubles, because the sum of two large int32_t scores could overflow.
  const double total = static_cast<double>(score1) + static_cast<double>(score2);
  // With no points on either side the bar is split evenly, 570 each, which also avoids dividing by
  // zero.
  if (total <= 0.0) return MaxW / 2.0f;
  const float w = static_cast<float>(static_cast<double>(score1) / total * static_cast<double>(MaxW));
  // Clamping red to 267..873 leaves blue at least 267 too: 1 against 99 points would give 11.4 and
  // is shown as 267.
  return std::clamp(w, MinW, MaxW - MinW);
}

void ScoreProgressCon::Init(const ChristmasActivityRoundData& roundData, bool anim) {
  _roundData = roundData;
  ContestSetText(redScore.Get(), std::to_string(roundData.score1));
  ContestSetText(blueScore.Get(), std::to_string(roundData.score2));
  const float w = RedWidth(roundData.score1, roundData.score2);
  // Stopped before the widths are read or set, or an older roll would keep overwriting the new
  // width.
  for (auto* t : {&_redTween, &_blueTween})
    if (*t) (*t)->Kill();
  engine::RectTransform* red = redProgress.Get();
  engine::RectTransform* blue = blueProgress.Get();
  if (!anim) {
    ContestSetWidth(red, w);
    ContestSetWidth(blue, MaxW - w);
    return;
  }
  // The roll starts from the width now on screen, so an interrupted one continues without a jump.
  const float current = red ? red->sizeDelta().x : w;
  // Time grows with distance, at 0.004 s per unit: from 570 to 855 takes 1.14 s. Both bars share
  // the duration and the ease, so their edges stay together if their widths added up to MaxW at
  // the start.
  const float seconds = std::fabs(w - current) * 0.004f;
  if (red) _redTween = engine::TweenSizeDelta(red, {w, red->sizeDelta().y}, seconds)->SetEase(engine::Ease::OutQuart);
  if (blue)
    _blueTween = engine::TweenSizeDelta(blue, {MaxW - w, blue->sizeDelta().y}, seconds)->SetEase(engine::Ease::OutQuart);
}

void ScoreProgressCon::OnDestroy() {
  for (auto* t : {&_redTween, &_blueTween})
    if (*t) (*t)->Kill();
}

void ScoreProgressCon::ReadFields(const engine::ComponentFields& f) {
  f.Reference("redProgress", redProgress);
  f.Reference("blueProgress", blueProgress);
  f.Reference("redScore", redScore);
  f.Reference("blueScore", blueScore);
  f.Reference("socksIconAnima", socksIconAnima);
  f.Reference("scarfIconAnima", scarfIconAnima);
}

ENGINE_TEMPLATE_COMPONENT(ScoreProgressCon, "ScoreProgressCon");

// ---- ladder item ----

ChristmasRewardItem::~ChristmasRewardItem() = default;

// Stores the row, shows its goods and amount, closes its bubble and applies the granted state. The
// panel is kept as a Ref because later taps and refreshes reach the services through it.
void ChristmasRewardItem::Init(ChristmasScoreRewardPanel* panel, const ChristmasLeaderboardInfo& info, int32_t id) {
  panel_ = engine::Ref<ChristmasScoreRewardPanel>(panel);
  _info = info;
  _id = id;
  AssetsManager* assets = panel && panel->ThisScope ? Vosk::Service<AssetsManager>(panel->ThisScope, true) : nullptr;
  const char* iconName = nullptr;
  switch (info.PrizeType) {
    case mc::GoodsType::coin:
      iconName = "img_get_resource_coin_1";
      // Coins are the one kind whose table number is not shown as it stands: ShopRewardCoin
      // converts it and BigNum formats it. The other kinds are written as plain "+n" after the
      // switch.
      ContestSetText(numText.Get(), "+" + BigNum(BuildingManager::I().ShopRewardCoin(info.PrizeNumber)).ToString());
      break;
    case mc::GoodsType::diamond: iconName = "img_get_resource_diamond_1"; break;
    case mc::GoodsType::Oil: iconName = "img_get_resource_gas_1"; break;
    case mc::GoodsType::EmployeeCertificate: iconName = "img_certificate_more"; break;
    // Goods of another kind leave iconName null, so the icon and the amount keep whatever they
    // showed before.
    default: break;
  }
  if (iconName && info.PrizeType != mc::GoodsType::coin) ContestSetText(numText.Get(), "+" + std::to_string(info.PrizeNumber));
  if (iconName && assets && icon)
    if (auto sprite = assets->GetCommonSprite(iconName)) icon->SetSprite(sprite);
  HidePopUpDetailView();
  // Bound once per object. The handler reads _id and _info when tapped, so a row that is
  // initialised again answers with its new values.
  if (!bound_ && iconBtn) {
    bound_ = true;
    engine::Ref<ChristmasRewardItem> self(this);
    Utils::OnClick(iconBtn->GetComponent<engine::Button>(), [self] {
      if (ChristmasRewardItem* item = self.Get()) item->OnIconClick();
    });
  }
  RefreshIcon();
}

void ChristmasRewardItem::OnIconClick() {
  // The row with id 0 has no bubble.
  if (_id == 0) return;
  ChristmasScoreRewardPanel* panel = panel_.Get();
  // Sent before Show below; in the other order the message could close the bubble just opened.
  Vosk::Send(panel, ChristmasScoreRewardPanelMsg::HidePopUpDetailView);
  auto* contest = panel ? Vosk::Service<ChristmasActivityManager>(panel->ThisScope, true) : nullptr;
  const int32_t team = contest ? contest->ChristmasActivityData().TeamId : 1;
  // The sprite index counts from 0 and teams from 1, so 500 points for team 1 read
  // "500<sprite=0>".
  const std::string points = std::to_string(_info.PrizePoints) + "<sprite=" + std::to_string(team - 1) + ">";
  PopUpDetailView* bubble = popUpDetailView.Get();
  if (!bubble) return;
  auto* at = iconBtn ? dynamic_cast<engine::RectTransform*>(iconBtn->transform()) : nullptr;
  bubble->Show(at, DetailOffsetY, DetailMaxW, DetailMaxH,
               HudText::Format("Christmas_des_achieve", sys::MakeArgs(points)));
}

// Reads the granted state afresh from the contest service, so it can be called whenever a grant
// may have happened; Init and the end of the bar's roll both do. Without a panel or service the
// row counts as not granted.
void ChristmasRewardItem::RefreshIcon() {
  ChristmasScoreRewardPanel* panel = panel_.Get();
  auto* contest = panel ? Vosk::Service<ChristmasActivityManager>(panel->ThisScope, true) : nullptr;
  const bool granted = contest && contest->IsUnlockRewardId(_id);
  // Darkened once granted; a granted row no longer takes taps.
  if (UIColorFactor* effect = iconEffect.Get()) {
    effect->colorMode = granted ? ColorMode::Subtract : ColorMode::Multiply;
    effect->SetEffectFactor(granted ? 0.3f : 0.0f);
  }
  if (engine::Image* i = icon.Get()) i->SetRaycastTarget(!granted);
  if (getImage) getImage->SetActive(granted);
  if (iconBtn)
    if (auto* button = iconBtn->GetComponent<engine::Button>()) button->SetInteractable(!granted);
}

void ChristmasRewardItem::HidePopUpDetailView() {
  if (popUpDetailView) popUpDetailView->gameObject()->SetActive(false);
}

// The fill is a share of maxW: 0.5 gives a width of 91.
void ChristmasRewardItem::SetBar(float fill) { ContestSetWidth(progress.Get(), maxW * fill); }

// With animation only the target is stored and the bar stays put until the tween from ProgreeAnima
// runs. Without it the bar jumps, and initPro records the fill as the start of the next roll.
void ChristmasRewardItem::RefreshProgressUI(float pro, bool isPlayAnima) {
  if (isPlayAnima) {
    endPro = pro;
    return;
  }
  initPro = pro;
  SetBar(pro);
}

engine::TweenerPtr ChristmasRewardItem::ProgreeAnima() {
  if (_tweener) _tweener->Kill();
  _tweener.reset();
  // The bar only rolls forward. A finished roll leaves endPro at 0, so another call returns null
  // until RefreshProgressUI sets a new target.
  if (initPro >= endPro) return nullptr;
  engine::Ref<ChristmasRewardItem> self(this);
  const float from = initPro;
  // The getter and setter share this value, and it must outlive the function, hence the heap copy
  // instead of a local.
  auto shown = std::make_shared<float>(from);
  _tweener = engine::Tweens::To([shown] { return *shown; },
                                [self, shown](float v) {
                                  *shown = v;
                                  if (ChristmasRewardItem* item = self.Get()) item->SetBar(v);
                                },
                                endPro, 0.35f);
  _tweener->OnComplete([self] {
    ChristmasRewardItem* item = self.Get();
    if (!item) return;
    // The order matters: endPro is used for the bar and for initPro before it is cleared. The icon
    // is refreshed last, so a grant made meanwhile shows once the bar has arrived.
    item->SetBar(item->endPro);
    item->initPro = item->endPro;
    item->endPro = 0.0f;
    item->RefreshIcon();
  });
  // Handed over paused so that the caller decides when it runs.
  _tweener->Pause();
  return _tweener;
}

void ChristmasRewardItem::OnDestroy() {
  if (_tweener) _tweener->Kill();
  _tweener.reset();
}

void ChristmasRewardItem::ReadFields(const engine::ComponentFields& f) {
  f.Reference("iconBtn", iconBtn);
  f.Reference("icon", icon);
  f.Reference("iconEffect", iconEffect);
  f.Reference("getImage", getImage);
  f.Reference("progress", progress);
  f.Reference("numText", numText);
  f.Reference("popUpDetailView", popUpDetailView);
}

ENGINE_TEMPLATE_COMPONENT(ChristmasRewardItem, "ChristmasRewardItem");

}  // namespace Marovia
