/*
 * Binds the tester panel's buttons to calls on the save model and the game's managers, and edits
 * one settings record that is shared with the executor. The data builds up in order: ReadFields
 * fills the button map by name, UpdatePanel looks up the services, the settings record and the
 * activity list once, and Show lays out the pages and binds the handlers. Handlers that need the
 * panel reach it through a Ref tested at each click, so they do nothing once it is gone. Changed
 * settings go out through Save, and OnHide takes in the distance field and releases the pauses
 * that Show took.
 */
#include "online/tester/ModifierPanel.h"

#include <cerrno>
#include <exception>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "activities/carousel/ActivityCarouselManager.h"
#include "common/bridges/MaroviaSdk.h"
#include "common/bridges/Pexo.h"
#include "common/records/ConfigRows.h"
#include "common/records/SavedRecords.h"
#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Task.h"
#include "engine/routine/Waits.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/DeckFsmImpl.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/FloorManager.h"
#include "game/state/DIYMode.h"
#include "game/state/MaroviaManager.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "online/settings/ModifierExecutor.h"
#include "online/tester/ModifierSavedGameCtrl.h"
#include "online/tester/ModifierSubViews.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/VisitorManager.h"
#include "progression/collection/CollectionDetail.h"
#include "progression/collection/EventCollectionManager.h"
#include "progression/collection/FindGoodsCollectionManager.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/missions/MissionManager.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "store/offers/GiftManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/PopupCamera.h"
#include "voyage/ports/PortCollectionManager.h"
#include "online/assetpack/RemoteAssetPackModel.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {
// Show and OnHide pass this same key to PopupCamera, so the pause and its release name one owner;
// a different text in either would unpair them.
constexpr const char* ModifierOwner = "ModifierPanel";

// A task rather than a routine: a pop-up opened by a boarding may hide the panel for a while,
// which would stop a routine of the panel's.
engine::Task<void> ModifierBoardEveryRole(engine::Ref<ModifierPanel> panel) {
  // Counts visitors sent aboard, not roles tried: a skipped role uses up no number, so if the
  // first role fails and the next two succeed, those two get 0 and 1.
  int32_t index = 0;
  for (mc::RoleType role : sys::EnumValues<mc::RoleType>()) {
    if (role == mc::RoleType::None) continue;
    // Real time, because Show pauses the game and the speed buttons change its pace; neither
    // should bear on the gap between two roles.
    co_await engine::WaitForSecondsRealtime{ModifierPanel::VisitorStepSeconds};
    // The panel may have been destroyed during the wait, so it is tested after each one. Leaving
    // here also skips the floor change and the hiding below.
    if (!panel) co_return;
    Visitor* v = nullptr;
    try {
      v = VisitorManager::I().PopReplenishVisitor(role, false);
    } catch (const std::exception& e) {
      // A role the bundled tables cannot make a visitor of is skipped; the others still board.
      engine::Debug::LogWarning("ModifierPanel: no visitor of role " + sys::EnumToString(role) + ": " + e.what());
      continue;
    }
    // A null visitor is passed over in the same way as a throwing role.
    if (!v) continue;
    MaroviaManager& mm = MaroviaManager::I();
    v->PauseAnim(mm.PauseMark);
    // The visitor is drawn at once only outside DIY mode and when it belongs to the floor now in
    // view; one without Data counts as not in view.
    v->ShowContent(mm.CurDiyMode() == DIYMode::None && v->Data && v->Data->Floor == FloorManager::CurFloorId());
    DeckFsmImpl::I().VisitorOutsideToInside(v, index++);
  }
  // Run once after the last role rather than per visitor, since it concerns the whole floor.
  FloorManager::ChangeFloor1(true);
  // Hides the panel directly, without the ShowAnim step that Close runs first. The Ref is read
  // again, as the boarding calls since the last test may have closed the panel.
  if (ModifierPanel* p = panel.Get(); p && p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
}
}  // namespace

ENGINE_TEMPLATE_COMPONENT(ModifierPanel, "ModifierPanel");

ModifierPanel::~ModifierPanel() = default;

