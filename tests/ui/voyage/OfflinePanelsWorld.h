#pragma once
// The offline panels on their bundled templates over the recruiting scope: five assistant rows,
// texts that show their arguments, and the reward pop-up and the wharf recording what they get.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/voyage/offline/OfflineRewardPanel.h"
#include "ui/voyage/offline/OfflineToggleInfo.h"
#include "voyage/ShipAndWharfManager.h"
#include "voyage/recruit/RecruitFixture.h"

namespace recruittest::offline {

namespace mc = MaroviaCommon;
using O = OfflineRoleType;

class RecordingReward : public GetRewardUIExecutor {
  SYS_TYPE(RecordingReward, "Test.OfflineRecordingReward", GetRewardUIExecutor)
 public:
  ~RecordingReward() override;
  void Show(const sys::Args& args) override;
  std::vector<int32_t> coins;
};

class RecordingShip : public ShipAndWharfManager {
 public:
  ~RecordingShip() override;
  void RemoveTimeoutVisitor(bool isOnline) override;
  std::vector<bool> sendOffs;
};

std::unique_ptr<engine::Template> LoadTemplate(const std::string& name);

bool Shown(const engine::Component* c);
bool Shown(const engine::GameObject* go);

class OfflinePanelsTest : public RecruitTest {
 protected:
  OfflinePanelsTest();
  ~OfflinePanelsTest() override;
  void SetUp() override;
  void TearDown() override;
  void AddAssistant(O id, int32_t minutes, int32_t stars);
  OfflineRevenueInfo& Earned(O id);
  template <class P>
  P* Open(const std::string& name) {
    engine::GameObject* root = Instantiate(name);
    if (!root) return nullptr;
    P* panel = root->GetComponent<P>();
    panel->ThisScope = scope.get();
    panel->Show({});
    engine::Engine::Step(0.02f);
    return panel;
  }
  // The root of the named template's copy, kept with the template for the tear-down.
  engine::GameObject* Instantiate(const std::string& name);
  OfflineToggleInfo* Toggle(OfflineRewardPanel& panel, int32_t i);
  static void RunFor(float seconds);

  std::shared_ptr<RecordingReward> reward = std::make_shared<RecordingReward>();
  std::vector<std::pair<mc::AddPropertyType, int32_t>> gains;
  std::vector<engine::Ref<engine::GameObject>> roots;
  std::vector<std::unique_ptr<engine::Template>> templates;
};

}  // namespace recruittest::offline
