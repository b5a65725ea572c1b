#pragma once
// The rules the merge tables must keep for a board to be played: its level rewards run from
// level 2 to its top level once each and in order, its item rows from 1 to the top level, every
// special-item chain from 1 without a gap, a level that can drop a box has something to put in it,
// and the board has its opening-order row. A board whose loaded rows break one is refused at
// entry rather than played into a state it cannot leave (a level that never pays, a round that
// never ends).
#include <cstdint>
#include <string>

namespace Marovia {

class AssetsManager;

struct MergeTableCheck {
  // The first rule the open board's rows break, as a sentence naming the row; empty when none.
  static std::string BoardError(const AssetsManager& assets, int32_t bId);
};

}  // namespace Marovia
