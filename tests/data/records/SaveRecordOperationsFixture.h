#pragma once
// The fixture of the saved records' own operations: a device that has been up for an hour.
#include "common/time/TimeSystem.h"
#include "runtime/core/Clock.h"
#include "runtime/time/DateTime.h"
#include "support/WorldTest.h"

namespace recordops {

class SaveRecordOperationsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The time service takes a stored uptime of 0 for no record; a device is up for a while.
    sys::Clock::RestartDevice(3600 * sys::Clock::TicksPerSecond);
  }
  static sys::DateTime Now() { return Marovia::TimeSystem::GetLocalTime(); }
};

}  // namespace recordops
