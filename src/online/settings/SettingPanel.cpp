/*
 * Wires the settings pop-up to its template, shows the current settings and answers the taps.
 * UpdatePanel fetches the services first, since the handlers and refresh methods read the saved
 * settings and the login state through them, then binds the listeners once and opens the basic
 * tab. A tap on a switch changes the saved settings, stores them and redraws the buttons from
 * them, so the display keeps no state of its own. Views opened over the panel report back through
 * callbacks that hold a Ref, and Show and OnHide pause and resume under one owner name.
 */
#include "online/settings/SettingPanel.h"

#include <string>

#include "common/audio/AudioManager.h"
#include "common/bridges/Pexo.h"
#include "common/i18n/I18n.h"
#include "common/i18n/SystemLanguageExtend.h"
#include "common/utils/Utils.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Application.h"
#include "engine/app/GUIUtility.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "online/redeem/SettingRedeemCodeView.h"
#include "online/settings/LanguageView.h"
#include "online/settings/account/SettingDataSyncView.h"
#include "online/settings/account/SettingLoginView.h"
#include "online/settings/account/SettingLogoutView.h"
#include "online/track/TrackManager.h"
#include "data/profile/UserManager.h"
#include "online/settings/QQGroupView.h"
#include "online/settings/RatePanelExecutor.h"
#include "platform/android/Vibration.h"
#include "store/offers/StoreIAPManager.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

namespace {
// Both pauses in Show and the resume in OnHide pass this same name; a different one in either
// place would leave them unmatched.
constexpr const char* SettingPanelOwner = "SettingPanel";

// Both references are taken by value, because the coroutine goes on after RefitBasicTab has
// returned and needs its own copies. Waiting for the end of the frame lets the frame's activations
// and layout happen before the height is read: an option list 840 high then makes the scroll area
// 840 high.
engine::Routine SettingRefitAtEndOfFrame(engine::Ref<engine::RectTransform> scroll, engine::Ref<engine::RectTransform> options) {
  co_await engine::WaitForEndOfFrame{};
  // Either object may have been destroyed during the wait, so both are tested after it.
  if (scroll && options)
    scroll->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, options->rect().height);
}
}  // namespace

ENGINE_TEMPLATE_COMPONENT(SettingPanel, "SettingPanel");

SettingPanel::~SettingPanel() = default;

// The strings are the lookup keys and must match the names in the template: a member can be
// renamed freely, a string only together with the template.
void SettingPanel::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpPanel::ReadFields(fields);
  fields.Reference("bgmBtn", bgmBtn);
  fields.Reference("soundBtn", soundBtn);
  fields.Reference("vibrationBtn", vibrationBtn);
  fields.Reference("languageBtn", languageBtn);
  fields.Reference("dev_IDBtn", dev_IDBtn);
  fields.Reference("serviceBtn", serviceBtn);
  fields.Reference("policyBtn", policyBtn);
  fields.Reference("feedbackBtn", feedbackBtn);
  fields.Reference("rateBtn", rateBtn);
  fields.Reference("restoreBtn", restoreBtn);
  fields.Reference("MoreGameBtn", MoreGameBtn);
  fields.Reference("qqGroupBtn", qqGroupBtn);
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("languageText", languageText);
  fields.Reference("versionText", versionText);
  fields.Reference("deviceIDText", deviceIDText);
  fields.ReferenceList("followTexts", followTexts);
  fields.Reference("languageCon", languageCon);
  fields.Reference("feedBackCon", feedBackCon);
  fields.Reference("moreGameCon", moreGameCon);
  fields.Reference("rateCon", rateCon);
  fields.Reference("restoreCon", restoreCon);
  fields.Reference("qqGroupCon", qqGroupCon);
  fields.Reference("basicScrollViewCon", basicScrollViewCon);
  fields.Reference("optionBtnsCon", optionBtnsCon);
  fields.Reference("devIDCon", devIDCon);
  fields.Reference("serviceCon", serviceCon);
  fields.Reference("policyCon", policyCon);
  btnOnSp = fields.GetSprite("btnOnSp");
  btnOffSp = fields.GetSprite("btnOffSp");
  btnBlackSp = fields.GetSprite("btnBlackSp");
  fields.Reference("accountNameBtn", accountNameBtn);
  fields.Reference("loginBtn", loginBtn);
  fields.Reference("loginSmallBtn", loginSmallBtn);
  fields.Reference("uploadBtn", uploadBtn);
  fields.Reference("downloadBtn", downloadBtn);
  fields.Reference("deleteDataBtn", deleteDataBtn);
  fields.Reference("redeemCodeBtn", redeemCodeBtn);
  fields.Reference("accountNameText", accountNameText);
  fields.Reference("loginCon", loginCon);
  fields.Reference("toggleGroup", toggleGroup);
  fields.Reference("basicToggle", basicToggle);
  fields.Reference("accountToggle", accountToggle);
  fields.Reference("socialMediaToggle", socialMediaToggle);
  fields.Reference("basicCon", basicCon);
  fields.Reference("accountView", accountView);
  fields.Reference("socialMediaView", socialMediaView);
  fields.ReferenceList("socialRows", socialRows);
  fields.Reference("languageView", languageView);
  fields.Reference("qqGroupView", qqGroupView);
  fields.Reference("dataSyncView", dataSyncView);
  fields.Reference("logoutView", logoutView);
  fields.Reference("loginView", loginView);
  fields.Reference("redeemCodeView", redeemCodeView);
}

void SettingPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  PopupCamera::PauseGame(SettingPanelOwner);
  PopupCamera::Pause(ThisScope, true, SettingPanelOwner);
}

void SettingPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  _save = Vosk::Service<MaroviaSaveModel>(ThisScope, true);
  _track = Vosk::Service<TrackManager>(ThisScope, true);
  _user = Vosk::Service<UserManager>(ThisScope, true);
  _remote = Vosk::Service<RemoteGameSavingManager>(ThisScope, true);
  _toast = Vosk::Service<ToastUIExecutor>(ThisScope, true);
  BindButtons();
  // Forgets a platform tapped before this refresh: with None, OnApplicationFocus returns at once
  // and the earlier visit no longer pays.
  _mediaType = MaroviaCommon::SocialMediaType::None;
  RefreshTexts();
  if (languageView) languageView->gameObject()->SetActive(false);
  HandleIsLogin(_remote && _remote->IsLogin());
  for (engine::GameObject* hidden : {languageCon.Get(), feedBackCon.Get(), moreGameCon.Get(), rateCon.Get()})
    if (hidden) hidden->SetActive(false);
  if (socialMediaToggle) socialMediaToggle->gameObject()->SetActive(false);
  if (qqGroupCon) qqGroupCon->SetActive(true);
  identIfierID = Utils::DeviceID();
  if (engine::Text* t = deviceIDText.Get()) t->SetText(identIfierID);
  // Kept for the tap handler, which asks HasAdCard once more, since a card present now may be gone
  // by the time of the tap.
  moreGameBtnShow = Brisel::Pexo::Pexo::HasAdCard();
  if (!moreGameBtnShow && MoreGameBtn && btnBlackSp)
    if (auto* img = MoreGameBtn->GetComponent<engine::Image>()) img->SetSprite(btnBlackSp);
  RefreshSocialMedia();
  // A HideBody that no ShowBody has followed would otherwise leave the body inactive here.
  if (TweenTarget) TweenTarget->gameObject()->SetActive(true);
  ShowAnim(true, nullptr, true);
  // The toggle is set without its event and the handler is then called directly, so the tab is
  // refreshed exactly once, whether or not the toggle was already on.
  if (basicToggle) {
    basicToggle->SetIsOnWithoutNotify(true);
    OnToggleClickOn(basicToggle.Get());
  }
}

