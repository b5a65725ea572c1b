#pragma once
// One reward card: icon, name and "+amount", or a role-shred card with its progress bar or its
// conversion into universal shreds.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "common/enums/GameEnums.h"
#include "common/records/RewardRecords.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class ComponentFields;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class GetRewardItem : public Vosk::MonoBase {
  SYS_TYPE(GetRewardItem, "Marovia.GetRewardItem", Vosk::MonoBase)
 public:
  static constexpr float ProgressBarMaxW = 234.0f;

  ~GetRewardItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> itemNumTxt;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::RectTransform> progressBar;
  engine::Ref<engine::RectTransform> progressCon;

  void Init(std::shared_ptr<RewardInfo> info, const std::string& diyShinId, MaroviaCommon::BuildingType buildingType);
  void OnRefreshText(int32_t unm);
  MaroviaCommon::GoodsType GetItemType() const { return _itemType; }
  static float ProgressBarW(float progress);
  void PlayShredProgressAnim(std::function<void()> cb);
  void PlayShredConversionAnim(std::function<void()> cb);
  void OnDisable() override;
  // Template links.
  engine::Text* NumText() const { return itemNumTxt.Get(); }
  void SetNumText(engine::Text* t) { itemNumTxt = engine::Ref<engine::Text>(t); }
  engine::Text* ProgressText() const { return progressText.Get(); }
  void SetProgressText(engine::Text* t) { progressText = engine::Ref<engine::Text>(t); }
  engine::RectTransform* ProgressBar() const { return progressBar.Get(); }
  void SetProgressBar(engine::RectTransform* r) { progressBar = engine::Ref<engine::RectTransform>(r); }
  engine::RectTransform* ProgressCon() const { return progressCon.Get(); }
  void SetProgressCon(engine::RectTransform* r) { progressCon = engine::Ref<engine::RectTransform>(r); }

  std::shared_ptr<RewardInfo> Info;

 private:
  MaroviaCommon::GoodsType _itemType = MaroviaCommon::GoodsType::coin;
  engine::SequencePtr _progressSeq;
  engine::SequencePtr _conversionSeq;
};

}  // namespace Marovia
