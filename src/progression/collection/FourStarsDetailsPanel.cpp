/*
 * Shows one role of the book in a popup and pays out its unlock reward. Show takes the role's
 * entry and calls Fill, which writes the texts, registers a missing reward and stores the amount
 * to pay; RefreshRewardBtn then decides whether a reward waits and keeps that in isReward.
 * OnCollect relies on both, so it pays nothing until Fill has run for an unlocked role. The
 * executor at the end ties the panel class to the UI system and handles the escape key.
 */
#include "progression/collection/FourStarsDetailsPanel.h"

#include "common/module/ModuleMessageTypes.h"
#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "progression/collection/CollectionDetail.h"
#include "progression/collection/FourStarsDetailsUIExecutor.h"
#include "progression/collection/IllustratedPanelMsg.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/collection/RoleUiText.h"
#include "runtime/core/BoxRead.h"
#include "runtime/text/Formatter.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiShown.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Send;
using Vosk::SendReturn;
using Vosk::Service;

FourStarsDetailsPanel::~FourStarsDetailsPanel() = default;

// The base fields come from UIPanel and not from CommonPopUpPanel, which is why two members of
// CommonPopUpPanel, showAnimDua and bgImg, are listed here by hand.
ENGINE_COMPONENT_FIELDS(FourStarsDetailsPanel, "FourStarsDetailsPanel", [](engine::FieldList<FourStarsDetailsPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Value("showAnimDua", &CommonPopUpPanel::showAnimDua);
  f.Link("bgImg", &CommonPopUpPanel::bgImg);
  f.Link("NameText", &FourStarsDetailsPanel::NameText);
  f.Link("desText", &FourStarsDetailsPanel::desText);
  f.Link("detailText", &FourStarsDetailsPanel::detailText);
  f.Link("unlockRewardNum", &FourStarsDetailsPanel::unlockRewardNum);
  f.Link("coinText", &FourStarsDetailsPanel::coinText);
  f.Link("detailImage", &FourStarsDetailsPanel::detailImage);
  f.Link("icon", &FourStarsDetailsPanel::icon);
  f.Link("rewardCoin", &FourStarsDetailsPanel::rewardCoin);
  f.Link("line", &FourStarsDetailsPanel::line);
  f.Link("desCloseBtn", &FourStarsDetailsPanel::desCloseBtn);
  f.Link("maskBtn", &FourStarsDetailsPanel::maskBtn);
  f.Link("GetUnlockRewardBtn", &FourStarsDetailsPanel::GetUnlockRewardBtn);
  f.Link("TagTips", &FourStarsDetailsPanel::TagTips);
  f.Link("coinBgCon", &FourStarsDetailsPanel::coinBgCon);
  f.Link("CoinNumRect", &FourStarsDetailsPanel::CoinNumRect);
  f.Link("CoinTimeRect", &FourStarsDetailsPanel::CoinTimeRect);
});

void FourStarsDetailsPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // The callbacks hold this reference instead of a bare this and check it when they run, since the
  // panel may be gone by then.
  engine::Ref<FourStarsDetailsPanel> self(this);
  ShowAnim(true, [self] {
    FourStarsDetailsPanel* p = self.Get();
    if (!p) return;
    Rebuild(p->CoinNumRect.Get());
    Rebuild(p->CoinTimeRect.Get());
    Rebuild(p->coinBgCon.Get());
  }, true);
  // With no argument the entry is null and Fill leaves at once, but the buttons are still wired
  // below, so the panel can be closed.
  collectionDetail = args.empty() ? nullptr : sys::ArgAt<std::shared_ptr<RoleCollectionDetail>>(args, 0);
  Fill();
  for (engine::Button* b : {desCloseBtn.Get(), maskBtn.Get()}) {
    Utils::OnClick(b, [self] {
      if (auto* p = self.Get()) p->Close();
    });
  }
  Utils::OnClick(GetUnlockRewardBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnCollect();
  });
}

