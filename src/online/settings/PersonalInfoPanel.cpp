/*
 * UpdatePanel fetches the services, pauses the game, hooks up the buttons, fills in the texts and
 * starts the opening animation. While the panel is open, edits pass through OnNameChanged, which
 * only limits the length; the name reaches the profile in OnHide, which also lifts the pause and
 * drops the name listener. Close goes through the UI system instead of hiding the panel directly.
 * The executor's methods stand here too, where the panel type that PanelType returns is known.
 */
#include "online/settings/PersonalInfoPanel.h"

#include "common/bignum/BigNum.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UIExecutor.h"
#include "framework/ui/UISystem.h"
#include "online/settings/PersonalAvatarSelectView.h"
#include "online/settings/PersonalInfoExecutor.h"
#include "online/track/TrackManager.h"
#include "runtime/math/Math.h"
#include "runtime/text/Utf16.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

namespace {
// The pause calls in UpdatePanel and the resume in OnHide pass this same owner name, which has to
// match for the pause to be lifted.
constexpr const char* PersonalInfoOwner = "PersonalInfoPanel";

void PersonalSetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}
// The value is handed over as decimal text, so no digit is lost on the way into BigNum.
std::string PersonalBig(uint64_t value) { return BigNum(std::to_string(value)).ToString(); }
}  // namespace

ENGINE_TEMPLATE_COMPONENT(PersonalInfoPanel, "PersonalInfoPanel");

PersonalInfoPanel::~PersonalInfoPanel() = default;

void PersonalInfoPanel::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpPanel::ReadFields(fields);
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("bgBtn", bgBtn);
  fields.Reference("avatarBtn", avatarBtn);
  fields.Reference("avatarImg", avatarImg);
  fields.Reference("editBtn", editBtn);
  fields.Reference("nameInput", nameInput);
  fields.Reference("lengthTip", lengthTip);
  fields.Reference("levelText", levelText);
  fields.Reference("oilCostText", oilCostText);
  fields.Reference("servicesText", servicesText);
  fields.Reference("guestRoomRevenueText", guestRoomRevenueText);
  fields.Reference("threeStarText", threeStarText);
  fields.Reference("cumulativeStarText", cumulativeStarText);
  fields.Reference("findGoodsText", findGoodsText);
  fields.Reference("sailCountText", sailCountText);
  fields.Reference("speedUpText", speedUpText);
  fields.Reference("avatarSelectView", avatarSelectView);
}

void PersonalInfoPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  if (!_assets) _assets = Vosk::Service<AssetsManager>(ThisScope, true);
  // These three are looked up on each update, while AssetsManager is kept once found.
  _save = Vosk::Service<MaroviaSaveModel>(ThisScope, true);
  _user = Vosk::Service<UserManager>(ThisScope, true);
  _track = Vosk::Service<TrackManager>(ThisScope, true);
  PopupCamera::Pause(ThisScope, true, PersonalInfoOwner);
  PopupCamera::PauseGame(PersonalInfoOwner);

  engine::Ref<PersonalInfoPanel> self(this);
  for (engine::Button* b : {closeBtn.Get(), bgBtn.Get()})
    Utils::OnClick(b, [self] {
      if (PersonalInfoPanel* p = self.Get()) p->Close();
    });
  Utils::OnClick(avatarBtn.Get(), [self] {
    PersonalInfoPanel* p = self.Get();
    if (!p || !p->avatarSelectView) return;
    // The panel's background is hidden while the selector is open. The selector runs the callback
    // below on either way out, after any replacement has been stored, so RefreshAvatar reads the
    // current id.
    if (p->bgImg) p->bgImg->gameObject()->SetActive(false);
    p->avatarSelectView->Show(p->ThisScope, [self] {
      PersonalInfoPanel* q = self.Get();
      if (!q) return;
      q->RefreshAvatar();
      if (q->bgImg) q->bgImg->gameObject()->SetActive(true);
    });
  });

  // Without a save or its statistics the texts stay as they are.
  if (_save && _save->StatisticalSaveData) {
    const StatisticalSaveData& s = *_save->StatisticalSaveData;
    PersonalSetText(oilCostText.Get(), PersonalBig(s.OilCost));
    PersonalSetText(servicesText.Get(), std::to_string(s.NumberOfServices));
    PersonalSetText(guestRoomRevenueText.Get(), PersonalBig(s.GuestRoomRevenue));
    PersonalSetText(threeStarText.Get(), std::to_string(s.Recruitment3StarVisitor));
    PersonalSetText(cumulativeStarText.Get(), std::to_string(s.RecruitmentCumulativeStar));
    PersonalSetText(findGoodsText.Get(), std::to_string(s.FindGoodsCount));
    PersonalSetText(sailCountText.Get(), std::to_string(s.SailCount));
    // Drops the fraction: 59.9 is shown as 59.
    PersonalSetText(speedUpText.Get(), std::to_string(sys::TruncToInt32(s.SailSpeedUpTime)));
  }
  if (_save && _save->PropertySaveData) PersonalSetText(levelText.Get(), std::to_string(_save->PropertySaveData->Lv));

  if (engine::InputField* input = nameInput.Get()) {
    const std::string name = _user && _user->UserData ? _user->UserData->Name.value_or("") : std::string();
    // Sets the stored name without a change event, so that opening the panel neither cuts the name
    // nor plays the tip.
    input->SetTextWithoutNotify(name);
    // OnHide removes the listener by this same pair of object and string, so both places must
    // agree.
    input->onValueChanged().AddListener({this, "PersonalInfoPanel.Name"}, [self](const std::string& text) {
      if (PersonalInfoPanel* p = self.Get()) p->OnNameChanged(text);
    });
  }
  if (avatarSelectView) avatarSelectView->gameObject()->SetActive(false);
  Utils::OnClick(editBtn.Get(), [self] {
    PersonalInfoPanel* p = self.Get();
    if (p && p->nameInput) p->nameInput->ActivateInputField();
  });
  RefreshAvatar();
  ShowAnim(true, nullptr, true);
}

