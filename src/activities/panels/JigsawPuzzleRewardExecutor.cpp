/*
 * Announces the fragments of one jigsaw event and plays their flight to the HUD. Show turns the
 * event id into a list of fragment numbers, pauses camera and game, and prints the size of the
 * list. TakeBtnClick triggers the HUD animations and then hides the panel, and OnHide releases the
 * pause under the same game object name. The save is read here but not changed, so this panel is
 * display and does not grant the fragments.
 */
#include "activities/panels/JigsawPuzzleRewardExecutor.h"

#include "activities/carousel/MainPanelManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/utils/Utils.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "runtime/core/Args.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"

namespace Marovia {

JigsawPuzzleRewardPanel::~JigsawPuzzleRewardPanel() = default;

void JigsawPuzzleRewardPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  _watchAd = false;
  // The panel may be shown again: without the clear, an event of 3 fragments followed by one of 2
  // would read "+5".
  Infos.clear();
  // Without an argument the id is 0. An id with no row logs a warning, leaves the list empty and
  // shows "+0".
  const int32_t eventId = sys::HasArg(args, 0) ? sys::ArgAt<int32_t>(args, 0) : 0;
  auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr;
  const auto* row = assets ? assets->Activities().JigsawPuzzleEventConfigDic.Find(eventId) : nullptr;
  if (row && *row)
    for (const auto& info : (*row)->Infos) Infos.push_back(info.Number);
  else
    engine::Debug::LogWarning("[JigsawPuzzleRewardPanel] no jigsaw event " + std::to_string(eventId) + "; no fragments shown");
  PopupCamera::Pause(ThisScope, true, gameObject()->name());
  PopupCamera::PauseGame(gameObject()->name());
  _paused = true;
  // Shows how many fragments there are, not their numbers: fragments 4, 5 and 6 give "+3".
  if (engine::Text* t = visitorDebrisText.Get()) t->SetText(sys::Format("+{0}", static_cast<int32_t>(Infos.size())));
  engine::Ref<JigsawPuzzleRewardPanel> self(this);
  Utils::OnClick(TakeBtn.Get(), [self] {
    if (auto* p = self.Get()) p->TakeBtnClick();
  });
  ShowAnim(true, nullptr, true);
}

void JigsawPuzzleRewardPanel::TakeBtnClick() {
  Vosk::ILifeScope* scope = ThisScope;
  auto* save = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  // Once the save says that all fragments are collected, the main UI is also told to play its
  // activity event animation.
  if (scope && save && save->JigsawPuzzleSaveData && save->JigsawPuzzleSaveData->CollectAllFragment)
    Vosk::Send(scope->Get<MainUIExecutor>(false), MainPanelMsg::ShowActivityEventConAnima);
  auto* entries = scope ? scope->Get<MainPanelManager>(false) : nullptr;
  engine::Transform* card = entries ? entries->ActivityEntryBtnTrans(MaroviaCommon::ActivityId::JigsawPuzzle) : nullptr;
  // Without a card on the HUD there is no target to fly to, so the flight is skipped and the panel
  // still closes.
  if (card && TakeBtn)
    if (auto* coins = scope->Get<CoinAnimUIExecutor>(false))
      coins->Show(sys::MakeArgs(TakeBtn->transform()->position(), TransformRef(card), MaroviaCommon::GoodsType::JigsawPuzzleProp));
  // Comes last, so the flight's start position is read from the button while the panel is still
  // shown.
  if (Executor) Executor->Hide();
}

void JigsawPuzzleRewardPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  if (_seq) std::exchange(_seq, nullptr)->Kill();
  // Resumes only after a Show that paused, and clears the flag so that a repeated OnHide does not
  // resume twice.
  if (!_paused) return;
  _paused = false;
  PopupCamera::Resume(ThisScope, gameObject()->name());
}

void JigsawPuzzleRewardPanel::DeclareFields(engine::FieldList<JigsawPuzzleRewardPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("TakeBtn", &JigsawPuzzleRewardPanel::TakeBtn);
  f.Link("visitorDebrisText", &JigsawPuzzleRewardPanel::visitorDebrisText);
}

ENGINE_COMPONENT_FIELDS(JigsawPuzzleRewardPanel, "JigsawPuzzleRewardPanel", &JigsawPuzzleRewardPanel::DeclareFields);

JigsawPuzzleRewardExecutor::JigsawPuzzleRewardExecutor() {
  // Uses the same instantiate mode and path pattern as JigsawPuzzleEventExecutor; PanelType
  // supplies the panel class.
  instantiateMode = Vosk::EPanelInstantiateMode::addressableAwait;
  addressableSyncPath = TemplatePath;
}

JigsawPuzzleRewardExecutor::~JigsawPuzzleRewardExecutor() = default;

const sys::TypeInfo& JigsawPuzzleRewardExecutor::PanelType() const { return sys::TypeOf<JigsawPuzzleRewardPanel>(); }

}  // namespace Marovia
