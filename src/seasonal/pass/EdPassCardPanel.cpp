/*
 * Draws the level pass as a level bar, a scrolling row of level columns with free and premium
 * slots, and a progress track. The progress itself stays in the model: a click travels from slot
 * to column to panel to model, and the answer comes back in a callback that repaints what changed.
 * Show fills the columns before it slides the panel in, and `_isHidePanel` stays true until that
 * slide ends, so Close does nothing before then. Close plays the same sequence backwards, and its
 * rewind hides the panel. Deferred callbacks hold an `engine::Ref` and check it again, because
 * their target may be gone by then.
 */
#include "seasonal/pass/EdPassCardPanel.h"

#include <algorithm>

#include "common/utils/Utils.h"
#include "common/widgets/Shown.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "runtime/core/Args.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/text/Formatter.h"
#include "seasonal/pass/EdPassCardMsg.h"
#include "seasonal/pass/EdPassCardSysManager.h"
#include "seasonal/pass/EdPassExpBuyPanelUIExecutor.h"
#include "seasonal/pass/EdPassVipCardBuyPanelUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

// A text the layout does not link is skipped, so callers can pass `Get()` without a check of their
// own.
void EdPassSetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// Must list the same kinds as the switch in EdPassRewardIcon: a kind missing here is never drawn
// in a slot, even if a sprite exists for it. Visitor counts as having an icon, although the lookup
// gives one only when the head is asked for.
bool EdPassHasIcon(MaroviaCommon::GoodsType type) {
  switch (type) {
    case mc::GoodsType::coin:
    case mc::GoodsType::diamond:
    case mc::GoodsType::Exp:
    case mc::GoodsType::EmployeeCertificate:
    case mc::GoodsType::Invest:
    case mc::GoodsType::RoleShred:
    case mc::GoodsType::Visitor: return true;
    default: return false;
  }
}

// Goods map to fixed sprites, while shreds and visitors are looked up by the role in `Id`. A null
// result is normal for a visitor without `head`, for an unlisted kind and when there is no assets
// manager.
std::shared_ptr<engine::Sprite> EdPassRewardIcon(AssetsManager* assets, const RewardConfigInfo& reward, bool head) {
  if (!assets) return nullptr;
  switch (reward.Type) {
    case mc::GoodsType::coin: return assets->GetFacilitySprite("img_get_resource_coin_1");
    case mc::GoodsType::diamond: return assets->GetFacilitySprite("img_get_resource_diamond_1");
    case mc::GoodsType::Exp: return assets->GetFacilitySprite("ic_common_exp_b");
    case mc::GoodsType::EmployeeCertificate: return assets->GetFacilitySprite("img_certificate_more");
    case mc::GoodsType::Invest: return assets->GetFacilitySprite("PIC_port_invest_coin_1");
    case mc::GoodsType::RoleShred: return assets->GetVisitorSherdSp(reward.Id);
    case mc::GoodsType::Visitor: return head ? assets->GetVisitorPopHeadSprite(reward.Id) : nullptr;
    default: return nullptr;  // the model drops unknown kinds at load
  }
}

// ---- the reward slot ----

ItemGrowthReward::~ItemGrowthReward() = default;

// Fills places by index: reward i goes to image i and text i. A visitor takes over the slot with
// the skeleton graphic and ends the loop. Places beyond the row's length are not touched, so they
// keep what the layout or an earlier call put there.
void ItemGrowthReward::SetInfo(AssetsManager* assets, const std::vector<RewardConfigInfo>& rewards,
                               std::function<void()> onClick) {
  // Both are reset first, so a slot filled again with plain goods does not keep the visitor of its
  // previous row.
  _visitor = mc::RoleType::None;
  SetActive(skeletonGraphic.Get(), false);
  for (size_t i = 0; i < rewards.size(); ++i) {
    const RewardConfigInfo& r = rewards[i];
    // Tested before the place count, since a visitor is drawn by the skeleton graphic and needs no
    // image or text place.
    if (r.Type == mc::GoodsType::Visitor) {
      _visitor = r.Id;
      SetActive(skeletonGraphic.Get(), true);
      break;
    }
    // The image and text lists may differ in length, and the shorter one sets the limit. With 2
    // images and 1 text, the second reward is already reported and dropped.
    if (i >= goodImgs.size() || i >= goodTexts.size()) {
      // The layout holds fewer places than the row: the rest is not shown.
      engine::Debug::LogError("ItemGrowthReward: a row of " + std::to_string(rewards.size()) +
                              " rewards does not fit the slot");
      break;
    }
    std::shared_ptr<engine::Sprite> icon = EdPassRewardIcon(assets, r, false);
    // The kind decides, not the sprite: a listed kind whose sprite came back null still has its
    // image set to null and its amount written, for example "+50".
    if (EdPassHasIcon(r.Type)) {
      if (engine::Image* img = goodImgs[i].Get()) img->SetSprite(icon);
      EdPassSetText(goodTexts[i].Get(), sys::Format("+{0}", r.Value));
    }
    // A shred ends the row's display, so rewards listed after it are not drawn.
    if (r.Type == mc::GoodsType::RoleShred) break;
  }
  Utils::OnClick(button.Get(), std::move(onClick));
}

