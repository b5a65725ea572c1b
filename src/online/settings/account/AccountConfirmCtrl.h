#pragma once
// The confirm button of the account views: it becomes tappable only after a five-second
// countdown shown in its caption ("title(5)" … "title(1)", then the plain title on the enabled
// background). A new Init starts the countdown over.
//
// Template fields: "btn", "titleCon", "btnBg", "btnTitle" (references), "unEnableSp", "enableSp" (sprites).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class ComponentFields;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Marovia {

class RemoteGameSavingManager;

class AccountConfirmCtrl : public Vosk::MonoBase {
  SYS_TYPE(AccountConfirmCtrl, "Marovia.AccountConfirmCtrl", Vosk::MonoBase)
 public:
  static constexpr int32_t WaitSeconds = 5;

  ~AccountConfirmCtrl() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::RectTransform> titleCon;
  engine::Ref<engine::Image> btnBg;
  engine::Ref<engine::Text> btnTitle;
  std::shared_ptr<engine::Sprite> unEnableSp, enableSp;

  // isUpload has no effect.
  void Init(bool isUpload, const std::string& btnTitleKey, std::function<void()> onClick);
  void Update() override;
  void ReadFields(const engine::ComponentFields& fields);

  bool CanClick() const { return _canClick; }
  int32_t WaitTimer() const { return _waitTimer; }

 private:
  void RefreshTitle();
  void OnBtnClick();

  RemoteGameSavingManager* _remoteSavingMgr = nullptr;
  int32_t _waitTimer = 0;
  float _timer = 0.0f;
  std::string _btnTitleKey;
  bool _canClick = false;
  bool _ready = false;
  std::function<void()> _onClick;
};

}  // namespace Marovia
