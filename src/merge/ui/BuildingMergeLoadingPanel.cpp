/*
 * Runs the merge board's loading panel: a progress bar with a percentage and a row of blinking
 * dots. Show starts a count that fills the bar to 99 percent, messages can set the progress
 * directly, and the HidePanel message fills it and closes the panel. SetProcess relies on the
 * width range that UpdatePanel works out. The count is shared state: it is stopped on each way
 * out, so that no step writes to a closed panel.
 */
#include "merge/ui/BuildingMergeLoadingPanel.h"

#include "common/tween/TweenTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UISystem.h"
#include "merge/ui/BuildingMergeLoadingExecutor.h"
#include "merge/BuildingMergeLoadingPanelMsg.h"
#include "runtime/core/Args.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

BuildingMergeLoadingPanel::~BuildingMergeLoadingPanel() { StopRoll(); }

void BuildingMergeLoadingPanel::Invoke(int32_t msgID, const sys::Args& args) {
  switch (static_cast<BuildingMergeLoadingPanelMsg>(msgID)) {
    // The argument is a fraction, where 1 is full, not a percentage.
    case BuildingMergeLoadingPanelMsg::MSG_SetProcess: SetProcess(sys::ArgAt<float>(args, 0)); break;
    case BuildingMergeLoadingPanelMsg::HidePanel:
      // Stopped before the bar is set to full, otherwise a later step of the count could pull it
      // back below 100 percent.
      StopRoll();
      SetProcess(1.0f);
      if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
      break;
  }
}

void BuildingMergeLoadingPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  // The stretch between the empty and the full bar. With a minimum of 40 and a maximum of 840 it
  // is 800, so a progress of 0.5 gives a width of 440.
  _progressRealWitdh = progressMaxW - progressMinW;
  _isReady = true;
}

void BuildingMergeLoadingPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  isTweenEnd = true;
  if (engine::skeleton::SkeletonGraphic* sk = mergeSk.Get()) sk->gameObject()->SetActive(true);
  // A second Show must not leave two counts writing to the same bar.
  StopRoll();
  engine::Ref<BuildingMergeLoadingPanel> self(this);
  // Counts in whole percents and stops at 99; the last one is left to the HidePanel message. A
  // step of 37 becomes 0.37 and reads "37.00%".
  _tweener = TweenTools::ToiL(1, 99, 0.5f, [self](int32_t value, bool) {
    if (BuildingMergeLoadingPanel* p = self.Get()) p->SetProcess(static_cast<float>(value) / 100.0f);
  });
}

void BuildingMergeLoadingPanel::SetProcess(float value) {
  if (engine::RectTransform* bar = progressBar.Get())
    bar->SetSizeDelta({_progressRealWitdh * value + progressMinW, bar->sizeDelta().y});
  if (engine::Text* text = progressText.Get()) text->SetText(sys::Format("{0:N2}%", value * 100.0f));
}

void BuildingMergeLoadingPanel::OnUpdate() {
  // Only the dots wait for UpdatePanel; progress can be set regardless.
  if (!_isReady) return;
  _loadingTimer += engine::Time::deltaTime();
  if (_loadingTimer <= DotStep) return;
  _loadingTimer = 0.0f;
  engine::Transform* dots = points.Get();
  const int32_t count = dots ? dots->childCount() : 0;
  // The index runs 0, 1, 2 and back to 0: a step at 0 hides all dots, at 1 shows the first, at 2
  // the first two. With no dots linked the count is 0 and both loops are skipped.
  if (_loadingIndex == 0) {
    for (int32_t i = 0; i < count; ++i) dots->GetChild(i)->gameObject()->SetActive(false);
  }
  for (int32_t i = 0; i < _loadingIndex && i < count; ++i) dots->GetChild(i)->gameObject()->SetActive(true);
  _loadingIndex = _loadingIndex >= 2 ? 0 : _loadingIndex + 1;
}

void BuildingMergeLoadingPanel::OnHide() {
  StopRoll();
  UIPanel::OnHide();
}

// May be called with nothing running; the reset makes repeated calls harmless.
void BuildingMergeLoadingPanel::StopRoll() {
  if (_tweener) _tweener->Kill();
  _tweener.reset();
}

void BuildingMergeLoadingPanel::DeclareFields(engine::FieldList<BuildingMergeLoadingPanel>& f) {
  f.Base(&UIPanel::DeclareFields);
  f.Link("progressBar", &BuildingMergeLoadingPanel::progressBar);
  f.Link("progressText", &BuildingMergeLoadingPanel::progressText);
  f.Link("points", &BuildingMergeLoadingPanel::points);
  f.Link("mergeSk", &BuildingMergeLoadingPanel::mergeSk);
}

ENGINE_COMPONENT_FIELDS(BuildingMergeLoadingPanel, "BuildingMergeLoadingPanel", &BuildingMergeLoadingPanel::DeclareFields);

BuildingMergeLoadingExecutor::BuildingMergeLoadingExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}

BuildingMergeLoadingExecutor::~BuildingMergeLoadingExecutor() = default;

const sys::TypeInfo& BuildingMergeLoadingExecutor::PanelType() const {
  return sys::TypeOf<BuildingMergeLoadingPanel>();
}

}  // namespace Marovia
