// The fund panel's progress animation (level count, bar, mask, scroll), its counters and the
// goods that fly to them.
#include <algorithm>
#include <string>

#include "common/widgets/Shown.h"
#include "data/assets/ConfigContainers.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "common/module/ModuleMessageTypes.h"
#include "runtime/core/Args.h"
#include "seasonal/pass/PassCardManager.h"
#include "seasonal/pass/PassCardPanel.h"
#include "seasonal/pass/ProgressBar.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

// Moves the fund panel from the level of its last showing to the player's current one and keeps
// its counters in step with the save. LayoutStep runs first: it sizes the rows, takes the start
// and end levels and leaves the plan in the panel's fields. SrcollViewAnima then reads that plan,
// counts the level text up, and in the count's completion callback starts the scroll and the bar.
// Tween callbacks hold a Ref to the panel and test it before touching anything, since the panel
// may be gone by then. The certificate counter has its own delayed count, while the other counters
// are written directly.
MaroviaSaveModel* FundAnimaSave(Vosk::ILifeScope* scope) { return scope ? scope->Get<MaroviaSaveModel>(true) : nullptr; }

void FundAnimaSetX(engine::RectTransform* rt, float x) {
  if (!rt) return;
  const engine::Vector2 at = rt->anchoredPosition();
  rt->SetAnchoredPosition(engine::Vector2(x, at.y));
}

}  // namespace

// Walks the addresses of the members, so that the reset empties the fields themselves and not
// copies. The opening sequence and the detail bubble's sequence are not touched here.
void PassCardPanel::KillAnima() {
  for (engine::TweenerPtr* t : {&_lvTween, &_contentTween, &_empTween}) {
    if (*t) (*t)->Kill();
    t->reset();
  }
}

// Leaves the texts as they are when there is no save data. Certificates are not written here
// because CountCertificates animates them.
void PassCardPanel::SetCounters() {
  MaroviaSaveModel* save = FundAnimaSave(ThisScope);
  if (!save || !save->PropertySaveData) return;
  if (engine::Text* t = coinText.Get()) t->SetText(save->GetCoin().ToString());
  if (engine::Text* t = diamondText.Get()) t->SetText(std::to_string(save->GetDiamond()));
  if (engine::Text* t = oilText.Get()) t->SetText(std::to_string(save->GetOil()));
}

// Counts from InitEmpNum to the saved amount, or stays at InitEmpNum without save data. With 10
// shown and 14 saved, the text waits 0.5 s and then runs from 10 to 14 in 0.4 s. InitEmpNum
// changes only on completion, so a call before that starts again from the old amount.
void PassCardPanel::CountCertificates() {
  MaroviaSaveModel* save = FundAnimaSave(ThisScope);
  const int32_t now = save && save->PropertySaveData ? save->GetEmployeeCertificate() : InitEmpNum;
  if (_empTween) _empTween->Kill();
  engine::Ref<PassCardPanel> self(this);
  // The getter and the setter share this value, which has to outlive the function for as long as
  // the tween runs.
  auto shown = std::make_shared<int32_t>(InitEmpNum);
  _empTween = engine::Tweens::To([shown] { return *shown; },
                                 [self, shown](int32_t v) {
                                   *shown = v;
                                   if (PassCardPanel* p = self.Get(); p && p->empText) p->empText->SetText(std::to_string(v));
                                 },
                                 now, 0.4f);
  _empTween->SetDelay(0.5f);
  _empTween->OnComplete([self, now] {
    PassCardPanel* p = self.Get();
    if (!p) return;
    p->InitEmpNum = now;
    if (p->empText) p->empText->SetText(std::to_string(now));
  });
}

void PassCardPanel::FlyGoods(engine::Transform* from, mc::GoodsType type) {
  // Goods other than these four have no counter here, so they get neither a flight nor a refresh.
  engine::Transform* target = type == mc::GoodsType::coin                  ? coinIcon.Get()
                              : type == mc::GoodsType::diamond             ? diamondIcon.Get()
                              : type == mc::GoodsType::Oil                 ? oilIcon.Get()
                              : type == mc::GoodsType::EmployeeCertificate ? empIcon.Get()
                                                                           : nullptr;
  if (!from || !target) return;
  if (auto* flights = ThisScope ? ThisScope->Get<CoinAnimUIExecutor>(true) : nullptr)
    flights->Show(sys::MakeArgs(from->position(), TransformRef(target), type));
  // The panel's own counter shows the new amount; the certificate one counts up when they land.
  if (type != mc::GoodsType::EmployeeCertificate) SetCounters();
}