void PersonalInfoPanel::RefreshAvatar() {
  if (!_assets || !_user || !_user->UserData || !avatarImg) return;
  // With no sprite for the id the picture stays as it was.
  if (auto sprite = _assets->GetPersonaliconUI(_user->UserData->PersonalID.value_or(UserManager::DefaultPersonalID)))
    avatarImg->SetSprite(sprite);
}

// A name of 14 units is cut to 13 and then, through the change event that SetText raises, to 12,
// where the length test ends the recursion. The tip starts before the cut, so the nested calls
// find it already running and one long paste counts as one tip.
void PersonalInfoPanel::OnNameChanged(const std::string& text) {
  const int32_t length = sys::Utf16Length(text);
  if (text.empty() || length <= MaxUserNameLength) return;
  PlayLengthTip();
  // Setting the text reports a change again, so the cut repeats until the name fits; the cut takes
  // whole characters, never half of a pair.
  if (nameInput) nameInput->SetText(sys::Utf16Truncate(text, length - 1));
}

void PersonalInfoPanel::PlayLengthTip() {
  engine::GameObject* tip = lengthTip.Get();
  if (!tip || (_tipSeq && _tipSeq->IsActive())) return;
  ++_tipsPlayed;
  tip->SetActive(true);
  // Grows from nothing in 0.3 seconds, stays for 1 second and shrinks in 0.1, so the tip is
  // switched off after 1.4 seconds. The scale is reset first because an earlier run may have been
  // stopped halfway.
  tip->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  engine::Ref<engine::GameObject> ref(tip);
  _tipSeq = engine::Tweens::Sequence();
  _tipSeq->Append(engine::TweenScale(tip->transform(), 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  _tipSeq->AppendInterval(1.0f);
  _tipSeq->Append(engine::TweenScale(tip->transform(), 0.0f, 0.1f)->SetEase(engine::Ease::Flash));
  _tipSeq->AppendCallback([ref] {
    if (ref) ref->SetActive(false);
  });
  // Ties the sequence to the panel's object, so that it does not outlive the panel.
  _tipSeq->SetLink(gameObject());
}

void PersonalInfoPanel::Close() {
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

void PersonalInfoPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  PopupCamera::Resume(ThisScope, PersonalInfoOwner);
  if (_tipSeq) _tipSeq->Kill();
  engine::InputField* input = nameInput.Get();
  if (input) input->onValueChanged().RemoveListener({this, "PersonalInfoPanel.Name"});
  // An empty field keeps the old name. The text is stored as it stands, since its length was
  // limited during editing.
  if (input && !input->text().empty() && _user && _user->UserData) {
    _user->UserData->Name = input->text();
    _user->SaveData();
    if (_track) _track->SetPlayerRename(true);
  }
}

// ---- executor ----

PersonalInfoExecutor::PersonalInfoExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = TemplatePath;
}
PersonalInfoExecutor::~PersonalInfoExecutor() = default;
const sys::TypeInfo& PersonalInfoExecutor::PanelType() const { return sys::TypeOf<PersonalInfoPanel>(); }

bool PersonalInfoExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Hide(true, true);
  return true;
}

}  // namespace Marovia
