// The tutorials of the limited-time activities (grid dig, bottle sort, race) and of the building
// merge board. Their triggers set and save the flag when they open the overlay, so a game closed
// midway does not replay them until a new round clears the flag. The hooks use the step guard.
#include <string>

#include "common/i18n/I18n.h"
#include "runtime/text/Formatter.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

using MaroviaCommon::TutMode;

namespace {

// The fallback key goes through the formatter too; having no placeholder, it comes out unchanged
// and the argument is dropped.
std::string TutorialActivityFormat(const std::string& key, const std::string& arg) {
  // A missing line shows its key rather than stopping the tutorial.
  return sys::FormatArgs(StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key), sys::MakeArgs(arg));
}

}  // namespace

void TutorialManager::StartActivityOpenGrid(Rect rect) {
  TutorialData* flags = Flags();
  // Starts only with the save flags at hand, this tutorial not yet done, no other mode running and
  // the step at 0. A refusal writes nothing, so a later call can still start it.
  if (!flags || flags->ActivityOpenGrid || CurMode() != TutMode::None || CurStep() != 0) return;
  flags->ActivityOpenGrid = true;
  SaveFlags();
  // Arguments are positional: the mode, the text key, then the rect that goes with the text.
  ShowOverlay(sys::MakeArgs(TutMode::ActivitOpenGrid, "OpenBox_text_1", rect));
}

// The guard behind the numbered hooks: a hook passes its own number minus one, so
// ActivityOpenGrid2 acts only while the step is 1, and calls that come early or late are ignored.
// Only the step is compared; the mode just travels in the arguments. Inserting a step means
// renumbering the hooks after it.
void TutorialManager::StepIs(int32_t step, const sys::Args& next) {
  if (CurStep() == step) NextStep(next);
}

// Repeats the opening text with a new rect.
void TutorialManager::ActivityOpenGrid2(Rect rect) { StepIs(1, sys::MakeArgs(TutMode::ActivitOpenGrid, "OpenBox_text_1", rect)); }
// A step carrying only the mode hands over neither text nor target.
void TutorialManager::ActivityOpenGrid3() { StepIs(2, sys::MakeArgs(TutMode::ActivitOpenGrid)); }
void TutorialManager::ActivityOpenGrid4(Rect rect) { StepIs(3, sys::MakeArgs(TutMode::ActivitOpenGrid, "OpenBox_text_2", rect)); }
void TutorialManager::ActivityOpenGrid5(Rect rect) { StepIs(4, sys::MakeArgs(TutMode::ActivitOpenGrid, "OpenBox_text_3", rect)); }
void TutorialManager::ActivityOpenGrid6(Rect rect) {
  // The four tutorials here share this closing text key, so changing its translation affects them
  // all.
  StepIs(5, sys::MakeArgs(TutMode::ActivitOpenGrid, "Activity_title_rule2", rect));
}
void TutorialManager::ActivityOpenGrid7() { StepIs(6, sys::MakeArgs(TutMode::ActivitOpenGrid)); }

void TutorialManager::StartActivityPuzzleMatch(Rect rect) {
  TutorialData* flags = Flags();
  // The same four conditions as the grid tutorial, tested against this activity's own flag.
  if (!flags || flags->ActivityPuzzleMatch || CurMode() != TutMode::None || CurStep() != 0) return;
  flags->ActivityPuzzleMatch = true;
  SaveFlags();
  ShowOverlay(sys::MakeArgs(TutMode::ActivityPuzzleMatch, "PuzzleMatch_text_1", rect));
}

void TutorialManager::ActivityPuzzleMatch2() { StepIs(1, sys::MakeArgs(TutMode::ActivityPuzzleMatch)); }
// This step and the next two pass two rects, the target always second; swapping them would still
// compile.
void TutorialManager::ActivityPuzzleMatch3(Rect arrow, Rect target) {
  StepIs(2, sys::MakeArgs(TutMode::ActivityPuzzleMatch, "PuzzleMatch_text_2", arrow, target));
}
void TutorialManager::ActivityPuzzleMatch4(Rect arrow, Rect target) {
  StepIs(3, sys::MakeArgs(TutMode::ActivityPuzzleMatch, "PuzzleMatch_text_3", arrow, target));
}
// The box takes the position the arrow has in the two steps before.
void TutorialManager::ActivityPuzzleMatch5(Rect box, Rect target) {
  StepIs(4, sys::MakeArgs(TutMode::ActivityPuzzleMatch, "PuzzleMatch_text_4", box, target));
}
void TutorialManager::ActivityPuzzleMatch6() { StepIs(5, sys::MakeArgs(TutMode::ActivityPuzzleMatch)); }
void TutorialManager::ActivityPuzzleMatch7(Rect rect) {
  StepIs(6, sys::MakeArgs(TutMode::ActivityPuzzleMatch, "PuzzleMatch_text_5", rect));
}
void TutorialManager::ActivityPuzzleMatch8(Rect rect) {
  StepIs(7, sys::MakeArgs(TutMode::ActivityPuzzleMatch, "Activity_title_rule2", rect));
}
// The last bottle step, reached at step 8, again with the mode alone.
void TutorialManager::ActivityPuzzleMatch9() { StepIs(8, sys::MakeArgs(TutMode::ActivityPuzzleMatch)); }