void PassCardPanel::ShowStartPoint(bool on) {
  if (ProgressBar* bar = progressBar.Get()) SetActive(bar->progressBarPoint ? bar->progressBarPoint->gameObject() : nullptr, on);
  SetActive(cutLine.Get(), on);
}

// The order matters: widths are set first, then the layout is rebuilt, and only then are positions
// read to place the content.
void PassCardPanel::LayoutStep() {
  auto& fund = PassCardManager::I();
  const auto* tier = fund.PassCardGiftBagConfig().Find(PassCardType::Normal);
  const PassCardConfig* free = tier && *tier ? tier->get() : nullptr;
  infos = free ? free->Infos : std::vector<PassCardGiftItemInfo>{};
  infosCount = static_cast<int32_t>(infos.size());

  auto* buttonRt = giftBtnItem ? dynamic_cast<engine::RectTransform*>(giftBtnItem->transform()) : nullptr;
  const float buttonW = buttonRt ? buttonRt->rect().width : 0.0f;
  auto* row = FreeGiftsPanel ? FreeGiftsPanel->gameObject()->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
  const float pad = row ? static_cast<float>(row->padding().horizontal()) : 0.0f;
  const float spacing = row ? row->spacing() : 0.0f;
  // There is one gap fewer than there are buttons: 3 buttons of 100 with spacing 10 and padding 20
  // give 300 + 20 + 20 = 340. With no rows only the padding is left.
  maxLength = infosCount > 0 ? buttonW * infosCount + pad + spacing * (infosCount - 1) : pad;
  for (engine::RectTransform* rt : {ProgressBarPanel.Get(), FreeGiftsPanel.Get(), VipGiftsPanel.Get(), SvipGiftsPanel.Get()})
    if (rt) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, maxLength);
  // Each row stands as high as the free row's background plus room for the marks above it.
  if (engine::RectTransform* bg = FreeGiftBg.Get())
    for (engine::RectTransform* rt : {FreeGiftsPanel.Get(), VipGiftsPanel.Get(), SvipGiftsPanel.Get()})
      if (rt) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, bg->rect().height + RowExtraHeight);
  // The bar is 321 shorter than the rows, so rows of 1000 give a bar of 679; the clamp keeps short
  // rows from giving a negative width.
  if (ProgressBar* bar = progressBar.Get())
    if (auto* barRt = dynamic_cast<engine::RectTransform*>(bar->transform()))
      barRt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, std::max(0.0f, maxLength - 214.0f - 107.0f));
  // Rebuilding at once makes the new widths count for the positions read below, and x = 0 gives
  // the offset a known starting place.
  if (content) {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content.Get());
    FundAnimaSetX(content.Get(), 0.0f);
  }

  MaroviaSaveModel* save = FundAnimaSave(ThisScope);
  // Must be read before SavePassAnimaLv below, or the start level of this visit would be lost.
  startLv = fund.GetPassAnimaLv();
  endLv = save && save->PropertySaveData ? save->GetLv() : startLv;
  const int32_t lastLevel = infos.empty() ? 0 : infos.back().Level;
  // Judged by the start level: it is true only when the last visit already stood at the final
  // row's level.
  isMax = !infos.empty() && startLv == lastLevel;
  // This visit's level is where the next one starts.
  fund.SavePassAnimaLv();

  startX = progressBar ? progressBar->SetPercent(startLv, isMax) : 0.0f;
  RerFreshShow();

  if (!content || !progressBar || !progressBar->progressBarPoint || !claimBtn) return;
  if (isMax) {
    FundAnimaSetX(content.Get(), ContentMinX);
    return;
  }
  // Shifts the content by the distance between the bar's point and the claim button, but never
  // left of ContentMinX: from x = 0, a distance of 300 gives -300, and 900 gives -804.
  const float d = progressBar->progressBarPoint->position().x - claimBtn->transform()->position().x;
  FundAnimaSetX(content.Get(), std::max(ContentMinX, content->anchoredPosition().x - d));
}

// Fits the mask to the part of the rows beyond the bar's point, so it has to run after each
// SetPercent. At the maximum the mask is switched off instead.
void PassCardPanel::RerFreshShow() {
  engine::RectTransform* mask = maskRt.Get();
  if (!mask) return;
  if (isMax) {
    mask->gameObject()->SetActive(false);
    return;
  }
  const engine::RectTransform* point = progressBar ? progressBar->progressBarPoint.Get() : nullptr;
  const float pointX = point ? point->localPosition().x : 0.0f;
  // With rows of 1000 and the point at 300, the mask is 1000 - 459 = 541 wide.
  mask->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, std::max(0.0f, maxLength - (pointX + 159.0f)));
  if (scrollView) mask->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, scrollView->rect().height);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(mask);
}

