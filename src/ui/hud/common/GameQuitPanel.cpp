/*
 * Runs the quit dialog in one of two layouts, with or without a native advert. Show pauses camera
 * and game, computes the advert's size from the safe area and the slot, and asks the advert
 * manager whether an advert can be had. The advert itself is requested only from the callback of
 * the opening animation. OnHide takes the advert down and resumes what Show paused, whichever
 * layout was used.
 */
#include "ui/hud/common/GameQuitPanel.h"

#include <algorithm>
#include <cmath>

#include "common/ads/ADManager.h"
#include "common/bridges/Pexo.h"
#include "common/utils/Utils.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ILifeScope.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/ui/UISystem.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/GameQuitUIExecutor.h"
#include "ui/hud/common/PopupCamera.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

namespace {
constexpr const char* GameQuitPanelName = "GameQuitPanel";
}  // namespace

GameQuitPanel::~GameQuitPanel() = default;

// Scales the slot from the UI's standard height to the safe area. With a safe area of 2400, a
// standard height of 1200, a slot at y -100 and 155 high, the scale is 2: y is 200, h is 310 and w
// is 353 (353.4 truncated).
GameQuitPanel::AdSlotSize GameQuitPanel::SizeAdSlot(double safeAreaHeight, double standardHeight, double slotAnchoredY,
                                                    double slotHeight) {
  AdSlotSize size;
  // An unknown standard height arrives as 0 and means no scaling, which also avoids a division by
  // zero.
  const double scale = standardHeight > 0.0 ? safeAreaHeight / standardHeight : 1.0;
  size.y = static_cast<int32_t>(std::trunc(std::fabs(scale * slotAnchoredY)));
  // The room left below the top margin caps the height. In the example above, a slot at y -1050
  // gives y 2100 and leaves 280, so h is 280 instead of 310 and w shrinks with it to 319.
  const int32_t available = static_cast<int32_t>(std::trunc(safeAreaHeight)) - size.y - AdBottomMargin;
  size.h = std::min(available, static_cast<int32_t>(std::trunc(scale * slotHeight)));
  size.w = static_cast<int32_t>(std::trunc(size.h * AdWidthFactor));
  return size;
}

void GameQuitPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  engine::Ref<GameQuitPanel> self(this);
  // Both layouts carry their own buttons, so each action is wired to the buttons of both.
  for (engine::Button* quit : {quitBtn.Get(), adQuitBtn.Get()}) Utils::OnClick(quit, [] { engine::Application::Quit(); });
  for (engine::Button* resume : {resumeBtn.Get(), closeBtn.Get(), adResumeBtn.Get()}) {
    Utils::OnClick(resume, [self] {
      if (GameQuitPanel* p = self.Get()) p->Close();
    });
  }
}

void GameQuitPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  PopupCamera::Pause(ThisScope, true, GameQuitPanelName);
  PopupCamera::PauseGame(GameQuitPanelName);

  double standardHeight = 0.0;
  if (auto* settings = ThisScope ? ThisScope->Get<Vosk::VoskSettingModel>(false) : nullptr)
    standardHeight = settings->VoskSettings().UISettings.StandardResolution.y;
  const engine::Rect safeArea = Brisel::Pexo::Pexo::safeArea();
  engine::RectTransform* slot = adSlot.Get();
  const AdSlotSize size =
      SizeAdSlot(safeArea.height, standardHeight, slot ? slot->anchoredPosition().y : 0.0, slot ? slot->rect().height : 0.0);

  auto* ads = ThisScope ? ThisScope->Get<ADManager>(false) : nullptr;
  // Decided anew on each show. If a native advert is already on screen it is hidden and the plain
  // layout is used, without asking for another.
  _withAdvert = false;
  if (ads && ads->IsNativeShowing) {
    ads->HideNativeAd();
  } else if (ads) {
    _withAdvert = ads->HasAd(Brisel::Pexo::AdType::NATIVE);
  }
  // Exactly one of the two layouts is active, as both follow the same flag.
  if (engine::RectTransform* c = adContent.Get()) c->gameObject()->SetActive(_withAdvert);
  if (engine::RectTransform* c = noAdContent.Get()) c->gameObject()->SetActive(!_withAdvert);
  if (!_withAdvert) {
    ShowAnim(true, nullptr, true);
    return;
  }
  engine::Ref<GameQuitPanel> self(this);
  // The size is captured by value, but panel and advert manager are looked up again when the
  // animation ends, because either may be gone by then.
  ShowAnim(adContent.Get(), true, [self, size] {
    GameQuitPanel* p = self.Get();
    auto* ads = p && p->ThisScope ? p->ThisScope->Get<ADManager>(false) : nullptr;
    if (ads) ads->ShowNativeAd(NativePlacement, NativeLayout, size.w, size.h, true, size.y);
  }, true);
}

void GameQuitPanel::Close() {
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

void GameQuitPanel::OnHide() {
  // Called for the plain layout as well, so hiding does not depend on _withAdvert.
  if (auto* ads = ThisScope ? ThisScope->Get<ADManager>(false) : nullptr) ads->HideNativeAd();
  // Answers both the camera pause and the game pause of Show, so the name must be the same.
  PopupCamera::Resume(ThisScope, GameQuitPanelName);
  CommonPopUpPanel::OnHide();
}

void GameQuitPanel::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpPanel::ReadFields(fields);
  fields.Reference("quitBtn", quitBtn);
  fields.Reference("resumeBtn", resumeBtn);
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("adQuitBtn", adQuitBtn);
  fields.Reference("adResumeBtn", adResumeBtn);
  fields.Reference("noAdContent", noAdContent);
  fields.Reference("adContent", adContent);
  fields.Reference("adSlot", adSlot);
}

ENGINE_TEMPLATE_COMPONENT(GameQuitPanel, "GameQuitPanel");

GameQuitUIExecutor::GameQuitUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
GameQuitUIExecutor::~GameQuitUIExecutor() = default;
const sys::TypeInfo& GameQuitUIExecutor::PanelType() const { return sys::TypeOf<GameQuitPanel>(); }

bool GameQuitUIExecutor::Escape() {
  // While a tutorial runs, the key is swallowed and the dialog stays, leaving its buttons as the
  // way out.
  if (!ITutorialGuide::Runs(ThisScope())) Hide(true, true);
  return true;
}

}  // namespace Marovia