// These strings are both the template's field names and the keys of _buttons. A name used in Bind,
// BindOption, BindSpeed or ToolButton must stand here letter for letter, or the lookup gives null
// and the button stays without a handler. The list is built once, on the first call.
const std::vector<std::string>& ModifierPanel::ToolButtonNames() {
  static const std::vector<std::string> names = {
      // page 1
      "onlineParamBtn", "coinBtn", "diamondBtn", "staminaBtn", "waterBtn", "powerBtn", "expBtn", "InvestBtn",
      "certificateBtn", "noIncentiveBtn", "noInterstitial", "StorePayOptionBtn", "gameSpeed3Btn", "gameSpeed10Btn",
      "gameSpeed30Btn", "floor1BuildingsBtn", "floor2BuildingsBtn", "floor3BuildingsBtn", "buildingsMaxLvBtn",
      "maroviaMaxLvBtn", "AddSail3Btn", "employeeUnlockBtn", "employeeMaxLvBtn", "shredBtn", "illustratedUnlockBtn",
      "lvUpAnimOptionBtn", "assetPacketBgDownloadBtn", "ChristmasScoreBtn", "MergeKeyBtn", "mergeTestBtn",
      "recruitAllVisitorsBtn",
      // page 2
      "BottleBtn", "ShovelBtn", "jigsawPuzzleAllCollectBtn", "endActivityBtn", "skipActivityPreviewBtn",
      "activityShortenTheTimeBtn", "christmasServerBtn", "clearDataBtn", "turntableBtn", "signInBtn", "adDebugBtn",
      "assetPackInfoBtn"};
  return names;
}

float ModifierPanel::ParseDistance(const std::string& text) {
  // The casts matter: isspace is undefined for a negative char, which the bytes of non-ASCII text
  // can be.
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  if (b == e) return 0.0f;
  const char* first = text.data() + b;
  const char* last = text.data() + e;
  // from_chars accepts a leading minus but no plus, so the plus is stepped over by hand. A lone
  // "+" then leaves an empty range, which fails to parse and gives 0.
  if (*first == '+') ++first;
  float value = 0.0f;
  // from_chars ignores the device's locale, and the text must be used up to its end: " 1.5e1 "
  // gives 15, while "1,5" stops at the comma and gives 0, not 1.
  const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
  // An infinite or NaN distance would make the stored record unreadable: 0, as for bad text.
  if (ec != std::errc() || end != last || !std::isfinite(value)) return 0.0f;
  return value;
}

std::string ModifierPanel::DistanceText(float value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Stricter than ParseDistance: white space is not trimmed and a failure is nullopt, so callers can
// tell bad text from a typed 0. "+12" gives 12 and "-4" gives -4; "", " 5", "5.0" and
// "3000000000", which is beyond int32_t, give nullopt.
std::optional<int32_t> ModifierPanel::WholeNumber(const std::string& text) {
  int32_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, last, value);
  if (text.empty() || ec != std::errc() || end != last) return std::nullopt;
  return value;
}

void ModifierPanel::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpPanel::ReadFields(fields);
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("page1Tab", page1Tab);
  fields.Reference("page2Tab", page2Tab);
  // operator[] creates the map entry that is then filled, so each listed name has an entry
  // afterwards, and std::map keeps entries in place while later ones are added.
  for (const std::string& name : ToolButtonNames()) fields.Reference(name, _buttons[name]);
  fields.Reference("minDisMovedInput", minDisMovedInput);
  fields.Reference("ChristmasInputField", ChristmasInputField);
  fields.Reference("MergeKeyInputField", MergeKeyInputField);
  fields.Reference("activityDropdown", activityDropdown);
  fields.Reference("scrollViewMask", scrollViewMask);
  fields.Reference("pageSliderContent", pageSliderContent);
  fields.Reference("assetPacketBgDownloadOption", assetPacketBgDownloadOption);
  fields.Reference("modifierSavedGameCtrl", modifierSavedGameCtrl);
  fields.Reference("assetPackView", assetPackView);
  fields.Reference("onlineParamView", onlineParamView);
  activeTreasureSp = fields.GetSprite("activeTreasureSp");
  activeLabSp = fields.GetSprite("activeLabSp");
  activeRaceSp = fields.GetSprite("activeRaceSp");
  activePuzzleSp = fields.GetSprite("activePuzzleSp");
}

// Null stands for two cases, a name that is not in the map and an entry whose reference is empty;
// code that uses the button itself must test for it.
engine::Button* ModifierPanel::ToolButton(const std::string& name) const {
  auto it = _buttons.find(name);
  return it == _buttons.end() ? nullptr : it->second.Get();
}

void ModifierPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // The base class updates on each call, but the lookups and the dropdown filling below run only
  // the first time.
  if (_bound) return;
  _bound = true;
  _saveModel = Vosk::Service<MaroviaSaveModel>(ThisScope, true);
  _assetsManager = Vosk::Service<AssetsManager>(ThisScope, true);
  _mainUI = Vosk::Service<MainUIExecutor>(ThisScope, true);
  // The panel's own executor is preferred when it has the right type; the scope's service is the
  // fallback.
  _executor = dynamic_cast<ModifierExecutor*>(Executor);
  if (!_executor) _executor = Vosk::Service<ModifierExecutor>(ThisScope, true);
  // With no executor a fresh record takes its place: the option buttons still switch and show
  // their state, but Save has nowhere to write, so the changes last no longer than the panel.
  _info = _executor ? _executor->ModifierInfo() : std::make_shared<ModifierInfo>();
  // The position in this list is the dropdown's option index, on which Page2BtnClick and
  // OnActivityDropdownValueChanged both rely. The sprites are copied here, so ReadFields must have
  // run before.
  _activityItems = {{"开格子", activeTreasureSp, mc::ActivityId::GridBasedGame},
                    {"猜排序", activeLabSp, mc::ActivityId::PuzzleMatch},
                    {"排行榜", activeRaceSp, mc::ActivityId::Leaderboard},
                    {"拼图", activePuzzleSp, mc::ActivityId::JigsawPuzzle}};
  if (engine::Dropdown* dropdown = activityDropdown.Get()) {
    std::vector<engine::Dropdown::OptionData> options;
    for (const auto& item : _activityItems) options.push_back({item.Title, item.Sp});
    // AddOptions appends, so options already in the template must go first or the indexes would no
    // longer match _activityItems.
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
  }
}

void ModifierPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // Both pauses are held under the panel's key until OnHide releases them, so a new way of closing
  // the panel must still end in OnHide.
  PopupCamera::PauseGame(ModifierOwner);
  PopupCamera::Pause(ThisScope, true, ModifierOwner);
  ShowAnim(true, nullptr, true);
  // Comes before ShowPage(0), since the pages must have the mask's width before an offset counted
  // in mask widths fits them.
  ViewInit();
  Page1BtnClick();
  Page2BtnClick();
  if (ModifierSavedGameCtrl* ctrl = modifierSavedGameCtrl.Get()) ctrl->Init();
  // The lambdas capture a Ref instead of this, because a button's listener may be called after the
  // panel is gone, when a raw pointer would dangle.
  engine::Ref<ModifierPanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (ModifierPanel* p = self.Get()) p->Close();
  });
  Utils::OnClick(page1Tab.Get(), [self] {
    if (ModifierPanel* p = self.Get()) p->ShowPage(0);
  });
  Utils::OnClick(page2Tab.Get(), [self] {
    if (ModifierPanel* p = self.Get()) p->ShowPage(1);
  });
  ShowPage(0);
}

// Moves the content in one step and keeps its height. With a mask 1000 wide, page 1 puts the
// content at x = -1000 and page 0 puts it back at 0.
void ModifierPanel::ShowPage(int32_t page) {
  engine::RectTransform* content = pageSliderContent.Get();
  engine::RectTransform* mask = scrollViewMask.Get();
  if (!content || !mask) return;
  // The content's pivot is its left edge: page N starts N mask widths to the left.
  content->SetAnchoredPosition({-static_cast<float>(page) * mask->rect().width, content->anchoredPosition().y});
}

// Turns the clipping on and fits the pages to the real mask width, which depends on the screen and
// so cannot be fixed in the template.
void ModifierPanel::ViewInit() {
  engine::RectTransform* mask = scrollViewMask.Get();
  if (mask)
    if (auto* rect = mask->GetComponent<engine::RectMask2D>()) rect->SetEnabled(true);
  engine::RectTransform* content = pageSliderContent.Get();
  if (!content) return;
  for (int32_t i = 0; i < content->childCount(); ++i) {
    auto* page = dynamic_cast<engine::RectTransform*>(content->GetChild(i));
    if (!page) continue;
    if (auto* rect = page->GetComponent<engine::RectMask2D>()) rect->SetEnabled(true);
    // ShowPage steps by whole mask widths, so a page of any other width would show a strip of its
    // neighbour or be cut off.
    if (mask) page->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, mask->rect().width);
  }
  // A layout change normally waits for the end of the frame; forcing it now gives the content its
  // final size before ShowPage moves it.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

// For tools that are a member function without arguments; the member pointer is applied to the
// panel found at the time of the click.
void ModifierPanel::Bind(const std::string& name, void (ModifierPanel::*action)()) {
  engine::Ref<ModifierPanel> self(this);
  Utils::OnClick(ToolButton(name), [self, action] {
    if (ModifierPanel* p = self.Get()) (p->*action)();
  });
}

void ModifierPanel::BindOption(const std::string& name, bool ModifierInfo::*flag) {
  engine::Ref<ModifierPanel> self(this);
  // name is a reference to what is usually a temporary string, so the lambda must hold its own
  // copy. The flag is a member pointer, resolved at each click against the current record.
  Utils::OnClick(ToolButton(name), [self, name, flag] {
    ModifierPanel* p = self.Get();
    if (!p || !p->_info) return;
    ModifierInfo& info = *p->_info;
    // Flip first, then show and save, so that the indicator and the stored record both take the
    // new value.
    info.*flag = !(info.*flag);
    p->ShowIndicator(name, info.*flag);
    p->Save();
  });
}

