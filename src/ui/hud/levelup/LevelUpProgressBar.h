#pragma once
// The level-up panel's strip of five levels around the new one: the fill widens to the new level
// and its star pops; a tap on a future level's preview shows its tip.
#include <cstdint>
#include <functional>
#include <vector>

#include "common/enums/GameEnums.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "runtime/collections/Dictionary.h"

namespace engine {
class RectTransform;
}

namespace Marovia {

class AssetsManager;
class LevelUpProgressLvItem;
class MaroviaSaveModel;
class PopUpDetailView;

class LevelUpProgressBar : public engine::MonoBehaviour {
 public:
  static constexpr int32_t LvGroupNum = 5;
  static constexpr float PreviewItemTextMaxWidth = 312.0f;
  static constexpr float PreviewItemTextMaxHeight = 228.0f;
  // The window never starts above this level, so it ends at 50 at most.
  static constexpr int32_t LastFirstLevel = 46;
  LevelUpProgressBar();
  ~LevelUpProgressBar() override;

  engine::Ref<engine::RectTransform> progressLvItemObj;
  engine::Ref<engine::RectTransform> starCon;
  engine::Ref<engine::RectTransform> progressBottom;
  engine::Ref<engine::RectTransform> progressBar;
  engine::Ref<PopUpDetailView> popUpDetailView;
  AssetsManager* _assetsManager = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;

  void Init();
  void PlayAnim(std::function<void()> completeCb);
  void OnPreviewItemBtnClick(engine::RectTransform* item, MaroviaCommon::LevelUpItemType itemType);
  void OnDestroy() override;

  // The first level the strip shows for the current one.
  static int32_t FirstLevel(int32_t curLv);
  const std::vector<LevelUpProgressLvItem*>& Items() const { return _lvItems; }
  float FillWidthOf(int32_t lv) const;

 private:
  std::vector<LevelUpProgressLvItem*> _lvItems;
  sys::Dictionary<int32_t, float> _lvPosXDic;
  sys::Dictionary<int32_t, LevelUpProgressLvItem*> _lvItemDic;
  int32_t _curLv = 0;
};

}  // namespace Marovia
