/*
 * Implements the speed-up pop-up for two activities, together with the executors that open it.
 * UpdatePanel binds the buttons; Show pauses the game, fills the panel through RefreshUI and plays
 * the opening animation. RefreshUI finds the activity's building and caches it, and SpeedClick
 * buys for that cached building, so it does nothing until a refresh has found one. A purchase
 * changes the building record, saves it, takes the diamonds, reports the spending and closes the
 * panel through its executor. OnHide then resumes under the same object name that Show paused
 * with.
 */
#include "activities/panels/ActivityAutoPanel.h"

#include "activities/panels/GridAutoExecutor.h"
#include "activities/panels/PuzzleMatchAutoExecutor.h"
#include "common/utils/Utils.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/Foredeck.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/UISystem.h"
#include "online/track/TrackManager.h"
#include "runtime/core/Args.h"
#include "runtime/text/Formatter.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/NotEnoughType.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiShown.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

namespace {

using AutoAId = MaroviaCommon::ActivityId;

}  // namespace

// The text keys are kept as bare pointers, not copied, so they must outlive the panel; both
// subclasses pass string literals.
ActivityAutoPanel::ActivityAutoPanel(AutoAId activity, const char* desKey, const char* maxDesKey,
                                     MaroviaCommon::UsePropertyType reason)
    : _activity(activity), _desKey(desKey), _maxDesKey(maxDesKey), _reason(reason) {}
ActivityAutoPanel::~ActivityAutoPanel() = default;

GridAutoPanel::GridAutoPanel()
    : ActivityAutoPanel(AutoAId::GridBasedGame, "OpenBox_des_prompt4", "OpenBox_des_prompt5",
                        MaroviaCommon::UsePropertyType::activity_grid_speed) {}

PuzzleMatchAutoPanel::PuzzleMatchAutoPanel()
    : ActivityAutoPanel(AutoAId::PuzzleMatch, "PuzzleMatch_des_prompt4", "PuzzleMatch_des_prompt5",
                        MaroviaCommon::UsePropertyType::activity_match_speed) {}

void ActivityAutoPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // The handlers hold a Ref instead of this, so a tap that arrives after the panel is gone finds
  // null and does nothing.
  engine::Ref<ActivityAutoPanel> self(this);
  Utils::OnClick(CloseBtn.Get(), [self] {
    if (ActivityAutoPanel* p = self.Get()) p->HidePanel();
  });
  Utils::OnClick(speedBtn.Get(), [self] {
    if (ActivityAutoPanel* p = self.Get()) p->SpeedClick();
  });
}

void ActivityAutoPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // The object's name is the key of the pause. OnHide passes it to Resume, so the object must not
  // be renamed while it is shown.
  PopupCamera::Pause(ThisScope, true, gameObject()->name());
  PopupCamera::PauseGame(gameObject()->name());
  RefreshUI();
  ShowAnim(true, nullptr, true);
}

void ActivityAutoPanel::RefreshUI() {
  auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr;
  // The cached building is cleared first, so a missing table row or scope leaves null and not the
  // building of an earlier refresh. The texts then fall back to a collected count of 0 and a
  // default ActivityPropInfo.
  building = nullptr;
  buildingID = 0;
  if (assets)
    if (const auto* row = assets->Activities().ActivityPropConfigDic.Find(_activity); row && *row) buildingID = (*row)->BuildId;
  // An id of 0 stands for no building and skips the lookup.
  if (buildingID != 0) building = BuildingManager::I().GetBuilding(buildingID, true);
  const BuildingSaveData* data = building ? building->Data.get() : nullptr;
  PMPropCollect = data ? data->MergePropCollect : 0;
  const ActivityPropInfo info =
      data ? BuildingManager::I().GetActivityPropCount(_activity, data->MergeCompleteCount) : ActivityPropInfo{};
  if (engine::Text* t = progressText.Get()) t->SetText(sys::Format("{0}/{1}", PMPropCollect, info.Count));
  if (engine::Image* bar = progress.Get()) {
    auto* rect = bar->gameObject()->GetComponent<engine::RectTransform>();
    // The bar's width is the collected share of maxWidth: 5 of 20 props gives 0.25 * 672 = 168. A
    // Count of 0 gives an empty bar instead of a division by zero. Only the width changes; the
    // height is kept from the rect.
    const float width = info.Count > 0 ? static_cast<float>(PMPropCollect) / static_cast<float>(info.Count) * maxWidth : 0.0f;
    if (rect) rect->SetSizeDelta({width, rect->sizeDelta().y});
  }
  // This text takes the number still needed, so 5 of 20 shows 15, while the progress text shows
  // both numbers.
  if (engine::Text* t = desText.Get()) t->SetText(HudText::Format(_desKey, sys::MakeArgs(info.Count - PMPropCollect)));
  if (engine::Text* t = maxDesText.Get()) t->SetText(HudText::Format(_maxDesKey, sys::MakeArgs(info.DurationCount)));
  if (engine::Text* t = speedNum.Get()) t->SetText("-" + std::to_string(info.EnhancementDiamond));
  const bool running = data && data->StrengthenCount > 0;
  if (engine::Image* img = speedBtn ? speedBtn->gameObject()->GetComponent<engine::Image>() : nullptr)
    if (assets) img->SetSprite(assets->GetCommonSprite(running ? btn_disable_2 : btn_yellow));
  SetActive(noneTran, !running);
  SetActive(startText, running);
}

