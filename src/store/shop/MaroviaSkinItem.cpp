#include "store/shop/MaroviaSkinItem.h"

#include "common/utils/Utils.h"
#include "data/config/records/RoleConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "runtime/core/EnumNames.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

MaroviaSkinItem::~MaroviaSkinItem() = default;

void MaroviaSkinItem::Init(const MaroviaSkinConfig* config, ClickAction onClick) {
  _config = config;
  _onClick = std::move(onClick);
  if (engine::Text* t = nameText.Get(); t && config) t->SetText(HudText::Get(config->NameKey));
  engine::Ref<MaroviaSkinItem> self(this);
  Utils::OnClick(button.Get(), [self] {
    if (MaroviaSkinItem* i = self.Get()) i->OnClick();
  });
  Refresh();
}

void MaroviaSkinItem::Refresh() {
  if (!_config) return;
  _status = _config->Id == MaroviaCommon::MaroviaSkinType::Lock || !_skinManager ? MaroviaSkinStatus::Lock
                                                                                : _skinManager->QueryStatus(*_config);
  if (engine::Text* t = statusText.Get()) t->SetText(sys::EnumToString(_status));
}

void MaroviaSkinItem::OnClick() {
  if (!_config || _config->Id == MaroviaCommon::MaroviaSkinType::Lock || !_onClick) return;
  _onClick(*_config, _status);
}

ENGINE_COMPONENT_FIELDS(MaroviaSkinItem, "MaroviaSkinItem", [](engine::FieldList<MaroviaSkinItem>& f) {
  f.Link("button", &MaroviaSkinItem::button);
  f.Link("nameText", &MaroviaSkinItem::nameText);
  f.Link("statusText", &MaroviaSkinItem::statusText);
  f.Kept("_skinManager", &MaroviaSkinItem::_skinManager);
});

}  // namespace Marovia
