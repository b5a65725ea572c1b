#pragma once
// The photo panel of a sight at sea: a slider sweeps up and down; the photo button stops it,
// picks the photo multiplier by the band the value lies in, pays the sight's coins (reason
// Scenery), takes the photo with a flash and a framed picture; confirm opens the special reward
// pop-up with that multiplier. While it shows, the automatic pop-ups wait.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/config/records/EventConfigRecords.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace Marovia {

enum class SpecialSceneryPanelMsg : int32_t { HideSpecialSceneryPanel = 0 };

class SpecialSceneryPanel : public Vosk::UIPanel {
  SYS_TYPE(SpecialSceneryPanel, "Marovia.SpecialSceneryPanel", Vosk::UIPanel)
 public:
  struct Band {
    float low, high;
  };
  // The slider's bands, in order (bounds inclusive).
  static const std::vector<Band>& RewardPool();
  // The first band holding `value`, or none.
  static std::optional<size_t> BandOf(float value);
  // The photo multiplier of a slider value: bands 0 and 2 take entry 1 of the row's list, band 1
  // entry 2, a value in no band entry 0; a list without that entry gives 1 and a log line.
  static float MultiplierOf(float value, const std::vector<float>& gameMultply, int32_t rowId);

  ~SpecialSceneryPanel() override;

  engine::Ref<engine::Button> photoBtn, confirmBtn;
  engine::Ref<engine::Image> SpecialScenery;
  engine::Ref<engine::Text> detailTMP;
  engine::Ref<engine::RectTransform> popup, photoMask, popupBg, detail;
  engine::Ref<engine::Slider> MiniGameSlider;
  engine::AnimationCurve showCurve;
  float showAnimDua = 0.3f;

  const EventControlDetail* _eventDetail = nullptr;
  SailingEventType _sailingEventType = SailingEventType::None;
  bool isPhoto = true;
  std::string image;
  int32_t Coin = 0;
  float GameMultply = 1.0f;
  engine::TweenPtr MiniGameSequence;
  engine::SequencePtr PhotoMaskSequence, PhotoSequence;

  void Show(const sys::Args& args) override;
  void OnHide() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnDestroy() override;
  void PhotoBtnClick();
  void ConfirmBtnClick();

 private:
  void StartSlider();
  void Shot();
  void KillTweens();
  engine::TweenerPtr Curved(engine::TweenerPtr tween) const;
  bool shown_ = false;
  engine::SequencePtr popSeq_;
};

}  // namespace Marovia
