#pragma once
// The provider login view of the settings panel's account area. The panel keeps it and closes it
// first on back or close; the game opens it nowhere (the login button goes to the account library
// directly), so its provider buttons stay hidden and its only way out is the close button, which
// reports a cancelled login.
//
// Template fields: "appleBtn", "fackbookBtn", "googleBtn", "closeBtn", "verticalLayoutGroup",
// "bgImg" and the pop-up view's "Content".
#include <functional>
#include <string>

#include "backend/core/FirebaseAccount.h"
#include "common/popup/CommonPopUpView.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class VerticalLayoutGroup;
}  // namespace engine

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class TrackManager;

class SettingLoginView : public CommonPopUpView {
  SYS_TYPE(SettingLoginView, "Marovia.SettingLoginView", CommonPopUpView)
 public:
  // Height of the content around the provider buttons' layout.
  static constexpr float DefaultContentH = 313.0f;

  ~SettingLoginView() override;

  engine::Ref<engine::Button> appleBtn, fackbookBtn, googleBtn, closeBtn;
  engine::Ref<engine::VerticalLayoutGroup> verticalLayoutGroup;
  engine::Ref<engine::Image> bgImg;

  bool IsRequseting = false;

  void Show(Vosk::ILifeScope* lifeScope, bool isGuide, std::function<void(bool)> onLoginResult);
  void OnCloseBtnClick();
  void ReadFields(const engine::ComponentFields& fields);

  const std::string& LoginTargetId() const { return _loginTargetId; }

 private:
  std::function<void(bool)> _onLoginResult;
  Vosk::ILifeScope* _lifeScope = nullptr;
  TrackManager* _track = nullptr;
  std::string _loginTargetId;
  FirebaseExt::FirebaseAccount _account = FirebaseExt::FirebaseAccount::Unknown;
};

}  // namespace Marovia
