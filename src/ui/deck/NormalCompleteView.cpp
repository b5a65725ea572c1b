/*
 * Builds the banner text from the facility's translated name and a fixed translated suffix, then
 * hands over to the base class's sequence.
 */
#include "ui/deck/NormalCompleteView.h"

#include <string>

#include "common/i18n/I18n.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "engine/render/WorldText.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "facilities/core/Building.h"

namespace Marovia {

namespace {
// A key without a translation is shown as it is, so a gap in the texts never leaves a blank.
std::string Text(const std::string& key) { return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key); }
}  // namespace

NormalCompleteView::~NormalCompleteView() = default;

// Without a building or config the name is empty and the suffix stands alone. The two parts join
// with no space, so any gap must come from the translations.
void NormalCompleteView::Play(Building* building, int32_t, std::function<void()> cb) {
  const std::string name = building && building->Config ? Text(building->Config->BName) : std::string();
  if (engine::WorldText* t = buildNameText.Get()) t->SetText(name + Text("Main_des_up"));
  PlaySequence(std::move(cb), nullptr);
}

ENGINE_COMPONENT_FIELDS(NormalCompleteView, "NormalCompleteView", [](engine::FieldList<NormalCompleteView>& f) {
  f.Link("buildNameText", &NormalCompleteView::buildNameText);
});

}  // namespace Marovia