// Exactly one of the lock, done and gift marks is on, and locked wins over claimed. Locked and
// claimed shows the lock, unlocked and claimed shows done, unlocked and unclaimed shows the gift
// with its lights.
void ItemGrowthReward::UpReceivedState(bool locked, bool claimed) {
  SetActive(lockGo.Get(), locked);
  SetActive(doneGo.Get(), claimed && !locked);
  SetActive(giftGo.Get(), !claimed && !locked);
  const bool glow = !locked && !claimed;
  for (const auto& light : lightOrStartObj) SetActive(light.Get(), glow);
  if (engine::Image* bg = bgImg.Get()) {
    bg->SetSprite(locked ? lockBgSp : unlockBgSp);
    // The dark tint is for claimed, unlocked slots; the others are set back to white, because the
    // same slot is repainted as its state changes.
    bg->SetColor(!locked && claimed ? engine::Color(ClaimedTint, ClaimedTint, ClaimedTint, 1.0f) : engine::Color::white);
  }
}

ENGINE_COMPONENT_FIELDS(ItemGrowthReward, "ItemGrowthReward", [](engine::FieldList<ItemGrowthReward>& f) {
  f.Link("button", &ItemGrowthReward::button);
  f.Link("lockGo", &ItemGrowthReward::lockGo);
  f.Link("doneGo", &ItemGrowthReward::doneGo);
  f.Link("giftGo", &ItemGrowthReward::giftGo);
  f.Link("bgImg", &ItemGrowthReward::bgImg);
  f.Value("lockBgSp", &ItemGrowthReward::lockBgSp);
  f.Value("unlockBgSp", &ItemGrowthReward::unlockBgSp);
  f.Link("goodImgs", &ItemGrowthReward::goodImgs);
  f.Link("goodTexts", &ItemGrowthReward::goodTexts);
  f.Link("lightOrStartObj", &ItemGrowthReward::lightOrStartObj);
  f.Link("skeletonGraphic", &ItemGrowthReward::skeletonGraphic);
  f.Value("rewardType", &ItemGrowthReward::rewardType);
});

// ---- the column ----

EdPassRewardItem::~EdPassRewardItem() = default;

// Gives the column its level, its flag and its slots' contents. Lock and claim marks are not set
// here: RefreshReceivedState does that and relies on the `_level` stored here, so it has to run
// afterwards.
void EdPassRewardItem::SetInfo(AssetsManager* assets, int32_t curLevel, int32_t level, const RewardConfigInfos* free,
                               const RewardConfigInfos* vip, ClickAction onClick) {
  _level = level;
  EdPassSetText(lvText.Get(), std::to_string(level));
  // Sprite 1 marks a reached level and sprite 0 one still ahead, so both must be present or the
  // flag is left alone. At level 5, columns 1 to 5 get sprite 1.
  if (engine::Image* flag = flagImg.Get(); flag && flagSps.size() > 1) flag->SetSprite(flagSps[curLevel >= level ? 1 : 0]);
  engine::Ref<EdPassRewardItem> self(this);
  // Builds a slot's click handler. It copies the panel's action and keeps weak references to
  // column and slot, so a click after either was destroyed does nothing.
  auto click = [self, onClick, level](ItemGrowthReward* slot, bool isHigh) {
    engine::Ref<ItemGrowthReward> slotRef(slot);
    return [self, onClick, level, slotRef, isHigh] {
      if (onClick && self.Get() && slotRef.Get()) onClick(self.Get(), slotRef.Get(), level, isHigh);
    };
  };
  if (free && !free->RewardInfo.empty())
    if (ItemGrowthReward* slot = noneReward.Get()) slot->SetInfo(assets, free->RewardInfo, click(slot, false));
  // Without a premium row the method ends before it switches any premium slot, so their active
  // state stays as it was.
  if (!vip || vip->RewardInfo.empty()) return;
  ItemGrowthReward* shown = nullptr;
  // The count is tested before the kind: two or more rewards take the double slot even if the
  // first is a visitor. The manager slot is for a visitor alone, and the simple slot for any other
  // single reward.
  if (vip->RewardInfo.size() > 1) shown = highDoubleReward.Get();
  else if (vip->RewardInfo.front().Type == mc::GoodsType::Visitor) shown = highManagerReward.Get();
  else shown = highSimpleReward.Get();
  // The unused layouts are turned off, which is what lets ShownHighSlot find the right one later
  // without a stored choice.
  for (ItemGrowthReward* slot : {highSimpleReward.Get(), highDoubleReward.Get(), highManagerReward.Get()})
    if (slot) slot->gameObject()->SetActive(slot == shown);
  if (shown) shown->SetInfo(assets, vip->RewardInfo, click(shown, true));
}