// Runs on each UpdatePanel but binds only the first time: AddListener adds to what is there, so a
// second pass would make one toggle change run the handler twice. The handlers hold a Ref and do
// nothing once the panel is gone.
void SettingPanel::BindButtons() {
  if (_bound) return;
  _bound = true;
  engine::Ref<SettingPanel> self(this);
  // Takes a plain function pointer, so only lambdas without captures fit. A handler gets all it
  // needs from the panel passed in, whose existence is checked here for every button bound this
  // way.
  auto bind = [self](engine::Button* btn, void (*action)(SettingPanel&)) {
    Utils::OnClick(btn, [self, action] {
      if (SettingPanel* p = self.Get()) action(*p);
    });
  };
  bind(bgmBtn.Get(), [](SettingPanel& p) {
    if (!p._save || !p._save->UserSettings) return;
    auto& s = *p._save->UserSettings;
    s.OpenBgm = !s.OpenBgm;
    p._save->SaveUserSettings();
    // Mute takes the opposite of the setting: switching the music off makes OpenBgm false and
    // calls Mute(true).
    AudioManager::Mute(!s.OpenBgm);
    p.RefreshOptionButtons();
  });
  bind(soundBtn.Get(), [](SettingPanel& p) {
    if (!p._save || !p._save->UserSettings) return;
    p._save->UserSettings->OpenSound = !p._save->UserSettings->OpenSound;
    p._save->SaveUserSettings();
    p.RefreshOptionButtons();
  });
  bind(vibrationBtn.Get(), [](SettingPanel& p) {
    if (!p._save || !p._save->UserSettings) return;
    auto& s = *p._save->UserSettings;
    // Switching on succeeds only with a vibrator: from off, !false && false stays false on a
    // device without one. Switching off works on any device, as !true is already false.
    s.OpenShake = !s.OpenShake && platform::Vibration::HasVibrator();
    p._save->SaveUserSettings();
    p.RefreshOptionButtons();
  });
  bind(languageBtn.Get(), [](SettingPanel& p) {
    if (!p.languageView) return;
    engine::Ref<SettingPanel> panel(&p);
    // The view starts from the saved flag; only without saved settings does it take the flag of
    // the language in use.
    const int32_t flag = p._save && p._save->UserSettings ? p._save->UserSettings->LanguageFlag
                                                           : StagioSDK::I18n::Instance().CurrentLanguageExtend().Flag();
    p.languageView->Init([panel](int32_t index) {
      if (SettingPanel* q = panel.Get()) q->OnLanguageChosen(index);
    }, flag);
  });
  bind(dev_IDBtn.Get(), [](SettingPanel& p) {
    engine::GUIUtility::SetSystemCopyBuffer(p.identIfierID);
    if (p._toast) p._toast->Show(sys::MakeArgs(HudText::Get("Setting_title_copied")));
  });
  bind(serviceBtn.Get(), [](SettingPanel&) { Brisel::Pexo::Pexo::ShowTerms(); });
  bind(policyBtn.Get(), [](SettingPanel&) { Brisel::Pexo::Pexo::ShowPrivatePolicy(); });
  bind(feedbackBtn.Get(), [](SettingPanel&) { Brisel::Pexo::Pexo::ShowFeedback(); });
  bind(rateBtn.Get(), [](SettingPanel& p) {
    if (auto* rate = Vosk::Service<RatePanelExecutor>(p.ThisScope, true)) rate->Show({});
  });
  bind(restoreBtn.Get(), [](SettingPanel&) { StoreIAPManager::I().RestorePurchases(); });
  bind(MoreGameBtn.Get(), [](SettingPanel& p) {
    if (p.moreGameBtnShow && Brisel::Pexo::Pexo::HasAdCard()) Brisel::Pexo::Pexo::ShowAdCard("", "");
  });
  bind(qqGroupBtn.Get(), [](SettingPanel& p) {
    if (p.qqGroupView) p.qqGroupView->Show(p.ThisScope);
  });
  bind(accountNameBtn.Get(), [](SettingPanel&) {});
  bind(loginBtn.Get(), [](SettingPanel& p) { p.OnLoginBtnClick(); });
  bind(loginSmallBtn.Get(), [](SettingPanel& p) { p.OnLoginBtnClick(); });
  bind(uploadBtn.Get(), [](SettingPanel& p) { p.OpenDataSync(0); });
  bind(downloadBtn.Get(), [](SettingPanel& p) { p.OpenDataSync(1); });
  bind(deleteDataBtn.Get(), [](SettingPanel& p) {
    // Tested before HideBody: with the body hidden and no view to report its closing, nothing
    // would bring the body back.
    if (!p.logoutView) return;
    p.HideBody();
    engine::Ref<SettingPanel> panel(&p);
    // The callback gets the outcome because OnLogoutClosed has to reset the tabs after a logout,
    // but only restore the body after a cancel.
    p.logoutView->Show(p.ThisScope, true, [panel](bool loggedOut) {
      if (SettingPanel* q = panel.Get()) q->OnLogoutClosed(loggedOut);
    });
  });
  bind(redeemCodeBtn.Get(), [](SettingPanel& p) {
    if (!p.redeemCodeView) return;
    p.HideBody();
    engine::Ref<SettingPanel> panel(&p);
    p.redeemCodeView->Show(p.ThisScope, [panel] {
      if (SettingPanel* q = panel.Get()) q->ShowBody();
    });
  });
  bind(closeBtn.Get(), [](SettingPanel& p) { p.OnCloseBtnClick(); });
  for (engine::Toggle* toggle : {basicToggle.Get(), accountToggle.Get(), socialMediaToggle.Get()}) {
    if (!toggle) continue;
    engine::Ref<engine::Toggle> ref(toggle);
    toggle->onValueChanged().AddListener([self, ref](bool on) {
      SettingPanel* p = self.Get();
      // A tab change can raise two events, one for the toggle going off and one for the toggle
      // going on. Only the latter is used, as OnToggleClickOn sets the state of all the tabs by
      // itself.
      if (p && on && ref) p->OnToggleClickOn(ref.Get());
    });
  }
  // Rows and platforms are paired by index, so the template's rows must keep the order of
  // SocialOrder. The shorter list ends the loop: with three rows, the last two platforms get no
  // buttons.
  for (size_t i = 0; i < socialRows.size() && i < std::size(SocialOrder); ++i) {
    SettingSocialRow* row = socialRows[i].Get();
    if (!row) continue;
    const MaroviaCommon::SocialMediaType type = SocialOrder[i];
    // Binds both buttons of the row: false is the go button, true the get button, and only the
    // latter marks the platform for a reward.
    for (bool isGet : {false, true}) {
      Utils::OnClick(isGet ? row->getBtn.Get() : row->goBtn.Get(), [self, type, isGet] {
        if (SettingPanel* p = self.Get()) p->OpenSocialMediaUrl(type, isGet);
      });
    }
  }
}

