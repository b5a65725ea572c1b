#pragma once
// The bubble listing a level's goods when the player checks a level that cannot be claimed:
// round 1's coins, diamonds and role shreds in that order, or a later round's one kind, each
// ticked once claimed. The board panel places and animates it.
#include <cstdint>

#include "common/enums/GameEnums.h"
#include "data/config/records/MergeConfigRecords.h"
#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class BuildingMergeManager;

class RewardDetail : public Vosk::MonoBase {
 public:
  ~RewardDetail() override;
  std::type_index LifeScopeType() const override;
  void Init();
  void RefreshUI(const GoodsInfo& info, int32_t mergeRewardState);
  void RefreshConUI(engine::Transform* line, const GoodsInfo& info, mc::MergeRewardState state, mc::GoodsType type);

  static void DeclareFields(engine::FieldList<RewardDetail>& f);

  engine::Ref<engine::Transform> con;

 private:
  AssetsManager* _assetsManager = nullptr;
  BuildingMergeManager* _buildingMergeManager = nullptr;
};

}  // namespace Marovia
