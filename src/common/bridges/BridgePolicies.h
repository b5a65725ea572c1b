#pragma once
// What distinguishes the copies of the answer machinery: the advert bridge and the project's SDK
// facade keep one-shot categories and read booleans leniently; the login bridge has no categories
// and reads boolean words strictly.
#include "common/bridges/FlattenAction.h"

namespace Brisel {

struct PexoCopy {
  static constexpr const char* Name = "Pexo";
  static constexpr bool kOneshot = true;
  static constexpr BoolReading kBool = BoolReading::LowerCaseTrue;
};

struct MaroviaSdkCopy {
  static constexpr const char* Name = "MaroviaSdk";
  static constexpr bool kOneshot = true;
  static constexpr BoolReading kBool = BoolReading::LowerCaseTrue;
};

struct LoginCopy {
  static constexpr const char* Name = "BriselLogin";
  static constexpr bool kOneshot = false;
  static constexpr BoolReading kBool = BoolReading::Word;
};

}  // namespace Brisel
