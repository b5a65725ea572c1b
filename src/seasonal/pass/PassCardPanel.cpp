/*
 * Draws the fund and answers its clicks. Show builds the tier cards, level marks and reward
 * buttons from the table and the saved rows, starts the delayed layout and plays the opening
 * sequence. A GiftBtnItem claims through PassCardManager and sends the result to the panel as
 * messages, which Invoke turns into animations and redraws; the manager reports a purchase the
 * same way. The buttons hold copies of the saved flags, so a change to the rows needs a Refresh of
 * the buttons and then RefreshClaimBtn. Close plays the sequence back, and OnHide kills what still
 * runs.
 */
#include "seasonal/pass/PassCardPanel.h"

#include "common/utils/Utils.h"
#include "common/widgets/Shown.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigContainers.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "runtime/core/Args.h"
#include "seasonal/pass/PassCardManager.h"
#include "seasonal/pass/PassCardPanelMsg.h"
#include "common/module/ModuleMessageTypes.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

// Both tables are indexed by FundTierIndex and so follow the numeric order of PassCardType.
const char* const kFundBlock[] = {"bg_growth_fund_resource_block_type_1", "bg_growth_fund_resource_block_type_2",
                                  "bg_growth_fund_resource_block_type_3"};
const char* const kFundBlockLocked[] = {"bg_growth_fund_resource_block_type_1_lockd",
                                        "bg_growth_fund_resource_block_type_2_locked",
                                        "bg_growth_fund_resource_block_type_3_locked"};

// Values 1 to 3 map to 0 to 2 and anything else is clamped, so the arrays are never read out of
// range: 0 gives 0 and 7 gives 2.
int32_t FundTierIndex(PassCardType type) {
  const int32_t i = static_cast<int32_t>(type) - 1;
  return i < 0 ? 0 : (i > 2 ? 2 : i);
}

AssetsManager* FundAssets(Vosk::ILifeScope* scope) { return scope ? scope->Get<AssetsManager>(true) : nullptr; }

}  // namespace

// ---- the reward button ----

GiftBtnItem::~GiftBtnItem() = default;

void GiftBtnItem::Init(PassCardType type, int32_t lv, bool isMaxLv, PassCardPanel* panel) {
  _type = type;
  _lv = lv;
  _isMaxLv = isMaxLv;
  panel_ = engine::Ref<PassCardPanel>(panel);
  MaroviaSaveModel* save = panel && panel->ThisScope ? panel->ThisScope->Get<MaroviaSaveModel>(true) : nullptr;
  // A snapshot: Refresh reads the saved flags again but not the ship level, so curlv stays as it
  // is until Init runs again.
  curlv = save && save->PropertySaveData ? save->GetLv() : 0;
  engine::Ref<GiftBtnItem> self(this);
  Utils::OnClick(gameObject()->GetComponent<engine::Button>(), [self] {
    if (GiftBtnItem* item = self.Get()) item->OnClickGiftBtn();
  });
  Refresh();
}

void GiftBtnItem::Refresh() {
  auto& fund = PassCardManager::I();
  const PassCardGiftItemInfo* row = fund.GetItemConf(_type, _lv);
  const PassCardGetStateSaveData* saved = fund.GetItemGetStateSaveData(_type, _lv);
  // A missing saved row counts as locked and unclaimed.
  IsCanget = saved && saved->isCanGet;
  IsGet = saved && saved->isGeted;
  PassCardPanel* panel = panel_.Get();
  AssetsManager* assets = FundAssets(panel ? panel->ThisScope : nullptr);
  const int32_t tier = FundTierIndex(_type);
  if (engine::Image* bg = bgImg.Get()) {
    // The block goes by level alone, the lock by isCanGet. At ship level 5 an unbought VIP row of
    // level 3 shows the open block with a lock on it.
    if (assets) bg->SetSprite(assets->GetPassCardUI(curlv < _lv ? kFundBlockLocked[tier] : kFundBlock[tier]));
    engine::Color c = bg->color();
    c.a = IsCanget && IsGet ? 0.75f : 1.0f;
    bg->SetColor(c);
  }
  if (engine::Image* lock = lockImg.Get(); lock && assets) {
    // Grey means that only the level is missing, yellow that the tier is still to be bought.
    const bool grey = _type == PassCardType::Normal || fund.IsBuyPassCard(_type);
    lock->SetSprite(assets->GetPassCardUI(grey ? "tag_notice_locked_blue_gray" : "tag_notice_locked_yellow"));
  }
  // Three looks exclude each other: locked, ready with notice and shine, and claimed.
  SetActive(lockGo.Get(), !IsCanget);
  SetActive(noticeGo.Get(), IsCanget && !IsGet);
  SetActive(claimedGo.Get(), IsCanget && IsGet);
  SetActive(shineGo.Get(), IsCanget && !IsGet);
  // The states above need only the saved flags; the icon and the amount need the table row.
  if (!row) return;
  const auto goods = static_cast<mc::GoodsType>(row->GoodsType);
  if (engine::Image* icon = iconImg.Get()) {
    engine::Color c = icon->color();
    c.a = IsCanget && IsGet ? 0.52f : 1.0f;
    icon->SetColor(c);
    if (assets) {
      // Other kinds of goods keep the sprite the icon already has.
      if (goods == mc::GoodsType::coin) icon->SetSprite(assets->GetPassCardUI("img_get_resource_coin_1"));
      else if (goods == mc::GoodsType::diamond) icon->SetSprite(assets->GetPassCardUI("img_get_resource_diamond_1"));
      else if (goods == mc::GoodsType::EmployeeCertificate) icon->SetSprite(assets->GetCommonSprite("img_certificate_more"));
    }
  }
  // A coin row of 500 reads "+500"; a DIYShin row reads "x 1", because its GoodsValue goes to
  // PresentedDiyItem and is not added to a balance.
  if (engine::Text* text = valueText.Get())
    text->SetText(goods == mc::GoodsType::DIYShin ? std::string("x 1") : "+" + std::to_string(row->GoodsValue));
}

