#pragma once
// The small grid of a chapter reward's contents: one cell per reward (at most three columns),
// each with its amount, its icon and a hidden taken mark.
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class GridLayoutGroup;
}

namespace Marovia {

class AssetsManager;
struct ChapteRewardInfo;

class TaskRewardDetail : public Vosk::MonoBase {
  SYS_TYPE(TaskRewardDetail, "Marovia.TaskRewardDetail", Vosk::MonoBase)
 public:
  static constexpr const char* DiamondSpName = "img_get_resource_diamond_1";
  static constexpr const char* CashSpName = "img_get_resource_coin_1";
  static constexpr const char* img_certificate_pile = "img_certificate_pile";
  static constexpr const char* img_tourist_sherd_super_256 = "img_tourist_sherd_super_256";
  static constexpr const char* img_tourist_sherd_ = "img_tourist_sherd_";

  ~TaskRewardDetail() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::GridLayoutGroup> con;

  void Init();
  void RefreshUI(const std::vector<ChapteRewardInfo>& infos);
  // The coin amount a chapter or daily gift row stands for; the claim grants the same.
  static int32_t CoinAmount(int32_t rewardValue);

 private:
  AssetsManager* _assets = nullptr;
};

}  // namespace Marovia
