/*
 * Runs the bar that gathers the running offers' entrances. RefreshGiftList sorts them into one
 * lone button or a folded bar; folded, ShowIconUpdate shows one icon at a time, and a click
 * spreads them all out. One reusable spacing tween does the unfolding forwards and the folding
 * backwards. giftBtn and listedTypes_ hold the folded containers and their types in the same
 * order, while unfolded_, isStartShowIcon and foldOnRewind_ record which stage the bar is in. Init
 * must come first, since it builds the tween and binds the clicks.
 */
#include "store/offers/entrance/GiftCon.h"

#include <algorithm>

#include "common/ads/ADManager.h"
#include "common/records/SavedRecords.h"
#include "common/utils/Utils.h"
#include "common/widgets/Shown.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/json/JsonConvert.h"
#include "store/offers/GiftManager.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

GiftCon::~GiftCon() = default;

std::type_index GiftCon::LifeScopeType() const { return Vosk::GameScopeType(); }

// Each path names a container and the button inside it. Container searches for the inner one and
// returns its parent, so both parts must match the object names under the layout.
const std::vector<GiftCon::Entry>& GiftCon::Entries() {
  static const std::vector<Entry> entries{
      {GiftType::Gift_Daily, "DailyBtn/DailyBtn", "btn_entrance_game_progress_pack", "btn_entrance_hide_lucky_wheel"},
      {GiftType::Gift_Limitedtime, "SailingStarBtn/SailingStarBtn", "btn_entrance_limit_pack", "btn_entrance_hide_limit_pack"},
      {GiftType::Gift_Recharge, "FirstGiftBtn/FirstGiftBtn", "btn_entrance_first_purchase", "btn_entrance_hide_first_purchase"},
      {GiftType::gift_Endless, "EndlessBtn/EndlessBtn", "btn_entrance_unlimit_pack", "btn_entrance_hide_unlimit_pack"},
      {GiftType::gift_Pass, "PassBtn/PassBtn", "btn_entrance_growth_fund", "btn_entrance_hide_growth_fund"},
      {GiftType::NoAD_Interstitial, "InterstitialGiftBtn/InterstitialGiftBtn", "btn_entrance_remove_ad",
       "btn_entrance_hide_remove_ad"},
      {GiftType::gift_DiamondTimelimited, "DiamondTineLimitedBtn/DiamondTineLimitedBtn",
       "btn_entrance_special_resorce_pack_2", "btn_entrance_hide_special_resorce_pack_2"},
      {GiftType::gift_EmpTimelimited, "EmpTineLimitedBtn/EmpTineLimitedBtn", "btn_entrance_special_resorce_pack_3",
       "btn_entrance_hide_special_resorce_pack_3"},
  };
  return entries;
}

// Null for a type without a table row, such as the skin offers; callers have to check.
const GiftCon::Entry* GiftCon::EntryOf(GiftType type) {
  for (const Entry& e : Entries())
    if (e.type == type) return &e;
  return nullptr;
}

void GiftCon::Init() {
  spacing_ = backWards;
  giftBtn.clear();
  listedTypes_.clear();
  if (engine::HorizontalLayoutGroup* layout = _horizontalLayout.Get()) {
    layout->SetSpacing(backWards);
    // Each entrance keeps its own width, so spread buttons sit side by side instead of on top of
    // each other (the bar is narrower than its buttons together).
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    engine::Transform* row = layout->transform();
    // All entrances start hidden; later refreshes switch on the ones that are needed.
    for (int32_t i = 0; i < row->childCount(); ++i) row->GetChild(i)->gameObject()->SetActive(false);
  }
  SetActive(animaBg.Get(), false);
  SetActive(animaBtn.Get(), false);
  SetActive(GiftConHideBtn.Get(), false);
  ShowAnima();
  engine::Ref<GiftCon> self(this);
  Utils::OnClick(animaBtn.Get(), [self] {
    if (GiftCon* c = self.Get()) c->AnimaBtnClick();
  });
  Utils::OnClick(GiftConHideBtn.Get(), [self] {
    if (GiftCon* c = self.Get()) c->GiftConHideBtnClick();
  });
  initialized_ = true;
}