void FourStarsDetailsPanel::Fill() {
  auto* assets = Service<AssetsManager>(ThisScope);
  auto* roles = Service<RoleCollectionManager>(ThisScope);
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  const RoleCollectionDetail* d = collectionDetail.get();
  if (!d) return;
  if (engine::Image* img = icon.Get(); img && assets) img->SetSprite(assets->GetRolePaintingSprite(d->Icon));
  if (const VisitorConfig* visitor = RoleUiText::VisitorRow(assets, d->Id)) SetText(coinText, RoleUiText::BonusPercent(visitor->AdditionalBenefits));
  // CoinReward holds the amount for either currency; GoodsType decides whether it means diamonds
  // or coins.
  tempUnLockRewardNum = d->CoinReward;
  // Asks the role manager for the current state; the flag in the entry only serves when there is
  // no manager.
  const bool unlocked = roles ? roles->IsRoleUnlocked(d->Id) : d->IsUnlocked;
  // A missing reward entry is added before the waiting reward is queried, because the query here
  // and the one in RefreshRewardBtn read the same data.
  auto* rewards = save ? save->RoleCollectedRewardSaveData.get() : nullptr;
  if (unlocked) {
    // A role whose page was never built (opened from elsewhere) has no reward entry yet.
    if (rewards && !rewards->GetCollectedReward(d->Id)) {
      rewards->AddUnlockRole(d->Id, d->CoinReward);
      save->SaveRoleCollectedReward();
    }
    // Nothing to pay: opening acknowledges the role, or its red mark would stay for ever.
    if (roles && !(rewards && rewards->GetIsCollectedReward(d->Id))) roles->ClearRedMarkById(d->Id);
    // Diamonds are paid from the plain number, so a reward of 50 shows "+50". Coins are turned
    // into a BigNum and kept in coin, which OnCollect pays later; what is shown and what is paid
    // thus come from one value.
    if (d->GoodsType == mc::GoodsType::diamond) {
      SetText(unlockRewardNum, sys::FormatArgs("+{0}", sys::MakeArgs(tempUnLockRewardNum)));
    } else if (d->GoodsType == mc::GoodsType::coin) {
      coin = BigNum(tempUnLockRewardNum);
      SetText(unlockRewardNum, sys::FormatArgs("+{0}", sys::MakeArgs(coin.ToString())));
    }
  } else {
    // A locked role shows its shred progress in place of the reward: 3 held of 10 needed reads
    // "3/10".
    SetText(unlockRewardNum, sys::FormatArgs("{0}/{1}", sys::MakeArgs(d->CurShred, d->NeedShred)));
    SetActive(TagTips, false);
  }
  RefreshRewardBtn(unlocked);
  SetText(NameText, RoleUiText::Localised(d->NameKey));
  SetText(desText, RoleUiText::Localised(d->DesKey));
  const RoleCollectionConfig* row = assets ? assets->GetRoleCollectionConfig(d->Id) : nullptr;
  if (engine::Text* detail = detailText.Get()) {
    // Without a source text the parent object is hidden, which takes everything else under it off
    // the panel as well.
    const bool hasSource = row && !row->SourceKey.empty();
    if (engine::Transform* parent = detail->transform()->parent()) parent->gameObject()->SetActive(hasSource);
    if (hasSource) detail->SetText(RoleUiText::Localised(row->SourceKey));
  }
  // Must come after desText is filled, because the number of rule lines is taken from that text's
  // line count.
  RuleLines();
}

// Draws one rule under each line of the description by cloning the line template. An empty count
// draws none.
void FourStarsDetailsPanel::RuleLines() {
  engine::RectTransform* templ = line.Get();
  engine::Text* des = desText.Get();
  if (!templ || !des) return;
  // The template is switched off before it is cloned, so each copy starts inactive and is switched
  // on once it has its width and place.
  templ->gameObject()->SetActive(false);
  auto* desRect = static_cast<engine::RectTransform*>(des->transform());
  const int32_t count = des->lineCount();
  for (int32_t i = 0; i < count; ++i) {
    engine::GameObject* copy = engine::Instantiate(templ->gameObject(), desRect);
    auto* rect = static_cast<engine::RectTransform*>(copy->transform());
    Utils::SetWidthWithCurrentAnchors(rect, desRect->rect().width);
    // Offsets run downwards from the anchor: the first copy sits at -LineStep, the third at -3 *
    // LineStep.
    rect->SetAnchoredPosition({0.0f, -LineStep * static_cast<float>(i + 1)});
    copy->SetActive(true);
    lines_.push_back(copy);
  }
}

