/*
 * Fills one candidate entry from a visitor record and passes clicks on it back to the owner. Start
 * hooks up the button, Init stores the record and draws head, stars, rent and stay, and ShowMark
 * then adds the marks for a special visitor, the current resident and one locked elsewhere.
 * ShowMark reads the record that Init stored and overrides the neutral look Init leaves, so it has
 * to come second. What was chosen for display is also kept in strings and alpha fields for the
 * accessors.
 */
#include "ui/ports/ResidentItem.h"

#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "ui/UiShown.h"
#include "ui/ports/ResidentValues.h"
#include "voyage/recruit/SolicitingDisplay.h"

namespace Marovia {

namespace {

// Reads the colour back first so that only the opacity changes and the tint survives.
void SetAlpha(engine::Image* img, float a) {
  if (!img) return;
  engine::Color c = img->color();
  c.a = a;
  img->SetColor(c);
}

}  // namespace

ResidentItem::~ResidentItem() = default;
std::type_index ResidentItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(ResidentItem, "ResidentItem", [](engine::FieldList<ResidentItem>& f) {
  f.Link("Icon", &ResidentItem::Icon);
  f.Link("comparisonIcon", &ResidentItem::comparisonIcon);
  f.Link("headBgImg", &ResidentItem::headBgImg);
  f.Link("starList", &ResidentItem::starList);
  f.Link("inUse", &ResidentItem::inUse);
  f.Link("selectFrame", &ResidentItem::selectFrame);
  f.Link("visitorBg", &ResidentItem::visitorBg);
  f.Link("addBg", &ResidentItem::addBg);
  f.Link("homeIcon", &ResidentItem::homeIcon);
  f.Link("coinText", &ResidentItem::coinText);
  f.Link("timeText", &ResidentItem::timeText);
  f.Link("time", &ResidentItem::time);
  f.Link("coinNum", &ResidentItem::coinNum);
  f.Link("coinBgCon", &ResidentItem::coinBgCon);
  f.Link("btn", &ResidentItem::btn);
});

// Levels outside 1 to 3 fall back to 4, so 2 gives a name ending in _2, while 0 and 7 both end in
// _4.
std::string ResidentItem::HeadBgName(int32_t level) {
  const int32_t shown = level >= 1 && level <= 3 ? level : 4;
  return "img_resident_list_card_head_level_" + std::to_string(shown);
}

void ResidentItem::Start() {
  // The handler holds a Ref, not a bare this, and checks it at click time. Hooking up here and not
  // in Init keeps repeated Init calls from stacking listeners.
  engine::Ref<ResidentItem> self(this);
  if (engine::Button* b = btn.Get()) Utils::OnClick(b, [self] {
      if (ResidentItem* item = self.Get()) item->OnClick();
    });
}

void ResidentItem::OnClick() {
  if (_action && _info) _action(_info);
}

// The config and assets pointers are stored without ownership, so both must stay valid while the
// entry uses them. A null record leaves the widgets as they were and makes clicks do nothing.
void ResidentItem::Init(const BuildingConfig* bConfig, std::shared_ptr<SolicitingVisitorInfo> info,
                        AssetsManager* assetsManager, SelectAction action) {
  _info = std::move(info);
  _bConfig = bConfig;
  _assets = assetsManager;
  _action = std::move(action);
  if (!_info) return;
  // The placeholder only swaps the two backgrounds. Its action is already stored, so a click on it
  // still reports the record with Id 0.
  const bool placeholder = _info->Id == 0;
  SetActive(addBg, placeholder);
  SetActive(visitorBg, !placeholder);
  if (placeholder) return;
  if (engine::Image* img = Icon.Get(); img && _assets) img->SetSprite(_assets->GetVisitorPopHeadSprite(_info->Role()));
  if (engine::GameObject* stars = starList.Get()) {
    engine::Transform* t = stars->transform();
    const int32_t count = t->childCount();
    // Lights the last Level children: with 4 stars and level 3, i >= 1 holds for children 1, 2 and
    // 3, and child 0 goes dark.
    for (int32_t i = 0; i < count; ++i) t->GetChild(i)->gameObject()->SetActive(i >= count - _info->Level);
  }
  SetActive(inUse, false);
  _comparison.clear();
  // 2 marks a better candidate and 0 a worse one; other results leave the name empty, which hides
  // the icon below.
  if (_info->ComparisonResult == 2) _comparison = "ic_card_tag_tender_up";
  if (_info->ComparisonResult == 0) _comparison = "ic_card_tag_tender_down";
  if (engine::Image* img = comparisonIcon.Get()) {
    img->gameObject()->SetActive(!_comparison.empty());
    if (!_comparison.empty() && _assets) img->SetSprite(_assets->GetAssuresUISprite(_comparison));
  }
  SetActive(selectFrame, _info->IsSelected);
  _rent = ResidentValues::Rent(_assets, _info->Id, _bConfig).ToString();
  if (engine::Text* t = coinText.Get()) t->SetText(_rent);
  const VisitorConfig* role = ResidentValues::Role(_assets, _info->Id);
  // A configured duration of -1 means the stay has no end and shows the infinity sign; a missing
  // role row falls back to the remaining time.
  _stay = role && role->Duration == -1 ? "\u221E" : _info->RemainingTimeStr();
  if (engine::Text* t = timeText.Get()) t->SetText(_stay);
  // Back to full opacity, since an earlier ShowMark may have dimmed the entry.
  _headAlpha = _iconAlpha = 1.0f;
  SetAlpha(headBgImg.Get(), 1.0f);
  SetAlpha(Icon.Get(), 1.0f);
  _headBg = HeadBgName(_info->Level);
  if (engine::Image* img = headBgImg.Get(); img && _assets) img->SetSprite(_assets->GetAssuresUISprite(_headBg));
}

void ResidentItem::ShowMark() {
  if (!_info) return;
  if (engine::RectTransform* t = time.Get()) t->gameObject()->SetActive(_info->IsSpecial);
  const bool elsewhere = _info->IsLocked;
  _headAlpha = elsewhere ? 0.7f : 1.0f;
  _iconAlpha = elsewhere ? 0.6f : 1.0f;
  SetAlpha(headBgImg.Get(), _headAlpha);
  SetAlpha(Icon.Get(), _iconAlpha);
  SetActive(homeIcon, elsewhere);
  SetActive(inUse, _info->InUse);
  // The texts and active states set before change the sizes of these rows, so they are laid out at
  // once instead of at the next layout pass.
  for (engine::RectTransform* r : {time.Get(), coinNum.Get(), coinBgCon.Get()})
    if (r) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
}

}  // namespace Marovia
