#pragma once
// The resident list on its bundled template over the recruiting managers, with the resident panel,
// the speed-up and the list's own executor recording what they are told.
#include <memory>

#include "engine/templates/Template.h"
#include "ui/building/BuildSpeedUpUIExecutor.h"
#include "ui/ports/ResidentDoubles.h"
#include "ui/ports/ResidentExecutors.h"
#include "ui/ports/ResidentListPanel.h"
#include "ui/ports/ResidentListRoomView.h"
#include "voyage/recruit/RecruitFixture.h"

namespace recruittest::residentlist {

using voyagetest::RecordingPanel;

class RecordingResident : public RecordingPanel<ResidentUIExecutor> {
  SYS_TYPE(RecordingResident, "Test.ResidentPanelDouble", ResidentUIExecutor)
 public:
  using RecordingPanel::RecordingPanel;
  ~RecordingResident() override;
};

class RecordingSpeedUp : public RecordingPanel<BuildSpeedUpUIExecutor> {
  SYS_TYPE(RecordingSpeedUp, "Test.ResidentSpeedUp", BuildSpeedUpUIExecutor)
 public:
  using RecordingPanel::RecordingPanel;
  ~RecordingSpeedUp() override;
};

class ResidentListPanelTest : public RecruitTest {
 protected:
  ResidentListPanelTest();
  ~ResidentListPanelTest() override;
  void SetUp() override;
  void TearDown() override;

  ResidentListPanel& Open();
  void Close();
  // A guest-room row of the tables with no building placed for it.
  void Unbuilt(int32_t id, B type);
  // The entry of room `id` in the list.
  ResidentListRoomViewItem* Entry(int32_t id) const;
  float ViewY(size_t i) const;
  static void RunTo(float& now, float until);

  std::shared_ptr<RecordingResident> resident;
  std::shared_ptr<RecordingSpeedUp> speedUp;
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  ResidentListPanel* panel = nullptr;
};

}  // namespace recruittest::residentlist