void FourStarsDetailsPanel::RefreshRewardBtn(bool unlocked) {
  auto* assets = Service<AssetsManager>(ThisScope);
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  // GetIsCollectedReward is true while the reward still waits, despite its name. A missing entry,
  // save or reward record leaves isReward false.
  const RoleCollectionDetail* d = collectionDetail.get();
  // Pays only while a reward waits, never on the red mark alone.
  isReward = unlocked && d && save && save->RoleCollectedRewardSaveData &&
             save->RoleCollectedRewardSaveData->GetIsCollectedReward(d->Id);
  // The disabled look is just a sprite and the button keeps its click handler, so OnCollect has to
  // check isReward itself.
  if (engine::Button* b = GetUnlockRewardBtn.Get(); b && assets) {
    if (auto* img = b->GetComponent<engine::Image>()) img->SetSprite(assets->GetCommonSprite(isReward ? btn_green : btn_disable_2));
  }
  // The icon follows the number beside it: the shard for a locked role's progress, otherwise the
  // currency. Any type other than coin gets the diamond icon.
  if (engine::Image* img = rewardCoin.Get(); img && assets && d) {
    if (!unlocked) img->SetSprite(assets->GetVisitorSherd(ic_tourist_sherd_s));
    else img->SetSprite(assets->GetCommonSprite(d->GoodsType == mc::GoodsType::coin ? ic_common_coin_s : ic_common_diamond_s));
  }
  SetActive(TagTips, isReward);
}

void FourStarsDetailsPanel::OnCollect() {
  if (!isReward || !collectionDetail) return;
  // Cleared before anything is paid, so a second click during the calls below cannot pay again.
  isReward = false;
  Vosk::ILifeScope* scope = ThisScope;
  auto* save = Service<MaroviaSaveModel>(scope);
  auto* main = Service<MainUIExecutor>(scope);
  const RoleCollectionDetail& d = *collectionDetail;
  // Stays empty if no currency matches; the unboxing below then yields null and the flying coins
  // are skipped.
  std::any target;
  if (save && d.GoodsType == mc::GoodsType::diamond) {
    save->AddDiamond(tempUnLockRewardNum, mc::AddPropertyType::Collection, false, "");
    target = SendReturn(main, MainPanelQuery::GetDiamondIcon);
  } else if (save && d.GoodsType == mc::GoodsType::coin) {
    save->AddCoin(coin, mc::AddPropertyType::Collection, false, "");
    target = SendReturn(main, MainPanelQuery::GetCoinIcon);
  }
  // The amount is already booked at this point, so a missing HUD icon costs only the animation.
  if (const auto to = sys::UnboxOr<TransformRef>(target, nullptr)) {
    if (auto* coins = Service<CoinAnimUIExecutor>(scope)) coins->Show(sys::MakeArgs(transform()->position(), to, d.GoodsType));
  }
  // The reward is marked before the save; stored the other way round, it would still count as
  // waiting at the next load.
  if (save && save->RoleCollectedRewardSaveData) {
    if (save->RoleCollectedRewardSaveData->GetCollectedReward(d.Id)) save->RoleCollectedRewardSaveData->MarkRewarded(d.Id);
    if (auto* roles = Service<RoleCollectionManager>(scope)) roles->ClearRedMarkById(d.Id);
    save->SaveRoleCollectedReward();
  }
  // Passing true is sound because isReward can only have been set for an unlocked role. The call
  // reads the reward state again and updates button and tag.
  RefreshRewardBtn(true);
  // The role id travels as an int32_t, while the two sailing-event pages send their enum value in
  // the same message.
  Send(Service<IllustratedPanelUIExecutor>(scope), IllustratedPanelMsg::UnLockEvent, IllustratedType::Person, static_cast<int32_t>(d.Id));
}

// Hiding goes through the UI system when both it and the executor are known; otherwise OnHide runs
// directly.
void FourStarsDetailsPanel::Close() {
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
  else OnHide();
}

FourStarsDetailsUIExecutor::FourStarsDetailsUIExecutor() = default;
FourStarsDetailsUIExecutor::~FourStarsDetailsUIExecutor() = default;
const sys::TypeInfo& FourStarsDetailsUIExecutor::PanelType() const { return sys::TypeOf<FourStarsDetailsPanel>(); }

// Returns true in both cases, even when a running tutorial keeps the panel open.
bool FourStarsDetailsUIExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Hide(true, true);
  return true;
}

}  // namespace Marovia