void GiftBtnItem::OnClickGiftBtn() {
  PassCardPanel* panel = panel_.Get();
  auto& fund = PassCardManager::I();
  // Passing false keeps the amount out of rewardDic: a single claim is shown by the flying goods,
  // not by the reward pop-up.
  const auto answer = static_cast<PassCardBtnState>(fund.OnUserGetGift(_type, _lv, false));
  switch (answer) {
    case PassCardBtnState::Claimed: {
      // Refresh comes first, so that ShowClaimBtn finds this button's flags up to date.
      Refresh();
      const PassCardGiftItemInfo* row = fund.GetItemConf(_type, _lv);
      if (panel) {
        Vosk::Send(panel, PassCardPanelMsg::ShowAnima, TransformRef(transform()), row ? row->GoodsType : int32_t{0});
        Vosk::Send(panel, PassCardPanelMsg::ShowClaimBtn);
      }
      return;
    }
    case PassCardBtnState::LevelTooLow:
      // LevelTooLow is also the answer for a claimed row; IsGet tells the two apart and keeps a
      // claimed button silent.
      if (IsGet) return;
      if (panel) panel->ShowDetailPop(HudText::Get("Gift_des_pass_tips1"));
      return;
    case PassCardBtnState::Locked:
      // With the level reached, only the purchase is missing and the buy pop-up opens. A row of
      // level 8 at ship level 5 gets a hint instead.
      if (curlv >= _lv) {
        fund.OnUserBuyPassCard(_type);
        return;
      }
      if (panel)
        panel->ShowDetailPop(HudText::Get(_type == PassCardType::SVipCard ? "Gift_des_pass_tips3" : "Gift_des_pass_tips2"));
      return;
    default:
      return;
  }
}

// The claim-all path: true collects the amount for the common pop-up, and a row that cannot be
// claimed changes nothing.
void GiftBtnItem::ClaimReward() {
  if (PassCardManager::I().OnUserGetGift(_type, _lv, true) == static_cast<int32_t>(PassCardBtnState::Claimed)) Refresh();
}

ENGINE_COMPONENT_FIELDS(GiftBtnItem, "GiftBtnItem", [](engine::FieldList<GiftBtnItem>& f) {
  f.Link("bgImg", &GiftBtnItem::bgImg);
  f.Link("iconImg", &GiftBtnItem::iconImg);
  f.Link("valueText", &GiftBtnItem::valueText);
  f.Link("lockGo", &GiftBtnItem::lockGo);
  f.Link("lockImg", &GiftBtnItem::lockImg);
  f.Link("noticeGo", &GiftBtnItem::noticeGo);
  f.Link("claimedGo", &GiftBtnItem::claimedGo);
  f.Link("shineGo", &GiftBtnItem::shineGo);
});

// ---- the tier card and the level mark ----

MiddleDescItem::~MiddleDescItem() = default;

