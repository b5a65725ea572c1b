// The store record: the count of rewarded adverts watched, kept across starts of the game and
// raised and read through the game module's messages.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>

#include "common/module/ModuleConst.h"
#include "common/records/SavedRecords.h"
#include "data/save/SaveModelFixture.h"
#include "game/module/MaroviaModule.h"
#include "runtime/core/Args.h"
#include "store/offers/StoreManager.h"

namespace savetest {
namespace {

using Marovia::ModuleConst;
using Marovia::StoreManager;

// Drives the store record from outside: the tests send the module's raise message and read the
// count back through its read message, never touching the StoreManager directly. A start builds
// the services first and the module on top of them, so a shutdown goes the other way round. Tests
// that compare two starts rely on the save file alone to carry the count across.
class StoreRecordTest : public SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    // Makes a new StoreManager whenever it runs, so a count seen after a second start cannot come
    // from the old object's memory.
    moreServices = [this](SaveScope& s) {
      store = std::make_shared<StoreManager>();
      s.Register<StoreManager>(store).As<Vosk::IExecutor>();
    };
  }
  // One start of the game with its module.
  Marovia::MaroviaModule& Start() {
    Boot();
    module = std::make_shared<Marovia::MaroviaModule>();
    module->SetServiceScope(scope.get());
    return *module;
  }
  int32_t ReadCount() {
    std::any answer = module->InvokeReturn(ModuleConst::MSG_Core_Read_StoreRecordData, std::any(), {});
    auto record = sys::Unbox<std::shared_ptr<Marovia::StoreRecordData>>(answer);
    // A missing record reads as -1, which no test can mistake for a count of 0.
    return record ? record->ADTIMES_ALL : -1;
  }

  std::shared_ptr<StoreManager> store;
  std::shared_ptr<Marovia::MaroviaModule> module;
};

TEST_F(StoreRecordTest, TheAdvertCountStartsAtZeroWithoutAFileAndOutlivesARestart) {
  Start();
  EXPECT_EQ(ReadCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(FileOf("StoreRecordDataPath"))) << "nothing is written before an advert";
  for (int i = 0; i < 12; ++i) module->Invoke(ModuleConst::MSG_Core_Set_StoreRecordData_AdTimes, {});
  EXPECT_EQ(ReadCount(), 12);
  // The module was given a bare pointer to the scope, so it goes before the scope is shut down.
  module.reset();
  Shutdown();
  EXPECT_TRUE(std::filesystem::exists(FileOf("StoreRecordDataPath")));
  Start();
  EXPECT_EQ(ReadCount(), 12);
}

TEST_F(StoreRecordTest, AnUnreadableRecordStartsANewCount) {
  WriteText("StoreRecordDataPath", "not json");
  Start();
  EXPECT_EQ(ReadCount(), 0);
  module->Invoke(ModuleConst::MSG_Core_Set_StoreRecordData_AdTimes, {});
  module.reset();
  Shutdown();
  Start();
  EXPECT_EQ(ReadCount(), 1);
}

}  // namespace
}  // namespace savetest