void SettingPanel::RefreshTexts() {
  const auto& language = StagioSDK::I18n::Instance().CurrentLanguageExtend();
  if (engine::Text* t = languageText.Get()) t->SetText(HudText::Get("Setting_label_language") + " " + language.LocalName);
  static constexpr const char* Platforms[] = {" Facebook", " Instagram", " Discord", " X(Twitter)", " Youtube"};
  const std::string follow = HudText::Get("Setting_des_follow");
  // Texts and names are paired by index up to the shorter list; a sixth text in the template would
  // keep the content it came with.
  for (size_t i = 0; i < followTexts.size() && i < std::size(Platforms); ++i)
    if (engine::Text* t = followTexts[i].Get()) t->SetText(follow + Platforms[i]);
  if (engine::Text* t = versionText.Get())
    t->SetText(HudText::Get("Setting_des_version") + "[" + engine::Application::version() + "]");
  RefreshOptionButtons();
}

// Without the sprite for the wanted state the button keeps its present image, but the caption
// still changes. The caption is searched among inactive children too, so a hidden button is also
// brought up to date.
void SettingPanel::RefreshMusicBtn(engine::Button* btn, const char* key, bool on) {
  if (!btn) return;
  if (auto* img = btn->GetComponent<engine::Image>(); img && (on ? btnOnSp : btnOffSp))
    img->SetSprite(on ? btnOnSp : btnOffSp);
  if (auto* caption = btn->GetComponentInChildren<engine::Text>(true))
    caption->SetText(HudText::Get(key) + " " + HudText::Get(on ? "Setting_button_on" : "Setting_button_off"));
}

void SettingPanel::RefreshOptionButtons() {
  // With no saved settings all three buttons show as off.
  const UserSettings* s = _save ? _save->UserSettings.get() : nullptr;
  RefreshMusicBtn(bgmBtn.Get(), "Setting_label_music", s && s->OpenBgm);
  RefreshMusicBtn(soundBtn.Get(), "Setting_label_sound", s && s->OpenSound);
  RefreshMusicBtn(vibrationBtn.Get(), "Setting_label_vibrate", s && s->OpenShake);
}