void PassCardPanel::SrcollViewAnima() {
  // Relies on the rows being sorted by rising level, as the first match is taken as the next row
  // to reach.
  auto firstAbove = [this](int32_t lv) {
    for (int32_t i = 0; i < infosCount; ++i)
      if (infos[static_cast<size_t>(i)].Level > lv) return i;
    return -1;
  };
  // With row levels 5, 10 and 15, a start level of 7 finds row 1 as the next one, so startIndex is
  // 0. An end level of 15 matches row 2 exactly, while 12 falls back to row 1.
  const int32_t aboveStart = firstAbove(startLv);
  startIndex = aboveStart >= 0 ? aboveStart - 1 : 0;
  endIndex = 0;
  bool exact = false;
  for (int32_t i = 0; i < infosCount; ++i)
    if (infos[static_cast<size_t>(i)].Level == endLv) {
      endIndex = i;
      exact = true;
      break;
    }
  if (!exact) {
    const int32_t aboveEnd = firstAbove(endLv);
    endIndex = aboveEnd >= 0 ? aboveEnd - 1 : 0;
  }
  // Going from level 7 to 15 takes 0.8 s.
  lvTime = static_cast<float>(endLv - startLv) * LevelSeconds;
  contentXTime = 0.0f;
  ProgressBar* bar = progressBar.Get();

  // Without a level gained there is nothing to play, so the bar and mask are set straight to their
  // final state.
  if (startLv >= endLv) {
    if (bar) endX = bar->SetPercent(endLv, isMax);
    RerFreshShow();
    return;
  }
  engine::Ref<PassCardPanel> self(this);
  auto shown = std::make_shared<int32_t>(startLv);
  auto count = [self, shown](int32_t v) {
    *shown = v;
    if (PassCardPanel* p = self.Get(); p && p->lvText) p->lvText->SetText(std::to_string(v));
  };
  if (_lvTween) _lvTween->Kill();
  _lvTween = engine::Tweens::To([shown] { return *shown; }, count, endLv, lvTime);
  const bool crossesRows = startIndex < endIndex;
  // The point and the cut line stay hidden while rows are crossed, and the callbacks below decide
  // when they return.
  if (crossesRows) ShowStartPoint(false);
  _lvTween->OnComplete([self, crossesRows] {
    PassCardPanel* p = self.Get();
    if (!p) return;
    ProgressBar* b = p->progressBar.Get();
    // endX is needed by ProgressAnima below, and the distance d is measured only after this call
    // so that it belongs to the end level.
    p->endX = b ? b->SetPercent(p->endLv, p->isMax) : 0.0f;
    p->RerFreshShow();
    if (p->lvText) p->lvText->SetText(std::to_string(p->endLv));
    if (!crossesRows || !b) return;
    const float d = b->progressBarPoint && p->claimBtn
                        ? b->progressBarPoint->position().x - p->claimBtn->transform()->position().x
                        : 0.0f;
    // Crossing from row 0 to row 2 takes 0.6 s, shared by the scroll and the bar so that they run
    // together.
    p->contentXTime = static_cast<float>(p->endIndex - p->startIndex) * RowSeconds;
    if (d > 0.0f && p->content) {
      const float to = std::max(ContentMinX, p->content->anchoredPosition().x - d);
      if (p->_contentTween) p->_contentTween->Kill();
      p->_contentTween = engine::TweenAnchorPosX(p->content.Get(), to, p->contentXTime);
      p->_contentTween->OnComplete([self] {
        PassCardPanel* q = self.Get();
        if (!q) return;
        const int32_t last = q->infos.empty() ? 0 : q->infos.back().Level;
        // LayoutStep has already stored this visit's level, so this asks whether the final row is
        // now reached. If so, the mask goes and the point stays hidden.
        if (PassCardManager::I().GetPassAnimaLv() == last) {
          SetActive(q->maskRt ? q->maskRt->gameObject() : nullptr, false);
          q->ShowStartPoint(false);
        } else {
          q->ShowStartPoint(true);
        }
      });
    }
    b->ProgressAnima(p->startX, p->endX, p->contentXTime,
                     [self] {
                       if (PassCardPanel* q = self.Get()) q->RerFreshShow();
                     },
                     [self, d] {
                       // Brings the point back only when no scroll was needed; otherwise the
                       // scroll's own completion decides.
                       if (PassCardPanel* q = self.Get(); q && d <= 0.0f) q->ShowStartPoint(true);
                     });
  });
}

}  // namespace Marovia