void ModifierPanel::BindSpeed(const std::string& name, int32_t speed) {
  engine::Ref<ModifierPanel> self(this);
  Utils::OnClick(ToolButton(name), [self, speed] {
    if (ModifierPanel* p = self.Get()) p->OnSpeedBtn(speed);
  });
}

void ModifierPanel::ShowIndicator(const std::string& name, bool on) {
  engine::Button* button = ToolButton(name);
  // The indicator is the second child, so a button with fewer than two children has none and is
  // left alone.
  if (!button || button->transform()->childCount() < 2) return;
  button->transform()->GetChild(1)->gameObject()->SetActive(on);
}

// Brings the indicators in line with the stored record when the page is bound; later clicks update
// only the buttons they affect. A GameSpeed of 1 lights none of the three speed buttons.
void ModifierPanel::RefreshIndicators() {
  if (!_info) return;
  ShowIndicator("noIncentiveBtn", _info->NoIncentiveAd);
  ShowIndicator("noInterstitial", _info->NoInterstitialAd);
  ShowIndicator("StorePayOptionBtn", _info->StorePay);
  ShowIndicator("lvUpAnimOptionBtn", _info->LvUpAndRewardAnimSpeedUp);
  ShowIndicator("assetPacketBgDownloadBtn", _info->DisableAssetPackBgDownload);
  ShowIndicator("mergeTestBtn", _info->MergeTest);
  ShowIndicator("gameSpeed3Btn", _info->GameSpeed == 3);
  ShowIndicator("gameSpeed10Btn", _info->GameSpeed == 10);
  ShowIndicator("gameSpeed30Btn", _info->GameSpeed == 30);
}

// Passes no data: the executor saves its own record, which works because _info is the one it
// handed out in UpdatePanel.
void ModifierPanel::Save() {
  if (_executor) _executor->SaveModifierInfo();
}

