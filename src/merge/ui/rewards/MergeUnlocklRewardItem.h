#pragma once
// A reward card: one kind of goods with its amount, on the background and under the name of its
// kind; role shreds show the role's shred picture, and shreds towards a role their progress. The
// later-round unlock pop-up previews the round's pay with these cards.
#include <cstdint>

#include "common/records/RewardRecords.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class UIShinyDataMono;

class MergeUnlocklRewardItem : public Vosk::MonoBase {
 public:
  static constexpr float ProgressBarMinW = 23.0f;
  static constexpr float ProgressBarMaxW = 234.0f;
  ~MergeUnlocklRewardItem() override;
  std::type_index LifeScopeType() const override;

  void Init(const RewardInfo& info);
  // The bar's width for `progress` (0..1, more is full).
  static float ProgressBarW(float progress);
  void SetRewardBigIcon(int32_t goodsType);
  void OnDisable() override;

  static void DeclareFields(engine::FieldList<MergeUnlocklRewardItem>& f);

  engine::Ref<engine::Image> bg, itemIcon;
  engine::Ref<engine::RectTransform> lightRect, progressBar;
  engine::Ref<engine::Text> itemNameText, itemNumTxt, progressText, universalShredText;
  engine::Ref<engine::Transform> progressCon, extraImage, universalShredTextGroup;
  engine::Ref<UIShinyDataMono> bgShiny;
  RewardInfo Info;

 private:
  void KillTweens();
  AssetsManager* _assetsManager = nullptr;
  mc::GoodsType _itemType = mc::GoodsType::coin;
  engine::TweenPtr _holoTween, _progressSeq, _conversionSeq;
};

}  // namespace Marovia
