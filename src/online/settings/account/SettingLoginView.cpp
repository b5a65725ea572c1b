/*
 * Shows the login pop-up in its guide or settings form and reports a cancel when it is closed.
 * Show resets the state, hides the provider buttons and starts a routine that fits the content
 * height at the end of the frame. The close button then runs the callback with false and tracks
 * the cancel under the target id that Show picked.
 */
#include "online/settings/account/SettingLoginView.h"

#include <utility>

#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ILifeScope.h"
#include "online/track/TrackManager.h"

namespace Marovia {

namespace {
// The layout has its final size only once the frame's layout pass ran.
engine::Routine SettingLoginFitAtEndOfFrame(engine::Ref<engine::RectTransform> content,
                                            engine::Ref<engine::VerticalLayoutGroup> layout) {
  co_await engine::WaitForEndOfFrame{};
  // Both are tested after the wait, since the view may be gone by then. With a preferred height of
  // 200 the content becomes 200 + 313 = 513 high.
  if (content && layout)
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                       layout->preferredHeight() + SettingLoginView::DefaultContentH);
}
}  // namespace

SettingLoginView::~SettingLoginView() = default;

void SettingLoginView::Show(Vosk::ILifeScope* lifeScope, bool isGuide, std::function<void(bool)> onLoginResult) {
  _lifeScope = lifeScope;
  if (_lifeScope && !_track) _track = _lifeScope->Get<TrackManager>(true);
  _onLoginResult = std::move(onLoginResult);
  IsRequseting = false;
  // Nothing here picks an account, so the cancel is tracked with Unknown.
  _account = FirebaseExt::FirebaseAccount::Unknown;
  for (auto* btn : {appleBtn.Get(), fackbookBtn.Get(), googleBtn.Get()})
    if (btn) btn->gameObject()->SetActive(false);
  if (bgImg) bgImg->gameObject()->SetActive(isGuide);
  _loginTargetId = isGuide ? "guide_login" : "set_login";
  ShowAnim(nullptr);
  Utils::OnClick(closeBtn.Get(), [this] { OnCloseBtnClick(); });
  StartCoroutine(SettingLoginFitAtEndOfFrame(Content, verticalLayoutGroup));
}

void SettingLoginView::OnCloseBtnClick() {
  gameObject()->SetActive(false);
  // Taken first: the callback may open the view again.
  auto onResult = _onLoginResult;
  // Running the copy also keeps the function alive if Show replaces _onLoginResult during the
  // call.
  if (onResult) onResult(false);
  if (_track) _track->Login(_account, _loginTargetId, "cancel");
}

void SettingLoginView::ReadFields(const engine::ComponentFields& f) {
  CommonPopUpView::ReadFields(f);
  f.Reference("appleBtn", appleBtn);
  f.Reference("fackbookBtn", fackbookBtn);
  f.Reference("googleBtn", googleBtn);
  f.Reference("closeBtn", closeBtn);
  f.Reference("verticalLayoutGroup", verticalLayoutGroup);
  f.Reference("bgImg", bgImg);
}

ENGINE_TEMPLATE_COMPONENT(SettingLoginView, "SettingLoginView");

}  // namespace Marovia
