/*
 * Answers the messages sent to the destination map, closes it and gives back what it holds. Invoke
 * redraws cards or icons, scrolls to the jigsaw card or starts HidePanel, which plays the closing
 * animation before the UI system removes the panel. OnHide does the release of the camera, ads,
 * tween and touch setting, so it also covers hides that did not begin in HidePanel. The back key
 * joins the same path, because the executor only sends the hide message.
 */
#include "ui/voyage/PortPanel.h"
#include "framework/scope/Send.h"
#include "runtime/json/JsonConvert.h"
#include "ui/voyage/PortPanelMsg.h"
#include "ui/voyage/PortPanelParts.h"

#include <algorithm>
#include <cmath>

#include "common/ads/ADManager.h"
#include "common/bridges/Pexo.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/ui/UISystem.h"
#include "runtime/math/Math.h"
#include "data/services/ITutorialGuide.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/voyage/AssuresUIExecutor.h"
#include "ui/voyage/ConPortItem.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/voyage/PortExecutor.h"
#include "ui/voyage/PortItem.h"
#include "voyage/ports/PortCollectionManager.h"
#include "voyage/sailing/SailingManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/templates/ComponentFields.h"
#include "runtime/core/TypeName.h"
#include "framework/ui/UIPanel.h"
#include "engine/math/Vector2Int.h"

namespace Marovia {

// Shrinks the ad on screens whose safe height is below the standard one and does not enlarge it
// beyond its full size. A safe height of 900 against 1200 gives a scale of 0.75; the height is cut
// to a whole number first and the width is taken from that result, which keeps the ratio. A
// standard height of 0 or less counts as full size.
std::pair<int32_t, int32_t> PortPanel::NativeAdSize(float safeHeight, float standardHeight) {
  const float s = standardHeight > 0.0f ? safeHeight / standardHeight : 1.0f;
  if (s >= 1.0f) return {NativeAdWidth, NativeAdHeight};
  const int32_t height = sys::TruncToInt32(s * static_cast<float>(NativeAdHeight));
  const int32_t width = sys::TruncToInt32(static_cast<float>(height) * NativeAdRatio);
  return {width, height};
}

// The straight curve from 0 to 1 stands until the template's fields are read.
PortPanel::PortPanel()
    : showCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)),
      portTypes{PortType::Barcelona, PortType::Amsterdam, PortType::Venice, PortType::Egypt,
                PortType::HongKong,  PortType::Melbourne, PortType::Miami,  PortType::Boston} {}

PortPanel::~PortPanel() = default;

// Counts the children of the first page only, so it describes the others only if they are built
// alike. It is 0 when there is no page or the first link is empty; check for that before dividing
// by it.
int32_t PortPanel::IconsPerPage() const {
  engine::RectTransform* first = PortPageDic.empty() ? nullptr : PortPageDic.front().Get();
  return first ? first->childCount() : 0;
}

// The size is made signed before 1 is taken off, so an empty list gives -1 and then 0 instead of
// wrapping round. Three pages give 2; none and one both give 0.
int32_t PortPanel::LastPage() const { return std::max(0, static_cast<int32_t>(PortPageDic.size()) - 1); }

void PortPanel::HideStripMarks() {
  for (engine::Component* c : {static_cast<engine::Component*>(SetBtnText.Get()), static_cast<engine::Component*>(SetBtnIcon.Get()),
                               static_cast<engine::Component*>(LookAD.Get()), static_cast<engine::Component*>(InLocation.Get()),
                               static_cast<engine::Component*>(LockText.Get()), static_cast<engine::Component*>(TimeText.Get())})
    SetActive(c, false);
}

// Message arguments are ignored and an unknown id does nothing.
void PortPanel::Invoke(int32_t msgID, const sys::Args& /*args*/) {
  switch (static_cast<PortPanelMsg>(msgID)) {
    case PortPanelMsg::UpdateConListItem: RedrawCards(); break;
    case PortPanelMsg::UpdateConItemImage:
      for (auto& icon : conPortItems)
        if (ConPortItem* c = icon.Get()) c->UpdateItem();
      break;
    case PortPanelMsg::HidePanleConst: HidePanel(); break;
    case PortPanelMsg::JigsawPuzzleSendPort:
      for (size_t i = 0; i < portItems.size(); ++i) {
        PortItem* card = portItems[i].Get();
        if (!card || !card->IsLockJigsawPuzzle()) continue;
        // Scrolls to the card before the jigsaw one, so card 4 gives index 3, while card 0 stays
        // at 0. The first marked card ends the search; with none, the index and the list stay as
        // they are.
        ItemNewIndex = static_cast<int32_t>(i) > 0 ? static_cast<int32_t>(i) - 1 : 0;
        ScrollListBy(ItemNewIndex);
        break;
      }
      break;
    default: break;
  }
}

// The camera is released and the tutorial told before the animation starts; removal waits for its
// end. The callback holds a Ref because the panel may be destroyed while the animation still runs.
void PortPanel::HidePanel() {
  PopupCamera::Pause(ThisScope, false, gameObject()->name(), false);
  if (auto* t = ITutorialGuide::In(ThisScope)) t->SetPortStep6();
  if (engine::ScrollRect* list = portItemScrollRect.Get()) list->SetVertical(true);
  engine::Ref<PortPanel> self(this);
  ShowAnim(false, [self] {
    PortPanel* p = self.Get();
    if (!p) return;
    if (p->uiSystem && p->Executor) {
      // The UI system takes over the removal, so the return keeps the panel from also being hidden
      // and destroyed by hand.
      p->uiSystem->HidePanel(p->Executor, true, true);
      return;
    }
    // A map shown without the UI system hides in place.
    p->Hide(true);
    engine::Component::Destroy(p->gameObject());
  });
}