// Reads the choice made by SetInfo back from the objects' own active flags. `activeSelf` ignores
// the parents, so the answer holds even while the column or panel is hidden. Null when no premium
// slot is on.
ItemGrowthReward* EdPassRewardItem::ShownHighSlot() const {
  for (ItemGrowthReward* slot : {highDoubleReward.Get(), highManagerReward.Get(), highSimpleReward.Get()})
    if (slot && slot->gameObject()->activeSelf()) return slot;
  return nullptr;
}

// The free slot needs the level alone, the premium slot the level and the card. At level 5 without
// the card, column 5 shows its free slot open and its premium slot locked.
void EdPassRewardItem::RefreshReceivedState(int32_t curLevel, bool isVip, bool freeClaimed, bool vipClaimed) {
  if (ItemGrowthReward* slot = noneReward.Get()) slot->UpReceivedState(curLevel < _level, freeClaimed);
  if (ItemGrowthReward* slot = ShownHighSlot()) slot->UpReceivedState(!(isVip && curLevel >= _level), vipClaimed);
}

ENGINE_COMPONENT_FIELDS(EdPassRewardItem, "EdPassRewardItem", [](engine::FieldList<EdPassRewardItem>& f) {
  f.Link("lvText", &EdPassRewardItem::lvText);
  f.Link("flagImg", &EdPassRewardItem::flagImg);
  f.Kept("flagSps", &EdPassRewardItem::flagSps);
  f.Link("noneReward", &EdPassRewardItem::noneReward);
  f.Link("highSimpleReward", &EdPassRewardItem::highSimpleReward);
  f.Link("highDoubleReward", &EdPassRewardItem::highDoubleReward);
  f.Link("highManagerReward", &EdPassRewardItem::highManagerReward);
});

// ---- the panel ----

