#pragma once
// The grid dig's board: N x N cells over one pit per cell, the hidden gems (each over one pit of
// its own size), the shovel counter with its buy button and bubble. Laying out a level chooses one
// of its layouts at random and fixes it in the record; a board opened again is restored from the
// record (dug cells dug, found gems hidden because the door shows them). A dig costs one shovel and
// clears one cell; a gem is found on the dig of its last cell.
#include <cstdint>
#include <functional>
#include <typeindex>
#include <vector>

#include "activities/griddig/GemIndexData.h"
#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

class ActivityAssetsManager;
class ActivityNotEnoughExecutor;
class ActivitySaveModel;
class CommonModuleManager;
class OpenGridActivityExecutor;
class OpenGridManager;

class GridActivityContent : public Vosk::MonoBase {
  SYS_TYPE(GridActivityContent, "Marovia.GridActivityContent", Vosk::MonoBase)
 public:
  static constexpr const char* gemName = "img_activity_cave_treasure_gem_";
  static constexpr const char* eventName = "chan";
  static constexpr const char* animation = "animation";
  static constexpr const char* fazhang = "fazhang";
  static constexpr const char* dig_shovel_add = "btn_active_cave_treasure_dig_shovel_add";
  static constexpr const char* shovel_add_disable = "btn_active_cave_treasure_dig_shovel_add_disable";
  static constexpr const char* shatuEventName = "sha";
  // The two cell sprites of the checkerboard, in the grid atlas.
  static constexpr const char* gridImage0 = "img_activity_cave_treasure_grid_0";
  static constexpr const char* gridImage1 = "img_activity_cave_treasure_grid_1";
  static constexpr float CellStep = 62.0f;
  static constexpr float BgMargin = 328.0f;
  static constexpr float GemInset = 12.0f;

  ~GridActivityContent() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::RectTransform> gridBg, gridContent, kengContent, gemContent;
  engine::Ref<engine::Button> tutModeBtn, addShovelBtn, shovelBtn;
  engine::Ref<engine::GameObject> grid, gemImage, keng, shovelAnima, shovelDes, endActivity;
  engine::Ref<engine::Text> shovelDesText, shovelNumText;
  engine::Ref<engine::Transform> shovelIconAnima;
  engine::Ref<engine::skeleton::SkeletonGraphic> chanzi, shatu;

  void Init();
  void SetGridCount();
  void GridBtnClick(const engine::Ref<engine::Image>& cell, int32_t index);
  void PlayShaTu(const engine::Ref<engine::Image>& cell, std::function<void()> onComplete);
  void InstantiateGem(GridGemType type, int32_t startIndex, int32_t endIndex, bool isShowObj);
  void ClearGridAnima(std::function<void()> onComplete);
  void ClearGemTrans();
  void ShovelConAnimation(engine::Transform* from);
  void ShovelDesText();
  void HideShovelDes();
  void EndActivity();
  void TutMode();
  void TutMode4();
  engine::RectTransform* GetGridBg() const { return gridBg.Get(); }
  void OnDisable() override;

  // The board side and the cell size of the board built last.
  static float CellSize(int32_t side);
  static float BgSide(int32_t side) { return static_cast<float>(side) * CellStep + BgMargin; }
  int32_t Length() const { return length; }
  int32_t ShownShovelNum() const { return InitShovelNum; }
  // The gem views of the board, in gem order.
  const std::vector<engine::Ref<engine::Image>>& GemTrans() const { return gemTrans; }
  const std::vector<engine::Ref<engine::Image>>& Cells() const { return cells_; }
  const std::vector<engine::Ref<engine::Image>>& Pits() const { return pits_; }

  static void DeclareFields(engine::FieldList<GridActivityContent>& f);

 private:
  void Resolve();
  void BuildBoard();
  void WriteShovelNum(int32_t value);
  void PopShovelDes();
  engine::RectTransform* CellRect(int32_t index) const;
  int32_t GemCount() const;

  ActivitySaveModel* _saveModel = nullptr;
  ActivityAssetsManager* _assetsManager = nullptr;
  CommonModuleManager* _commonModule = nullptr;
  OpenGridManager* _gridManager = nullptr;
  OpenGridActivityExecutor* _executor = nullptr;
  ActivityNotEnoughExecutor* _notEnough = nullptr;
  int32_t length = 0;
  int32_t count = 0;
  std::vector<engine::Ref<engine::Image>> gemTrans, cells_, pits_;
  std::vector<engine::Ref<engine::GameObject>> _sandCopies;
  int32_t InitShovelNum = 0;
  bool isFinish = false;
  std::vector<int32_t> tutModleGridList;
  engine::SequencePtr _buildSeq, _shovelDesSeq, _riseSeq;
  engine::TweenerPtr _rollTween;
};

}  // namespace Marovia
