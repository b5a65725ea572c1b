#pragma once
// One level of the board's level rewards column: the level's item, its earning bonus, its state
// (not reached, claimable, claimed) and its button: check the goods, claim them, or nothing more.
// A claim grants round 1's coins, diamonds and role shreds, or a later round's one kind of goods,
// shows them in the reward pop-up and marks the level claimed (the board's round may end there).
#include <cstdint>
#include <functional>
#include <memory>

#include "data/config/records/MergeConfigRecords.h"
#include "engine/core/Ref.h"
#include "engine/routine/Task.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class BuildingMergeManager;
class BuildingMergeUIExecutor;
class GetRewardUIExecutor;
class MaroviaSaveModel;
class RoleCollectionManager;
class TutorialManager;
struct AddRoleShredInfo;

class MergeRewardItem : public Vosk::MonoBase {
 public:
  static constexpr const char* btn_green = "btn_green";
  static constexpr const char* btn_yellow = "btn_yellow";
  static constexpr const char* bg_active_juicy_merge_drawers_4 = "bg_active_juicy_merge_drawers_4";
  // The earning bonus text (a format: {0} the per cent).
  static constexpr const char* BuffFormat = "建筑收益：+{0}%";

  ~MergeRewardItem() override;
  std::type_index LifeScopeType() const override;

  void Init(int32_t level, const GoodsInfo& info, int32_t levelCount);
  void RefreshUI();
  void ReceiveBtnClick();
  // Keeps `action` to run after the next claim; the button's rectangle for the tutorial's hand.
  engine::RectTransform* GetReceiveBtn(std::function<void()> action);
  engine::Transform* GetMergeIcon() const;
  int32_t Level() const { return level_; }
  const GoodsInfo& Info() const { return info_; }

  static void DeclareFields(engine::FieldList<MergeRewardItem>& f);

  engine::Ref<engine::Image> mergeIcon;
  engine::Ref<engine::Text> numText, buffText, receiveBtnText;
  engine::Ref<engine::Button> receiveBtn;
  engine::Ref<engine::Transform> arrow, yesImage, questionImage, light;
  bool mergeState = false;
  std::shared_ptr<AddRoleShredInfo> addRoleShredInfo;

 private:
  void Claim();
  engine::Task<void> LoadIcon(std::string name);

  int32_t level_ = 0;
  GoodsInfo info_;
  std::function<void()> _action;
  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  BuildingMergeManager* _buildingMergeManager = nullptr;
  BuildingMergeUIExecutor* _mergeUI = nullptr;
  RoleCollectionManager* _roles = nullptr;
  GetRewardUIExecutor* _rewardUI = nullptr;
  TutorialManager* _tutorial = nullptr;
};

}  // namespace Marovia