namespace {
// The columns' layout has settled by then: the content is rebuilt and the track drawn over it.
engine::Routine EdPassRedrawTrackLater(engine::Ref<EdPassCardPanel> panel) {
  // The panel is held by a weak reference across this wait and checked again after it, since it
  // may be destroyed in the meantime.
  co_await engine::WaitForSeconds{0.4f};
  EdPassCardPanel* p = panel.Get();
  if (!p) co_return;
  if (p->scrollViewContent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(p->scrollViewContent.Get());
  p->RefreshBgProgress();
}
}  // namespace

EdPassCardPanel::~EdPassCardPanel() {
  // The slide sequence has auto-kill off and would outlive its completion, so it has to be ended
  // here along with any running pop-up or scroll tween.
  if (_detailSeq) _detailSeq->Kill();
  if (_scrollSeq) _scrollSeq->Kill();
  if (_slideSeq) _slideSeq->Kill();
}

// Runs its body once per panel and keeps the sequence for later openings. A second build would
// read the rest positions after the parts had been moved and take those as their resting places.
void EdPassCardPanel::BuildSlide() {
  if (_slideSeq) return;
  auto* self = dynamic_cast<engine::RectTransform*>(transform());
  const float panelH = self ? self->rect().height : 0.0f;
  _slideSeq = engine::Tweens::Sequence();
  _slideSeq->SetAutoKill(false);
  _slideSeq->Pause();
  for (auto [part, dir] : {std::pair{topPanel.Get(), 1.0f}, std::pair{bottomPanel.Get(), -1.0f}}) {
    if (!part) continue;
    // Must be read before the part is moved away, because it is the tween's target.
    const engine::Vector2 rest = part->anchoredPosition();
    part->gameObject()->SetActive(true);
    // Half the panel plus half the part puts a part resting at the centre just outside the edge:
    // panel 1920 and part 200 give 1060. The top part is shifted up by this, the bottom part down.
    const float away = (panelH + part->rect().height) * 0.5f;
    part->SetAnchoredPosition(engine::Vector2(rest.x, rest.y + dir * away));
    auto move = engine::TweenAnchorPos(part, rest, showAnimDua);
    // An empty curve, as when the layout gives none, leaves the tween's default ease.
    if (showCurve.length() > 0) move->SetEase(showCurve);
    _slideSeq->Join(move);
  }
  // With neither part linked the sequence would have no length. The interval gives it one, so
  // completion and rewind, which drive opening and closing, still have something to play through.
  if (_slideSeq->Duration() <= 0.0f) _slideSeq->AppendInterval(showAnimDua);
  engine::Ref<EdPassCardPanel> ref(this);
  _slideSeq->OnComplete([ref] {
    if (EdPassCardPanel* p = ref.Get()) p->OnSlideIn();
  });
  // Reaching the start while playing backwards is the end of a close. The callback is moved out of
  // the panel, so it is handed on once.
  _slideSeq->OnRewind([ref] {
    if (EdPassCardPanel* p = ref.Get()) p->OnSlideOut(std::move(p->_closeCb));
  });
}

// Marks the panel as open, from which point Close is accepted, and scrolls to the level worth
// showing. A pending `_closeCb` means a close is already under way, so the panel must not be
// marked open again.
void EdPassCardPanel::OnSlideIn() {
  if (!_isHidePanel || _closeCb) return;
  _isHidePanel = false;
  isTweenEnd = true;
  SkipToRewardItem(0);
}

// `_closeCb` is cleared before anything else, as a leftover would make OnSlideIn return early at
// the next opening. The caller's callback runs before the panel is hidden.
void EdPassCardPanel::OnSlideOut(std::function<void()> cb) {
  _closeCb = nullptr;
  if (cb) cb();
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

// Texts for refused claims. Success gives an empty string, and OnColumnClick handles it before it
// asks for a tip.
std::string EdPassCardPanel::OutcomeTip(GetResType answer) {
  switch (answer) {
    case GetResType::LvNotEnough: return HudText::Get("Gift_des_basicactivation");
    case GetResType::IsNotVipUser: return HudText::Get("Gift_des_vipactivation");
    case GetResType::ReceiveOver: return HudText::Get("Portrait_button_completed");
    default: return std::string();
  }
}

void EdPassCardPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  _model = Vosk::Service<EdPassCardModelManager>(ThisScope, true);
  _sys = Vosk::Service<EdPassCardSysManager>(ThisScope, true);
  _assets = Vosk::Service<AssetsManager>(ThisScope, true);
  // Cleared first, so an opening without arguments does not run the action given to an earlier
  // one.
  _levelUpAction = nullptr;
  if (!args.empty()) _levelUpAction = sys::ArgAt<std::function<void()>>(args, 0);
  // Still counts as hidden while sliding in; OnSlideIn turns this off.
  _isHidePanel = true;
  // Close and OnHide release this pause under the same panel name.
  PopupCamera::Pause(ThisScope, true, PanelName);

  engine::Ref<EdPassCardPanel> self(this);
  auto bind = [self](engine::Button* btn, void (*run)(EdPassCardPanel&)) {
    Utils::OnClick(btn, [self, run] {
      if (EdPassCardPanel* p = self.Get()) run(*p);
    });
  };
  bind(closeBtn.Get(), [](EdPassCardPanel& p) { p.Close(); });
  bind(getExpBtn.Get(), [](EdPassCardPanel& p) { p.Close(); });
  bind(getAllBtn.Get(), [](EdPassCardPanel& p) { p.OnClickGetAll(); });
  bind(buyLevelBtn.Get(), [](EdPassCardPanel& p) {
    engine::Ref<EdPassCardPanel> ref(&p);
    // The buying panel gets this action to report back with. It may run when this panel is gone,
    // hence the weak reference.
    std::function<void()> after = [ref] {
      if (EdPassCardPanel* q = ref.Get()) q->OnBuyLevelAction();
    };
    if (auto* e = Vosk::Service<EdPassExpBuyPanelUIExecutor>(p.ThisScope, true)) e->Show(sys::MakeArgs(after));
  });
  bind(buyHighBtn.Get(), [](EdPassCardPanel& p) {
    engine::Ref<EdPassCardPanel> ref(&p);
    std::function<void()> after = [ref] {
      if (EdPassCardPanel* q = ref.Get()) q->UpGrowthViewInfo();
    };
    if (auto* e = Vosk::Service<EdPassVipCardBuyPanelUIExecutor>(p.ThisScope, true)) e->Show(sys::MakeArgs(after));
  });
  if (engine::ScrollRect* scroll = _scrollReward.Get()) {
    // Show can run again on the same scroll view, and without this each opening would add another
    // listener.
    scroll->onValueChanged().RemoveAllListeners();
    scroll->onValueChanged().AddListener([self](engine::Vector2) {
      if (EdPassCardPanel* p = self.Get()) p->HideDetailPop();
    });
  }

  // Asked for before the columns are built: with no time left this call refreshes the season, and
  // the list should then read the new record.
  EdPassSetText(cutTimeDownText.Get(), _model ? _model->FormattedTime() : std::string());
  InitListView();
  UpGrowthViewInfo();
  RefreshBgProgress();
  HideDetailPop();
  StartCoroutine(EdPassRedrawTrackLater(engine::Ref<EdPassCardPanel>(this)));
  BuildSlide();
  // The sequence is non-null here, since BuildSlide has just made it or found the earlier one.
  _slideSeq->PlayForward();
}

void EdPassCardPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  HideDetailPop();
}

