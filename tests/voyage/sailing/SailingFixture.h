#pragma once
// The voyage scope with a ship at sea, event close rows and time away.
#include <memory>
#include <vector>

#include "data/config/records/EventConfigRecords.h"
#include "voyage/VoyageFixture.h"

namespace voyagetest {

class SailingManagerTest : public VoyageTest {
 protected:
  SailingManagerTest();
  ~SailingManagerTest() override;
  // At sea towards Boston with `left` seconds of a 3,600 s voyage to go, the timer's tutorial done.
  void AtSea(float left, float total = 3600.0f);
  float Left();
  float SavedTimer();
  void AddEventRow(SailingEventType type, EventControlGroup group, int32_t closeTime);
  void Away(float seconds);
  std::vector<std::shared_ptr<EventControlDetail>> eventRows_;
};

}  // namespace voyagetest
