/*
 * Tells the player which port the current jigsaw event points to and sends them on from there.
 * Show pauses camera and game, picks the event from the save's TakeId, and words the text by
 * whether the ship is at port and its recruiting is done. TakeBtnClick reads those two states
 * again at the click and closes the pop-up before opening the next panel. OnHide releases the
 * pause, which is keyed by the game object's name, so that name must stay the same between Show
 * and OnHide.
 */
#include "activities/panels/JigsawPuzzleEventExecutor.h"

#include <algorithm>

#include "activities/carousel/ActivityCarouselManager.h"
#include "common/utils/Utils.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "runtime/core/Args.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/voyage/AssuresUIExecutor.h"
#include "ui/voyage/PortExecutor.h"
#include "ui/voyage/PortPanelMsg.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

namespace {

// Gives an empty string when the tables or the port's row are missing, so callers can build their
// text without a check.
std::string JigsawPortName(const AssetsManager* assets, PortType port) {
  const PortData* row = assets ? assets->GetPortData(port) : nullptr;
  return row ? HudText::Get(row->NameKey) : std::string();
}

// The event of the introduction: min(TakeId, event count); null when the table has no such row.
const JigsawPuzzleEventConfig* CurrentJigsawEvent(const AssetsManager* assets, const MaroviaSaveModel* save) {
  if (!assets || !save || !save->JigsawPuzzleSaveData) return nullptr;
  const auto& events = assets->Activities().JigsawPuzzleEventConfigDic;
  // With 5 events, a TakeId of 3 gives id 3 and a TakeId of 7 gives id 5, so the last event stays
  // on show. This takes the row count as the highest id: with ids 1, 2 and 4 the count is 3, and
  // the lookup would miss.
  const int32_t id = std::min(save->JigsawPuzzleSaveData->TakeId, static_cast<int32_t>(events.Count()));
  const auto* row = events.Find(id);
  return row && *row ? row->get() : nullptr;
}

}  // namespace

JigsawPuzzleEventPanel::~JigsawPuzzleEventPanel() = default;

void JigsawPuzzleEventPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  _watchAd = false;
  PopupCamera::Pause(ThisScope, true, gameObject()->name());
  PopupCamera::PauseGame(gameObject()->name());
  // Records that this panel holds the pause, so OnHide knows it has one to release.
  _paused = true;
  engine::Ref<JigsawPuzzleEventPanel> self(this);
  // The handler goes through the Ref at click time, and a Ref that yields null makes the click do
  // nothing.
  Utils::OnClick(TakeBtn.Get(), [self] {
    if (auto* p = self.Get()) p->TakeBtnClick();
  });
  auto* rotation = ThisScope ? ThisScope->Get<ActivityCarouselManager>(false) : nullptr;
  auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr;
  auto* save = ThisScope ? ThisScope->Get<MaroviaSaveModel>(false) : nullptr;
  auto* sailing = ThisScope ? ThisScope->Get<SailingManager>(false) : nullptr;
  auto* recruiting = ThisScope ? ThisScope->Get<SolicitingManager>(false) : nullptr;
  // The const reference keeps the empty fallback list alive until Show ends.
  const auto& open = rotation ? rotation->CurActivityIds() : std::vector<MaroviaCommon::ActivityId>{};
  const JigsawPuzzleEventConfig* event = CurrentJigsawEvent(assets, save);
  // While the jigsaw is not among the current activities, both texts are left as they are and the
  // pop-up still opens.
  if (std::find(open.begin(), open.end(), MaroviaCommon::ActivityId::JigsawPuzzle) != open.end()) {
    if (!event) {
      // A table without the row: the pop-up shows without the event's text.
      engine::Debug::LogWarning("[JigsawPuzzleEventPanel] no jigsaw event row; the introduction has no port");
    } else {
      const std::string portName = "<color=#05A8D5>" + JigsawPortName(assets, event->PortId) + "</color>";
      const bool atPort = sailing && sailing->IsAtPort();
      const bool recruited = recruiting && recruiting->IsSolicitComplete();
      std::string des, take;
      // At sea, or at port with recruiting done, the text is about the voyage's destination; at
      // port with recruiting still open it is about the event's port alone.
      if (!atPort || recruited) {
        const PortType destination = save && save->SailingSaveData ? save->SailingSaveData->EndPort : PortType::None;
        // A destination equal to the event's port needs one name. Otherwise the text takes two,
        // the destination first and the coloured event port second. Without sailing data the
        // destination is None.
        des = destination == event->PortId
                  ? HudText::Format("JigsawPuzzle_des_describe4", sys::MakeArgs(portName))
                  : HudText::Format("JigsawPuzzle_des_describe5", sys::MakeArgs(JigsawPortName(assets, destination), portName));
        take = HudText::Get("Manage_button_ok");
      } else {
        des = HudText::Format("JigsawPuzzle_des_describe1", sys::MakeArgs(portName));
        take = HudText::Get("JigsawPuzzle_des_guide1");
      }
      if (engine::Text* t = desText.Get()) t->SetText(des);
      if (engine::Text* t = takeText.Get()) t->SetText(take);
    }
  }
  ShowAnim(true, nullptr, true);
}

