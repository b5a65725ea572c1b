/*
 * Declares the component behind a single card in the reward row. The panel clones a template,
 * hands the clone one RewardInfo through Init and later reads Info and GetItemType back to choose
 * animations and flight targets. Shred cards add two timed steps, each taking a completion
 * callback, which the panel chains so that progress plays before conversion.
 */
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
class CanvasGroup;
class ComponentFields;
class Image;
class RectTransform;
class Sprite;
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
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Text> itemNameText;
  engine::Ref<engine::RectTransform> lightRect;
  engine::Ref<engine::RectTransform> extraImage;
  engine::Ref<engine::RectTransform> shredLight1;
  engine::Ref<engine::RectTransform> shredLight2;
  engine::Ref<engine::CanvasGroup> universalShredTextGroup;
  engine::Ref<engine::Text> universalShredText;
  std::shared_ptr<engine::Sprite> halloweenHeadSp;

  // The card's background and name key by goods ("" keeps the template's background; an empty
  // name hides or clears the name).
  struct Look {
    const char* background;
    const char* nameKey;
  };
  static Look LookOf(MaroviaCommon::GoodsType type);

  void Init(std::shared_ptr<RewardInfo> info, const std::string& diyShinId, MaroviaCommon::BuildingType buildingType);
  // Takes the total to display, not the increase: the sign-in doubling passes 240 for a card that
  // held 120.
  void OnRefreshText(int32_t unm);
  MaroviaCommon::GoodsType GetItemType() const { return _itemType; }
  static float ProgressBarW(float progress);
  // The panel passes its conversion step as cb, so a path that drops the callback would leave the
  // pop-up without its buttons and unable to close.
  void PlayShredProgressAnim(std::function<void()> cb);
  // Here cb leads to the step that shows the buttons and accepts taps, so it has to run even if
  // there is nothing to animate.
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

  // The panel tests this for null before use, and the sign-in doubling writes the doubled value
  // through it.
  std::shared_ptr<RewardInfo> Info;

 private:
  void SetIcon(const std::shared_ptr<engine::Sprite>& sprite);
  void SetName(const std::string& text, bool shown = true);
  void ShowUniversalShreds();

  // Until something assigns it, GetItemType reports coin.
  MaroviaCommon::GoodsType _itemType = MaroviaCommon::GoodsType::coin;
  engine::SequencePtr _progressSeq;
  engine::SequencePtr _conversionSeq;
  engine::TweenPtr _holoTween;
};

}  // namespace Marovia