// Runs at each Show. The handlers look up the save model and read the input fields when clicked,
// not here, so they see the values of that moment.
void ModifierPanel::Page1BtnClick() {
  engine::Ref<ModifierPanel> self(this);
  Utils::OnClick(ToolButton("onlineParamBtn"), [self] {
    ModifierPanel* p = self.Get();
    if (p && p->onlineParamView) p->onlineParamView->Show(p->ThisScope);
  });
  Bind("coinBtn", &ModifierPanel::OnCoinBtn);
  Utils::OnClick(ToolButton("diamondBtn"), [self] {
    if (ModifierPanel* p = self.Get(); p && p->_saveModel)
      p->_saveModel->AddDiamond(DiamondGrant, mc::AddPropertyType::None, true, "");
  });
  Utils::OnClick(ToolButton("staminaBtn"), [self] {
    if (ModifierPanel* p = self.Get(); p && p->_saveModel)
      p->_saveModel->AddOil(OilGrant, mc::AddPropertyType::None, true, "", false);
  });
  Utils::OnClick(ToolButton("waterBtn"), [self] {
    if (ModifierPanel* p = self.Get(); p && p->_saveModel) p->_saveModel->SetWater(WaterAndPower);
  });
  Utils::OnClick(ToolButton("powerBtn"), [self] {
    if (ModifierPanel* p = self.Get(); p && p->_saveModel) p->_saveModel->SetPower(WaterAndPower);
  });
  Bind("expBtn", &ModifierPanel::OnExpBtn);
  Utils::OnClick(ToolButton("InvestBtn"), [self] {
    if (ModifierPanel* p = self.Get(); p && p->_saveModel) p->_saveModel->AddInvest(InvestGrant, mc::AddPropertyType::None, "");
  });
  Utils::OnClick(ToolButton("certificateBtn"), [self] {
    if (ModifierPanel* p = self.Get(); p && p->_saveModel)
      p->_saveModel->AddEmployeeCertificate(CertificateGrant, mc::AddPropertyType::None, "");
  });
  BindOption("noIncentiveBtn", &ModifierInfo::NoIncentiveAd);
  BindOption("noInterstitial", &ModifierInfo::NoInterstitialAd);
  BindOption("StorePayOptionBtn", &ModifierInfo::StorePay);
  BindSpeed("gameSpeed3Btn", 3);
  BindSpeed("gameSpeed10Btn", 10);
  BindSpeed("gameSpeed30Btn", 30);
  // The names are built from the number, floor 1 giving "floor1BuildingsBtn", and must match
  // ToolButtonNames. The handler needs only the number, so it holds no panel.
  for (int32_t floor = 1; floor <= 3; ++floor)
    Utils::OnClick(ToolButton("floor" + std::to_string(floor) + "BuildingsBtn"),
                   [floor] { BuildingManager::I().UnlockBuildings(floor); });
  Bind("buildingsMaxLvBtn", &ModifierPanel::OnBuildingsMaxLvBtn);
  Bind("maroviaMaxLvBtn", &ModifierPanel::OnMaroviaMaxLvBtn);
  Utils::OnClick(ToolButton("AddSail3Btn"), [self] {
    // Written with the voyage record's next save.
    if (ModifierPanel* p = self.Get(); p && p->_saveModel && p->_saveModel->SailingSaveData)
      p->_saveModel->SailingSaveData->CompleteSailCount += 3;
  });
  Bind("employeeUnlockBtn", &ModifierPanel::OnEmployeeUnlockBtn);
  Bind("employeeMaxLvBtn", &ModifierPanel::OnEmployeeMaxLvBtn);
  Utils::OnClick(ToolButton("shredBtn"), [self] {
    ModifierPanel* p = self.Get();
    if (auto* roles = p ? Vosk::Service<RoleCollectionManager>(p->ThisScope, true) : nullptr)
      roles->AddRoleShred(mc::RoleType::None, ShredGrant, mc::AddPropertyType::None, true, mc::RoleType::None);
  });
  Bind("illustratedUnlockBtn", &ModifierPanel::OnIllustratedUnlockBtn);
  BindOption("lvUpAnimOptionBtn", &ModifierInfo::LvUpAndRewardAnimSpeedUp);
  BindOption("assetPacketBgDownloadBtn", &ModifierInfo::DisableAssetPackBgDownload);
  // The whole option row disappears when the configuration turns remote assets off; this is
  // decided afresh each time the page is bound.
  if (engine::GameObject* row = assetPacketBgDownloadOption.Get())
    row->SetActive(!RemoteAssetPackModel::Config().DisableRemoteAsset());
  Utils::OnClick(ToolButton("ChristmasScoreBtn"), [self] {
    ModifierPanel* p = self.Get();
    if (!p || !p->ChristmasInputField) return;
    // Text that is not a whole number, such as "12a" or an empty field, adds nothing instead of
    // counting as 0.
    const std::optional<int32_t> points = WholeNumber(p->ChristmasInputField->text());
    if (auto* christmas = Vosk::Service<ChristmasActivityManager>(p->ThisScope, true); christmas && points)
      christmas->AddPoints(*points);
  });
  Utils::OnClick(ToolButton("MergeKeyBtn"), [self] {
    ModifierPanel* p = self.Get();
    if (!p || !p->MergeKeyInputField || !p->_saveModel) return;
    if (const std::optional<int32_t> keys = WholeNumber(p->MergeKeyInputField->text()))
      p->_saveModel->AddMergeUnlockKey(*keys, mc::AddPropertyType::buildshop);
  });
  BindOption("mergeTestBtn", &ModifierInfo::MergeTest);
  Bind("recruitAllVisitorsBtn", &ModifierPanel::OnRecruitAllVisitorsBtn);
  // Comes after the binding, but depends only on the buttons and the record, not on the handlers.
  RefreshIndicators();
}