void PortPanel::OnHide() {
  // Every hide lets the camera go, not only the map's own close: a guide or the arrival hides
  // every panel at once. The hold is by name, so a second release does nothing.
  PopupCamera::Pause(ThisScope, false, gameObject()->name(), false);
  if (auto* ads = Service<ADManager>()) {
    ads->ClearIncentiveListener();
    ads->HideNativeAd();
  }
  // Stops a show animation still under way, so its steps do not go on moving a hidden map. The
  // reset drops the handle, and OnDestroy then finds nothing left to kill.
  if (showSeq) showSeq->Kill();
  showSeq.reset();
  // This is a setting of the whole input system, not of the panel, so it must be on again however
  // the map was hidden.
  engine::Input::SetMultiTouchEnabled(true);
  if (watching_) StopNewIconWatch(true);
  UIPanel::OnHide();
}

// Covers a panel destroyed with its animation still running; after a normal hide the sequence is
// already empty.
void PortPanel::OnDestroy() {
  if (showSeq) showSeq->Kill();
  showSeq.reset();
  UIPanel::OnDestroy();
}

ENGINE_COMPONENT_FIELDS(PortPanel, "PortPanel", [](engine::FieldList<PortPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("closeBtn", &PortPanel::closeBtn);
  f.Link("SetBtn", &PortPanel::SetBtn);
  f.Link("switchBtn", &PortPanel::switchBtn);
  f.Link("ShowPortItemBtn", &PortPanel::ShowPortItemBtn);
  f.Link("leftBtn", &PortPanel::leftBtn);
  f.Link("rightBtn", &PortPanel::rightBtn);
  f.Link("shinDoorBtn", &PortPanel::shinDoorBtn);
  // The key has no trailing underscore although the member does; the two names are independent,
  // and the key must match the template.
  f.Link("FuelOilBtn", &PortPanel::FuelOilBtn_);
  f.Link("bottom", &PortPanel::bottom);
  f.Link("SetBtnImage", &PortPanel::SetBtnImage);
  f.Link("switchIcon", &PortPanel::switchIcon);
  f.Link("TimeOrLock", &PortPanel::TimeOrLock);
  f.Link("mapBg", &PortPanel::mapBg);
  f.Link("arrows", &PortPanel::arrows);
  f.Link("arrowsBlue", &PortPanel::arrowsBlue);
  f.Link("visitorList", &PortPanel::visitorList);
  f.Link("Con", &PortPanel::Con);
  f.Link("ConList", &PortPanel::ConList);
  f.Link("ContentList", &PortPanel::ContentList);
  f.Link("SetBtnIcon", &PortPanel::SetBtnIcon);
  f.Link("LookAD", &PortPanel::LookAD);
  f.Link("InLocation", &PortPanel::InLocation);
  f.Link("leftTagTips", &PortPanel::leftTagTips);
  f.Link("rightTagTips", &PortPanel::rightTagTips);
  f.Link("StaminaObj", &PortPanel::StaminaObj);
  f.Link("TimeOrLockObj", &PortPanel::TimeOrLockObj);
  f.Link("lookAdIcon", &PortPanel::lookAdIcon);
  f.Link("JigsawPuzzleEvent", &PortPanel::JigsawPuzzleEvent);
  f.Link("shinDoorBtnText", &PortPanel::shinDoorBtnText);
  f.Link("PortName", &PortPanel::PortName);
  f.Link("TimeText", &PortPanel::TimeText);
  f.Link("visitorText", &PortPanel::visitorText);
  f.Link("SetBtnText", &PortPanel::SetBtnText);
  f.Link("LockText", &PortPanel::LockText);
  f.Link("StaminaText", &PortPanel::StaminaText);
  f.Link("LookADText", &PortPanel::LookADText);
  f.Link("SetLookADText", &PortPanel::SetLookADText);
  // A template without this field gets the straight curve silently. One whose curve cannot be read
  // reports a warning with the field's name, and loading goes on.
  f.Parsed("showCurve", &PortPanel::showCurve, [](const engine::ComponentFields& fields, const std::string& name) {
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::string error;
    if (const sys::Json* raw = fields.Raw(name); raw && !engine::AnimationCurve::TryFromJson(*raw, curve, &error)) fields.Warn(name, error);
    return curve;
  });
  f.Value("showAnimDua", &PortPanel::showAnimDua);
  f.Link("ContentVer", &PortPanel::ContentVer);
  f.Link("yun", &PortPanel::yun);
  f.Link("portItem", &PortPanel::portItem);
  f.Link("PortPageDic", &PortPanel::PortPageDic);
  f.Value("maps", &PortPanel::maps);
  f.Link("portItemScrollRect", &PortPanel::portItemScrollRect);
  f.Value("IsSwitch", &PortPanel::IsSwitch);
});

PortExecutor::~PortExecutor() = default;
const sys::TypeInfo& PortExecutor::PanelType() const { return sys::TypeOf<PortPanel>(); }

// Sends a message instead of hiding the panel directly, so the map closes through HidePanel with
// its animation and tutorial step.
bool PortExecutor::Escape() {
  if (!ITutorialGuide::Runs(ThisScope())) Send(this, PortPanelMsg::HidePanleConst);
  return true;
}

}  // namespace Marovia
