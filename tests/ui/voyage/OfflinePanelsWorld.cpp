/*
 * Sets up the game that the offline panel tests run in and records what the panels pay out and
 * whom they send off. SetUp loads short label texts, hooks in the reward recorder, starts the
 * game, adds five assistants and then listens for coin gains. Tests adjust an assistant's record
 * through Earned and get a panel's root from Instantiate, which neither sets a scope nor shows the
 * panel. The fixture owns the templates and destroys the roots still alive in TearDown.
 */
#include "ui/voyage/OfflinePanelsWorld.h"

#include <gtest/gtest.h>

#include "common/i18n/I18n.h"
#include "common/i18n/LanguageTextAsset.h"
#include "common/i18n/SystemLanguageExtend.h"
#include "common/i18n/TextHolder.h"
#include "common/records/RewardRecords.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/MiscConfigRecords.h"
#include "support/BundledTemplate.h"
#include "voyage/offline/OfflineIAPManager.h"

namespace recruittest::offline {

RecordingReward::~RecordingReward() = default;
void RecordingReward::Show(const sys::Args& args) {
  auto info = sys::ArgAt<std::shared_ptr<GetRewardInfo>>(args, 0);
  // Logs the value of the first reward, or -1 when there is none, so that an empty call is still
  // visible in the list.
  coins.push_back(info && !info->RewardInfos.empty() ? info->RewardInfos[0]->Value() : -1);
}

RecordingShip::~RecordingShip() = default;
// Replaces the real send-off and does not pass the call on, so no passenger leaves through it.
void RecordingShip::RemoveTimeoutVisitor(bool isOnline) { sendOffs.push_back(isOnline); }

std::unique_ptr<engine::Template> LoadTemplate(const std::string& name) {
  return testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/Offline/" + name + ".prefab");
}

bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }

OfflinePanelsTest::OfflinePanelsTest() = default;
OfflinePanelsTest::~OfflinePanelsTest() = default;

void OfflinePanelsTest::SetUp() {
  RecruitTest::SetUp();
  using namespace StagioSDK;
  // Texts that show their arguments, so that what a label was filled with can be read.
  std::vector<uint8_t> index = LanguageTextWriter().Add("English", "English").Bytes();
  std::vector<uint8_t> english = LanguageTextWriter()
                                     .Add("Map_des_time", "{0}m")
                                     .Add("Hangup_des_time", "{0}h")
                                     .Add("Hangup_des_describe", "away {0}h {1}m{2}")
                                     .Add("Hangup_des_describe3", "worked {0}h {1}m{2}")
                                     .Add("Settlement_button_reward", "Claim")
                                     .Add("post_1", "Chef")
                                     .Add("name_1", "Ann")
                                     .Bytes();
  // Both tables are captured by value because the loader is kept after SetUp returns. An unknown
  // path gives nullopt rather than an empty table.
  ResourcesTextHolder::SetLoader([index, english](const std::string& path) -> std::optional<std::vector<uint8_t>> {
    if (path == "StagioI18n/i18n") return index;
    if (path == "StagioI18n/English") return english;
    return std::nullopt;
  });
  I18n::Init(SystemLanguageExtend::English());
  auto base = moreServices;
  moreServices = [this, base](savetest::SaveScope& s) {
    // The earlier hook runs first, so the base fixture's services stay registered beside the
    // recorder.
    base(s);
    s.Register<GetRewardUIExecutor>(reward).As<Vosk::IExecutor>();
  };
  StartRecruiting(10);
  // Minutes rise by 45 from 30, so the third assistant, id 600003, gets 120 minutes and three
  // stars.
  for (int32_t i = 0; i < 5; ++i) AddAssistant(static_cast<O>(600001 + i), 30 + 45 * i, i + 1);
  OfflineIAPManager::I().InitManager(scope.get());
  // Listening starts after the game is set up, so coins booked by the start itself do not appear
  // in gains.
  Model().ListenAddProperty({this, "test"}, [this](mc::PropertyType type, mc::AddPropertyType why, int32_t v,
                                                   const std::string&) {
    if (type == mc::PropertyType::Coin) gains.push_back({why, v});
  });
}
void OfflinePanelsTest::TearDown() {
  for (auto& go : roots)
    if (engine::GameObject* live = go.Get()) engine::DestroyImmediate(live);
  RecruitTest::TearDown();
}
void OfflinePanelsTest::AddAssistant(O id, int32_t minutes, int32_t stars) {
  OfflineLvUpConfig row;
  row.AssistantId = id;
  row.Duration = minutes;
  row.Level = stars;
  row.Coefficient = 1.0f;
  row.PostKey = "post_1";
  row.NameKey = "name_1";
  row.PayID = "offline_" + std::to_string(static_cast<int32_t>(id));
  scope->assets->Offers().OfflineLvUpConfigs.Set(id, std::make_shared<const OfflineLvUpConfig>(row));
  auto info = std::make_shared<OfflineRevenueInfo>();
  // Without this record Earned would dereference a lookup that finds nothing.
  Sailing().OfflineRevenueDic().Set(id, info);
}
OfflineRevenueInfo& OfflinePanelsTest::Earned(O id) { return *Sailing().QueryOfflineRevenue(id); }
engine::GameObject* OfflinePanelsTest::Instantiate(const std::string& name) {
  auto tpl = LoadTemplate(name);
  EXPECT_TRUE(tpl);
  // The expectation above does not end the function, so null is returned here and the caller has
  // to check for it.
  if (!tpl) return nullptr;
  engine::GameObject* root = tpl->Instantiate();
  roots.emplace_back(root);
  // Moving comes after Instantiate, as tpl is empty from here on.
  templates.push_back(std::move(tpl));
  return root;
}
OfflineToggleInfo* OfflinePanelsTest::Toggle(OfflineRewardPanel& panel, int32_t i) {
  return panel.toggles->GetChild(i)->gameObject()->GetComponent<OfflineToggleInfo>();
}
void OfflinePanelsTest::RunFor(float seconds) {
  // Runs whole steps of 0.02 s, so 0.05 s takes three steps and advances the engine by 0.06 s.
  for (float t = 0; t < seconds - 1e-4f; t += 0.02f) engine::Engine::Step(0.02f);
}

}  // namespace recruittest::offline