// Runs again from RefreshTier after a purchase, when the tier counts as bought and the shine goes
// out.
void MiddleDescItem::Init(PassCardType type) {
  minePassCardType = type;
  auto& fund = PassCardManager::I();
  const bool bought = fund.IsBuyPassCard(type);
  const char* name = type == PassCardType::SVipCard  ? "Gift_button_pass_fund3"
                     : type == PassCardType::VipCard ? "Gift_button_pass_fund2"
                                                     : "Turntable_des_free";
  if (engine::Text* text = nameText.Get()) text->SetText(HudText::Get(name));
  SetActive(shineGo.Get(), type != PassCardType::Normal && !bought);
  engine::Ref<MiddleDescItem> self(this);
  Utils::OnClick(gameObject()->GetComponent<engine::Button>(), [self] {
    // A tap on the free card or a bought one does nothing, as OnUserBuyPassCard returns early for
    // both.
    if (MiddleDescItem* card = self.Get()) PassCardManager::I().OnUserBuyPassCard(card->minePassCardType);
  });
}

ENGINE_COMPONENT_FIELDS(MiddleDescItem, "MiddleDescItem", [](engine::FieldList<MiddleDescItem>& f) {
  f.Link("bgImg", &MiddleDescItem::bgImg);
  f.Link("nameText", &MiddleDescItem::nameText);
  f.Link("markImg", &MiddleDescItem::markImg);
  f.Link("shineGo", &MiddleDescItem::shineGo);
});

lvLogoItem::~lvLogoItem() = default;

// Reaching the level is enough: mark 5 is open at ship level 5 and locked at 4.
void lvLogoItem::SetLv(int32_t level, int32_t shipLevel) {
  mineLv = level;
  if (engine::Text* text = lvText.Get()) text->SetText(std::to_string(level));
  SetActive(lockGo.Get(), shipLevel < level);
  SetActive(unlockGo.Get(), shipLevel >= level);
}

ENGINE_COMPONENT_FIELDS(lvLogoItem, "lvLogoItem", [](engine::FieldList<lvLogoItem>& f) {
  f.Link("lvText", &lvLogoItem::lvText);
  f.Link("lockGo", &lvLogoItem::lockGo);
  f.Link("unlockGo", &lvLogoItem::unlockGo);
});

// ---- the panel ----

PassCardPanel::~PassCardPanel() {
  // OnHide has reset both sequences if it ran before; the kills here cover a panel destroyed
  // without it.
  if (_detailSeq) _detailSeq->Kill();
  if (_showSeq) _showSeq->Kill();
  KillAnima();
}

void PassCardPanel::ReadFields(const engine::ComponentFields& f) {
  UIPanel::ReadFields(f);
  f.Reference("closeBtn", closeBtn);
  f.Reference("claimBtn", claimBtn);
  f.Reference("FreeGiftsPanel", FreeGiftsPanel);
  f.Reference("VipGiftsPanel", VipGiftsPanel);
  f.Reference("SvipGiftsPanel", SvipGiftsPanel);
  f.Reference("ProgressBarPanel", ProgressBarPanel);
  f.Reference("giftBtnItem", giftBtnItem);
  f.Reference("lvLogo", lvLogo);
  f.ReferenceList("MiddleDescItems", MiddleDescItems);
  f.Reference("lvText", lvText);
  f.Reference("empText", empText);
  f.Reference("DetailPop", DetailPop);
  f.Reference("DetailPopText", DetailPopText);
  f.Reference("progressBar", progressBar);
  f.Reference("content", content);
  f.Reference("scrollView", scrollView);
  f.Reference("maskRt", maskRt);
  f.Reference("cutLine", cutLine);
  f.Reference("coinIcon", coinIcon);
  f.Reference("diamondIcon", diamondIcon);
  f.Reference("oilIcon", oilIcon);
  f.Reference("empIcon", empIcon);
  f.Reference("coinText", coinText);
  f.Reference("diamondText", diamondText);
  f.Reference("oilText", oilText);
  f.Reference("topBar", topBar);
  f.Reference("rightPanel", rightPanel);
  f.Reference("middleContent", middleContent);
  f.Reference("contentBg", contentBg);
  f.Reference("closeMask", closeMask);
  f.Reference("oilCounter", oilCounter);
  f.Reference("FreeGiftBg", FreeGiftBg);
  f.Reference("contentGroup", contentGroup);
  showAnimDua = f.GetFloat("showAnimDua", showAnimDua);
}

namespace {
// The rows have their sizes once the frame after the set-up laid them out.
engine::Routine PassCardLayoutLater(engine::Ref<PassCardPanel> panel) {
  co_await engine::WaitForSeconds{0.1f};
  // The panel may be closed and gone during the wait, hence the new lookup.
  if (PassCardPanel* p = panel.Get()) {
    p->LayoutStep();
    p->OnLaidOut();
  }
}
}  // namespace

void PassCardPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  // Close leaves _closing set, so without the reset a panel shown again could not be closed.
  _closing = false;
  engine::Ref<PassCardPanel> self(this);
  Utils::OnClick(closeBtn ? closeBtn->GetComponent<engine::Button>() : nullptr, [self] {
    if (PassCardPanel* p = self.Get()) p->Close();
  });
  Utils::OnClick(claimBtn ? claimBtn->GetComponent<engine::Button>() : nullptr, [self] {
    if (PassCardPanel* p = self.Get()) p->OnClaimBtnClick();
  });
  SetCounters();
  // The buttons are created before the coroutine starts, since it lays out what exists by then.
  UpdateFundPanel();
  _opened = false;
  _laidOut = false;
  StartCoroutine(PassCardLayoutLater(engine::Ref<PassCardPanel>(this)));
  // OnHide drops the sequence, so each Show needs a new one before PlayForward below.
  BuildShowSeq();
  SetActive(closeMask.Get(), false);
  SetActive(contentBg.Get(), false);
  _showSeq->PlayForward();
}

void PassCardPanel::SetCertificates() {
  MaroviaSaveModel* save = ThisScope ? ThisScope->Get<MaroviaSaveModel>(true) : nullptr;
  InitEmpNum = save && save->PropertySaveData ? save->GetEmployeeCertificate() : 0;
  if (engine::Text* text = empText.Get()) text->SetText(std::to_string(InitEmpNum));
}

void PassCardPanel::UpdateFundPanel() {
  auto& fund = PassCardManager::I();
  MaroviaSaveModel* save = ThisScope ? ThisScope->Get<MaroviaSaveModel>(true) : nullptr;
  const int32_t shipLevel = save && save->PropertySaveData ? save->GetLv() : 0;
  SetCertificates();
  // The level the last visit showed: the progress animation counts up from there.
  if (engine::Text* text = lvText.Get()) text->SetText(std::to_string(fund.GetPassAnimaLv()));
  SetActive(DetailPop.Get(), false);

  middleDescItems.Clear();
  size_t n = 0;
  // Cards are paired with tiers by position, so MiddleDescItems must follow the table's tier
  // order. Tiers beyond the last card get none, and an empty slot still uses up its tier.
  for (const auto& [type, info] : fund.registPassCardInfoDic) {
    if (n >= MiddleDescItems.size()) break;
    if (MiddleDescItem* card = MiddleDescItems[n++].Get()) {
      card->Init(type);
      middleDescItems.Set(type, engine::Ref<MiddleDescItem>(card));
    }
  }

  GiftBtnItems.Clear();
  GiftBtnItem* templ = giftBtnItem.Get();
  // The two templates stay hidden; only their copies are switched on.
  if (templ) templ->gameObject()->SetActive(false);
  if (lvLogoItem* mark = lvLogo.Get()) mark->gameObject()->SetActive(false);
  for (const auto& [type, config] : fund.PassCardGiftBagConfig()) {
    if (!config || !templ) continue;
    engine::RectTransform* parent = type == PassCardType::SVipCard ? SvipGiftsPanel.Get()
                                    : type == PassCardType::VipCard ? VipGiftsPanel.Get()
                                                                     : FreeGiftsPanel.Get();
    if (!parent) continue;
    // Relies on the rows being in ascending level order; an empty tier gives 0.
    const int32_t lastLevel = config->Infos.empty() ? 0 : config->Infos.back().Level;
    for (const PassCardGiftItemInfo& row : config->Infos) {
      // Only the free tier draws level marks, as the tiers share one progress bar: three tiers of
      // 10 rows give 30 buttons and 10 marks.
      if (type == PassCardType::Normal && lvLogo && ProgressBarPanel) {
        engine::GameObject* markGo = engine::Instantiate(lvLogo->gameObject(), ProgressBarPanel.Get());
        markGo->SetActive(true);
        if (auto* mark = markGo->GetComponent<lvLogoItem>()) mark->SetLv(row.Level, shipLevel);
      }
      engine::GameObject* go = engine::Instantiate(templ->gameObject(), parent);
      go->SetName(std::string("giftBtn_") + std::string(sys::EnumToString(type)) + "_" + std::to_string(row.Level));
      go->SetActive(true);
      auto* item = go->GetComponent<GiftBtnItem>();
      if (!item) continue;
      item->Init(type, row.Level, row.Level == lastLevel, this);
      GiftBtnItems[type].Set(row.Level, engine::Ref<GiftBtnItem>(item));
    }
  }
  RefreshClaimBtn();
}