// Every check that can refuse the purchase comes before the first change, so a refusal leaves the
// record and the balance untouched. The price is looked up again from the building's current
// MergeCompleteCount, not taken from the label.
void ActivityAutoPanel::SpeedClick() {
  BuildingSaveData* data = building ? building->Data.get() : nullptr;
  if (!data || data->StrengthenCount > 0) return;
  auto* save = ThisScope ? ThisScope->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save) return;
  const ActivityPropInfo info = BuildingManager::I().GetActivityPropCount(_activity, data->MergeCompleteCount);
  // A balance equal to the price is enough: at a price of 50, 50 diamonds buy and 49 open the
  // shortage pop-up.
  if (save->GetDiamond() < info.EnhancementDiamond) {
    if (auto* shortage = ThisScope->Get<NotEnoughDiamondExecutor>(false))
      shortage->Show(sys::MakeArgs(NotEnoughType::Diamond, info.EnhancementDiamond));
    return;
  }
  // The count is set before the foredeck is asked for a visitor and before the save, so both work
  // with a record in which the wave is already running. A building that is not a Foredeck skips
  // only the visitor step.
  data->StrengthenCount = info.DurationCount;
  if (auto* foredeck = dynamic_cast<Foredeck*>(building)) foredeck->GenerateActivityFakeVisitor();
  save->SaveBuildingData(building->Data, false);
  save->ReduceDiamond(info.EnhancementDiamond);
  if (auto* track = ThisScope->Get<TrackManager>(false))
    track->ResUse(MaroviaCommon::PropertyType::Diamond, _reason, info.EnhancementDiamond, 0, 0);
  // The redraw shows the wave as running before the panel closes; a further tap would stop at the
  // StrengthenCount check above.
  RefreshUI();
  HidePanel();
}

// Closing goes through the UI system with the panel's own executor, and nothing happens while
// either is unset.
void ActivityAutoPanel::HidePanel() {
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

void ActivityAutoPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  PopupCamera::Resume(ThisScope, gameObject()->name());
  if (auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr) assets->ReleaseEmployeeHeadAtlas();
}

void ActivityAutoPanel::DeclareFields(engine::FieldList<ActivityAutoPanel>& f) {
  // The base pop-up's fields are registered first. Both subclasses reach this list through their
  // own Base call, so a field linked here serves both panels.
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("CloseBtn", &ActivityAutoPanel::CloseBtn);
  f.Link("speedBtn", &ActivityAutoPanel::speedBtn);
  f.Link("noneTran", &ActivityAutoPanel::noneTran);
  f.Link("startText", &ActivityAutoPanel::startText);
  f.Link("progress", &ActivityAutoPanel::progress);
  f.Link("desText", &ActivityAutoPanel::desText);
  f.Link("progressText", &ActivityAutoPanel::progressText);
  f.Link("maxDesText", &ActivityAutoPanel::maxDesText);
  f.Link("speedNum", &ActivityAutoPanel::speedNum);
}

// Only the two subclasses are registered: they can be constructed without arguments, while
// ActivityAutoPanel needs its activity, keys and reason.
ENGINE_COMPONENT_FIELDS(GridAutoPanel, "GridAutoPanel", [](engine::FieldList<GridAutoPanel>& f) {
  f.Base(&ActivityAutoPanel::DeclareFields);
});
ENGINE_COMPONENT_FIELDS(PuzzleMatchAutoPanel, "PuzzleMatchAutoPanel", [](engine::FieldList<PuzzleMatchAutoPanel>& f) {
  f.Base(&ActivityAutoPanel::DeclareFields);
});

namespace {

// The back key: closes the pop-up only while no tutorial runs, and is always taken.
bool ActivityAutoEscape(Vosk::UIExecutor& executor) {
  if (!TutorialManager::Runs(executor.ThisScope())) executor.Hide(true, true);
  return true;
}

}  // namespace

// The two executors use the same instantiate mode and path and differ only in the type PanelType
// returns, which ties each to its panel class.
GridAutoExecutor::GridAutoExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
GridAutoExecutor::~GridAutoExecutor() = default;
const sys::TypeInfo& GridAutoExecutor::PanelType() const { return sys::TypeOf<GridAutoPanel>(); }
bool GridAutoExecutor::Escape() { return ActivityAutoEscape(*this); }

PuzzleMatchAutoExecutor::PuzzleMatchAutoExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
PuzzleMatchAutoExecutor::~PuzzleMatchAutoExecutor() = default;
const sys::TypeInfo& PuzzleMatchAutoExecutor::PanelType() const { return sys::TypeOf<PuzzleMatchAutoPanel>(); }
bool PuzzleMatchAutoExecutor::Escape() { return ActivityAutoEscape(*this); }

}  // namespace Marovia
