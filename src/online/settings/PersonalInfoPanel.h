#pragma once
// The player's profile pop-up, opened from the HUD's level view: avatar, editable name (at most 12
// UTF-16 units, cut by whole characters, with a tip the first time a cut happens while the tip is
// not already showing), ship level and eight lifetime statistics. The name is stored on every
// close unless the field is empty. The avatar button opens the avatar selector.
//
// Template fields: those of CommonPopUpPanel and "closeBtn", "bgBtn", "avatarBtn", "avatarImg",
// "editBtn", "nameInput", "lengthTip", "levelText", "oilCostText", "servicesText",
// "guestRoomRevenueText", "threeStarText", "cumulativeStarText", "findGoodsText", "sailCountText",
// "speedUpText", "avatarSelectView".
#include <cstdint>
#include <string>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class MaroviaSaveModel;
class PersonalAvatarSelectView;
class TrackManager;
class UserManager;

class PersonalInfoPanel : public CommonPopUpPanel {
  SYS_TYPE(PersonalInfoPanel, "Marovia.PersonalInfoPanel", CommonPopUpPanel)
 public:
  static constexpr int32_t MaxUserNameLength = 12;

  ~PersonalInfoPanel() override;

  engine::Ref<engine::Button> closeBtn, bgBtn, avatarBtn, editBtn;
  engine::Ref<engine::Image> avatarImg;
  engine::Ref<engine::InputField> nameInput;
  engine::Ref<engine::GameObject> lengthTip;
  engine::Ref<engine::Text> levelText, oilCostText, servicesText, guestRoomRevenueText, threeStarText,
      cumulativeStarText, findGoodsText, sailCountText, speedUpText;
  engine::Ref<PersonalAvatarSelectView> avatarSelectView;

  void UpdatePanel() override;
  void OnHide() override;
  void ReadFields(const engine::ComponentFields& fields);

  // Times the length tip started (a running tip is not restarted).
  int32_t TipsPlayed() const { return _tipsPlayed; }

 private:
  void OnNameChanged(const std::string& text);
  void PlayLengthTip();
  void RefreshAvatar();
  void Close();

  AssetsManager* _assets = nullptr;
  MaroviaSaveModel* _save = nullptr;
  UserManager* _user = nullptr;
  TrackManager* _track = nullptr;
  engine::SequencePtr _tipSeq;
  int32_t _tipsPlayed = 0;
};

}  // namespace Marovia
