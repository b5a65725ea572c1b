#pragma once
// The entry pop-up of a limited-time activity: its role reward, how long until it opens or how
// long it still runs, a short introduction and the enter button. Shown with [ActivityDetailSaveData,
// ActivityCarouselConfig]; it refreshes itself once a second while open, so it follows the
// activity from preview to open. The buttons act only once the scale-in has ended; entering
// marks the page opened, saves the rotation record and enters the activity.
#include <memory>

#include "common/enums/GameEnums.h"
#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Marovia {

class CommonModuleManager;
struct ActivityCarouselConfig;
struct ActivityDetailSaveData;

class BaseActivityEntryPanel : public CommonPopUpPanel {
  SYS_TYPE(BaseActivityEntryPanel, "Marovia.BaseActivityEntryPanel", CommonPopUpPanel)
 public:
  static constexpr const char* RoleColorOpen = "<color=#FFFF07>";
  static constexpr const char* RoleColorClose = "</color>";

  BaseActivityEntryPanel();
  ~BaseActivityEntryPanel() override;

  engine::Ref<engine::Button> enterBtn, closeBtn;
  engine::Ref<engine::Text> timeText, enterBtnText, detailText, previewTimeText, rewardText, coinText;
  engine::Ref<engine::Image> btnImg, previewIcon, roleHeadImg;
  engine::Ref<engine::GameObject> timeCon, previewTimeCon, roleItem;
  std::shared_ptr<engine::Sprite> lockedSp;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnUpdate() override;
  void InitRoleUI();
  void SetUpRoleUI(MaroviaCommon::RoleType roleType);
  void RefreshTimeText();
  void RefreshDetailText();
  void OnEnterBtnClick();
  void OnCloseBtnClick();

  const std::shared_ptr<ActivityDetailSaveData>& ActivityData() const { return _activityData; }

  static void DeclareFields(engine::FieldList<BaseActivityEntryPanel>& f);

 private:
  void SetButton(const char* textKey, const char* spriteName);
  CommonModuleManager* _commonModule = nullptr;
  std::shared_ptr<ActivityDetailSaveData> _activityData;
  const ActivityCarouselConfig* _activityCarouselConfig = nullptr;
  MaroviaCommon::RoleType _roleType = MaroviaCommon::RoleType::None;
  float _timer = 0.0f;
};

}  // namespace Marovia