// Decides whether a running offer takes a place in the bar. The skin offers never do. The
// no-advert pack needs the advert service, control data with the interstitial switch on, and a
// pack not yet bought; any missing piece leaves it out.
bool GiftCon::Counts(GiftType type, bool running) const {
  if (!running) return false;
  switch (type) {
    case GiftType::Aurora_Skin:
    case GiftType::Hallowmas_Skin:
    case GiftType::Christmas_Skin:
    case GiftType::Frog_Skin: return false;
    case GiftType::NoAD_Interstitial: {
      auto* ads = Vosk::Service<ADManager>(ThisScope());
      if (!ads) return false;
      const auto ctrl = sys::Unbox<std::shared_ptr<OnlineADCtrlInfo>>(ads->ADCtrlInfo());
      const bool allowed = ctrl && ctrl->insCtrl && ctrl->insCtrl->switch_;
      return allowed && !GiftManager::I().InterstitialGiftIsTopUp(GiftManager::gift_interstitial_a);
    }
    default: return true;
  }
}

// Keeps the order of the manager's list. An offer can be counted here and still have no table
// entry or container, so this count may exceed the size of giftBtn.
std::vector<GiftType> GiftCon::BarOffers() const {
  std::vector<GiftType> offers;
  if (!GiftManager::Exists() || !GiftManager::I().UnderWayGiftData) return offers;
  for (const auto& [type, running] : GiftManager::I().GetUnderWayGiftList())
    if (Counts(type, running)) offers.push_back(type);
  return offers;
}

engine::Transform* GiftCon::Container(const Entry& entry) const {
  engine::HorizontalLayoutGroup* layout = _horizontalLayout.Get();
  engine::Transform* inner = layout ? layout->transform()->Find(entry.path) : nullptr;
  return inner ? inner->parent() : nullptr;
}

void GiftCon::SetIcon(engine::Transform* container, const char* sprite) const {
  engine::Transform* inner = container ? container->childCount() > 0 ? container->GetChild(0) : nullptr : nullptr;
  engine::Image* image = inner ? inner->gameObject()->GetComponent<engine::Image>() : nullptr;
  auto* assets = Vosk::Service<AssetsManager>(ThisScope());
  if (!image || !assets) return;
  image->SetSprite(assets->GetGiftIconSprite(sprite));
  // Must follow SetSprite, because the native size is that of the sprite now set.
  image->SetNativeSize();
}

void GiftCon::RefreshGiftList() {
  const std::vector<GiftType> offers = BarOffers();
  engine::HorizontalLayoutGroup* layout = _horizontalLayout.Get();
  if (offers.empty()) return;
  if (layout) layout->gameObject()->SetActive(true);
  if (offers.size() == 1) {
    SetActive(animaBg.Get(), false);
    SetActive(animaBtn.Get(), false);
    SetActive(GiftConHideBtn.Get(), false);
    // Hides the containers of the previous list, so it has to run before giftBtn is cleared;
    // afterwards there would be nothing left to hide.
    SetGiftState(false, false);
    unfolded_ = false;
    if (const Entry* entry = EntryOf(offers.front()))
      if (engine::Transform* container = Container(*entry)) {
        SetIcon(container, entry->aloneSprite);
        container->gameObject()->SetActive(true);
      }
    giftBtn.clear();
    // The type is kept although giftBtn is empty, because State finds a lone button through this
    // list.
    listedTypes_ = {offers.front()};
    isStartShowIcon = false;
    return;
  }
  SetActive(animaBg.Get(), true);
  SetActive(animaBtn.Get(), true);
  SetActive(arrow.Get(), true);
  // Hides the old containers and starts the spacing back to its folded value, again before the
  // lists are emptied.
  SetGiftState(false, true);
  unfolded_ = false;
  giftBtn.clear();
  listedTypes_.clear();
  for (GiftType type : offers) {
    const Entry* entry = EntryOf(type);
    engine::Transform* container = entry ? Container(*entry) : nullptr;
    if (!container) continue;
    SetIcon(container, entry->foldedSprite);
    // Both lists grow together, so index i means the same offer in each; ShownIcon relies on that.
    giftBtn.emplace_back(container);
    listedTypes_.push_back(type);
  }
  // Cleared so that the next ShowIconUpdate picks an icon at once instead of waiting out a period.
  isShowIcon = false;
  isStartShowIcon = true;
}

