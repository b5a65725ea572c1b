#pragma once
// The voyage scope with recruiting: the recruiting and lobby managers, the collection, missions
// and tutorial services, and small role tables. Ordinary roles: Model, Xiaotou, Plain1, Plain2.
// Special roles by star level: One1, One2 (1), Two1 (2), Three1, Three2 (3), Four1 (4), and the
// event role Sorceress (2). Every special role is listed at port 0; ports Miami and Boston have
// lists of their own.
#include <map>
#include <memory>
#include <vector>

#include "data/abtest/ABTestManager.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "engine/core/GameObject.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/GuestRoom.h"
#include "facilities/kinds/ServiceCenterBase.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/Visitor.h"
#include "tutorial/TutorialManager.h"
#include "voyage/VoyageFixture.h"
#include "voyage/lobby/LobbyManager.h"
#include "voyage/recruit/SolicitingManager.h"

namespace recruittest {

using namespace Marovia;
using voyagetest::Calls;
using R = MaroviaCommon::RoleType;
using B = MaroviaCommon::BuildingType;

inline constexpr R Plain1 = static_cast<R>(400002);
inline constexpr R Plain2 = static_cast<R>(400003);
inline constexpr R One1 = static_cast<R>(400101);
inline constexpr R One2 = static_cast<R>(400102);
inline constexpr R Two1 = static_cast<R>(400201);
inline constexpr R Three1 = static_cast<R>(400301);
inline constexpr R Three2 = static_cast<R>(400302);
inline constexpr R Four1 = static_cast<R>(400401);

class RecruitTest : public voyagetest::VoyageTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A started game with the role tables, `places` recruiting places and the recruit tutorial done
  // unless told otherwise.
  MaroviaSaveModel& StartRecruiting(int32_t places, bool tutorialDone = true);
  void SetPlaces(int32_t places);
  void AddRole(R role, bool special, int32_t stars, int32_t duration = 0);
  void SetPortList(PortType port, std::vector<R> roles);
  static RecruitConfigUpgrade Row(std::vector<std::pair<int32_t, int32_t>> weights, std::array<float, 3> percentage = {},
                                  std::array<float, 3> toplimit = {});
  void SetPool(RecruitPoolID id, int32_t limit, std::vector<RecruitConfigUpgrade> rows);
  void SetRewardRows(std::vector<std::pair<int32_t, R>> rows);
  // A visitor aboard with a saved record.
  Visitor* Aboard(int32_t id, R role, int32_t stayTime = 0, int32_t duration = 0);
  // A special visitor aboard that stays (no room).
  Visitor* Staying(int32_t id, R role, int32_t stayTime = 3600, int32_t duration = 0);
  // A placed guest room on `floor`, built unless told otherwise, with a rent period of `period` s.
  GuestRoom* Room(int32_t id, B type, int32_t floor = 1, bool built = true, int32_t period = 600,
                  float coefficient = 1.0f, int32_t number = 0);
  SolicitingManager& Soliciting();
  LobbyManager& Lobby();
  SolicitingSaveData& Record();
  int32_t Stars(R role);
  std::map<int32_t, int32_t> CountByLevel(const std::vector<R>& roles);

  std::vector<engine::GameObject*> objects_;
};

}  // namespace recruittest