// Repaints what depends on level, experience and card: the header, each active column and the
// claim-all button. It does not move the track, so callers that change the level also call
// RefreshBgProgress.
void EdPassCardPanel::UpGrowthViewInfo() {
  const EDPassCardSaveData* data = _model ? _model->GetEdPassCardSaveData() : nullptr;
  if (!data || !_sys) return;
  SetActive(buyHighBtn ? buyHighBtn->gameObject() : nullptr, !data->IsVipUser);
  SetActive(highLockGo.Get(), !data->IsVipUser);
  const bool atTop = _model->IsMaxLevel();
  EdPassSetText(leftLvText.Get(), std::to_string(data->CurLv));
  EdPassSetText(rightLvText.Get(), atTop ? std::string("Max") : std::to_string(data->CurLv + 1));
  // Below the top the bar measures towards the next level, so at level 4 it uses the experience of
  // level 5. At the top there is no next level and the top level's own figure is used.
  const int32_t need = _sys->GetExpByLv(atTop ? data->CurLv : data->CurLv + 1);
  const int32_t shown = _model->GetCurShowExpVal();
  // 30 of 120 fills a quarter. A need of zero gives an empty bar instead of a division by zero,
  // and the clamp caps the bar at full while the text keeps the raw numbers.
  if (engine::Image* bar = progressImg.Get())
    bar->SetFillAmount(need > 0 ? std::clamp(static_cast<float>(shown) / static_cast<float>(need), 0.0f, 1.0f) : 0.0f);
  EdPassSetText(expText.Get(), sys::Format("{0}/{1}", shown, need));
  for (const auto& ref : _cacheItem)
    if (EdPassRewardItem* column = ref.Get(); column && column->gameObject()->activeSelf()) RefreshColumn(column);
  SetActive(getAllBtn ? getAllBtn->gameObject() : nullptr, _model->GetIsHadRedPoint());
}

// The record is read afresh on each call, so it can be used right after a claim or purchase
// without passing any state in.
void EdPassCardPanel::RefreshColumn(EdPassRewardItem* column) {
  const EDPassCardSaveData* data = _model ? _model->GetEdPassCardSaveData() : nullptr;
  if (!data || !column) return;
  const int32_t lv = column->Level();
  column->RefreshReceivedState(data->CurLv, data->IsVipUser, _model->IsClaimed(EDPassCardType::Free, lv),
                               _model->IsClaimed(EDPassCardType::Vip, lv));
}

// Places the track's fill and the target line from the level alone; experience inside the level
// does not move them.
void EdPassCardPanel::RefreshBgProgress() {
  const EDPassCardSaveData* data = _model ? _model->GetEdPassCardSaveData() : nullptr;
  if (!data || !_sys) return;
  const int32_t top = _sys->MaxLevel();
  // The fill ends in the middle of the current level's column: level 3 of 10 gives (3 - 1 + 0.5) /
  // 10 = 0.25.
  if (engine::Image* fill = bigProgressFillImg.Get(); fill && top > 0)
    fill->SetFillAmount((static_cast<float>(data->CurLv) - 1.0f + 0.5f) / static_cast<float>(top));
  if (engine::RectTransform* line = targetLine.Get()) {
    const bool atTop = _model->IsMaxLevel();
    line->gameObject()->SetActive(!atTop);
    if (!atTop) {
      engine::Vector2 pos = line->anchoredPosition();
      // Level 3 puts the line three column steps from the origin, less 9. At the top level the
      // line is hidden instead, as no further level is left to aim for.
      pos.x = static_cast<float>(data->CurLv) * ColumnStep - 9.0f;
      line->SetAnchoredPosition(pos);
    }
  }
}

