/*
 * Draws one port icon from its config row and the sailing save. Init stores the row and calls
 * UpdateItem, which sets the texts and marks for a locked, current or other port; SetItemImage
 * then adds the selection and the picture's tint. UpdateItem turns the name white again, so
 * SetItemImage has to follow it wherever a selected icon is redrawn.
 */
#include "ui/voyage/ConPortItem.h"

#include <cmath>

#include "data/assets/AssetsManager.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"
#include "voyage/ports/PortCollectionManager.h"

namespace Marovia {

namespace {

// The selected icon's name colour: red 1, green 240 of 255, blue 0.
constexpr engine::Color SelectedName{1.0f, 0.9411765f, 0.0f, 1.0f};

}  // namespace

ConPortItem::~ConPortItem() = default;

std::type_index ConPortItem::LifeScopeType() const { return Vosk::GameScopeType(); }

// Rounds down to a single unit: 5400 seconds give {true, 1}, dropping the half hour, 3599 give
// {false, 59} and 59 give {false, 0}. The casts clamp a value too large for int32_t.
ConPortItem::ShortTime ConPortItem::ShortTimeOf(float seconds) {
  const double h = std::floor(seconds / 3600.0);
  if (h >= 1.0) return {true, sys::SaturatingCast<int32_t>(h)};
  return {false, sys::SaturatingCast<int32_t>(std::floor(seconds / 60.0 - h * 60.0))};
}

std::string ConPortItem::GetTime(float seconds) {
  const ShortTime t = ShortTimeOf(seconds);
  return HudText::Format(t.hours ? "Hangup_des_time" : "Map_des_time", sys::MakeArgs(sys::Format("{0}", t.value)));
}

// The row is kept as a bare pointer and not owned, so it must outlive the icon or be replaced by
// another Init. A null row leaves the icon as it was last drawn.
void ConPortItem::Init(const PortData* portData) {
  PortData_ = portData;
  UpdateItem();
}

void ConPortItem::UpdateItem() {
  if (!PortData_) return;
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  auto* ports = ThisScope() ? ThisScope()->Get<PortCollectionManager>(false) : nullptr;
  if (!save || !save->SailingSaveData) return;
  const SailingSaveData& voyage = *save->SailingSaveData;
  const PortType port = PortData_->Id;
  // These marks are cleared first because each branch below only turns on its own.
  SetActive(TimeText.Get(), false);
  SetActive(inLocationText.Get(), false);
  SetActive(UnlockIcon.Get(), false);
  if (engine::Text* name = PortName.Get()) name->SetColor(engine::Color::white);
  // Having a key in UnLockPortDic is what unlocks a port; the value under it only says whether the
  // port is still new.
  if (!voyage.UnLockPortDic.ContainsKey(port)) {
    SetActive(UnlockIcon.Get(), true);
    SetActive(Unlock.Get(), true);
    SetActive(NewIcon.Get(), false);
    if (engine::Text* name = PortName.Get()) name->SetText(HudText::Get("Map_des_unlock"));
    if (engine::Text* t = UnlockIconText.Get()) t->SetText(HudText::Format("Map_des_grade", sys::MakeArgs(PortData_->UnlockLevel)));
    return;
  }
  const bool* isNew = voyage.UnLockPortDic.Find(port);
  SetActive(NewIcon.Get(), isNew && *isNew);
  if (engine::Text* t = TimeText.Get(); t && ports) t->SetText(GetTime(ports->GetSailingTime(voyage.StartPort, port)));
  if (engine::Text* name = PortName.Get()) name->SetText(HudText::Get(PortData_->NameKey));
  SetActive(TimeText.Get(), true);
  SetActive(Unlock.Get(), false);
  // The current port needs no sailing time, so the location mark takes its place. This test comes
  // before the destination's, and the location icon's sprite is set only for the other ports.
  if (port == voyage.StartPort) {
    SetActive(TimeText.Get(), false);
    SetActive(inLocationText.Get(), true);
  } else if (engine::Image* icon = locationIcon.Get(); icon && assets) {
    icon->SetSprite(assets->GetPortUISprite(port == voyage.EndPort ? "ic_map_port_time" : "ic_map_port_target"));
  }
}

void ConPortItem::SetItemImage(PortType portType) {
  const bool isSelected = PortData_ && PortData_->Id == portType;
  if (engine::Text* name = PortName.Get()) name->SetColor(isSelected ? SelectedName : engine::Color::white);
  SetActive(selected.Get(), isSelected);
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  const bool unlocked = PortData_ && save && save->SailingSaveData && save->SailingSaveData->UnLockPortDic.ContainsKey(PortData_->Id);
  // White leaves the sprite's own colours and black turns it into a silhouette, which is how a
  // locked port looks. A missing save counts as locked.
  if (engine::Image* img = PortItemImage.Get()) img->SetColor(unlocked ? engine::Color::white : engine::Color::black);
}

// The strings are the keys the links are read by, so renaming a member here does not rename its
// key.
ENGINE_COMPONENT_FIELDS(ConPortItem, "ConPortItem", [](engine::FieldList<ConPortItem>& f) {
  f.Link("PortItemImage", &ConPortItem::PortItemImage);
  f.Link("locationIcon", &ConPortItem::locationIcon);
  f.Link("PortItemBtn", &ConPortItem::PortItemBtn);
  f.Link("time", &ConPortItem::time);
  f.Link("inLocationText", &ConPortItem::inLocationText);
  f.Link("NewIcon", &ConPortItem::NewIcon);
  f.Link("UnlockIcon", &ConPortItem::UnlockIcon);
  f.Link("Unlock", &ConPortItem::Unlock);
  f.Link("selected", &ConPortItem::selected);
  f.Link("TimeText", &ConPortItem::TimeText);
  f.Link("PortName", &ConPortItem::PortName);
  f.Link("UnlockIconText", &ConPortItem::UnlockIconText);
});

}  // namespace Marovia
