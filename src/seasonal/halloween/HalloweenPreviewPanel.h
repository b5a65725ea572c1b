#pragma once
// The Halloween pass's entry: one card per pass day with the day's grand prize and whether the
// day can be entered (open, waiting for its date with a countdown, or waiting for the ship
// level); a card's enter button closes the preview and opens the pass panel on that day. Without
// card data the preview refreshes the HUD's button and closes at once. It enters with the
// background fading in, the title widening, the cards rising one after another and the rule strip
// fading in last.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"
#include "seasonal/halloween/HalloweenModelManager.h"

namespace engine {
class CanvasGroup;
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class HalloweenPreviewPanel;

class HalloweenPreviewItem : public engine::MonoBehaviour {
 public:
  ~HalloweenPreviewItem() override;
  engine::Ref<engine::GameObject> enterBtn;
  engine::Ref<engine::GameObject> lvLockBtn;
  engine::Ref<engine::GameObject> cdBtn;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> lvLockText;
  engine::Ref<engine::Text> cdText;
  engine::Ref<engine::Text> rewardDetailText;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::GameObject> titleLock;
  std::vector<engine::Ref<engine::GameObject>> rewardObjects;  // head, role, skin

  void Init(const AdvanceViewDayData& data, HalloweenPreviewPanel* panel);
  void RefreshUI();
  // Refreshes the card while its day is not open yet.
  void RefreshCdText();
  const AdvanceViewDayData& Data() const { return data_; }

 private:
  AdvanceViewDayData data_;
  engine::Ref<HalloweenPreviewPanel> panel_;
};

class HalloweenPreviewPanel : public Vosk::UIPanel {
  SYS_TYPE(HalloweenPreviewPanel, "Marovia.HalloweenPreviewPanel", Vosk::UIPanel)
 public:
  static constexpr const char* PanelName = "HalloweenPreviewPanel";
  static constexpr float CountdownSeconds = 15.0f;
  static constexpr float AnimBgDua = 0.25f;
  static constexpr float AnimTitleDua = 0.4f;
  static constexpr float AnimContinueTextDua = 0.25f;
  ~HalloweenPreviewPanel() override;

  engine::Ref<engine::GameObject> closeBtn;
  engine::Ref<HalloweenPreviewItem> itemTemplate;
  engine::Ref<engine::RectTransform> itemContainer;
  engine::Ref<engine::Text> ruleText;
  engine::Ref<engine::RectTransform> ruleContainer;
  engine::Ref<engine::CanvasGroup> ruleGroup;
  engine::Ref<engine::CanvasGroup> titleGroup;
  engine::Ref<engine::Image> bgImage;
  engine::AnimationCurve Curve;

  void ReadFields(const engine::ComponentFields& f);
  void Show(const sys::Args& args) override;
  void OnUpdate() override;
  void OnHide() override;
  void OnItemClick(const AdvanceViewDayData& data);
  void Close();

  HalloweenModelManager* Model() const { return model_; }
  const std::vector<engine::Ref<HalloweenPreviewItem>>& Items() const { return items_; }

 private:
  HalloweenModelManager* model_ = nullptr;
  std::vector<engine::Ref<HalloweenPreviewItem>> items_;
  void PlayEntrance();
  void KillSequences();

  engine::SequencePtr _closeSeq;
  engine::SequencePtr _enterSeq;
  engine::SequencePtr _cardsSeq;
  engine::TweenPtr _ruleFade;
  float _countdown = 0.0f;
  bool _paused = false;
  bool _closing = false;
};

// The pop-up after the pass's ship skin was claimed: look at the ship now (closing the pass panel
// too) or later.
class HallowGetShipSkinPanel : public Vosk::UIPanel {
  SYS_TYPE(HallowGetShipSkinPanel, "Marovia.HallowGetShipSkinPanel", Vosk::UIPanel)
 public:
  ~HallowGetShipSkinPanel() override;
  engine::Ref<engine::GameObject> checkNowBtn;
  engine::Ref<engine::GameObject> checkLaterBtn;

  void ReadFields(const engine::ComponentFields& f);
  void Show(const sys::Args& args) override;
  void Close();

 private:
  bool _closing = false;
};

}  // namespace Marovia
