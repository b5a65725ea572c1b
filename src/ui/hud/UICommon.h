#pragma once
// Constant tables shared by the HUD and the scene: ship-skin template names, the building kinds
// of the lower hold and the offered languages.
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

struct UICommon {
  static constexpr int32_t NoBId = -1;
  static constexpr int32_t NoEId = -1;  // no staff member
  static constexpr int32_t MaxBuildEngineerNum = 2;

  // The flags of the languages the game offers, in display order (19 languages).
  static const std::vector<int32_t>& LanguageExtends();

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

  static const std::vector<MaroviaCommon::BuildingType>& LowerHoldTypes() {
    using B = MaroviaCommon::BuildingType;
    static const std::vector<B> types{B::LH_WaterRoom, B::LH_PowerRoom, B::LH_DynamicRoom};
    return types;
  }

  // The guest-room kinds, in this order.
  static const std::vector<MaroviaCommon::BuildingType>& GuestRoomTypes() {
    using B = MaroviaCommon::BuildingType;
    static const std::vector<B> types{B::GuestRoomLv1, B::GuestRoomLv2, B::PresidentialSuite};
    return types;
  }
};

}  // namespace Marovia
