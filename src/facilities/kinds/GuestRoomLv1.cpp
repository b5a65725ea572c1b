/*
 * Places the room's furniture from a fixed table and connects the room to its visit controller.
 * SetUp runs the shared rent setup before creating the controller. AdjustItemPos picks a layout by
 * the mirrored flag, then the entry by level, and moves each trigger it finds.
 */
#include "facilities/kinds/GuestRoomLv1.h"

#include <optional>

#include "data/config/records/BuildingConfigRecords.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/GuestRoomLv1FsmImpl.h"

namespace Marovia {

namespace {

// A place in the room's own space; a z left empty keeps the trigger's own depth.
struct Place {
  float x, y;
  std::optional<float> z;
};

struct Layout {
  Place bed, bedLv4, sofa, sofaLv34;
  std::optional<Place> lamp, lampLv4;  // the lamp moves only in the mirrored room
};

// Both tables are built once, on first use, and returned by reference.
const Layout& LayoutOf(bool mirrored) {
  static const Layout flipped{{0.69f, -0.6f, {}},         {1.216f, -0.251f, {}},   {-2.047f, 0.228f, -0.000009f},
                              {-0.52f, 1.13f, -0.000007f}, Place{1.877f, -0.083f, {}}, Place{-0.09f, 1.22f, {}}};
  static const Layout straight{{-0.57f, 0.35f, {}},         {-0.116f, 0.677f, {}}, {-2.047f, 0.228f, -0.0002f},
                               {1.4f, 0.006f, -0.000002f}, std::nullopt,          std::nullopt};
  return mirrored ? flipped : straight;
}

// A trigger the room lacks is skipped. An empty z leaves the depth alone, so beds and lamps keep
// theirs while the sofa gets a fixed one.
void Put(BITrigger* t, const Place& p) {
  if (!t) return;
  engine::Transform* tr = t->transform();
  tr->SetLocalPosition({p.x, p.y, p.z.value_or(tr->localPosition().z)});
}

}  // namespace

GuestRoomLv1::GuestRoomLv1() = default;
GuestRoomLv1::~GuestRoomLv1() = default;

void GuestRoomLv1::SetUp() {
  GuestRoom::SetUp();
  FsmImpl = std::make_shared<GuestRoomLv1FsmImpl>(this);
  PlaceShadowUnderRoom();
}

void GuestRoomLv1::AdjustItemPos(int32_t level) {
  GuestRoom::AdjustItemPos(level);
  if (!Config) return;
  const Layout& layout = LayoutOf(Config->Flip);
  // At level 4 in the unmirrored room the bed goes to (-0.116, 0.677), the sofa to (1.4, 0.006),
  // and the lamp stays put.
  Put(FindTrigger(CustomId_Bed1), level == 4 ? layout.bedLv4 : layout.bed);
  const std::optional<Place>& lamp = level == 4 ? layout.lampLv4 : layout.lamp;
  if (lamp) Put(FindTrigger(CustomId_Lamp), *lamp);
  if (BITrigger* sofa = FindTrigger(CustomId_Sofa)) {
    const bool turned = level == 3 || level == 4;
    Put(sofa, turned ? layout.sofaLv34 : layout.sofa);
    // The scale is written in both cases, so leaving level 3 or 4 turns the sofa back.
    sofa->transform()->SetLocalScale({turned ? -1.0f : 1.0f, 1.0f, 1.0f});
  }
}

ENGINE_COMPONENT_FIELDS(GuestRoomLv1, "GuestRoomLv1",
                        [](engine::FieldList<GuestRoomLv1>& f) { f.Base(&GuestRoom::DeclareFields); });

}  // namespace Marovia
