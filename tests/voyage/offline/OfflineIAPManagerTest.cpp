// The owned offline assistants: a new record, buying one, and a record read back as saved.
#include <gtest/gtest.h>

#include "voyage/VoyageFixture.h"
#include "voyage/offline/OfflineIAPManager.h"

namespace voyagetest {
namespace {

class OfflineIAPManagerTest : public VoyageTest {
 protected:
  // The manager is a singleton that outlasts a start, so each call initialises it again with the
  // current scope. After a second Start this makes it use the new scope.
  OfflineIAPManager& Owned() {
    OfflineIAPManager::I().InitManager(scope.get());
    return OfflineIAPManager::I();
  }
};

TEST_F(OfflineIAPManagerTest, ANewPlayerOwnsTheFirstAssistantOnly) {
  Start();
  auto& owned = Owned();
  // Despite its name, IsNoAssistantId answers true for an assistant that is owned.
  EXPECT_TRUE(owned.IsNoAssistantId(OfflineRoleType::VisitorName_400046));
  EXPECT_FALSE(owned.IsNoAssistantId(OfflineRoleType::VisitorName_400047));
}

TEST_F(OfflineIAPManagerTest, ABoughtAssistantStaysOwnedAcrossStartsWithoutDuplicates) {
  Start();
  Owned().SaveOfflineIAP(OfflineRoleType::VisitorName_400048);
  // Bought twice on purpose: the list below must hold the id once, after the first assistant.
  Owned().SaveOfflineIAP(OfflineRoleType::VisitorName_400048);
  Start();
  auto& owned = Owned();
  EXPECT_TRUE(owned.IsNoAssistantId(OfflineRoleType::VisitorName_400048));
  EXPECT_EQ(owned.OfflineIAPData_->Id,
            (std::vector<OfflineRoleType>{OfflineRoleType::VisitorName_400046, OfflineRoleType::VisitorName_400048}))
      << "read back as saved, the first assistant not added again";
}

TEST_F(OfflineIAPManagerTest, AnUnreadableRecordGivesANewOne) {
  // Written before Start, so the broken text is already in storage when the game boots.
  WriteText(OfflineIAPData::SaveKey, "{not json");
  Start();
  EXPECT_TRUE(Owned().IsNoAssistantId(OfflineRoleType::VisitorName_400046));
}

}  // namespace
}  // namespace voyagetest