// Cycles the folded icons. isShowIcon means that this period's icon is already up, so the lists
// are touched once per IconShowTime and the other calls only add time.
void GiftCon::ShowIconUpdate(float datatime) {
  if (!isStartShowIcon) return;
  if (!isShowIcon) {
    isShowIcon = true;
    const size_t count = BarOffers().size();
    // Offers may have started or ended since the last refresh. Fewer than two, or more offers than
    // a list of at most one container, calls for a new layout: three offers with one container
    // refresh, three with two carry on.
    if (count < 2 || (count > giftBtn.size() && giftBtn.size() <= 1)) {
      RefreshGiftList();
      return;
    }
    if (giftBtn.empty()) return;
    // iconIndex points at the icon to show next. With three containers it runs 0, 1, 2 and, on
    // reaching 3, returns to 0.
    if (iconIndex < 0 || static_cast<size_t>(iconIndex) >= giftBtn.size()) iconIndex = 0;
    for (const auto& container : giftBtn)
      if (engine::Transform* t = container.Get()) t->gameObject()->SetActive(false);
    if (engine::Transform* t = giftBtn[static_cast<size_t>(iconIndex)].Get()) t->gameObject()->SetActive(true);
    ++iconIndex;
  }
  showIconTime += datatime;
  if (showIconTime >= IconShowTime) {
    showIconTime = 0.0f;
    isShowIcon = false;
  }
}

// Builds the tween from backWards to forWardSpacing and leaves it paused. AnimaBtnClick plays it
// forwards, and folding plays the same tween backwards.
void GiftCon::ShowAnima() {
  if (spacingTweener) spacingTweener->Kill();
  engine::Ref<GiftCon> self(this);
  const float from = backWards;
  spacingTweener = engine::Tweens::To([from] { return from; },
                                      [self](float v) {
                                        GiftCon* c = self.Get();
                                        if (!c) return;
                                        c->spacing_ = v;
                                        engine::HorizontalLayoutGroup* layout = c->_horizontalLayout.Get();
                                        if (!layout) return;
                                        layout->SetSpacing(v);
                                        if (engine::Image* bg = c->animaBg.Get()) {
                                          auto* row = static_cast<engine::RectTransform*>(layout->transform());
                                          auto* bgRect = static_cast<engine::RectTransform*>(bg->transform());
                                          // The background follows the row at every step: a row
                                          // width of 600 and an animaBgX of 40 give 640.
                                          Utils::SetWidthWithCurrentAnchors(bgRect, row->rect().width + c->animaBgX);
                                        }
                                      },
                                      forWardSpacing, showAnimDua);
  // Without SetAutoKill(false) the tween would be discarded on completion and could not be played
  // backwards to fold the bar.
  spacingTweener->SetEase(showCurve)->SetAutoKill(false)->OnComplete([self] {
    GiftCon* c = self.Get();
    if (!c) return;
    c->spacing_ = c->forWardSpacing;
    if (engine::HorizontalLayoutGroup* layout = c->_horizontalLayout.Get()) layout->SetSpacing(c->forWardSpacing);
    // The tutorial step that points at the endless button waits until the bar is fully spread and
    // is skipped if it has been folded again.
    if (!c->unfolded_) return;
    auto* save = Vosk::Service<MaroviaSaveModel>(c->ThisScope());
    if (save && save->TutorialData && !save->TutorialData->EndlessGift)
      if (auto* tutorial = Vosk::Service<TutorialManager>(c->ThisScope()))
        tutorial->EndlessGift4(c->endlessBtn);
  })->OnRewind([self] {
    if (GiftCon* c = self.Get()) c->OnSpacingRewound();
  });
  spacingTweener->Pause();
}

// Runs when the spacing is back at its start, or directly when the tween never left it. The icon
// cycle restarts here only if GiftConHideBtnClick asked for it; the flag is used up so that a
// later rewind does not do so again.
void GiftCon::OnSpacingRewound() {
  if (engine::Image* bg = animaBg.Get())
    Utils::SetWidthWithCurrentAnchors(static_cast<engine::RectTransform*>(bg->transform()), animaBgMinX);
  if (!foldOnRewind_) return;
  foldOnRewind_ = false;
  SetActive(arrow.Get(), true);
  isShowIcon = false;
  isStartShowIcon = true;
}

void GiftCon::SetGiftState(bool isShow, bool IsShowBtnBg) {
  if (IsShowBtnBg) {
    SetActive(GiftConHideBtn.Get(), false);
    SetActive(animaBtn.Get(), true);
    // The caller sets the arrow and the icon cycle itself, so the rewind must not.
    foldOnRewind_ = false;
    // A tween still at its start does not rewind again; the folded look is set here then.
    if (spacingTweener && spacingTweener->Elapsed() > 0.0f) {
      spacingTweener->PlayBackwards();
    } else {
      OnSpacingRewound();
    }
  }
  for (const auto& container : giftBtn)
    if (engine::Transform* t = container.Get()) t->gameObject()->SetActive(isShow);
}

