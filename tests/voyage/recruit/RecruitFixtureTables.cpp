// The recruiting fixture's config tables: levels, roles, port lists, pools and rewards.
#include "data/assets/BuiltInTables.h"
#include "data/assets/CollectionTables.h"
#include "data/assets/GeneralTables.h"
#include "voyage/recruit/RecruitFixture.h"

#include <algorithm>
#include <utility>

namespace recruittest {

// The old level 1 row is copied first, so its other fields survive and only the number of places
// changes. Tests call this again in mid-game to add or remove places.
void RecruitTest::SetPlaces(int32_t places) {
  MaroviaLvInfo row;
  if (const auto* old = scope->assets->GetMaroviaLvInfo(1)) row = *old;
  row.Level = 1;
  row.PeopleUnlock = places;
  scope->assets->General()._maroviaLvInfoDic.Set(1, std::make_shared<const MaroviaLvInfo>(row));
}

// Special roles get a collection row with their star level, while ordinary ones go into
// NormalRoleTypes and have none; their `stars` argument is ignored. Tests rely on this to tell the
// two kinds apart.
void RecruitTest::AddRole(R role, bool special, int32_t stars, int32_t duration) {
  VisitorConfig v;
  v.RoleType = role;
  v.SkName = "sk_" + std::to_string(static_cast<int32_t>(role));
  v.Name = "name_" + std::to_string(static_cast<int32_t>(role));
  v.IsSpecial = special;
  v.Duration = duration;
  v.HousingIncome = 60;
  scope->assets->BuiltIn()._visitorConfigDic.Set(role, std::make_shared<const VisitorConfig>(v));
  auto& normal = scope->assets->BuiltIn().NormalRoleTypes;
  // The search keeps a role that is added twice from being listed twice.
  if (!special && std::find(normal.begin(), normal.end(), role) == normal.end()) normal.push_back(role);
  if (special) {
    RoleCollectionConfig c;
    c.Id = role;
    c.Level = stars;
    scope->assets->Collections()._roleCollectionConfigDic.Set(role, std::make_shared<const RoleCollectionConfig>(c));
  }
}

void RecruitTest::SetPortList(PortType port, std::vector<R> roles) {
  scope->assets->Collections()._roleAppearInPortDic.Set(port, std::move(roles));
}

// Array positions 0 to 2 stand for star levels 1 to 3. Row({{0, 100}}, {0, 2.0f, 0}), for example,
// puts all weight on level 0 and sets Percentage2 to 2, a guarantee for level 2.
RecruitConfigUpgrade RecruitTest::Row(std::vector<std::pair<int32_t, int32_t>> weights, std::array<float, 3> percentage,
                                      std::array<float, 3> toplimit) {
  RecruitConfigUpgrade row;
  row.Percentage1 = percentage[0];
  row.Percentage2 = percentage[1];
  row.Percentage3 = percentage[2];
  row.Toplimit1 = toplimit[0];
  row.Toplimit2 = toplimit[1];
  row.Toplimit3 = toplimit[2];
  for (auto [level, weight] : weights) row.Weight.push_back(RecruitConfigWeight{level, weight});
  return row;
}

// The pool is replaced as a whole, so a test that changes the rows must pass the limit again.
void RecruitTest::SetPool(RecruitPoolID id, int32_t limit, std::vector<RecruitConfigUpgrade> rows) {
  RecruitConfig pool;
  pool.PoolID = id;
  pool.limitationNumber = limit;
  pool.Upgrade = std::move(rows);
  scope->assets->General()._recruitConfigDic.Set(id, std::make_shared<const RecruitConfig>(pool));
}

void RecruitTest::SetRewardRows(std::vector<std::pair<int32_t, R>> rows) {
  // Earlier rows are dropped, and the new ones keep the given order, which matters because the
  // saved RewardRoleIndex counts along it.
  scope->assets->General()._accumulatedSolicitations.clear();
  for (auto [frequency, role] : rows) {
    AccumulatedSolicitation row;
    row.SolicitationFrequency = frequency;
    row.Passengerid = role;
    scope->assets->General()._accumulatedSolicitations.push_back(std::make_shared<const AccumulatedSolicitation>(row));
  }
}

}  // namespace recruittest
