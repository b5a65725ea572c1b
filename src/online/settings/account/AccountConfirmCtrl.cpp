/*
 * Holds back a confirm button until a countdown has run out. Init locks the button and starts the
 * count, Update takes the steps and finally unlocks it, and OnBtnClick passes a tap on only once
 * unlocked. Init must come first, since Update does nothing before it.
 */
#include "online/settings/account/AccountConfirmCtrl.h"

#include <utility>

#include "common/i18n/I18n.h"
#include "common/utils/Utils.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "online/cloudsave/RemoteGameSavingManager.h"

namespace Marovia {

AccountConfirmCtrl::~AccountConfirmCtrl() = default;

std::type_index AccountConfirmCtrl::LifeScopeType() const { return Vosk::GameScopeType(); }

void AccountConfirmCtrl::Init(bool, const std::string& btnTitleKey, std::function<void()> onClick) {
  if (!_remoteSavingMgr && ThisScope()) _remoteSavingMgr = ThisScope()->Get<RemoteGameSavingManager>(false);
  _btnTitleKey = btnTitleKey;
  _onClick = std::move(onClick);
  _canClick = false;
  if (btnBg) btnBg->SetSprite(unEnableSp);
  Utils::OnClick(btn.Get(), [this] { OnBtnClick(); });
  _ready = true;
  _waitTimer = WaitSeconds;
  _timer = 0.0f;
  RefreshTitle();
}

// A missing text counts as empty, so the caption is then just "(5)". At 0 the number is left out.
void AccountConfirmCtrl::RefreshTitle() {
  if (!btnTitle) return;
  std::string title = StagioSDK::I18n::Instance().GetTextOrNull(_btnTitleKey).value_or("");
  if (_waitTimer > 0) title += "(" + std::to_string(_waitTimer) + ")";
  btnTitle->SetText(std::move(title));
  if (titleCon) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(titleCon.Get());
}

void AccountConfirmCtrl::Update() {
  if (!_ready) return;
  // With frames of 0.3 seconds a step comes at 1.2, so the five steps take 6 seconds.
  _timer += engine::Time::deltaTime();
  if (_timer < 1.0f) return;
  // The surplus of a long frame is dropped: one step per frame at most.
  --_waitTimer;
  _timer = 0.0f;
  if (_waitTimer <= 0) {
    // Ends the counting but not the tapping: until the next Init every tap calls the callback
    // again.
    _ready = false;
    _canClick = true;
    if (btnBg) btnBg->SetSprite(enableSp);
  }
  RefreshTitle();
}

void AccountConfirmCtrl::OnBtnClick() {
  if (_canClick && _onClick) _onClick();
}

void AccountConfirmCtrl::ReadFields(const engine::ComponentFields& f) {
  f.Reference("btn", btn);
  f.Reference("titleCon", titleCon);
  f.Reference("btnBg", btnBg);
  f.Reference("btnTitle", btnTitle);
  unEnableSp = f.GetSprite("unEnableSp");
  enableSp = f.GetSprite("enableSp");
}

ENGINE_TEMPLATE_COMPONENT(AccountConfirmCtrl, "AccountConfirmCtrl");

}  // namespace Marovia
