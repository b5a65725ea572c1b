/*
 * Answers from the mode table which tutorials may be skipped, finds the director through a scope
 * for callers that know only the interface, and opens the skin shop offer while no tutorial runs.
 */
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialModes.h"

#include "framework/scope/ILifeScope.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ScopeService.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "game/skin/MaroviaSkinManager.h"
#include "store/offers/GiftManager.h"

namespace Marovia {

bool TutorialManager::CanSkip(MaroviaCommon::TutMode mode) const { return TutorialModeOf(mode).skippable; }

ITutorialGuide* ITutorialGuide::In(Vosk::ILifeScope* scope, bool findInParent) {
  return Vosk::Service<TutorialManager>(scope, findInParent);
}

std::pair<bool, Vosk::UIExecutor*> TutorialManager::SkinMergeShop(bool show) {
  using S = MaroviaCommon::MaroviaSkinType;
  if (CurMode() != MaroviaCommon::TutMode::None) return {false, nullptr};
  auto* skins = ThisScope() ? ThisScope()->Get<MaroviaSkinManager>(false) : nullptr;
  // Owning three of the four skins still opens the offer; owning all four ends it here, as does a
  // missing skin manager.
  if (!skins || (skins->IsOwn(S::Hallowmas) && skins->IsOwn(S::Frog) && skins->IsOwn(S::Xmas) && skins->IsOwn(S::BreakIce)))
    return {false, nullptr};
  GiftManager& gifts = GiftManager::I();
  gifts.InitGiftActivity();
  Vosk::UIExecutor* executor = gifts.ShowSkinShopPanel(show);
  // Repeat openings find the flag set and mark nothing.
  if (TutorialData* flags = Flags(); flags && !flags->SkinShop) MarkDone(TutMode::SkinShop, true);
  return {true, executor};
}
}  // namespace Marovia
