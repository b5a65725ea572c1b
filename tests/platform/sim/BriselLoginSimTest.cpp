/*
 * Exercises the login simulator through the Java object that the current activity hands out. Each
 * request carries an identifier chosen by the caller, and its answer comes back some frames later
 * as a JSON engine message with the same identifier. The fixture records these messages, and its
 * helpers step frames and pick out the matching one. Login fails unless the script says otherwise,
 * so tests of signed-in behaviour set the script and log in first.
 */
#include <nlohmann/json.hpp>

#include "platform/PlatformTest.h"
#include "platform/android/Device.h"
#include "platform/sim/BriselLoginSim.h"

namespace platform {
namespace {

class BriselLoginSimTest : public platformtest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    receiver = Receiver(BriselLoginSim::Receiver, {"OnResult"});
    login = Device::CurrentActivity().Call<AndroidJavaObject>("getLogin");
  }
  // The answer to request `id`, after the library's delay.
  std::string Answer(const std::string& id) {
    Frames(3);
    for (auto& [m, text] : receiver->received) {
      auto payload = nlohmann::json::parse(text);
      if (payload["identifier"] == id) return payload["value"];
    }
    return "<none>";
  }
  // A null `dataId` is passed as an empty std::any and asks for a new record; otherwise the named
  // record is written. Returns the record's id, or INVALID when the save is refused.
  std::string Save(const std::string& id, const char* dataId, bool overwrite = true) {
    std::vector<uint8_t> bytes = {'{', '}'};
    login.Call("saveData", "GameData", bytes, int32_t(120), id, nullptr,
               dataId ? std::any(std::string(dataId)) : std::any(), overwrite);
    return Answer(id);
  }
  platformtest::MessageRecorder* receiver = nullptr;
  AndroidJavaObject login;
};

TEST_F(BriselLoginSimTest, LoginFailsCleanlyByDefault) {
  ASSERT_FALSE(login.IsNull());
  login.Call("showLogin", "l-1");
  EXPECT_EQ(Answer("l-1"), "false");
  EXPECT_FALSE(login.Call<bool>("isLogin"));
  EXPECT_TRUE(login.Call<std::string>("getUserToken").empty());
  EXPECT_EQ(Save("s-1", nullptr), "INVALID");
  login.Call("getSavedData", "g-1");
  EXPECT_EQ(Answer("g-1"), "");  // an empty list answer
}

TEST_F(BriselLoginSimTest, SignedInUserKeepsCloudFiles) {
  BriselLoginSim::Get().Data().script.loginSucceeds = true;
  login.Call("showLogin", "l-1");
  EXPECT_EQ(Answer("l-1"), "true");
  EXPECT_EQ(login.Call<std::string>("getUserToken"), "sim-user-token");

  std::string first = Save("s-1", nullptr);
  ASSERT_NE(first, "INVALID");
  EXPECT_EQ(Save("s-2", first.c_str()), first);             // overwriting keeps the record
  EXPECT_EQ(Save("s-3", first.c_str(), false), "INVALID");  // the file exists and may not be overwritten
  std::string second = Save("s-4", nullptr);
  EXPECT_EQ(BriselLoginSim::Get().FileBytes(first, "GameData"), (std::vector<uint8_t>{'{', '}'}));

  login.Call("getSavedData", "g-1");
  auto list = nlohmann::json::parse(Answer("g-1"));
  // Four saves leave two records: s-2 reused the first one and s-3 was refused.
  ASSERT_EQ(list["items"].size(), 2u);
  EXPECT_EQ(list["items"][0]["Meta"]["Id"], first);
  EXPECT_EQ(list["items"][0]["extraKeys"], nlohmann::json::array({"GameData"}));
  EXPECT_EQ(list["items"][0]["extraValues"][0], "https://cloud.invalid/files/" + first + "/GameData");

  login.Call("deleteSavedData", first, "", "d-1");
  EXPECT_EQ(Answer("d-1"), "true");
  login.Call("getSavedData", "g-2");
  auto after = nlohmann::json::parse(Answer("g-2"));
  ASSERT_EQ(after["items"].size(), 1u);
  EXPECT_EQ(after["items"][0]["Meta"]["Id"], second);
}

TEST_F(BriselLoginSimTest, UserPropertiesMustBeAJsonObject) {
  BriselLoginSim::Get().Data().script.loginSucceeds = true;
  login.Call("showLogin", "l-1");
  // Called for the frames it steps, so that the login has been answered before properties are set.
  Answer("l-1");
  login.Call("setUserProperties", "[1,2]", "p-1");
  EXPECT_EQ(Answer("p-1"), "false");
  login.Call("setUserProperties", R"({"nick":"ann"})", "p-2");
  EXPECT_EQ(Answer("p-2"), "true");
  EXPECT_EQ(login.Call<std::string>("getUserProperties"), R"({"nick":"ann"})");
}

}  // namespace
}  // namespace platform