void ModifierPanel::Page2BtnClick() {
  engine::Ref<ModifierPanel> self(this);
  Utils::OnClick(ToolButton("BottleBtn"), [self] {
    if (ModifierPanel* p = self.Get(); p && p->_saveModel) p->_saveModel->AddBottleNum(BottleAndShovelGrant);
  });
  Utils::OnClick(ToolButton("ShovelBtn"), [self] {
    if (ModifierPanel* p = self.Get(); p && p->_saveModel) p->_saveModel->AddShovel(BottleAndShovelGrant);
  });
  // Accepts a null panel, so the handlers can pass self.Get() straight in and test only the
  // result. They capture it by value because they outlive this function.
  auto carousel = [](ModifierPanel* p) {
    return p ? Vosk::Service<ActivityCarouselManager>(p->ThisScope, true) : nullptr;
  };
  Utils::OnClick(ToolButton("jigsawPuzzleAllCollectBtn"), [self, carousel] {
    // Fragment ids count from 1, so the list runs from 1 to 20 and goes over in a single call.
    std::vector<int32_t> fragments;
    for (int32_t id = 1; id <= JigsawFragments; ++id) fragments.push_back(id);
    if (auto* c = carousel(self.Get())) c->AddJigsawPuzzleFragment(fragments);
  });
  // This handler and the next two act on the activity chosen in the dropdown and stored in the
  // record, whichever activity is in progress.
  Utils::OnClick(ToolButton("endActivityBtn"), [self, carousel] {
    ModifierPanel* p = self.Get();
    if (auto* c = carousel(p); c && p->_info) c->EndActivity(p->_info->ActivityId, true, true);
  });
  Utils::OnClick(ToolButton("skipActivityPreviewBtn"), [self, carousel] {
    ModifierPanel* p = self.Get();
    if (auto* c = carousel(p); c && p->_info) c->SkipPreview(p->_info->ActivityId);
  });
  Utils::OnClick(ToolButton("activityShortenTheTimeBtn"), [self, carousel] {
    ModifierPanel* p = self.Get();
    if (auto* c = carousel(p); c && p->_info) c->ShortenTheTime(p->_info->ActivityId);
  });
  Bind("christmasServerBtn", &ModifierPanel::OnChristmasServerBtn);
  RefreshChristmasServerText();
  Bind("clearDataBtn", &ModifierPanel::OnClearDataBtn);
  Bind("turntableBtn", &ModifierPanel::OnTurntableBtn);
  Bind("signInBtn", &ModifierPanel::OnSignInBtn);
  Utils::OnClick(ToolButton("adDebugBtn"), [] {
    if (Sdk::MaroviaSdk* sdk = Sdk::MaroviaSdk::Instance()) sdk->ShowAdDebugger();
    Brisel::Pexo::Pexo::ShowAdDebugger();
  });
  Utils::OnClick(ToolButton("assetPackInfoBtn"), [self] {
    ModifierPanel* p = self.Get();
    if (p && p->assetPackView) p->assetPackView->Show(p->ThisScope);
  });
  if (engine::Dropdown* dropdown = activityDropdown.Get()) {
    // If the stored id matches no entry, the first option is shown and the record keeps its id
    // until another option is picked.
    int32_t shown = 0;
    for (size_t i = 0; i < _activityItems.size(); ++i)
      if (_info && _activityItems[i].ActivityId == _info->ActivityId) shown = static_cast<int32_t>(i);
    // Set without notifying, since showing the stored choice is not a change and must not trigger
    // a save.
    dropdown->SetValueWithoutNotify(shown);
    dropdown->RefreshShownValue();
    // Page2BtnClick runs again at each Show; without the removal the listeners would pile up and
    // one choice would be handled several times.
    dropdown->onValueChanged().RemoveAllListeners();
    dropdown->onValueChanged().AddListener([self](int32_t index) {
      if (ModifierPanel* p = self.Get()) p->OnActivityDropdownValueChanged(index);
    });
  }
  // No listener is attached to this field; its text is read back in OnHide.
  if (engine::InputField* input = minDisMovedInput.Get(); input && _info) input->SetTextWithoutNotify(DistanceText(_info->MinDisMoved));
}

void ModifierPanel::OnActivityDropdownValueChanged(int32_t index) {
  // The index comes from the dropdown, so it is checked against the list before it is used as a
  // position there.
  if (!_info || index < 0 || index >= static_cast<int32_t>(_activityItems.size())) return;
  _info->ActivityId = _activityItems[index].ActivityId;
  Save();
}

void ModifierPanel::OnCoinBtn() {
  if (_saveModel) _saveModel->AddCoin(BigNum(CoinGrant), mc::AddPropertyType::None, true, "");
}

// Adds just what the current level still lacks: with a demand of 500 and 320 already held, 180 is
// added. At the top level there is nothing to reach, hence the early return.
void ModifierPanel::OnExpBtn() {
  if (!_saveModel || _saveModel->IsMaxLevel()) return;
  const MaroviaLvInfo* row = _saveModel->CurLvInfo();
  const int32_t missing = (row ? row->ExpDemand : 0) - _saveModel->GetLvExp();
  _saveModel->AddExp(missing, true);
  Vosk::Send(_mainUI, MainPanelMsg::ExpViewConAnima);
}

void ModifierPanel::OnSpeedBtn(int32_t speed) {
  if (!_info) return;
  // A second press on the active speed switches back to 1. From 10, pressing 10 gives 1, while
  // pressing 3 gives 3.
  _info->GameSpeed = _info->GameSpeed == speed ? 1 : speed;
  // Anything other than 3 or 10 is taken for 30, so a further speed needs a case here, a name in
  // the loop below and a line in RefreshIndicators.
  const std::string own = speed == 3 ? "gameSpeed3Btn" : speed == 10 ? "gameSpeed10Btn" : "gameSpeed30Btn";
  ShowIndicator(own, _info->GameSpeed == speed);
  if (_info->GameSpeed > 1) {
    MaroviaManager::I().HandleSpeedUp(static_cast<float>(_info->GameSpeed));
    // Only one speed can be active, so the other two go dark. When a speed is switched off this is
    // not needed, as its own indicator was the one lit.
    for (const char* other : {"gameSpeed3Btn", "gameSpeed10Btn", "gameSpeed30Btn"})
      if (own != other) ShowIndicator(other, false);
  } else {
    MaroviaManager::I().CloseSpeedUp();
  }
  Save();
}

