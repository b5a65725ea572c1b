#pragma once
// A guest room's resident panel on its bundled template over the recruiting managers, with the
// toast, the building panel and the resident list recording what they are told.
#include <memory>

#include "engine/templates/Template.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/ports/ResidentDoubles.h"
#include "ui/ports/ResidentPanel.h"
#include "voyage/recruit/RecruitFixture.h"

namespace recruittest::resident {

using voyagetest::RecordingPanel;

class RecordingToast : public RecordingPanel<ToastUIExecutor> {
  SYS_TYPE(RecordingToast, "Test.ResidentToast", ToastUIExecutor)
 public:
  using RecordingPanel::RecordingPanel;
  ~RecordingToast() override;
};

class RecordingDiy : public RecordingPanel<DiyUIExecutor> {
  SYS_TYPE(RecordingDiy, "Test.ResidentDiy", DiyUIExecutor)
 public:
  using RecordingPanel::RecordingPanel;
  ~RecordingDiy() override;
};

class ResidentPanelTest : public RecruitTest {
 protected:
  ResidentPanelTest();
  ~ResidentPanelTest() override;
  void SetUp() override;
  void TearDown() override;

  // Rooms of the three kinds, each with its resident, and a four-star passenger without a room:
  // the level-2 room's candidates are its resident (2), the free one (5), the level-1 room's (4,
  // who could swap) and the suite's (3, whose room the level-2 resident may not enter).
  void FourCandidates();
  void MoveIn(GuestRoom* room, int32_t vId);
  void SetRole(R role, int32_t housingIncome, float benefits);

  ResidentPanel& Open(GuestRoom* room);
  void Close();
  // The candidate of the panel's list with this passenger id.
  ResidentPanel::InfoPtr Candidate(int32_t vId) const;
  int32_t ResidentOf(int32_t roomId);
  static void Run(float seconds);

  std::shared_ptr<RecordingToast> toast;
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  ResidentPanel* panel = nullptr;
  GuestRoom *small = nullptr, *mid = nullptr, *suite = nullptr;
};

}  // namespace recruittest::resident
