/*
 * Opens and closes the offline reward panel and describes each assistant's look. Show pauses the
 * scene and the game under the panel object's name, resets the selection to defaults, and only
 * then refreshes the toggles and texts. OnHide is the counterpart: it resumes under the same name,
 * drops the advert listener and releases the offline atlas. The back key and the close button both
 * go through the UI system where there is one, so hiding takes the same route.
 */
#include "ui/voyage/offline/OfflineRewardPanel.h"
#include "ui/voyage/offline/OfflineRewardPanelParts.h"

#include <cmath>

#include "common/ads/ADManager.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/voyage/offline/OfflineExecutors.h"
#include "ui/voyage/offline/OfflineToggleInfo.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/sailing/SailingManager.h"
#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Component.h"
#include "runtime/time/TimeSpan.h"
#include "runtime/core/TypeName.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

namespace {

// Only the name part is used. ListenAd and OnHide each pair it with the panel's own address, so
// the key that is removed equals the key that was added.
const sys::EventKey kAdKey{nullptr, "OfflineRewardPanel.UpdateAdBtn"};

}  // namespace

// VisitorName_400046 has no case of its own and takes the default, which Show relies on for the
// initial advert id. The colour is only an opening tag, so text built with it has to add the
// closing one.
OfflineRewardPanel::AssistantLook OfflineRewardPanel::LookOf(OfflineRoleType id) {
  using A = mc::AddPropertyType;
  switch (id) {
    case OfflineRoleType::VisitorName_400047: return {"offline_benefits_1", A::offline_benefits_1, "<color=#ABF827>"};
    case OfflineRoleType::VisitorName_400048: return {"offline_benefits_5", A::offline_benefits_5, "<color=#ABF827>"};
    case OfflineRoleType::VisitorName_400049: return {"offline_benefits_6", A::offline_benefits_6, "<color=#FFE345>"};
    case OfflineRoleType::VisitorName_400050: return {"offline_benefits_7", A::offline_benefits_7, "<color=#F394E4>"};
    default: return {"offline_claim", A::Offline_claim, "<color=#4EEDFF>"};
  }
}

// Hours are the total, not the hour of the day: 93784 seconds is 26 hours, 3 minutes and 4
// seconds, and gives "26" and 3. The floor on the hours matters because F0 rounds: 7140 seconds is
// 1.98 hours and would otherwise read as 2 hours 59 minutes.
std::string OfflineRewardPanel::AbsenceText(double seconds) {
  const sys::TimeSpan away = sys::TimeSpan::FromSeconds(std::floor(seconds));
  return HudText::Format("Hangup_des_describe",
                         sys::MakeArgs(sys::Format("{0:F0}", std::floor(away.TotalHours())), away.Minutes(),
                                       std::string("\n")));
}

OfflineRewardPanel::~OfflineRewardPanel() = default;

// The helper takes a member function pointer, so each button needs one line. The handler keeps a
// Ref and does nothing if the panel is gone by the time of the click.
void OfflineRewardPanel::BindButtons() {
  engine::Ref<OfflineRewardPanel> self(this);
  auto bind = [self](engine::Button* btn, void (OfflineRewardPanel::*method)()) {
    Utils::OnClick(btn, [self, method] {
      if (OfflineRewardPanel* p = self.Get()) (p->*method)();
    });
  };
  bind(receiveBtn.Get(), &OfflineRewardPanel::OnReceiveBtnClick);
  bind(adBtn.Get(), &OfflineRewardPanel::OnAdBtnClick);
  bind(iapBtn.Get(), &OfflineRewardPanel::OnIapBtnClick);
  bind(closeBtn.Get(), &OfflineRewardPanel::Close);
}

void OfflineRewardPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  const std::string owner = gameObject()->name();
  PopupCamera::Pause(ThisScope, true, owner);
  PopupCamera::PauseGame(owner);
  ShowAnim(true, nullptr, true);
  if (engine::Text* t = adBtnText.Get()) t->SetText(HudText::Get("Settlement_button_reward") + "x2");
  // These defaults come before RefreshToggles, so a row, advert id or reason chosen during an
  // earlier showing is not carried into the new one.
  adID = LookOf(OfflineRoleType::VisitorName_400046).adId;
  AddPropertyType = mc::AddPropertyType::Offline_claim;
  _offlineLvUpConfig = nullptr;
  RefreshToggles(true);
  BindButtons();
  if (engine::Text* t = offlineTimeText.Get()) {
    auto* user = Service<UserManager>(ThisScope);
    // The integer cast drops any fraction of a second. Without a user manager the text is built
    // for an absence of zero.
    t->SetText(AbsenceText(user ? static_cast<double>(static_cast<int64_t>(user->OfflineSeconds)) : 0.0));
  }
  if (auto* sailing = Service<SailingManager>(ThisScope)) sailing->RecordAllLastOfflineCoin();
}

