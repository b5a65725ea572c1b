#pragma once
// Every tutorial mode as data: the director operation that opens it, who marks it done, whether
// the player may skip it and its flag in the saved tutorial record; and at which steps a tap on
// the overlay's background moves a mode on.
#include <cstdint>

#include "common/enums/GameEnums.h"
#include "data/records/ProfileRecords.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(TutorialDoneBy, int32_t,
  Nobody = 0,          // a guide-event name only
  IntroFilm = 1,
  Overlay = 2,         // the overlay's step script
  OverlayOrSkip = 3,   // the script, the skip button, or the director's own end step
  Trigger = 4,         // the trigger, when it opens the overlay
  TriggerOrSkip = 5,
  Tracker = 6,         // the first automatic resident assignment
  Director = 7,        // the skin shop's first opening
  ActivityModule = 8
)

struct TutorialModeRow {
  MaroviaCommon::TutMode mode;
  const char* trigger;  // empty: the mode never opens the overlay
  TutorialDoneBy doneBy;
  bool skippable;
  bool TutorialData::*flag;  // null: the mode has no flag
};

// The row of `mode`; None's for a value outside the enumeration.
const TutorialModeRow& TutorialModeOf(MaroviaCommon::TutMode mode);
// The mode's flag in `data`; null for a mode without one.
bool* TutorialFlag(TutorialData& data, MaroviaCommon::TutMode mode);
// Whether a background tap at `step` advances `mode`.
bool TutorialBgTapAdvances(MaroviaCommon::TutMode mode, int32_t step);

}  // namespace Marovia
