#pragma once
// The daily offer's panel: the day's packs (advert or in-app, each taken once a day), the track of
// today's pack count with its milestones, the time to midnight and the panel's own counters. The
// cards and rectangles slide in on opening and back out on closing.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class DailyCountItem;
class DailyPayItem;
class DiamondBtn;
class EmpBtn;
class MoneyBtn;

class DailyGiftPanel : public Vosk::UIPanel {
  SYS_TYPE(DailyGiftPanel, "Marovia.DailyGiftPanel", Vosk::UIPanel)
 public:
  static constexpr const char* PanelName = "DailyGiftPanel";

  ~DailyGiftPanel() override;

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Transform> dailyCountTrans;
  engine::Ref<engine::Transform> dailyPayItemTrans;
  engine::Ref<EmpBtn> EmpBtn_;
  engine::Ref<DiamondBtn> DiamondBtn_;
  engine::Ref<MoneyBtn> MoneyBtn_;
  engine::Ref<engine::RectTransform> topBg, top, bottomBg, bottomDes;
  engine::AnimationCurve showCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float showAnimDua = 0.3f;

  std::vector<DailyCountItem*> DailyCountItems;
  std::vector<DailyPayItem*> DailyPayItems;
  float _itemY = 0.0f, _itemTweenY = 0.0f;

  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void RefreshItemInfo();
  void CloseBtnClick();
  void ReadFields(const engine::ComponentFields& f);

 private:
  void PlayEntrance();

  engine::SequencePtr _showSeq;
  engine::Vector2 topBgPos_{}, topPos_{}, bottomBgPos_{}, bottomDesPos_{};
  bool slotsCollected_ = false;
  bool paused_ = false;
  bool closing_ = false;
};

}  // namespace Marovia
