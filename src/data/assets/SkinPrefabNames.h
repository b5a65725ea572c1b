#pragma once
// The ship skins' template names, which the asset loader reads when it queues and builds a skin
// (UICommon forwards to this table).
#include <string>

#include "common/enums/GameEnums.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

struct SkinPrefabNames {
  // Ship skin -> template name; Lock and UnLock have none.
  static const sys::Dictionary<MaroviaCommon::MaroviaSkinType, std::string>& MaroviaSkinPrefabNameDic() {
    using S = MaroviaCommon::MaroviaSkinType;
    static const sys::Dictionary<S, std::string> names = [] {
      sys::Dictionary<S, std::string> d;
      d.Add(S::Original, "MaroviaSkin_Original");
      d.Add(S::Xmas, "MaroviaSkin_Xmas");
      d.Add(S::BreakIce, "MaroviaSkin_Aurora");
      d.Add(S::Hallowmas, "MaroviaSkin_Hallowmas");
      d.Add(S::Frog, "MaroviaSkin_Frog");
      d.Add(S::Halloween2024, "MaroviaSkin_Hallowmas2024");
      return d;
    }();
    return names;
  }
};

}  // namespace Marovia
