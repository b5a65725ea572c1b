/*
 * Sets up the resident list for its tests: recorders stand in for the panels around it, the panel
 * comes from its bundled template, and helpers find entries and move time on. SetUp has to install
 * the service hook before StartRecruiting(). Open() and Close() then manage a single instance, and
 * TearDown removes that instance and any extra objects before the base cleans up.
 */
#include "ui/ports/ResidentListPanelWorld.h"

#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "support/BundledTemplate.h"

namespace recruittest::residentlist {

RecordingResident::~RecordingResident() = default;
RecordingSpeedUp::~RecordingSpeedUp() = default;

ResidentListPanelTest::ResidentListPanelTest() = default;
ResidentListPanelTest::~ResidentListPanelTest() = default;

void ResidentListPanelTest::SetUp() {
  RecruitTest::SetUp();
  auto base = moreServices;
  // The resident and speed-up recorders are created when this hook runs, so both pointers are null
  // until then.
  moreServices = [this, base](savetest::SaveScope& s) {
    base(s);
    resident = std::make_shared<RecordingResident>(calls, "Resident");
    speedUp = std::make_shared<RecordingSpeedUp>(calls, "SpeedUp");
    s.Register<ResidentListUIExecutor>(std::make_shared<RecordingResidentList>(calls, "List")).As<Vosk::IExecutor>();
    s.Register<ResidentUIExecutor>(resident).As<Vosk::IExecutor>();
    s.Register<BuildSpeedUpUIExecutor>(speedUp).As<Vosk::IExecutor>();
  };
  StartRecruiting(4);
  tpl = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/ResidentList/ResidentListPanel.prefab");
  ASSERT_TRUE(tpl);
}
void ResidentListPanelTest::TearDown() {
  Close();
  for (auto* o : objects_) engine::DestroyImmediate(o);
  objects_.clear();
  RecruitTest::TearDown();
}

ResidentListPanel& ResidentListPanelTest::Open() {
  // Opening twice in one test replaces the panel, so pointers to earlier entries no longer hold.
  Close();
  root = tpl->Instantiate();
  static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({1080, 1920});
  panel = root->GetComponent<ResidentListPanel>();
  panel->ThisScope = scope.get();
  panel->UpdatePanel();
  panel->Show({});
  // Cleared after Show(), so a test sees just the calls that its own actions cause.
  calls.clear();
  return *panel;
}
void ResidentListPanelTest::Close() {
  if (!root) return;
  engine::DestroyImmediate(root);
  root = nullptr;
  panel = nullptr;
}
void ResidentListPanelTest::Unbuilt(int32_t id, B type) {
  BuildingConfig row;
  row.Id = id;
  row.BType = type;
  row.Floor = 1;
  row.Tag = BuildingTag::GuestRoom;
  row.BName = "room";
  auto shared = std::make_shared<BuildingConfig>(std::move(row));
  // The by-id and by-type tables share one row object, so a change to it shows in both.
  scope->assets->BuiltIn().BuildingInfoDic.Set(id, shared);
  if (!scope->assets->BuiltIn().BuildingTypeInfosDic.ContainsKey(type)) scope->assets->BuiltIn().BuildingTypeInfosDic.Set(type, {});
  scope->assets->BuiltIn().BuildingTypeInfosDic[type].push_back(shared);
}
ResidentListRoomViewItem* ResidentListPanelTest::Entry(int32_t id) const {
  // Entries without room info are skipped, and a room that is not listed gives null.
  for (const auto& view : panel->RoomViews())
    for (const auto& item : view->Items())
      if (item->Info && item->Info->BId() == id) return item.Get();
  return nullptr;
}
float ResidentListPanelTest::ViewY(size_t i) const {
  return panel->RoomViews()[i]->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().y;
}
void ResidentListPanelTest::RunTo(float& now, float until) {
  // `now` is advanced in place, so successive calls take absolute times measured from one start.
  for (; now < until - 1e-4f; now += 0.01f) engine::Engine::Step(0.01f);
}

}  // namespace recruittest::residentlist
