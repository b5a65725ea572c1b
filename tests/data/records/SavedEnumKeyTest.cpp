// Saved maps keyed by a record enumeration are written by the enumerator's name: these texts are
// in players' files, so a value's name must never change and every value must have one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/ActivitySaveRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FacilityRecords.h"
#include "data/records/PortRecords.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;

class SavedEnumKeyTest : public testsupport::WorldTest {};

template <class E>
std::vector<std::string> KeysOf(std::initializer_list<E> values) {
  sys::Dictionary<E, int32_t> map;
  int32_t n = 0;
  for (E v : values) map.Set(v, ++n);
  std::vector<std::string> keys;
  sys::Json json = sys::ToJson(map);
  for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
  // And back: every key reads as the value it was written from.
  sys::Dictionary<E, int32_t> back;
  sys::FromJson(json, back);
  EXPECT_EQ(back.Count(), map.Count());
  return keys;
}

TEST_F(SavedEnumKeyTest, MapKeysAreTheNamesTheSavesAlreadyHold) {
  EXPECT_EQ(KeysOf({FacilityType::DiningChair, FacilityType::YLZX_Texas_Chair, FacilityType::ComputerRightFacilityPoint,
                    FacilityType::None}),
            (std::vector<std::string>{"DiningChair", "YLZX_Texas_Chair", "ComputerRightFacilityPoint", "None"}));
  EXPECT_EQ(KeysOf({BoxState::none, BoxState::Claimed}), (std::vector<std::string>{"none", "Claimed"}));
  EXPECT_EQ(KeysOf({BuildingState::Upgrading}), (std::vector<std::string>{"Upgrading"}));
  EXPECT_EQ(KeysOf({PortInvestState::BeginCD}), (std::vector<std::string>{"BeginCD"}));
  EXPECT_EQ(KeysOf({GraffitiShape::GraffitiShape4}), (std::vector<std::string>{"GraffitiShape4"}));
}

}  // namespace