void OfflineRewardPanel::ListenAd() {
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads) return;
  const sys::EventKey key{this, kAdKey.name};
  // Removing the key first keeps repeated calls from leaving several listeners for the same panel.
  ads->RemoveIncentiveListener(key);
  engine::Ref<OfflineRewardPanel> self(this);
  ads->AddIncentiveListener(key, [self](bool ready) {
    if (OfflineRewardPanel* p = self.Get()) p->UpdateAdBtn(ready);
  });
}

// A panel opened through the UI system is hidden and destroyed by it, and the early return keeps
// the lines below from doing so again. A panel without a system or executor hides itself and
// destroys its own object.
void OfflineRewardPanel::Close() {
  if (uiSystem && Executor) {
    uiSystem->HidePanel(Executor, true, true);
    return;
  }
  Hide(true);
  engine::Component::Destroy(gameObject());
}

void OfflineRewardPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  const std::string owner = gameObject()->name();
  PopupCamera::Resume(ThisScope, owner);
  // The key is rebuilt from the same two parts as in ListenAd; a different owner or name would
  // leave the listener registered.
  if (auto* ads = Service<ADManager>(ThisScope)) ads->RemoveIncentiveListener({this, kAdKey.name});
  if (auto* assets = Service<AssetsManager>(ThisScope)) assets->ReleaseOfflineAtlas();
}

// The base panel's fields are declared first, then each member is linked under a string key. The
// key is separate from the member, so renaming a member does not change it.
ENGINE_COMPONENT_FIELDS(OfflineRewardPanel, "OfflineRewardPanel", [](engine::FieldList<OfflineRewardPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("toggles", &OfflineRewardPanel::toggles);
  f.Link("Icon", &OfflineRewardPanel::Icon);
  f.Link("offlineInfoImage", &OfflineRewardPanel::offlineInfoImage);
  f.Link("rightbg", &OfflineRewardPanel::rightbg);
  f.Link("rightTitlebg", &OfflineRewardPanel::rightTitlebg);
  f.Link("moneyBg", &OfflineRewardPanel::moneyBg);
  f.Link("rightTitleText", &OfflineRewardPanel::rightTitleText);
  f.Link("moneyText", &OfflineRewardPanel::moneyText);
  f.Link("buyText", &OfflineRewardPanel::buyText);
  f.Link("RunTimeText", &OfflineRewardPanel::RunTimeText);
  f.Link("offlineTimeText", &OfflineRewardPanel::offlineTimeText);
  f.Link("RoleSpine", &OfflineRewardPanel::RoleSpine);
  f.Link("noCon", &OfflineRewardPanel::noCon);
  f.Link("beCon", &OfflineRewardPanel::beCon);
  f.Link("lockImage", &OfflineRewardPanel::lockImage);
  f.Link("TagTips", &OfflineRewardPanel::TagTips);
  f.Link("receiveBtn", &OfflineRewardPanel::receiveBtn);
  f.Link("adBtn", &OfflineRewardPanel::adBtn);
  f.Link("iapBtn", &OfflineRewardPanel::iapBtn);
  f.Link("closeBtn", &OfflineRewardPanel::closeBtn);
  f.Link("adBtnText", &OfflineRewardPanel::adBtnText);
  f.Link("iapBtnText", &OfflineRewardPanel::iapBtnText);
  f.Link("adShiny", &OfflineRewardPanel::adShiny);
});

OfflineRewardUIExecutor::OfflineRewardUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncOfflinePath;
}
OfflineRewardUIExecutor::~OfflineRewardUIExecutor() = default;
const sys::TypeInfo& OfflineRewardUIExecutor::PanelType() const { return sys::TypeOf<OfflineRewardPanel>(); }

// Unlike the close button, which has no such check, the back key leaves the panel open while a
// tutorial runs.
bool OfflineRewardUIExecutor::Escape() {
  if (!ITutorialGuide::Runs(ThisScope()) && mUISystem) mUISystem->HidePanel(this, true, true);
  return true;
}

}  // namespace Marovia
