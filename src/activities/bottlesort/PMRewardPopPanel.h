#pragma once
// The bottle sort's reward list: one card per level with its reward, the won levels marked, the
// list scrolled towards the current level (cards 239 units apart, stopping at -2343). It only
// reads the record and the table; closing it tells the board (its tutorial step).
#include <cstdint>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace MaroviaActivity {
struct PuzzleMatchReward;
}

namespace Marovia {

class PuzzleMatchRewardItem : public Vosk::MonoBase {
  SYS_TYPE(PuzzleMatchRewardItem, "Marovia.PuzzleMatchRewardItem", Vosk::MonoBase)
 public:
  ~PuzzleMatchRewardItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::GameObject> progress, light, rewardMask, selectImage, lockImage;
  engine::Ref<engine::Image> rewardIcon, levelItem, rewardBg, arrow;
  engine::Ref<engine::Text> levelText, rewardNum;

  void Init(int32_t level, const MaroviaActivity::PuzzleMatchReward* row, int32_t maxLv);
  static void DeclareFields(engine::FieldList<PuzzleMatchRewardItem>& f);
};

class PMRewardPopPanel : public Vosk::UIPanel {
  SYS_TYPE(PMRewardPopPanel, "Marovia.PMRewardPopPanel", Vosk::UIPanel)
 public:
  static constexpr float showAnimDua = 0.3f;
  static constexpr float CardStep = -239.0f;
  static constexpr float ListEnd = -2343.0f;

  ~PMRewardPopPanel() override;

  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::Button> okBtn;
  engine::Ref<engine::GameObject> matchRewardItem;
  engine::Ref<engine::Image> bgImg;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  // The list's scroll for level `lv`.
  static float ScrollFor(int32_t lv);

  static void DeclareFields(engine::FieldList<PMRewardPopPanel>& f);

 private:
  engine::SequencePtr _showSeq;
};

}  // namespace Marovia
