/*
 * Connects the building panel to its template and to the executor that represents it. The field
 * table ties each template name to a panel member, and the executor names the panel's type and
 * answers the escape request by sending the panel's own closing message, so that route goes
 * through the message channel instead of calling the panel.
 */
#include "ui/building/DiyPanel.h"
#include "framework/scope/Send.h"
#include "ui/building/DiyPanelParts.h"

#include <memory>
#include <stdexcept>

#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "data/services/ITutorialGuide.h"
#include "ui/building/BuildOrUpLevelView.h"
#include "ui/building/DIYDesItem.h"
#include "ui/staff/EmployeeAttributesView.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/building/MergeAttributesView.h"
#include "engine/ui/Text.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MergeUnlockKeyBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/floor/GamePauseView.h"

namespace Marovia {

DiyPanel::DiyPanel() = default;
DiyPanel::~DiyPanel() = default;

ENGINE_COMPONENT_FIELDS(DiyPanel, "DiyPanel", [](engine::FieldList<DiyPanel>& f) {
  // The base panel's fields are declared first; without this line the members it links itself
  // would be missing from the table.
  f.Base(&Vosk::UIPanel::DeclareFields);
  // Each name is a plain string that the compiler doesn't check against the member, so renaming a
  // member leaves the name as it was, and the two must be kept in step by hand.
  f.Link("_buildOrUpLevelView", &DiyPanel::_buildOrUpLevelView);
  f.Link("PopBubleBackTips", &DiyPanel::PopBubleBackTips);
  f.Link("TagTips", &DiyPanel::TagTips);
  f.Link("DiyBtn", &DiyPanel::DiyBtn);
  f.Link("DiyBtnObj", &DiyPanel::DiyBtnObj);
  f.Link("diyTips", &DiyPanel::diyTips);
  f.Link("BackUpGradeBtn", &DiyPanel::BackUpGradeBtn);
  f.Link("bottomMask", &DiyPanel::bottomMask);
  f.Link("DIYDes", &DiyPanel::DIYDes);
  f.Link("_horizontal", &DiyPanel::_horizontal);
  f.Link("_sizeFitter", &DiyPanel::_sizeFitter);
  f.Link("dIYDesItems", &DiyPanel::dIYDesItems);
  f.Link("BuildingAttributesRect", &DiyPanel::BuildingAttributesRect);
  f.Link("buildingAttributesBtns", &DiyPanel::buildingAttributesBtns);
  f.Link("buildingAttBtn", &DiyPanel::buildingAttBtn);
  f.Link("employeeAttBtn", &DiyPanel::employeeAttBtn);
  f.Link("mergeAttBtn", &DiyPanel::mergeAttBtn);
  f.Link("buildingBtnSelect", &DiyPanel::buildingBtnSelect);
  f.Link("employeeBtnSelect", &DiyPanel::employeeBtnSelect);
  f.Link("mergeBtnSelect", &DiyPanel::mergeBtnSelect);
  f.Link("MergeAttributesView", &DiyPanel::MergeAttributesView);
  f.Link("gamePauseView", &DiyPanel::gamePauseView);
  f.Link("pauseView", &DiyPanel::pauseView);
  f.Link("EmployeeAttributesView", &DiyPanel::EmployeeAttributesView);
  f.Link("empBg", &DiyPanel::empBg);
  f.Link("noneBg", &DiyPanel::noneBg);
  f.Link("autoTagTips", &DiyPanel::autoTagTips);
  f.Link("mergeArrTagTip", &DiyPanel::mergeArrTagTip);
  f.Link("backBtn", &DiyPanel::backBtn);
  f.Link("buildName", &DiyPanel::buildName);
  f.Link("rightObj", &DiyPanel::rightObj);
  f.Link("moneyBtn", &DiyPanel::moneyBtn);
  f.Link("diamondBtn", &DiyPanel::diamondBtn);
  f.Link("MergeUnlockKeyBtn", &DiyPanel::MergeUnlockKeyBtn);
});

DiyUIExecutor::DiyUIExecutor() = default;
DiyUIExecutor::~DiyUIExecutor() = default;
// This is the executor's link to its panel class, given as type information and not as an
// instance.
const sys::TypeInfo& DiyUIExecutor::PanelType() const { return sys::TypeOf<DiyPanel>(); }

// Returns true in both cases. While the tutorial runs no message is sent, so the panel stays open
// and the player cannot leave in the middle of a step.
bool DiyUIExecutor::Escape() {
  if (!ITutorialGuide::Runs(ThisScope())) Send(this, DiyUIMsg::SetSailHideDiyPanel);
  return true;
}

}  // namespace Marovia