void GiftCon::AnimaBtnClick() {
  auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope());
  const bool tutorialPending = save && save->TutorialData && !save->TutorialData->EndlessGift;
  if (tutorialPending)
    if (auto* tutorial = Vosk::Service<TutorialManager>(ThisScope())) tutorial->EndlessGift3();
  SetActive(arrow.Get(), false);
  SetActive(animaBtn.Get(), false);
  // The cycle has to stop before the icons are spread, or ShowIconUpdate would hide all but one of
  // them.
  isStartShowIcon = false;
  // Steps back to the icon that was showing, since the index already names the next one: with icon
  // 2 on screen it holds 3 and becomes 2, so folding resumes there. It does not go below 0.
  iconIndex = std::max(iconIndex - 1, 0);
  unfolded_ = true;
  SetGiftState(true, false);
  SetActive(GiftConHideBtn.Get(), true);
  if (spacingTweener) spacingTweener->PlayForward();
}

// The icons stay visible while the spacing closes. Only the end of the rewind restarts the cycle,
// which then hides all but one.
void GiftCon::GiftConHideBtnClick() {
  SetActive(GiftConHideBtn.Get(), false);
  SetActive(animaBtn.Get(), true);
  unfolded_ = false;
  foldOnRewind_ = true;
  if (spacingTweener && spacingTweener->Elapsed() > 0.0f) {
    spacingTweener->PlayBackwards();
  } else {
    OnSpacingRewound();
  }
}

void GiftCon::HideMainAllUI() {
  // A lone button or a bar that is already folded is left as it is.
  if (BarOffers().size() > 1 && unfolded_) GiftConHideBtnClick();
}

// The checks go from the widest state to the narrowest, so the order matters. A hidden layout wins
// over every flag.
GiftCon::BarState GiftCon::State() const {
  engine::HorizontalLayoutGroup* layout = _horizontalLayout.Get();
  if (!layout || !layout->gameObject()->activeInHierarchy()) return BarState::Hidden;
  if (unfolded_) return BarState::Unfolded;
  // The second condition covers the time while the bar is closing, when the cycle has not
  // restarted but the unfold button is already back.
  if (isStartShowIcon || (!giftBtn.empty() && animaBtn && animaBtn->gameObject()->activeSelf())) return BarState::Folded;
  for (GiftType type : listedTypes_)
    if (const Entry* entry = EntryOf(type))
      if (engine::Transform* c = Container(*entry); c && c->gameObject()->activeSelf()) return BarState::Alone;
  return BarState::Hidden;
}

GiftType GiftCon::ShownIcon() const {
  // Unfolded, the icons are all visible, so no single one can be named.
  if (unfolded_) return GiftType::None;
  for (size_t i = 0; i < giftBtn.size() && i < listedTypes_.size(); ++i)
    if (engine::Transform* t = giftBtn[i].Get(); t && t->gameObject()->activeSelf()) return listedTypes_[i];
  return GiftType::None;
}

void GiftCon::OnDestroy() {
  if (spacingTweener) spacingTweener->Kill();
  // Dropping the pointer after the kill makes later null checks skip the dead tween.
  spacingTweener.reset();
}

void GiftCon::ReadFields(const engine::ComponentFields& f) {
  f.Reference("animaBtn", animaBtn);
  f.Reference("GiftConHideBtn", GiftConHideBtn);
  f.Reference("animaBg", animaBg);
  f.Reference("arrow", arrow);
  f.Reference("endlessBtn", endlessBtn);
  f.Reference("_horizontalLayout", _horizontalLayout);
  f.Reference("tutoRect", tutoRect);
  // Each number passes its present value as the fallback, so a field missing from the template
  // keeps its default.
  showAnimDua = f.GetFloat("showAnimDua", showAnimDua);
  if (const sys::Json* raw = f.Raw("showCurve")) {
    std::string error;
    if (!engine::AnimationCurve::TryFromJson(*raw, showCurve, &error)) f.Warn("showCurve", error);
  }
  forWardSpacing = f.GetFloat("forWardSpacing", forWardSpacing);
  backWards = f.GetFloat("backWards", backWards);
  animaBgX = f.GetFloat("animaBgX", animaBgX);
  animaBgMinX = f.GetFloat("animaBgMinX", animaBgMinX);
}

ENGINE_TEMPLATE_COMPONENT(GiftCon, "GiftCon");

}  // namespace Marovia
