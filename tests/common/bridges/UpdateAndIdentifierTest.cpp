/*
 * Runs the update prompt and device identifier bridges against simulated platform libraries, so no
 * device is needed. A test scripts a simulator's Data(), calls the bridge, then checks the result
 * and what the simulator recorded, such as CallCount. The simulators are shared objects reached
 * through Get(), so scripting has to come before the bridge call that reads it.
 */
#include "common/bridges/BridgeTest.h"
#include "common/bridges/BriselUpdate.h"
#include "common/bridges/DeviceIdentifier.h"
#include "platform/android/Device.h"
#include "platform/sim/BriselUpdateSim.h"
#include "platform/sim/DeviceIdentifierSim.h"
#include "platform/sim/StagioSdkSim.h"

namespace {

class UpdateAndIdentifierTest : public bridgetest::BridgeTest {};

TEST_F(UpdateAndIdentifierTest, UpdateCheckInitialisesWithTheChannelThenShows) {
  using Brisel::Sdk::BriselUpdate::Runtime::BriselUpdate;
  platform::StagioSdkSim::Get().Data().script.channel = "Huawei";
  platform::BriselUpdateSim::Get().Data().updateAvailable = true;
  BriselUpdate::CheckAndShow();
  auto& sim = platform::BriselUpdateSim::Get();
  EXPECT_EQ(sim.Data().initChannels, std::vector<std::string>{"Huawei"});
  EXPECT_EQ(sim.Data().promptsShown, 1);
  EXPECT_EQ(sim.CallCount("checkAndShow"), 1);
}

TEST_F(UpdateAndIdentifierTest, IdentifierIsAskedOnceAndPrintsAsPairs) {
  using namespace StagioSDK::Identifier;
  auto& sim = platform::DeviceIdentifierSim::Get();
  // The scripted number 2 is expected to come back as IdentifierType::AAID.
  sim.Data().type = 2;
  sim.Data().id = "ad-id";
  sim.Data().raw = "raw-id";
  Identifier first = DeviceIdentifier::RequestIdentifier();
  // Changing the simulator after the first request exposes a second library call: without the
  // bridge's cache, second.Id would be "changed".
  sim.Data().id = "changed";
  Identifier second = DeviceIdentifier::RequestIdentifier();
  EXPECT_EQ(sim.CallCount("getIdentifier"), 1);
  EXPECT_EQ(second.Id, "ad-id");
  EXPECT_EQ(first.Type, IdentifierType::AAID);
  EXPECT_EQ(first.ToString(), "Type: AAID, Id: ad-id, Raw: raw-id");
}

TEST_F(UpdateAndIdentifierTest, UnreachableLibrariesDoNotThrow) {
  using namespace StagioSDK::Identifier;
  // With Android switched off the identifier request still answers, with type Guid and an empty
  // id.
  platform::Device::SetAndroid(false);
  EXPECT_NO_THROW(Brisel::Sdk::BriselUpdate::Runtime::BriselUpdate::CheckAndShow());
  Identifier id = DeviceIdentifier::RequestIdentifier();
  EXPECT_EQ(id.Type, IdentifierType::Guid);
  EXPECT_EQ(id.Id, "");
  platform::Device::SetAndroid(true);
  EXPECT_EQ(DeviceIdentifier::RequestIdentifier().Type, IdentifierType::AndroidId);  // not cached: asked again
}

}  // namespace