void ModifierPanel::OnBuildingsMaxLvBtn() {
  if (!_assetsManager || !_saveModel) return;
  for (const auto& [id, row] : _assetsManager->BuiltIn().BuildingInfoDic) {
    if (!row) continue;
    Building* building = BuildingManager::I().GetBuilding(id, true);
    if (!building || !building->Data || building->IsMaxLevel()) continue;
    // The top level equals the number of level rows, so a building with 5 rows goes to 5. The
    // buffs, triggers and save that follow all work from this new level, so it must be set first.
    building->Data->Level = static_cast<int32_t>(row->LvInfos.size());
    building->Data->RefreshBuff(row.get());
    building->HandleTriggersByLevel(false, false);
    _saveModel->SaveBuildingData(building->Data, true);
  }
  // Sent once after the loop, when all the levels are in place, instead of once per building.
  Vosk::Send(_mainUI, MainPanelMsg::RefreshCapacity);
}

void ModifierPanel::OnMaroviaMaxLvBtn() {
  if (!_saveModel || !_saveModel->PropertySaveData || !_assetsManager) return;
  // The level is written straight into the record instead of being earned, so the follow-ups are
  // called one by one below: level-up callbacks, ports, HUD messages, missions, activities and
  // gifts.
  _saveModel->PropertySaveData->Exp = 0;
  _saveModel->PropertySaveData->Lv = _assetsManager->General().MaroviaMaxLv;
  _saveModel->AddExp(0, false);
  _saveModel->CallOnLevelUp();
  if (auto* ports = Vosk::Service<PortCollectionManager>(ThisScope, true)) ports->AddPort();
  Vosk::Send(_mainUI, MainPanelMsg::RefreshCapacity);
  Vosk::Send(_mainUI, MainPanelMsg::ShowPortBuildingBtnUI, true);
  Vosk::Send(_mainUI, MainPanelMsg::ExpViewConAnima);
  _saveModel->SaveProperty();
  // The ship's body may be absent; then only its two refreshes are skipped and the rest goes on.
  if (MaroviaBodyCtrl* body = MaroviaManager::I().MaroviaBody()) {
    body->RefreshBuildingOptionView();
    body->RefreshRubbish();
  }
  if (auto* missions = Vosk::Service<MissionManager>(ThisScope, true)) missions->AddMissionWithNotComplete();
  if (auto* carousel = Vosk::Service<ActivityCarouselManager>(ThisScope, true)) carousel->FirstActivityOpen(false);
  // Each threshold takes the level of the last flagged row the loop meets. With no flagged row it
  // stays 0, and the comparison below then holds at any ordinary level.
  int32_t limitedLv = 0, rechargeLv = 0;
  for (const auto& [lv, row] : _assetsManager->General()._maroviaLvInfoDic) {
    if (!row) continue;
    if (row->LimitedtimeUnlock) limitedLv = row->Level;
    if (row->RechargeUnlock) rechargeLv = row->Level;
  }
  const int32_t lv = _saveModel->GetLv();
  if (lv >= limitedLv) GiftManager::I().InitSailingStarGift();
  if (lv >= rechargeLv) GiftManager::I().AddFirstGiftShowBtn();
}

void ModifierPanel::OnEmployeeUnlockBtn() {
  if (!_assetsManager) return;
  for (const auto& [id, row] : _assetsManager->BuiltIn().BuildingInfoDic) {
    Building* building = BuildingManager::I().GetBuilding(id, true);
    const EmployeeConfig* staff = _assetsManager->GetEmployeeConfig(id);
    // A building that does not exist or has no staff table is passed over; only the id of the
    // table row is used.
    if (!building || !staff) continue;
    for (const EmployeeInfo& e : staff->Employees) building->UnlockNewEmployee(e.EId, false, true);
    // Called once per building, after its whole staff is unlocked, so the state machine goes on
    // with everyone present.
    building->FsmContinueToRun();
  }
}

void ModifierPanel::OnEmployeeMaxLvBtn() {
  if (!_assetsManager) return;
  for (const auto& [id, row] : _assetsManager->BuiltIn().BuildingInfoDic)
    if (Building* building = BuildingManager::I().GetBuilding(id, true)) building->EmployeeUpgradeToMax();
}

