#pragma once
// One level of the level-up panel's strip: its number, its star (lit for levels passed) and up
// to two previews of what a future level unlocks.
#include <cstdint>
#include <functional>
#include <vector>

#include "common/enums/GameEnums.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class AssetsManager;
struct MaroviaLvInfo;

class LevelUpProgressLvItem : public engine::MonoBehaviour {
 public:
  using PreviewHandler = std::function<void(engine::RectTransform*, MaroviaCommon::LevelUpItemType)>;
  ~LevelUpProgressLvItem() override;

  engine::Ref<engine::RectTransform> yellowStar;
  engine::Ref<engine::Text> lvText;
  engine::Ref<engine::RectTransform> previewCon;
  engine::Ref<engine::RectTransform> previewItem1;
  engine::Ref<engine::RectTransform> previewItem2;
  engine::Ref<engine::Image> previewItem1Bg;
  engine::Ref<engine::Image> previewItem2Bg;
  engine::Ref<engine::Image> previewItem1Icon;
  engine::Ref<engine::Image> previewItem2Icon;
  engine::Ref<engine::Button> previewItem1Btn;
  engine::Ref<engine::Button> previewItem2Btn;
  AssetsManager* _assetsManager = nullptr;

  // `level` stands in for the row's level when the table has no row for it.
  void Init(const MaroviaLvInfo* lvInfo, int32_t level, int32_t curLv, PreviewHandler onPreviewItemBtnClick);
  void PlayStarAnim(std::function<void()> onComplete);
  void OnPreviewItem1BtnClick();
  void OnPreviewItem2BtnClick();
  void OnPreviewItemBtnClick(engine::Button* btn, int32_t index);
  void OnDestroy() override;

  const std::vector<MaroviaCommon::LevelUpItemType>& PreviewTypes() const { return _previewItemTypes; }

 private:
  const MaroviaLvInfo* _lvInfo = nullptr;
  engine::SequencePtr _yellowStarSeq;
  PreviewHandler _onPreviewItemBtnClick;
  std::vector<MaroviaCommon::LevelUpItemType> _previewItemTypes;
};

}  // namespace Marovia