// Makes one column per pass level, taking an inactive cached column first and cloning the template
// when none is free. Does nothing without the template, the content, the model or the manager.
void EdPassCardPanel::InitListView() {
  EdPassRewardItem* templ = edPassRewardItem.Get();
  engine::RectTransform* content = scrollViewContent.Get();
  if (!templ || !content || !_model || !_sys) return;
  templ->gameObject()->SetActive(false);
  // The template itself is the first cached column. It was just switched off, so the first level
  // takes it: filling 30 levels from an empty cache makes 29 clones.
  if (_cacheItem.empty()) _cacheItem.emplace_back(templ);
  const EDPassCardSaveData* data = _model->GetEdPassCardSaveData();
  if (!data) return;
  engine::Ref<EdPassCardPanel> self(this);
  EdPassRewardItem::ClickAction click = [self](EdPassRewardItem* column, ItemGrowthReward* slot, int32_t lv, bool high) {
    if (EdPassCardPanel* p = self.Get()) p->OnColumnClick(column, slot, lv, high);
  };
  for (int32_t lv : _model->PassLevels()) {
    EdPassRewardItem* column = nullptr;
    for (const auto& ref : _cacheItem)
      if (EdPassRewardItem* c = ref.Get(); c && !c->gameObject()->activeSelf()) {
        column = c;
        break;
      }
    if (!column) {
      engine::GameObject* go = engine::Instantiate(templ->gameObject(), content);
      column = go->GetComponent<EdPassRewardItem>();
      if (!column) continue;
      _cacheItem.emplace_back(column);
    }
    column->gameObject()->SetName("edPassColumn_" + std::to_string(lv));
    // Activating a column also marks it as taken, so the search for the next level passes over it.
    column->gameObject()->SetActive(true);
    column->transform()->SetParent(content, false);
    column->transform()->SetLocalScale(engine::Vector3::one);
    // Contents come before RefreshColumn, which needs the column's level and the premium slot
    // chosen here.
    column->SetInfo(_assets, data->CurLv, lv, _model->Row(EDPassCardType::Free, lv), _model->Row(EDPassCardType::Vip, lv),
                    click);
    RefreshColumn(column);
  }
}

// Inactive columns are skipped because they may still carry the level of an earlier use.
EdPassRewardItem* EdPassCardPanel::Column(int32_t level) const {
  for (const auto& ref : _cacheItem)
    if (EdPassRewardItem* c = ref.Get(); c && c->gameObject()->activeSelf() && c->Level() == level) return c;
  return nullptr;
}

// Sends the claim to the model and waits for its answer, which for a granted row comes when the
// reward pop-up completes. Panel, column and slot are therefore weakly held and looked up again
// then.
void EdPassCardPanel::OnColumnClick(EdPassRewardItem* column, ItemGrowthReward* slot, int32_t level, bool isHigh) {
  if (!_model) return;
  engine::Ref<EdPassCardPanel> self(this);
  engine::Ref<EdPassRewardItem> columnRef(column);
  engine::Ref<ItemGrowthReward> slotRef(slot);
  _model->OnUserGetTaskReward(level, isHigh, [self, columnRef, slotRef](GetResType answer) {
    EdPassCardPanel* p = self.Get();
    if (!p) return;
    if (answer == GetResType::Success) {
      // One claim changes one column, so just that column and the claim-all button are refreshed;
      // claiming does not raise the button when nothing else is left.
      p->RefreshColumn(columnRef.Get());
      if (p->_model) SetActive(p->getAllBtn ? p->getAllBtn->gameObject() : nullptr, p->_model->GetIsHadRedPoint());
      return;
    }
    p->ShowDetailPop(slotRef.Get(), OutcomeTip(answer));
  });
}

// Collects what can be claimed now and grants it as one set. The callback repaints the whole
// panel, since many columns may have changed at once.
void EdPassCardPanel::OnClickGetAll() {
  if (!_model) return;
  const EdPassRewardSet rewards = _model->GetCurCanGetRewards();
  if (rewards.Empty()) {
    if (auto* toast = Vosk::Service<ToastUIExecutor>(ThisScope, true)) toast->Show(sys::MakeArgs(std::string("没有可以领取的奖励")));
    return;
  }
  engine::Ref<EdPassCardPanel> self(this);
  _model->GetAllRewards(rewards, [self] {
    if (EdPassCardPanel* p = self.Get()) p->OnBuyLevelAction();
  });
}

// Shared end of a level purchase and of claiming everything, so the opener's `_levelUpAction` runs
// after both. It runs last, when the panel already shows the new state.
void EdPassCardPanel::OnBuyLevelAction() {
  UpGrowthViewInfo();
  RefreshBgProgress();
  SkipToRewardItem(0);
  if (_levelUpAction) _levelUpAction();
}

