#pragma once
// A recording resident list for the resident screens' tests.
#include "ui/ports/ResidentExecutors.h"
#include "voyage/VoyageFixture.h"

namespace recruittest {

class RecordingResidentList : public voyagetest::RecordingPanel<Marovia::ResidentListUIExecutor> {
  SYS_TYPE(RecordingResidentList, "Test.RecordingResidentList", Marovia::ResidentListUIExecutor)
 public:
  using RecordingPanel::RecordingPanel;
};

}  // namespace recruittest
