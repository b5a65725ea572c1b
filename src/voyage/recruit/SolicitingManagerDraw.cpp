/*
 * Draws the roles of one recruit list. GetNewSolicitTypes sorts the ports' roles into lists by
 * star level, then fills the places in a fixed order: the reward role, the event roles, the
 * guaranteed count of each star level, and weighted picks for what is left. Each step takes its
 * places from those the earlier steps left over. The configuration row depends on the pool and on
 * how often that pool has been drawn, a count this manager keeps in memory and raises at the end
 * of a draw. PickRoles does the picking for both the guaranteed and the weighted part.
 */
#include "voyage/recruit/SolicitingManager.h"

#include <algorithm>
#include <cmath>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/CollectionTables.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/VisitorManager.h"

namespace Marovia {

namespace {
constexpr mc::RoleType kEventRoles[] = {mc::RoleType::Sorceress, mc::RoleType::jackalope, mc::RoleType::Wednesdays,
                                        mc::RoleType::Ghostbride};

// The cap of a star level for the weighted part: a share below 1 rounded down but at least 1
// while the share is set; 0 is no cap.
int32_t CapOf(float t, int32_t capacity) {
  if (t < 1.0f) {
    auto cap = static_cast<int32_t>(std::floor(static_cast<double>(capacity) * static_cast<double>(t)));
    // With 3 places and a share of 0.2 the product 0.6 rounds down to 0, which the caller would
    // read as no cap, so it becomes 1. With 10 places and 0.25 the cap is 2.
    if (cap == 0 && t != 0.0f) cap = 1;
    return cap;
  }
  // From 1 upwards the value is a number of places, not a share: 1.0 means one place, not all of
  // them.
  return static_cast<int32_t>(t);
}
}  // namespace

// ---- drawing ----

std::vector<mc::RoleType> SolicitingManager::PickRoles(std::vector<RoleType>& levelList, int32_t count,
                                                       int32_t level) {
  std::vector<RoleType> out;
  for (int32_t i = 0; i < count; ++i) {
    std::vector<RoleType>* list = &levelList;
    if (list->empty() && _assetsManager && !_assetsManager->BuiltIn().NormalRoleTypes.empty()) {
      // A level without roles falls back to the ordinary roles.
      engine::Debug::LogWarning("[Recruit] no role of star level " + std::to_string(level) +
                                " to draw: an ordinary role is taken");
      list = &_assetsManager->BuiltIn().NormalRoleTypes;
    }
    if (list->empty()) {
      engine::Debug::LogWarning("[Recruit] no role to draw for star level " + std::to_string(level) +
                                ": the place stays empty");
      return out;
    }
    // The chosen role is not taken out of the list, so one call can return the same role more than
    // once.
    Utils::ListRandom(*list);
    out.push_back(list->front());
  }
  return out;
}

std::vector<mc::RoleType> SolicitingManager::GetNewSolicitTypes(SolicitingDisplay& display, RecruitPoolID poolID,
                                                                int32_t capacity, bool solicitAgain) {
  std::vector<RoleType> result;
  if (!_assetsManager || !_saveModel) return result;
  auto* data = Data();
  const auto& normal = _assetsManager->BuiltIn().NormalRoleTypes;

  // Until the recruiting tutorial is done, ports, pools and caps play no part, and the early
  // returns leave the pool's draw count unchanged. A re-draw starts with two fixed roles and
  // ordinary roles fill the rest.
  if (!RecruitTutorialDone()) {
    if (solicitAgain) {
      result.push_back(RoleType::Xiaotou);
      result.push_back(RoleType::Model);
    }
    if (normal.empty()) {
      if (static_cast<int32_t>(result.size()) < capacity)
        engine::Debug::LogWarning("[Recruit] no ordinary role to draw: places stay empty");
      return result;
    }
    while (static_cast<int32_t>(result.size()) < capacity)
      result.push_back(normal[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(normal.size())))]);
    return result;
  }

  if (!_solicitingTimesDic.ContainsKey(poolID)) _solicitingTimesDic.Set(poolID, 0);

  // Level lists: the start port's roles, the end port's, then every port's.
  std::vector<RoleType> levels[4];
  // Index 0 holds the ordinary roles; the weighted part uses it for level 0 and for levels that
  // have reached their cap.
  levels[0] = normal;
  const auto* voyage = _saveModel->SailingSaveData.get();
  const PortType ports[] = {voyage ? voyage->StartPort : PortType::None, voyage ? voyage->EndPort : PortType::None,
                            PortType::None};
  for (PortType port : ports) {
    const auto* roles = _assetsManager->Collections()._roleAppearInPortDic.Find(port);
    if (!roles) {
      engine::Debug::LogWarning("[Recruit] port " + std::string(sys::EnumToString(port)) + " has no role list");
      continue;
    }
    for (RoleType role : *roles) {
      // The rich passenger's row lists him for every port's book page; he comes aboard only
      // through the helicopter's advert, never as a recruit.
      if (role == RoleType::Tuhao) continue;
      const int32_t lv = StarLevel(role);
      // Duplicates are kept on purpose of the lists' use as a pool: a role found under both the
      // start port and the general list has two entries for PickRoles to take from.
      if (lv >= 1 && lv <= 3) levels[lv].push_back(role);
    }
  }

  if (data && data->AdvancedSolicitingTimes == display.TargetSolicitingTimes &&
      display.TargetRewardRole != RoleType::None) {
    result.push_back(display.TargetRewardRole);
    display.GetRewardRole = display.TargetRewardRole;
  }

  std::vector<RoleType> aboard;
  for (const auto& [id, v] : VisitorManager::I().AllVisitors)
    if (v && v->Info) aboard.push_back(v->Info->RoleType);
  for (RoleType role : kEventRoles) {
    // Reward and event roles use up places but are not added to levelCount, so they do not count
    // towards a star level's cap.
    if (IsRoleUnlocked(role) && std::find(aboard.begin(), aboard.end(), role) == aboard.end()) result.push_back(role);
  }

  const RecruitConfigUpgrade& row = _assetsManager->GetRecruitConfigUpgrade(poolID, _solicitingTimesDic[poolID]);
  int32_t levelCount[4] = {0, 0, 0, 0};

  for (int32_t lv = 1; lv <= 3; ++lv) {
    // The free places are worked out again for each level, lowest level first. With 3 places free
    // and guaranteed counts of 2, 1 and 1, levels 1 and 2 take all three and level 3 gets none.
    const int32_t free = capacity - static_cast<int32_t>(result.size());
    if (free < 1) break;
    const float p = row.GetPercentage(lv);
    if (p == 0.0f) continue;
    const int32_t count = std::min(RecruitConfigUpgrade::GuaranteedCountOf(p, capacity), free);
    for (RoleType role : PickRoles(levels[lv], count, lv)) {
      result.push_back(role);
      // The count goes by the level asked for, even when PickRoles had to take an ordinary role
      // instead.
      ++levelCount[lv];
    }
  }

  int32_t caps[4] = {0, 0, 0, 0};
  for (int32_t lv = 1; lv <= 3; ++lv) caps[lv] = CapOf(row.GetToplimit(lv), capacity);

  const int32_t remaining = capacity - static_cast<int32_t>(result.size());
  if (remaining > 0) {
    std::vector<int32_t> options;
    std::vector<float> weights;
    for (const auto& w : row.Weight) {
      options.push_back(w.Level);
      weights.push_back(static_cast<float>(w.Weight) / 100.0f);
    }
    for (int32_t i = 0; i < remaining; ++i) {
      int32_t lv = Utils::SelectOptionByWeight(options, weights, 0);
      // A level at its cap is not rolled again; the place goes to an ordinary role. With a cap of
      // 1 for level 3 and one such role already counted, the next roll of 3 becomes 0.
      if (lv >= 1 && lv <= 3 && caps[lv] != 0 && levelCount[lv] >= caps[lv]) lv = 0;
      // Levels beyond the lists have no roles and no cap: an ordinary role stands in.
      std::vector<RoleType> none;
      std::vector<RoleType>& list = lv >= 0 && lv <= 3 ? levels[lv] : none;
      auto picked = PickRoles(list, 1, lv);
      // PickRoles already falls back to the ordinary roles, so an empty result means that further
      // rounds could find nothing for this level either.
      if (picked.empty()) break;
      result.push_back(picked.front());
      if (lv >= 0 && lv <= 3) ++levelCount[lv];
    }
  }

  // A first draw is put in display order: collection roles still locked, then unlocked ones, each
  // by falling star level, then roles without a collection row. A locked 1-star role thus stands
  // before an unlocked 3-star one. A re-draw keeps the order of drawing.
  if (!solicitAgain) {
    std::vector<RoleType> locked, unlocked, plain;
    for (RoleType role : result) {
      if (!_assetsManager->GetRoleCollectionConfig(role))
        plain.push_back(role);
      else if (IsRoleUnlocked(role))
        unlocked.push_back(role);
      else
        locked.push_back(role);
    }
    auto byLevel = [this](RoleType a, RoleType b) { return StarLevel(a) > StarLevel(b); };
    std::sort(locked.begin(), locked.end(), byLevel);
    std::sort(unlocked.begin(), unlocked.end(), byLevel);
    result = std::move(locked);
    result.insert(result.end(), unlocked.begin(), unlocked.end());
    result.insert(result.end(), plain.begin(), plain.end());
  }

  _solicitingTimesDic[poolID] += 1;
  return result;
}

}  // namespace Marovia