// Scrolls so that the level's column stands at the left edge, as far as the content allows. Level
// 0 lets the model choose the level.
void EdPassCardPanel::SkipToRewardItem(int32_t skipLv) {
  engine::ScrollRect* scroll = _scrollReward.Get();
  EdPassRewardItem* templ = edPassRewardItem.Get();
  if (!scroll || !templ || !_sys || !_model) return;
  if (skipLv == 0) skipLv = _model->GetCurCanGetRewardLvOrNextLv();
  engine::RectTransform* view = scrollViewRt ? scrollViewRt.Get() : scroll->viewRect();
  const float viewWidth = view ? view->rect().width : 0.0f;
  auto* columnRt = dynamic_cast<engine::RectTransform*>(templ->transform());
  const float columnWidth = columnRt ? columnRt->rect().width : ColumnStep;
  // A running scroll is ended first, or two tweens would set the same position.
  if (_scrollSeq) _scrollSeq->Kill();
  _scrollSeq.reset();
  // When all cached columns fit into the view there is nothing to scroll, so the position jumps to
  // the start.
  if (columnWidth <= 0.0f || viewWidth > columnWidth * static_cast<float>(_cacheItem.size())) {
    scroll->SetHorizontalNormalizedPosition(0.0f);
    return;
  }
  // The span is the number of columns that can be scrolled past. With 30 levels and 5 columns in
  // view it is 25: level 6 gives 5 / 25 = 0.2, while level 28 gives 27 / 25 and is clamped to 1.
  const float span = static_cast<float>(_sys->MaxLevel()) - viewWidth / columnWidth;
  const float target = span > 0.0f ? std::clamp(static_cast<float>(skipLv - 1) / span, 0.0f, 1.0f) : 0.0f;
  engine::Ref<engine::ScrollRect> scrollRef(scroll);
  _scrollSeq = engine::Tweens::Sequence();
  _scrollSeq->Append(engine::Tweens::To(
      [scrollRef] { return scrollRef.Get() ? scrollRef->horizontalNormalizedPosition() : 0.0f; },
      [scrollRef](float v) {
        if (engine::ScrollRect* s = scrollRef.Get()) s->SetHorizontalNormalizedPosition(v);
      },
      target, ScrollSeconds)->SetEase(engine::Ease::InOutQuad));
}

// Shows a tip above a slot, grows it from nothing and hides it after PopShowTime. With a null slot
// the tip appears wherever it was last placed.
void EdPassCardPanel::ShowDetailPop(ItemGrowthReward* slot, const std::string& text) {
  _detailText = text;
  engine::GameObject* pop = DetailPop.Get();
  if (!pop) return;
  EdPassSetText(DetailPopText.Get(), text);
  pop->transform()->SetLocalScale(engine::Vector3::one);
  if (slot) {
    auto* slotRt = dynamic_cast<engine::RectTransform*>(slot->transform());
    engine::Vector3 at = slot->transform()->position();
    // Half the slot's height plus a gap of 15: a slot 100 high lifts the tip by 65.
    if (slotRt) at.y += slotRt->rect().height * 0.5f + 15.0f;
    pop->transform()->SetPosition(at);
  }
  pop->SetActive(true);
  // The previous tip's sequence ends in a hide callback, which would otherwise close this new tip
  // too early.
  if (_detailSeq) _detailSeq->Kill();
  engine::Ref<engine::GameObject> popRef(pop);
  pop->transform()->SetLocalScale(engine::Vector3::zero);
  _detailSeq = engine::Tweens::Sequence();
  _detailSeq->Append(engine::Tweens::To(
      [popRef] { return popRef.Get() ? popRef->transform()->localScale().x : 1.0f; },
      [popRef](float v) {
        if (engine::GameObject* g = popRef.Get()) g->transform()->SetLocalScale(engine::Vector3(v, v, v));
      },
      1.0f, PopTime)->SetEase(engine::Ease::OutBack));
  _detailSeq->AppendInterval(PopShowTime);
  _detailSeq->AppendCallback([popRef] { SetActive(popRef.Get(), false); });
}

// Ends the sequence as well as hiding the object, so no leftover tween works on a tip that is
// already closed. Calling it with no tip showing is harmless.
void EdPassCardPanel::HideDetailPop() {
  if (_detailSeq) _detailSeq->Kill();
  _detailSeq.reset();
  SetActive(DetailPop.Get(), false);
}