void ModifierPanel::OnIllustratedUnlockBtn() {
  auto* roles = Vosk::Service<RoleCollectionManager>(ThisScope, true);
  if (roles && _saveModel && _saveModel->SolicitingSaveData) {
    // A reference into the save record, so the ids pushed below land in the saved list itself.
    auto& unlocked = _saveModel->SolicitingSaveData->UnlockRoleTypes;
    // A copy: unlocking refills the manager's list.
    const RoleCollectionManager::DetailList details = roles->RoleCollectionDetails();
    for (const auto& detail : details) {
      if (!detail || detail->IsUnlocked) continue;
      // The list is checked as well as the detail's own flag, which keeps an id from being entered
      // twice.
      if (std::find(unlocked.begin(), unlocked.end(), detail->Id) != unlocked.end()) continue;
      unlocked.push_back(detail->Id);
      roles->NewRoleCollection(detail->Id);
    }
  }
  // Events and found goods do not depend on the role block above and are added even when that was
  // skipped.
  if (auto* events = Vosk::Service<EventCollectionManager>(ThisScope, true)) events->TestAddAllEvent();
  if (auto* goods = Vosk::Service<FindGoodsCollectionManager>(ThisScope, true)) goods->TestAddAllFindGoods();
}

void ModifierPanel::OnRecruitAllVisitorsBtn() {
  // The task gives way between roles, so a second click could start another one beside it; the
  // flag is set before the task starts to prevent that.
  if (_boarding) return;
  _boarding = true;
  (void)tasks().Run(ModifierBoardEveryRole(engine::Ref<ModifierPanel>(this)));
}

// The label names the server now in use, not the one a click would switch to, so it is refreshed
// at binding and after each switch.
void ModifierPanel::RefreshChristmasServerText() {
  engine::Button* button = ToolButton("christmasServerBtn");
  auto* text = button ? button->GetComponentInChildren<engine::Text>() : nullptr;
  if (text && _info) text->SetText(_info->IsChristmasServerProduction ? "正式服" : "测试服");
}

void ModifierPanel::OnChristmasServerBtn() {
  if (!_info) return;
  _info->IsChristmasServerProduction = !_info->IsChristmasServerProduction;
  RefreshChristmasServerText();
  Save();
  // The switch is already saved at this point; without the Christmas service only the zeroing of
  // the two team counters is left out.
  if (auto* christmas = Vosk::Service<ChristmasActivityManager>(ThisScope, true)) {
    christmas->ChristmasActivityData().FakeTeam1People = 0;
    christmas->ChristmasActivityData().FakeTeam2People = 0;
    christmas->SaveData();
  }
}

void ModifierPanel::OnClearDataBtn() {
  if (auto* remote = Vosk::Service<RemoteGameSavingManager>(ThisScope, true)) remote->DeleteLocalData();
  // Quits even when there is no cloud save manager. The deletion has to come first, as nothing
  // here resets the save data already loaded in memory.
  engine::Application::Quit();
}

void ModifierPanel::OnTurntableBtn() {
  if (!_saveModel || !_saveModel->RewardWheelSaveData) return;
  RewardWheelSaveData& wheel = *_saveModel->RewardWheelSaveData;
  // Only the date part of the local time is kept, so the record counts as today's with no turns
  // taken.
  wheel.RecordDate = TimeSystem::GetLocalTime().Date();
  wheel.TurnTimes = 0;
  wheel.CurShowWheelId = -1;
  _saveModel->SaveRewardWheelSaveData();
  Vosk::Send(_mainUI, MainPanelMsg::RefreshWheelBtn);
}

void ModifierPanel::OnSignInBtn() {
  if (!_saveModel || !_saveModel->SignDaySaveData) return;
  SignDaySaveData& sign = *_saveModel->SignDaySaveData;
  sign.SignDayIndex = 0;
  sign.CurShowConfigIndex = 0;
  sign.WeekIndex = 0;
  // The earliest possible date, so that any comparison with the present finds the last sign-in
  // long past.
  sign.LastSignTime = sys::DateTime::MinValue();
  _saveModel->SaveSignDaySaveData();
  Vosk::Send(_mainUI, MainPanelMsg::RefreshSignDayBtn);
}

// The panel is hidden only in the callback at the end of the closing animation, and it is looked
// up again there because it may be gone by then. Saving and resuming stay in OnHide, since the
// boarding task hides the panel without coming through here.
void ModifierPanel::Close() {
  engine::Ref<ModifierPanel> self(this);
  ShowAnim(false, [self] {
    ModifierPanel* p = self.Get();
    if (p && p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
  }, true);
}

void ModifierPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  PopupCamera::ResumeGame(ModifierOwner);
  PopupCamera::Pause(ThisScope, false, ModifierOwner);
  if (_info) {
    if (engine::InputField* input = minDisMovedInput.Get()) {
      // The field is taken in only now, and the parsed value is written back so that the text
      // shows what was stored: "2.50" becomes "2.5", and "abc" becomes "0".
      _info->MinDisMoved = ParseDistance(input->text());
      input->SetTextWithoutNotify(DistanceText(_info->MinDisMoved));
    }
    Save();
  }
}

}  // namespace Marovia