// index is a position in UICommon::LanguageExtends, not a language flag. The negative test comes
// before the cast, which would turn -1 into a huge number; an index equal to the list's size is
// refused as well.
void SettingPanel::OnLanguageChosen(int32_t index) {
  const auto& flags = UICommon::LanguageExtends();
  if (index < 0 || static_cast<size_t>(index) >= flags.size()) return;
  const int32_t flag = flags[static_cast<size_t>(index)];
  if (_save && _save->UserSettings) {
    _save->UserSettings->LanguageFlag = flag;
    _save->SaveUserSettings();
  }
  // The same language again is only saved: the texts are not loaded anew.
  auto& i18n = StagioSDK::I18n::Instance();
  if (i18n.CurrentLanguageExtend().Flag() != flag)
    i18n.SetCurrentLanguageExtend(StagioSDK::SystemLanguageExtend::FromFlag(flag));
  // Has to follow the language switch: RefreshTexts reads the current language and would otherwise
  // show the name of the previous one.
  RefreshTexts();
  // Texts of another language can differ in width, so the layout of these three rows is rebuilt at
  // once.
  for (engine::RectTransform* con : {devIDCon.Get(), serviceCon.Get(), policyCon.Get()})
    if (con) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(con);
}

// Makes the given toggle's tab the visible one without changing any toggle's own state; callers
// see to that themselves. The captions are recoloured for the whole group, inactive toggles
// included, so that a tab shown later already has the right colour.
void SettingPanel::OnToggleClickOn(engine::Toggle* toggle) {
  if (!toggle) return;
  if (engine::ToggleGroup* group = toggleGroup.Get()) {
    for (engine::Toggle* t : group->GetComponentsInChildren<engine::Toggle>(true)) {
      if (auto* caption = t->GetComponentInChildren<engine::Text>(true))
        caption->SetColor(Utils::GetColor(t == toggle ? ToggleOnTextColor : ToggleOffTextColor));
    }
  }
  // Each body is compared with its own toggle, so showing one hides the other two. A toggle that
  // is none of the three hides them all.
  if (basicCon) basicCon->SetActive(toggle == basicToggle.Get());
  if (accountView) accountView->SetActive(toggle == accountToggle.Get());
  if (socialMediaView) socialMediaView->SetActive(toggle == socialMediaToggle.Get());
  if (toggle == basicToggle.Get()) RefitBasicTab();
}

// Hides the restore row first, so that the height measured at the end of the frame no longer
// counts it. Login and logout call this too, because HandleIsLogin shows or hides the login row.
void SettingPanel::RefitBasicTab() {
  if (restoreCon) restoreCon->SetActive(false);
  StartCoroutine(SettingRefitAtEndOfFrame(basicScrollViewCon, optionBtnsCon));
}

void SettingPanel::HideBody() {
  if (TweenTarget) TweenTarget->gameObject()->SetActive(false);
}

// Counterpart of HideBody. The child views' closing callbacks end here, directly or through
// OnLogoutClosed, and OnCloseBtnClick calls it itself after closing the login view.
void SettingPanel::ShowBody() {
  if (TweenTarget) TweenTarget->gameObject()->SetActive(true);
  ShowAnim(true, nullptr, false);
}

// The message numbers are the class constants and must stay equal to the values of
// SettingPanelMsg, which senders use: the back key sends InvokeHidePanel, 1, and lands in
// OnCloseBtnClick. Unknown numbers are ignored.
void SettingPanel::Invoke(int32_t msgID, const sys::Args& args) {
  (void)args;
  switch (msgID) {
    case ShowSocialMedia:
      // Switched with its event, unlike in UpdatePanel: the listener from BindButtons is what
      // brings up the tab's body.
      if (socialMediaToggle) socialMediaToggle->SetIsOn(true);
      break;
    case InvokeHidePanel: OnCloseBtnClick(); break;
    case ShowLoginView: OnLoginBtnClick(); break;
    default: break;
  }
}

void SettingPanel::OnHide() {
  PopupCamera::Resume(ThisScope, SettingPanelOwner);
  CommonPopUpPanel::OnHide();
}

}  // namespace Marovia
