// The game's pause and speed reach the people aboard: every completed building hears Pause and
// SpeedUp (and passes them to its staff), every visitor's skeleton stops or takes the speed, and a
// speed change during a pause leaves the visitors still until the pause ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/BuildingRecords.h"
#include "data/settings/GlobalSettings.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/VisitorWorld.h"

namespace Marovia {
namespace {

namespace mc = MaroviaCommon;

// Writes down each call and then passes it to Building, so the real behaviour still runs. Pause
// and speed share one list, which keeps their order relative to each other.
struct PacedBuilding : Building {
  void Pause(bool isPause) override {
    calls.push_back(isPause ? "pause" : "resume");
    Building::Pause(isPause);
  }
  void SpeedUp(float speed) override {
    // The speed is noted in tenths as a whole number, which keeps the text free of decimals: 2.0
    // becomes "speed 20" and 1.0 becomes "speed 10".
    calls.push_back("speed " + std::to_string(static_cast<int>(speed * 10.0f)));
    Building::SpeedUp(speed);
  }
  std::vector<std::string> calls;
};

// Fixture with one completed building, one still under construction and one visitor, all
// registered with the managers that MaroviaManager's pause and speed have to reach.
class GamePauseFollowersTest : public visitortest::VisitorWorld {
 protected:
  void SetUp() override {
    VisitorWorld::SetUp();
    assets->GlobalSettings = std::make_shared<GlobalSettings>();
    // This factor is the source of both "speed 20" and the visitor scale 2 in the cases.
    assets->GlobalSettings->GameSpeedUp = 2.0f;
    MaroviaManager::I().InitServices(scope.get());
    BuildingManager::I().Init(nullptr, scope.get(), nullptr);
    built = Place(102009, true);
    site = Place(102003, false);
    visitor = MakeVisitor();
    ASSERT_NE(visitor, nullptr);
    ASSERT_NE(visitor->PersonSk.Get(), nullptr);
    VisitorManager::I().AllVisitors.Set(visitor->Info->Id, engine::Ref<Visitor>(visitor));
  }
  // The managers are reached through I() and outlive a single test. A pause or a speed-up left on
  // would carry over into the next one, so both are ended while the world still stands.
  void TearDown() override {
    MaroviaManager::I().ForceResume();
    MaroviaManager::I().CloseSpeedUp();
    VisitorManager::I().AllVisitors.Clear();
    VisitorWorld::TearDown();
  }
  PacedBuilding* Place(int32_t id, bool complete) {
    auto* b = engine::GameObject::Create("B" + std::to_string(id))->AddComponent<PacedBuilding>();
    // The save data is attached before registering. Both buildings get the same type, so being
    // complete is the difference that matters between them.
    b->Data = std::make_shared<BuildingSaveData>(id, mc::BuildingType::Pub);
    b->Data->CompleteBuild = complete;
    BuildingManager::I().RegisterBuilding(b, mc::BuildingType::Pub, id);
    return b;
  }
  float VisitorScale() const { return visitor->PersonSk->timeScale(); }

  PacedBuilding* built = nullptr;
  PacedBuilding* site = nullptr;
  Visitor* visitor = nullptr;
};

TEST_F(GamePauseFollowersTest, PauseAndSpeedReachEveryCompletedBuildingAndVisitor) {
  using Op = std::function<void(MaroviaManager&)>;
  const Op pauseA = [](MaroviaManager& m) { m.Pause("A"); };
  const Op resumeA = [](MaroviaManager& m) { m.Resume("A"); };
  const Op resumeB = [](MaroviaManager& m) { m.Resume("B"); };
  const Op faster = [](MaroviaManager& m) { m.OpenSpeedUp(); };
  const Op normal = [](MaroviaManager& m) { m.CloseSpeedUp(); };
  struct Case {
    const char* what;
    std::vector<Op> ops;
    std::vector<std::string> calls;
    float visitorScale;
  };
  // The two followers treat a speed-up during a pause differently. A building hears "speed 20" at
  // once, while the visitor's scale stays 0 and becomes 2 with the owner's resume.
  const std::vector<Case> cases = {
      {"a pause stops them", {pauseA}, {"pause"}, 0.0f},
      {"the owner's resume starts them at the game speed", {pauseA, resumeA}, {"pause", "resume"}, 1.0f},
      {"another owner's resume changes nothing", {pauseA, resumeB}, {"pause"}, 0.0f},
      {"a speed-up", {faster}, {"speed 20"}, 2.0f},
      {"a speed-up and its end", {faster, normal}, {"speed 20", "speed 10"}, 1.0f},
      {"a speed-up during a pause waits for the resume", {pauseA, faster}, {"pause", "speed 20"}, 0.0f},
      {"then the resume runs at the new speed", {pauseA, faster, resumeA}, {"pause", "speed 20", "resume"}, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MaroviaManager& m = MaroviaManager::I();
    // Several cases end paused or sped up, so both are undone first. The lists are cleared only
    // afterwards, because these resets may themselves call the buildings.
    m.ForceResume();
    m.CloseSpeedUp();
    built->calls.clear();
    site->calls.clear();
    for (const Op& op : c.ops) op(m);
    // The whole list is compared, so a repeated call or a wrong order fails as well as a missing
    // one.
    EXPECT_EQ(built->calls, c.calls);
    EXPECT_TRUE(site->calls.empty()) << "a building still under construction is left alone";
    EXPECT_EQ(VisitorScale(), c.visitorScale);
  }
}

}  // namespace
}  // namespace Marovia
