#pragma once
// Assigns the player, once and for all, to a scheme of a named A/B test: chosen from the remote
// test description, stored in the preference "ABTestInfoSaveKey" so it never changes, and
// reported to analytics. Runs first in the start-up load. Static; its state is reset with the
// rest of the static state.
#include <cstdint>
#include <string>

#include "runtime/core/EnumNames.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

// Variants of the features that read an A/B switch.
SYS_ENUM(ABType_Checkin, int32_t, A = 0, B = 1)
SYS_ENUM(ABType_Certificate, int32_t, A = 0, B = 1)
SYS_ENUM(ABType_MergeUnlock, int32_t, A = 0, B = 1)

class ABTestManager {
 public:
  static constexpr const char* ABTestInfoSaveKey = "ABTestInfoSaveKey";
  static constexpr const char* ABTestOnlineKey = "ABTest";
  static constexpr const char* Name_MergeUnlock = "MergeUnlock_20241130";
  static constexpr const char* CUR_ABTEST_NAME = Name_MergeUnlock;
  static constexpr const char* NAME_Gift = "Gift_20230911";
  static constexpr const char* NAME_Checkin = "Checkin_20240605";
  static constexpr const char* ABTYPE_A = "A";
  static constexpr const char* ABTYPE_B = "B";
  static constexpr const char* ABTYPE_C = "C";
  static constexpr const char* ABTYPE_D = "D";
  // Players whose first version is below this one are not assigned to the current test.
  static constexpr const char* CurTestFirstVersion = "1.6.9";

  // Loads the stored assignments, assigns the current test and sets the feature switches.
  static void Init(Vosk::ILifeScope* lifeScope);
  // The stored scheme, or a new assignment by the remote description (first rule that applies).
  static std::string GetScheme(const std::string& testName, const std::string& defaultScheme);
  // The stored scheme or `defaultScheme`; assigns nothing.
  static std::string GetABTest(const std::string& name, const std::string& defaultScheme);
  // The stored scheme of the current test, or "".
  static std::string CurABTestScheme();
  // Stores the assignment unless the test has one, and writes the preference.
  static void AddABTestInfo(const std::string& testName, const std::string& scheme);
  static void TakePartInScheme(const std::string& testName, const std::string& scheme);
  static void TakePartInSchemeLocal(const std::string& testName, const std::string& scheme);

  static ::Marovia::ABType_Checkin ABType_Checkin();
  static ::Marovia::ABType_Certificate ABType_Certificate();
  static ::Marovia::ABType_MergeUnlock ABType_MergeUnlock();
};

}  // namespace Marovia
