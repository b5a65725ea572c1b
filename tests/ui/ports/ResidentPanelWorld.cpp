/*
 * Sets up and drives a resident panel for the tests that share this fixture. SetUp hooks recording
 * executors into the services and loads the panel's template, a test then fills rooms with
 * residents, and Open shows a panel for one of them. At most one panel exists at a time, and it is
 * destroyed before the managers it points to.
 */
#include "ui/ports/ResidentPanelWorld.h"

#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "support/BundledTemplate.h"

namespace recruittest::resident {

// The destructors are defined here rather than in the header, so the tests that include it share
// one definition.
RecordingToast::~RecordingToast() = default;
RecordingDiy::~RecordingDiy() = default;

ResidentPanelTest::ResidentPanelTest() = default;
ResidentPanelTest::~ResidentPanelTest() = default;

void ResidentPanelTest::SetUp() {
  RecruitTest::SetUp();
  // The copy lets the new hook call the earlier one; calling the member itself would recurse
  // without end.
  auto base = moreServices;
  moreServices = [this, base](savetest::SaveScope& s) {
    base(s);
    toast = std::make_shared<RecordingToast>(calls, "Toast");
    s.Register<ToastUIExecutor>(toast).As<Vosk::IExecutor>();
    s.Register<DiyUIExecutor>(std::make_shared<RecordingDiy>(calls, "Diy")).As<Vosk::IExecutor>();
    s.Register<ResidentListUIExecutor>(std::make_shared<RecordingResidentList>(calls, "List")).As<Vosk::IExecutor>();
  };
  StartRecruiting(4);
  tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/ResidentPanel.prefab");
  ASSERT_TRUE(tpl);
}
void ResidentPanelTest::TearDown() {
  // The panel refers to the scope by plain pointer, so it has to go before the base class's
  // teardown.
  Close();
  for (auto* o : objects_) engine::DestroyImmediate(o);
  objects_.clear();
  RecruitTest::TearDown();
}

void ResidentPanelTest::FourCandidates() {
  small = Room(101001, B::GuestRoomLv1);
  mid = Room(102001, B::GuestRoomLv2);
  suite = Room(103001, B::PresidentialSuite);
  Staying(2, Two1);
  Staying(3, Three1);
  Staying(4, Three2);
  Staying(5, Four1, 0);
  MoveIn(small, 4);
  MoveIn(mid, 2);
  MoveIn(suite, 3);
}
void ResidentPanelTest::MoveIn(GuestRoom* room, int32_t vId) {
  // The result is used unchecked, so Staying has to come before MoveIn for the same passenger.
  Visitor* v = VisitorManager::I().AllVisitors[vId].Get();
  SolicitingVisitorInfo card(vId, v->Info->RoleType);
  card.RoomId = v->Info->RoomId;
  card.RoomType = static_cast<int32_t>(v->Info->RoomType);
  card.Level = Stars(v->Info->RoleType);
  Soliciting().SetResidentVisitor(room->Data, card);
}
void ResidentPanelTest::SetRole(R role, int32_t housingIncome, float benefits) {
  // Rows are shared and const, so a changed copy replaces the old one.
  VisitorConfig row = scope->assets->GetVisitorConfig(role);
  row.HousingIncome = housingIncome;
  row.AdditionalBenefits = benefits;
  scope->assets->BuiltIn()._visitorConfigDic.Set(role, std::make_shared<const VisitorConfig>(row));
}

ResidentPanel& ResidentPanelTest::Open(GuestRoom* room) {
  Close();
  root = tpl->Instantiate();
  static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({1080, 1920});
  panel = root->GetComponent<ResidentPanel>();
  panel->ThisScope = scope.get();
  panel->Show(sys::Args{std::any(room->Data)});
  engine::Engine::Step(0.05f);
  // Leaves only what happens after opening in the list.
  calls.clear();
  return *panel;
}
void ResidentPanelTest::Close() {
  if (!root) return;
  engine::DestroyImmediate(root);
  root = nullptr;
  panel = nullptr;
}
ResidentPanel::InfoPtr ResidentPanelTest::Candidate(int32_t vId) const {
  for (const auto& c : panel->Infos())
    if (c && c->VisitorID == vId) return c;
  return nullptr;
}
int32_t ResidentPanelTest::ResidentOf(int32_t roomId) {
  const int32_t* id = Record().ResidentVisitorDic.Find(roomId);
  return id ? *id : 0;
}
void ResidentPanelTest::Run(float seconds) {
  // The margin absorbs rounding, so 1.0 second is 20 frames.
  for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
}

}  // namespace recruittest::resident
