#pragma once
// The reveal of roles just gained: the row of roles rises, an owned role turns into universal
// shreds, then "continue" appears and a tap closes. The game and the camera wait while it is open;
// on close the new visitors' arrival plays unless the opener asked otherwise.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "common/records/RewardRecords.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class NewRoleItem;

class NewRolePanel : public Vosk::UIPanel {
  SYS_TYPE(NewRolePanel, "Marovia.NewRolePanel", Vosk::UIPanel)
 public:
  static constexpr float ItemWidth = 264.0f;
  static constexpr float ItemPadding = 80.0f;
  static constexpr float animBgDua = 0.25f;
  static constexpr float animTitleDua = 0.2f;
  static constexpr float animContinueTextDua = 0.25f;
  static constexpr float animDismissTextDua = 0.25f;

  ~NewRolePanel() override;

  // Show([NewRoleInfoList] or [NewRoleInfoList, NewRolePanelInfo]).
  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void OnContinue();

  bool CanClose() const { return canClose; }
  const std::vector<NewRoleItem*>& Items() const { return items; }

  engine::Ref<engine::Button> continueBtn;
  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::CanvasGroup> titleCanvasGroup;
  engine::Ref<engine::CanvasGroup> allConCanvasGroup;
  engine::Ref<engine::Text> continueText;
  engine::Ref<engine::RectTransform> newRoleItemObj;
  engine::Ref<engine::RectTransform> itemContent;

 private:
  std::string LockId() const;
  void OpeningAnim();
  void ItemsAnim();
  void ContinueTextAnim();
  void KillSequences();

  bool canClose = false;
  bool showReplenishAnim = true;
  bool paused_ = false;
  std::function<void()> hideCb;
  MaroviaCommon::GetRewardPanelType panelType = MaroviaCommon::GetRewardPanelType::Normal;
  std::vector<std::shared_ptr<NewRoleInfo>> roleInfos;
  std::vector<NewRoleItem*> items;
  std::vector<NewRoleItem*> conversionItems;
  engine::SequencePtr bgSeq_, itemsSeq_, textSeq_;
};

}  // namespace Marovia