// Hands over the whole race tutorial in one overlay call, so unlike the others it has no step
// hooks here. With no flags, or with the tutorial already done, it returns without calling
// onComplete.
void TutorialManager::Leaderboard(engine::Ref<engine::Component> presenter, engine::Ref<engine::Transform> ship,
                                  Rect endLine, BigNum targetCash, Rect chest, Rect ruleButton,
                                  std::function<void()> onComplete) {
  TutorialData* flags = Flags();
  if (!flags || flags->Leaderboard) return;
  // Over another tutorial it would replace that overlay and leave the director's own mode set:
  // refused, and the race gets its presenter back at once; the flag stays clear for the next visit.
  if (CurMode() != TutMode::None) {
    if (onComplete) onComplete();
    return;
  }
  flags->Leaderboard = true;
  SaveFlags();
  // This tutorial and the building merge call Guide before opening the overlay; the grid and
  // bottle ones go straight to it.
  Guide(TutMode::Leaderboard);
  // The order of this list is the contract with the overlay: ship follows the second text, endLine
  // the third, targetCash and chest the fifth, ruleButton the sixth. onComplete is moved away, so
  // it must not be used after this call.
  ShowOverlay(sys::MakeArgs(TutMode::Leaderboard, presenter, "Rank_text_1", "Rank_text_2", ship, "Rank_text_3", endLine,
                            "Rank_text_4", "Rank_text_5", targetCash, chest, "Rank_text_6", ruleButton,
                            "Activity_title_rule2", std::move(onComplete)));
}

void TutorialManager::StartBuildingMerge(Building* building) {
  TutorialData* flags = Flags();
  // The null test comes first, so a missing building neither uses up the flag nor reaches the bId
  // read below.
  if (!building || !flags || flags->ActivityMerge || CurMode() != TutMode::None || CurStep() != 0) return;
  flags->ActivityMerge = true;
  SaveFlags();
  Guide(TutMode::ActivityMerge);
  const BuildingConfig* row = BuildingManager::I().GetBuildingInfo(building->bId);
  // A name that cannot be found becomes empty, which leaves a gap in the sentence instead of
  // showing a raw key.
  const std::string name = StagioSDK::I18n::Instance().GetTextOrNull(row ? row->BName : std::string()).value_or("");
  ShowOverlay(sys::MakeArgs(TutMode::ActivityMerge, TutorialActivityFormat("Merge_text_0", name),
                            engine::Ref<Building>(building)));
}

// The first merge hook waits for step 2, so calls during steps 0 and 1 do nothing. The name is put
// into the text before the guard is tested, even when the call is then ignored.
void TutorialManager::ActivityMerge3(Rect mergeBtn, const std::string& mergeName) {
  StepIs(2, sys::MakeArgs(TutMode::ActivityMerge, TutorialActivityFormat("Merge_text_1", mergeName), mergeBtn));
}
// From here on, steps 3, 5, 7 and 8 show a text at the given button, while 4, 6 and 9 pass the
// mode alone.
void TutorialManager::ActivityMerge4(Rect mergeBtn) { StepIs(3, sys::MakeArgs(TutMode::ActivityMerge, "Merge_text_2", mergeBtn)); }
void TutorialManager::ActivityMerge5() { StepIs(4, sys::MakeArgs(TutMode::ActivityMerge)); }
void TutorialManager::ActivityMerge6(Rect mergeBtn) { StepIs(5, sys::MakeArgs(TutMode::ActivityMerge, "Merge_text_3", mergeBtn)); }
void TutorialManager::ActivityMerge7() { StepIs(6, sys::MakeArgs(TutMode::ActivityMerge)); }
void TutorialManager::ActivityMerge8(Rect mergeBtn) { StepIs(7, sys::MakeArgs(TutMode::ActivityMerge, "Merge_text_4", mergeBtn)); }
void TutorialManager::ActivityMerge9(Rect mergeBtn) {
  StepIs(8, sys::MakeArgs(TutMode::ActivityMerge, "Activity_title_rule2", mergeBtn));
}
void TutorialManager::ActivityMerge10() { StepIs(9, sys::MakeArgs(TutMode::ActivityMerge)); }

}  // namespace Marovia
