/*
 * Follows the collection book through one opening and closing. Poll asks the gate whether a look
 * is due, lets Look compare the panel with the remembered state, then tells the gate whether the
 * book is in use. While the book is open, Look prints a page the first time it finds it; the first
 * look after closing prints the HUD tips and forgets the printed pages.
 */
#include "ReportBook.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "progression/collection/IllustratedPanel.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "progression/collection/IllustratedProgressBar.h"
#include "progression/collection/IllustratedShowPageItem.h"
#include "progression/collection/ProgressBarData.h"
#include "progression/collection/CollectIllustratedManager.h"
#include "runtime/core/EnumNames.h"
#include "ui/hud/MainPanel.h"
#include "ui/hud/MainUIExecutor.h"

namespace runner {

using namespace Marovia;

void BookReport::Poll() {
  if (gate_.Quiet()) return;
  Look();
  auto* executor = executor_.Get();
  // The executor can count as shown while its panel is not yet active in the hierarchy, so open_
  // alone would not tell the gate about a book on its way in.
  gate_.Looked(open_ || (executor && executor->IsShown()));
}

void BookReport::Look() {
  auto* executor = executor_.Get();
  Vosk::ILifeScope* game = executor_.Scope();
  auto* book = executor ? dynamic_cast<IllustratedPanel*>(executor->GetPanel()) : nullptr;
  const bool open = book && book->gameObject()->activeInHierarchy();
  const double t = engine::Time::unscaledTimeAsDouble();
  if (open) {
    open_ = true;
    for (IllustratedType kind : {IllustratedType::Person, IllustratedType::SpecialEvent, IllustratedType::FindGoods}) {
      IllustratedShowPageItem* page = book->Page(kind);
      // A page not there yet is not marked as printed, so a later look tries it again.
      if (!page || printed_.count(static_cast<int>(kind))) continue;
      printed_.insert(static_cast<int>(kind));
      // Find-goods pages keep their cards in a list of their own, so the count has to come from
      // there.
      const size_t entries = kind == IllustratedType::FindGoods ? page->FindCards().Count() : page->Cards().Count();
      auto* model = game->Get<CollectIllustratedManager>(false);
      auto bar = model ? model->GetRefreshProgressBarDataByType(kind) : nullptr;
      std::printf("marovia: %.2f s book page %s: %zu entries, bar %d/%d\n", t, sys::EnumToString(kind).c_str(), entries,
                  bar ? bar->curReachedNum : 0, bar ? bar->totalValue : 0);
    }
    return;
  }
  // open_ still set here means that the last look saw the book open, so the closing line prints
  // once.
  if (!open_) return;
  open_ = false;
  // Without this the next opening would print no pages.
  printed_.clear();
  auto* hud = game ? game->Get<MainUIExecutor>(false) : nullptr;
  auto* main = hud ? dynamic_cast<MainPanel*>(hud->GetPanel()) : nullptr;
  // A missing HUD, main panel or tip object reads as hidden.
  const bool tip = main && main->roleCollectTip && main->roleCollectTip->activeSelf();
  const bool fourStar = main && main->foueStarRoleCollectTips && main->foueStarRoleCollectTips->activeSelf();
  std::printf("marovia: %.2f s book closed; HUD book tip %s, four-star tip %s\n", t, tip ? "shown" : "hidden",
              fourStar ? "shown" : "hidden");
}

}  // namespace runner
