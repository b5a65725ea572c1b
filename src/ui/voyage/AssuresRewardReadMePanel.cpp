/*
 * Shows the recruiting reward notes and closes them. Show pauses the camera, starts the entrance
 * and calls SetUp, which copies a template row for each reward and writes the remaining-draws
 * line. Rows and panel read their progress from the same save data through RewardRoleIndex, so the
 * highlighted row and the line agree. Closing goes through the UI system when there is one, and
 * OnHide lifts the camera pause.
 */
#include "ui/voyage/AssuresRewardReadMePanel.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UISystem.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/voyage/AssuresRewardReadMeItem.h"
#include "ui/voyage/AssuresRewardReadMeUIExecutor.h"
#include "ui/voyage/AssuresRewardRoleView.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

namespace {

// Returns the index of the reward being earned and, if advanced is given, the draws already
// counted towards it. Without a scope or save both are 0, so a player with no data stands at the
// start of the first row.
int32_t RewardRoleIndex(Vosk::ILifeScope* scope, int32_t* advanced) {
  auto* save = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  const SolicitingSaveData* data = save ? save->SolicitingSaveData.get() : nullptr;
  if (advanced) *advanced = data ? data->AdvancedSolicitingTimes : 0;
  return data ? data->RewardRoleIndex : 0;
}

}  // namespace

// ---- a row ----

AssuresRewardReadMeItem::~AssuresRewardReadMeItem() = default;

std::type_index AssuresRewardReadMeItem::LifeScopeType() const { return Vosk::GameScopeType(); }

// Compares the row's index with the current one. With current = 2, rows 0 and 1 are earned, row 2
// shows its progress, and rows 3 and 4 are locked. The scope must be set before this call, since
// the table and the save are found through it.
void AssuresRewardReadMeItem::Init(int32_t index) {
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  const AccumulatedSolicitation* row = assets && index >= 0 ? assets->GetCurAccumulatedSolicitationConfig(index) : nullptr;
  int32_t advanced = 0;
  const int32_t current = RewardRoleIndex(ThisScope(), &advanced);
  if (engine::Image* icon = roleIcon.Get(); icon && row) icon->SetSprite(assets->GetVisitorPopHeadSprite(row->Passengerid));
  SetActive(curBg.Get(), index == current);
  SetActive(normalBg.Get(), index != current);
  // Switches every state part off first, so the branches below only need to turn on what their own
  // state shows.
  SetActive(receivedView.Get(), false);
  SetActive(progressCon.Get(), false);
  if (progressBar.Get()) progressBar->gameObject()->SetActive(false);
  if (progressText.Get()) progressText->gameObject()->SetActive(false);
  SetActive(lockIcon.Get(), false);
  if (index < current) {
    SetActive(receivedView.Get(), true);
    // The received block is laid out again only after it has been switched on, and the coroutine
    // is started only while the row is active in the hierarchy.
    if (gameObject()->activeInHierarchy()) StartCoroutine(RebuildReceivedLater());
    // The other branches do not restore the alpha. This relies on a row being a new copy that gets
    // Init once, as in SetUp.
    Utils::SetAlpha(roleIcon.Get(), EarnedAlpha);
  } else if (index > current) {
    // A locked row keeps the progress container but not its bar or text, which were switched off
    // above.
    SetActive(progressCon.Get(), true);
    SetActive(lockIcon.Get(), true);
  } else {
    SetActive(progressCon.Get(), true);
    if (progressBar.Get()) progressBar->gameObject()->SetActive(true);
    if (progressText.Get()) progressText->gameObject()->SetActive(true);
    const int32_t target = row ? row->SolicitationFrequency : 0;
    // With 3 draws of 10 the bar takes three tenths of its full width and the text reads "3/10". A
    // target of 0, as when the row is not found, gives a full bar.
    Utils::SetWidthWithCurrentAnchors(progressBar.Get(), AssuresRewardRoleView::BarWidth(advanced, target));
    if (engine::Text* t = progressText.Get()) t->SetText(sys::Format("{0}/{1}", advanced, target));
  }
}

// Waits for the end of the frame so the block just activated is in place before its layout is
// forced.
engine::Routine AssuresRewardReadMeItem::RebuildReceivedLater() {
  co_await engine::WaitForEndOfFrame{};
  if (engine::RectTransform* con = receivedCon.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(con);
}

// The strings are the names the fields are linked under; renaming a member in C++ does not change
// them.
ENGINE_COMPONENT_FIELDS(AssuresRewardReadMeItem, "AssuresRewardReadMeItem", [](engine::FieldList<AssuresRewardReadMeItem>& f) {
  f.Link("roleIcon", &AssuresRewardReadMeItem::roleIcon);
  f.Link("normalBg", &AssuresRewardReadMeItem::normalBg);
  f.Link("curBg", &AssuresRewardReadMeItem::curBg);
  f.Link("receivedView", &AssuresRewardReadMeItem::receivedView);
  f.Link("receivedCon", &AssuresRewardReadMeItem::receivedCon);
  f.Link("progressCon", &AssuresRewardReadMeItem::progressCon);
  f.Link("progressBar", &AssuresRewardReadMeItem::progressBar);
  f.Link("progressText", &AssuresRewardReadMeItem::progressText);
  f.Link("lockIcon", &AssuresRewardReadMeItem::lockIcon);
});

// ---- the pop-up ----

AssuresRewardReadMePanel::~AssuresRewardReadMePanel() = default;

void AssuresRewardReadMePanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  engine::Ref<AssuresRewardReadMePanel> self(this);
  // Shared by the close button and the background, so a tap outside the notes acts like the
  // button. The reference is tested at click time.
  auto close = [self] {
    if (AssuresRewardReadMePanel* p = self.Get()) p->Close();
  };
  Utils::OnClick(closeBtn.Get(), close);
  Utils::OnClick(bgBtn.Get(), close);
}

void AssuresRewardReadMePanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  PopupCamera::Pause(ThisScope, true, gameObject()->name(), false);
  ShowAnim(true, nullptr, true);
  SetUp();
}

// Adds rows without removing earlier ones, so it is meant to run once for each panel object. The
// rows and the text line are independent: a missing template still leaves the line to be written.
void AssuresRewardReadMePanel::SetUp() {
  auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr;
  AssuresRewardReadMeItem* tpl = itemObj.Get();
  engine::RectTransform* parent = itemCon.Get();
  if (assets && tpl && parent) {
    for (int32_t index = 0; index < Rows; ++index) {
      if (!assets->GetCurAccumulatedSolicitationConfig(index)) break;  // a shorter table shows the rows it has
      engine::GameObject* copy = engine::Instantiate(tpl->gameObject(), parent);
      copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      copy->SetActive(true);
      auto* row = copy->GetComponent<AssuresRewardReadMeItem>();
      // The scope goes in before Init, which otherwise would find neither the reward table nor the
      // save.
      row->SetLifeScope(ThisScope);
      row->Init(index);
    }
  }
  int32_t advanced = 0;
  const int32_t current = RewardRoleIndex(ThisScope, &advanced);
  const AccumulatedSolicitation* row = assets && current >= 0 ? assets->GetCurAccumulatedSolicitationConfig(current) : nullptr;
  engine::Text* line = remainingTimesText.Get();
  if (!line) return;
  // No current row means the rewards have run out or could not be read, so there is no number to
  // show.
  if (!row) {
    line->gameObject()->SetActive(false);
    return;
  }
  // The role's record is tested before its name key is read, since a reward row may refer to a
  // role without one.
  const std::string name = HudText::Get(assets->GetRoleCollectionConfig(row->Passengerid) ? assets->GetRoleCollectionConfig(row->Passengerid)->NameKey : std::string());
  line->gameObject()->SetActive(true);
  // A row that needs 10 draws, with 3 already counted, gives 7.
  line->SetText(HudText::Format("Solicit_des_illustrate2", sys::MakeArgs(row->SolicitationFrequency - advanced, name)));
}

void AssuresRewardReadMePanel::OnHide() {
  CommonPopUpPanel::OnHide();
  // Uses the same object name as the pause in Show, which is what pairs the two calls; the object
  // must not be renamed in between.
  PopupCamera::Pause(ThisScope, false, gameObject()->name(), false);
}

// With a UI system and an executor the panel is hidden through them, so they know it is closed.
// Otherwise it hides itself and destroys its own object.
void AssuresRewardReadMePanel::Close() {
  if (uiSystem && Executor) {
    uiSystem->HidePanel(Executor, true, true);
    return;
  }
  Hide(true);
  engine::Component::Destroy(gameObject());
}

ENGINE_COMPONENT_FIELDS(AssuresRewardReadMePanel, "AssuresRewardReadMePanel", [](engine::FieldList<AssuresRewardReadMePanel>& f) {
  // Adds the fields declared by the base pop-up, which the links below do not cover.
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("remainingTimesText", &AssuresRewardReadMePanel::remainingTimesText);
  f.Link("closeBtn", &AssuresRewardReadMePanel::closeBtn);
  f.Link("bgBtn", &AssuresRewardReadMePanel::bgBtn);
  f.Link("itemObj", &AssuresRewardReadMePanel::itemObj);
  f.Link("itemCon", &AssuresRewardReadMePanel::itemCon);
});

AssuresRewardReadMeUIExecutor::AssuresRewardReadMeUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
AssuresRewardReadMeUIExecutor::~AssuresRewardReadMeUIExecutor() = default;
const sys::TypeInfo& AssuresRewardReadMeUIExecutor::PanelType() const { return sys::TypeOf<AssuresRewardReadMePanel>(); }

// Returns true in both cases, also when a running tutorial keeps the notes open.
bool AssuresRewardReadMeUIExecutor::Escape() {
  if (!ITutorialGuide::Runs(ThisScope()) && mUISystem) mUISystem->HidePanel(this, true, true);
  return true;
}

}  // namespace Marovia