// Messages from the model update the countdown or the scroll position. Levels and columns are
// repainted by Show and by the claim and purchase callbacks instead.
void EdPassCardPanel::Invoke(int32_t msgID, const sys::Args&) {
  switch (static_cast<EdPassCardMsg>(msgID)) {
    case EdPassCardMsg::CutTimeRefresh:
      EdPassSetText(cutTimeDownText.Get(), _model ? _model->FormattedTime() : std::string());
      break;
    case EdPassCardMsg::GetPassCardReward: SkipToRewardItem(0); break;
    default: break;
  }
}

// Starts the slide out and returns at once; `cb` runs when the slide is over. While the panel is
// still sliding in or already closing the call is ignored and its `cb` is not run.
void EdPassCardPanel::Close(std::function<void()> cb) {
  if (_isHidePanel) return;
  _isHidePanel = true;
  PopupCamera::Pause(ThisScope, false, PanelName);
  HideDetailPop();
  // With no sequence to rewind, the closing steps are run directly, or the panel would stay up.
  if (!_slideSeq) {
    OnSlideOut(std::move(cb));
    return;
  }
  // Kept empty-safe: the rewind runs what it finds here.
  _closeCb = cb ? std::move(cb) : [] {};
  _slideSeq->PlayBackwards();
}

void EdPassCardPanel::OnHide() {
  // After Close the flag is already true and the pause was released there, so it is not released a
  // second time.
  if (!_isHidePanel) PopupCamera::Pause(ThisScope, false, PanelName);
  _isHidePanel = true;
  // The slide sequence is kept for the next opening; the tip and scroll tweens are made anew each
  // time and can go.
  if (_detailSeq) _detailSeq->Kill();
  _detailSeq.reset();
  if (_scrollSeq) _scrollSeq->Kill();
  _scrollSeq.reset();
  UIPanel::OnHide();
}

// Ties the names used in the stored layout to the members. The strings are the lookup keys, so
// renaming a member does not call for changing its string, while changing a string cuts the link
// to existing layouts.
void EdPassCardPanel::DeclareFields(engine::FieldList<EdPassCardPanel>& f) {
  f.Base(&UIPanel::DeclareFields);
  f.Link("leftLvText", &EdPassCardPanel::leftLvText);
  f.Link("rightLvText", &EdPassCardPanel::rightLvText);
  f.Link("expText", &EdPassCardPanel::expText);
  f.Link("cutTimeDownText", &EdPassCardPanel::cutTimeDownText);
  f.Link("closeBtn", &EdPassCardPanel::closeBtn);
  f.Link("getExpBtn", &EdPassCardPanel::getExpBtn);
  f.Link("buyLevelBtn", &EdPassCardPanel::buyLevelBtn);
  f.Link("buyHighBtn", &EdPassCardPanel::buyHighBtn);
  f.Link("getAllBtn", &EdPassCardPanel::getAllBtn);
  f.Link("highLockGo", &EdPassCardPanel::highLockGo);
  f.Link("progressImg", &EdPassCardPanel::progressImg);
  f.Link("_scrollReward", &EdPassCardPanel::_scrollReward);
  f.Link("scrollViewRt", &EdPassCardPanel::scrollViewRt);
  f.Link("scrollViewContent", &EdPassCardPanel::scrollViewContent);
  f.Link("edPassRewardItem", &EdPassCardPanel::edPassRewardItem);
  f.Link("bigProgress", &EdPassCardPanel::bigProgress);
  f.Link("bigProgressFillImg", &EdPassCardPanel::bigProgressFillImg);
  f.Link("targetLine", &EdPassCardPanel::targetLine);
  f.Link("DetailPop", &EdPassCardPanel::DetailPop);
  f.Link("DetailPopText", &EdPassCardPanel::DetailPopText);
  f.Link("topPanel", &EdPassCardPanel::topPanel);
  f.Link("bottomPanel", &EdPassCardPanel::bottomPanel);
  f.Value("showAnimDua", &EdPassCardPanel::showAnimDua);
  // A missing curve yields an empty one, which BuildSlide takes as no custom ease. A malformed
  // curve is reported as a warning on this field and does not stop the panel from loading.
  f.Parsed("showCurve", &EdPassCardPanel::showCurve, [](const engine::ComponentFields& fields, const std::string& n) {
    engine::AnimationCurve curve;
    std::string error;
    if (const sys::Json* raw = fields.Raw(n); raw && !engine::AnimationCurve::TryFromJson(*raw, curve, &error))
      fields.Warn(n, error);
    return curve;
  });
}

ENGINE_COMPONENT_FIELDS(EdPassCardPanel, "EdPassCardPanel", &EdPassCardPanel::DeclareFields);

}  // namespace Marovia
