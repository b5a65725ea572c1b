// The deck kinds' fixture bodies, compiled once for the deck tests.
#include "facilities/kinds/DeckKindsWorld.h"

#include <memory>

#include "data/assets/ActivityTables.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "engine/core/GameObject.h"
#include "ui/deck/ActivityPropView.h"

namespace deckstest {

// Custom ids take the building's prefix, so deck 2102 gets "2102_seat0" and "2102_scope0"; seats
// and telescopes are each numbered from 0, and a count of 0 leaves that kind out.
ObservationDeck* DecksTest::MakeObservationDeck(int32_t id, int32_t seats, int32_t telescopes) {
  return MakeKind<ObservationDeck>(B::ObservationDeck, id, 1, [&](ObservationDeck* b, const std::string& p) {
    for (int32_t i = 0; i < seats; ++i) Place(b, p + "seat" + std::to_string(i), F::ObservationDickSit, i);
    for (int32_t i = 0; i < telescopes; ++i) Place(b, p + "scope" + std::to_string(i), F::ObservationDickTelescope, i);
  });
}

// The building id is fixed and the place ids carry no prefix, so tests look places up by plain
// names such as "Chair1".
Foredeck* DecksTest::MakeForedeck(int32_t chairs, int32_t sides, int32_t stands) {
  return MakeKind<Foredeck>(B::Foredeck, Foredeck::Id, 0, [&](Foredeck* b, const std::string&) {
    // Chairs count from 1, unlike sides and stands, because the names matter: "Chair6" to "Chair9"
    // are the extra ones.
    for (int32_t i = 1; i <= chairs; ++i) Place(b, "Chair" + std::to_string(i), F::ForedeckChair, i);
    for (int32_t i = 0; i < sides; ++i) Place(b, "Side" + std::to_string(i), F::ForedeckSide, i);
    for (int32_t i = 0; i < stands; ++i) Place(b, "Stand" + std::to_string(i), F::ForedeckStand, i);
    Place(b, Foredeck::DrawCustomId, F::ForedeckDraw);
    Place(b, Foredeck::PrayCustomId, F::ForedeckPray);
    // Created after the chairs and left empty, so it shows only whether the deck switches the
    // container on or off.
    b->chair2Con = engine::GameObject::Create("chair2", b->transform());
    auto* views = engine::GameObject::Create("views", b->transform());
    b->puzzlePropView = engine::GameObject::Create("puzzle", views->transform())->AddComponent<ActivityPropView>();
    b->gridPropView = engine::GameObject::Create("grid", views->transform())->AddComponent<ActivityPropView>();
  });
}

// With the defaults, the fifth collected piece completes a batch worth 3 items, and propMax caps
// the items held.
void DecksTest::OpenActivity(AId id, int32_t count, int32_t mergeValue, int32_t propMax) {
  SetActivityOpen(id, true);
  ActivityPropConfig row;
  row.ActivityId = id;
  row.PropMax = propMax;
  ActivityPropInfo info;
  info.Start = 0;
  info.End = 1000;
  info.Count = count;
  info.MergeValue = mergeValue;
  row.Infos = {info};
  // The table gets its own immutable copy, since row ends with this call.
  Assets().Activities().ActivityPropConfigDic.Set(id, std::make_shared<const ActivityPropConfig>(row));
}

}  // namespace deckstest