GiftBtnItem* PassCardPanel::Button(PassCardType type, int32_t lv) const {
  const auto* row = GiftBtnItems.Find(type);
  const auto* item = row ? row->Find(lv) : nullptr;
  return item ? item->Get() : nullptr;
}

// One claimable button is enough to show the claim-all button; with none left, or no buttons
// built, it is hidden.
void PassCardPanel::RefreshClaimBtn() {
  engine::GameObject* btn = claimBtn.Get();
  if (!btn) return;
  bool any = false;
  for (const auto& [type, row] : GiftBtnItems)
    for (const auto& [lv, item] : row)
      if (GiftBtnItem* b = item.Get()) any = any || b->IsClaimable();
  btn->SetActive(any);
}

// All buttons are tried first, and the manager's ClaimReward comes after them, since it shows and
// empties what they collected. Running it inside the loop would open a pop-up for each claimed
// row.
void PassCardPanel::OnClaimBtnClick() {
  for (const auto& [type, row] : GiftBtnItems)
    for (const auto& [lv, item] : row)
      if (GiftBtnItem* b = item.Get()) b->ClaimReward();
  PassCardManager::I().ClaimReward();
  RefreshClaimBtn();
}

// Reads the saved flags, so the manager must have refreshed the tier's rows before it sends
// OnUserBuyVipSucceed.
void PassCardPanel::RefreshTier(PassCardType type) {
  if (const auto* row = GiftBtnItems.Find(type))
    for (const auto& [lv, item] : *row)
      if (GiftBtnItem* b = item.Get()) b->Refresh();
  if (const auto* card = middleDescItems.Find(type))
    if (MiddleDescItem* c = card->Get()) c->Init(type);
}

// Each call starts the full DetailShowSeconds again; the old timer would otherwise hide the new
// text too early.
void PassCardPanel::ShowDetailPop(const std::string& text) {
  _detailText = text;
  if (engine::Text* t = DetailPopText.Get()) t->SetText(text);
  SetActive(DetailPop.Get(), true);
  if (_detailSeq) _detailSeq->Kill();  // a newer bubble cancels the running one
  _detailSeq = engine::Tweens::Sequence();
  _detailSeq->AppendInterval(DetailShowSeconds);
  engine::Ref<PassCardPanel> self(this);
  _detailSeq->AppendCallback([self] {
    if (PassCardPanel* p = self.Get()) SetActive(p->DetailPop.Get(), false);
  });
}

void PassCardPanel::Invoke(int32_t msgID, const sys::Args& args) {
  using M = PassCardPanelMsg;
  switch (static_cast<M>(msgID)) {
    case M::ShowAnima:
      // Both the start transform and the goods kind are needed; a shorter message is ignored.
      if (args.size() > 1)
        FlyGoods(sys::ArgAt<TransformRef>(args, 0).Get(), static_cast<mc::GoodsType>(sys::ArgAt<int32_t>(args, 1)));
      break;
    case M::ShowClaimBtn: RefreshClaimBtn(); break;
    case M::EmployeeConAnima: CountCertificates(); break;
    case M::OnUserBuyVipSucceed: RefreshTier(static_cast<PassCardType>(sys::ArgAt<int32_t>(args, 0))); break;
    case M::InvokeHidePanel: Close(); break;
    case M::ShowDetailPop:
      // The text is the second argument; without it the bubble opens empty.
      ShowDetailPop(args.size() > 1 ? sys::ArgAt<std::string>(args, 1) : std::string());
      break;
    default: break;
  }
}

void PassCardPanel::Close() {
  // A repeated tap or message while the panel closes is ignored; Show clears the flag.
  if (_closing) return;
  _closing = true;
  isTweenEnd = false;
  SetActive(closeMask.Get(), true);
  SetActive(contentBg.Get(), false);
  // Not yet moved (closed on its first frame): nothing to play back.
  if (!_showSeq || _showSeq->Elapsed() <= 0.0f) {
    HideClosed();
    return;
  }
  _showSeq->PlayBackwards();
}

void PassCardPanel::HideClosed() {
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

void PassCardPanel::OnHide() {
  if (_detailSeq) _detailSeq->Kill();
  _detailSeq.reset();
  if (_showSeq) _showSeq->Kill();
  // After the reset a first Close would find no sequence and go straight to HideClosed instead of
  // playing a killed one.
  _showSeq.reset();
  KillAnima();
  UIPanel::OnHide();
}

ENGINE_TEMPLATE_COMPONENT(PassCardPanel, "PassCardPanel");

}  // namespace Marovia
