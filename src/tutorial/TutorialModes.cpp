/*
 * Describes the tutorial modes by table rows, found by a linear search on the mode. `TutorialFlag`
 * goes through the same search to reach a mode's done flag in a saved record, and the director's
 * skip test reads its row too. Background taps are decided apart from the table, by a switch on
 * mode and step, so a new mode may need a change in both places.
 */
#include "tutorial/TutorialModes.h"

namespace Marovia {

using MaroviaCommon::TutMode;

namespace {

// The `None` row must stay first, as a failed search returns it; the others may stand in any
// order. Two columns go together: `skippable` is true just where the done-by value ends in
// `OrSkip`, and a `Nobody` row has a null flag.
const TutorialModeRow kTutorialModeRows[] = {
    {TutMode::None, "", TutorialDoneBy::Nobody, false, nullptr},
    {TutMode::Plot, "", TutorialDoneBy::IntroFilm, false, &TutorialData::Plot},
    {TutMode::FirstFloor, "FirstFloor", TutorialDoneBy::Overlay, false, &TutorialData::FirstFloor},
    {TutMode::Prologue, "Prologue", TutorialDoneBy::Overlay, false, &TutorialData::Prologue},
    {TutMode::BuildRestaurant, "BuildRestaurant", TutorialDoneBy::Overlay, false, &TutorialData::BuildRestaurant},
    {TutMode::Recruit, "BeginRecruit", TutorialDoneBy::Overlay, false, &TutorialData::Recruit},
    {TutMode::ManualOperation, "ManualOperation", TutorialDoneBy::Overlay, false, &TutorialData::ManualOperation},
    {TutMode::MissionReward, "MissionReward", TutorialDoneBy::Overlay, false, &TutorialData::MissionReward},
    {TutMode::DIY, "DIY", TutorialDoneBy::OverlayOrSkip, true, &TutorialData::DIY},
    {TutMode::SailSettle, "SailSettle", TutorialDoneBy::Overlay, false, &TutorialData::SailSettle},
    {TutMode::SecondSail, "SecondSail", TutorialDoneBy::Overlay, false, &TutorialData::SecondSail},
    {TutMode::Setport, "SetPort", TutorialDoneBy::OverlayOrSkip, true, &TutorialData::Setport},
    {TutMode::Evaluate, "", TutorialDoneBy::Nobody, false, nullptr},
    {TutMode::PortRd, "", TutorialDoneBy::Nobody, false, nullptr},
    {TutMode::ClearArea, "ClearAreaStep", TutorialDoneBy::OverlayOrSkip, true, &TutorialData::ClearArea},
    {TutMode::RecruitEmployee, "RecruitEmployee", TutorialDoneBy::OverlayOrSkip, true, &TutorialData::RecruitEmployee},
    {TutMode::ResidentVisitor, "ResidentVisitor", TutorialDoneBy::OverlayOrSkip, true, &TutorialData::ResidentVisitor},
    {TutMode::AutoResidentVisitor, "", TutorialDoneBy::Tracker, false, &TutorialData::AutoResidentVisitor},
    {TutMode::SkinShop, "", TutorialDoneBy::Director, false, &TutorialData::SkinShop},
    {TutMode::PassengerOrder, "", TutorialDoneBy::Nobody, false, nullptr},
    {TutMode::ChefCooking, "", TutorialDoneBy::Nobody, false, nullptr},
    {TutMode::PlateDelivery, "", TutorialDoneBy::Nobody, false, nullptr},
    {TutMode::Checkout, "", TutorialDoneBy::Nobody, false, nullptr},
    {TutMode::UnlockCheckin, "", TutorialDoneBy::Nobody, false, nullptr},
    {TutMode::Turntable, "", TutorialDoneBy::Nobody, false, nullptr},
    {TutMode::PortInvest, "StartPortInvest", TutorialDoneBy::OverlayOrSkip, true, &TutorialData::PortInvest},
    {TutMode::FindGoods, "StartFindGoods", TutorialDoneBy::OverlayOrSkip, true, &TutorialData::FindGoods},
    {TutMode::ActivitOpenGrid, "StartActivityOpenGrid", TutorialDoneBy::Trigger, false, &TutorialData::ActivityOpenGrid},
    {TutMode::ActivityPuzzleMatch, "StartActivityPuzzleMatch", TutorialDoneBy::Trigger, false, &TutorialData::ActivityPuzzleMatch},
    {TutMode::ActivityMerge, "StartBuildingMerge", TutorialDoneBy::TriggerOrSkip, true, &TutorialData::ActivityMerge},
    {TutMode::Leaderboard, "Leaderboard", TutorialDoneBy::Trigger, false, &TutorialData::Leaderboard},
    {TutMode::JigsawPuzzle, "", TutorialDoneBy::ActivityModule, false, &TutorialData::JigsawPuzzle},
    {TutMode::EndlessGift, "StartEndlessGift", TutorialDoneBy::OverlayOrSkip, true, &TutorialData::EndlessGift},
    {TutMode::GuestLottery, "GuestLottery", TutorialDoneBy::OverlayOrSkip, true, &TutorialData::GuestLottery},
};

}  // namespace

const TutorialModeRow& TutorialModeOf(TutMode mode) {
  for (const TutorialModeRow& row : kTutorialModeRows)
    if (row.mode == mode) return row;
  // A value with no row gets an empty trigger, no skipping and a null flag, so callers need no
  // test for a missing row.
  return kTutorialModeRows[0];
}

bool* TutorialFlag(TutorialData& data, TutMode mode) {
  // The row stores a member pointer, not an address, so one table serves any record. The returned
  // pointer leads into `data` and is valid no longer than it.
  bool TutorialData::*flag = TutorialModeOf(mode).flag;
  return flag ? &(data.*flag) : nullptr;
}

bool TutorialBgTapAdvances(TutMode mode, int32_t step) {
  // A mask row: the step lies below the bound and its bit is set.
  auto masked = [step](uint32_t mask, int32_t bound) { return step >= 0 && step < bound && ((mask >> step) & 1u) != 0; };
  switch (mode) {
    case TutMode::FirstFloor: return step == 2;
    case TutMode::Prologue: return step == 1 || step == 2;
    case TutMode::BuildRestaurant:
    case TutMode::SecondSail:
    case TutMode::Setport:
    case TutMode::ClearArea:
    case TutMode::ActivityMerge:
    case TutMode::EndlessGift:
    case TutMode::GuestLottery: return step == 1;
    case TutMode::DIY: return step == 1 || step == 11;
    case TutMode::RecruitEmployee: return step == 1 || step == 7;
    case TutMode::Leaderboard: return step >= 1 && step <= 7;
    // 0x222 has bits 1, 5 and 9 set. At step 5, 0x222 >> 5 is 0x11, whose lowest bit is 1, so the
    // tap advances; at step 6 the shift gives 0x8 and the tap does nothing.
    case TutMode::Recruit: return masked(0x222, 10);
    // 0x554 sets the even bits 2 to 10; the odd steps 1 to 9 wait for the `ManualOperation_Step`
    // hooks.
    case TutMode::ManualOperation: return masked(0x554, 11);
    // 0xC2 sets bits 1, 6 and 7; steps 2 to 5 wait for the `MissionRewardStep` hooks.
    case TutMode::MissionReward: return masked(0xC2, 8);
    // 0x302 sets bits 1, 8 and 9.
    case TutMode::ResidentVisitor: return masked(0x302, 10);
    // 0x122 sets bits 1, 5 and 8.
    case TutMode::PortInvest: return masked(0x122, 9);
    // 0x442 sets bits 1, 6 and 10; the bound 11 just admits step 10.
    case TutMode::FindGoods: return masked(0x442, 11);
    default: return false;
  }
}

}  // namespace Marovia
