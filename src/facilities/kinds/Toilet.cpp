/*
 * Shows one of two sets of road blocks and carpets by the configured Flip, and switches cubicle
 * triggers and their door children on and off.
 */
#include "facilities/kinds/Toilet.h"

#include "data/config/records/BuildingConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/ToiletFsmImpl.h"

namespace Marovia {

Toilet::Toilet() = default;
Toilet::~Toilet() = default;

void Toilet::SetUp() {
  Building::SetUp();
  // The controller reads Config and looks up its door and exit triggers in its constructor, so
  // this comes after the base set-up.
  FsmImpl = std::make_shared<ToiletFsmImpl>(this);
}

bool Toilet::IsFlip() const { return Config && Config->Flip; }

void Toilet::AdjustItemPos(int32_t level) {
  Building::AdjustItemPos(level);
  if (!Config) return;
  const bool flip = Config->Flip;
  auto show = [this](const char* id, bool visible) {
    if (BITrigger* t = FindTrigger(id)) t->gameObject()->SetActive(visible);
  };
  // The two sets are exact opposites and both are set on each call, so one never stays visible
  // beside the other. Pieces that are not found are skipped.
  for (const char* id : {CustomId_RoadBlock2, CustomId_RoadBlock3, CustomId_Carpet1}) show(id, !flip);
  for (const char* id : {CustomId_RoadBlock4, CustomId_RoadBlock5, CustomId_Carpet2}) show(id, flip);
}

void Toilet::FsmResetStatus() {
  Building::FsmResetStatus();
  for (BITrigger* cubicle : FindTriggers(FacilityType::Toilet)) ShowToiletDoor(cubicle->CustomId, true, false);
}

void Toilet::ShowToiletDoor(const std::string& customId, bool show, bool enter) {
  BITrigger* t = FindTrigger(customId);
  if (!t) return;
  t->gameObject()->SetActive(show);
  engine::Transform* tr = t->transform();
  // Each child is checked by itself: a trigger with one child has only its child 0 switched.
  if (tr->childCount() > 0) tr->GetChild(0)->gameObject()->SetActive(!enter);
  if (tr->childCount() > 1) tr->GetChild(1)->gameObject()->SetActive(enter);
}

ENGINE_COMPONENT_FIELDS(Toilet, "Toilet", [](engine::FieldList<Toilet>& f) { f.Base(&Building::DeclareFields); });

}  // namespace Marovia