// Three outcomes: at sea the pop-up just closes, at port with recruiting done it opens
// AssuresUIExecutor, and at port otherwise it opens the port panel.
void JigsawPuzzleEventPanel::TakeBtnClick() {
  Vosk::ILifeScope* scope = ThisScope;
  auto* sailing = scope ? scope->Get<SailingManager>(false) : nullptr;
  auto* recruiting = scope ? scope->Get<SolicitingManager>(false) : nullptr;
  const bool atPort = sailing && sailing->IsAtPort();
  const bool recruited = recruiting && recruiting->IsSolicitComplete();
  // The scope and both states are read before this call, so the steps below don't use the panel's
  // members once it is hidden.
  if (Executor) Executor->Hide();
  if (!scope || !atPort) return;
  if (recruited) {
    if (auto* assures = scope->Get<AssuresUIExecutor>(false)) assures->Show({});
    return;
  }
  if (auto* ports = scope->Get<PortExecutor>(false)) {
    ports->Show(sys::MakeArgs(false));
    // Sent after Show, so the port panel has been asked to open before the message reaches it.
    Vosk::Send(ports, PortPanelMsg::JigsawPuzzleSendPort);
  }
}

void JigsawPuzzleEventPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  if (_seq) std::exchange(_seq, nullptr)->Kill();
  // A further OnHide without a new Show stops here, so each pause is released once.
  if (!_paused) return;
  _paused = false;
  PopupCamera::Resume(ThisScope, gameObject()->name());
}

void JigsawPuzzleEventPanel::DeclareFields(engine::FieldList<JigsawPuzzleEventPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("TakeBtn", &JigsawPuzzleEventPanel::TakeBtn);
  f.Link("TitleImage", &JigsawPuzzleEventPanel::TitleImage);
  f.Link("desText", &JigsawPuzzleEventPanel::desText);
  f.Link("takeText", &JigsawPuzzleEventPanel::takeText);
}

ENGINE_COMPONENT_FIELDS(JigsawPuzzleEventPanel, "JigsawPuzzleEventPanel", &JigsawPuzzleEventPanel::DeclareFields);

JigsawPuzzleEventExecutor::JigsawPuzzleEventExecutor() {
  // The path is handed over with its {0} placeholder still unfilled.
  instantiateMode = Vosk::EPanelInstantiateMode::addressableAwait;
  addressableSyncPath = TemplatePath;
}

JigsawPuzzleEventExecutor::~JigsawPuzzleEventExecutor() = default;

const sys::TypeInfo& JigsawPuzzleEventExecutor::PanelType() const { return sys::TypeOf<JigsawPuzzleEventPanel>(); }

}  // namespace Marovia
