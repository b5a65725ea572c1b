/*
 * Maps level-up item types to their text keys and icons through one table, and fills a card from
 * it. Find is the way into the table; NameKey, TipKey, CardIcon and PreviewIcon answer without a
 * card, while Init draws one, using its _assetsManager for the sprites. IsGoods splits the types
 * in two: goods show an amount in resCon, the rest show only a name and icon in rewardCon.
 */
#include "ui/hud/levelup/LevelUpItem.h"

#include "common/bignum/BigNum.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/CollectionConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using T = mc::LevelUpItemType;

namespace {

// An absent text is an empty string and must not be null: TipKey reads the first character of tip,
// and NameKey builds a std::string from name.
struct Row {
  T type;
  const char* icon;  // level-up sprites unless the type says otherwise
  const char* name;
  const char* tip;   // "" : the same as the name
};

// Port has no name here because Init takes it from the port's own config row, and its icon serves
// PreviewIcon only, since CardIcon uses that row's texture.
const Row kRows[] = {
    {T::Signin, "icon_mission_head_complete_daily_mission", "Turntable_des_signin", ""},
    {T::Turntable, "icon_mission_head_lucky_wheel", "Turntable_des_turntable", ""},
    {T::Offline, "pic_offline_benifit", "Main_des_offlinebenefits", ""},
    {T::PortBuilding, "pic_port_build", "Main_des_portup", ""},
    {T::UnlockBuilding, "pic_levelup_build", "Upgrade_title_build", ""},
    {T::Recharge, "pic_choose_first_purchase_pack_alalei", "Gift_title_recharge", ""},
    {T::Endless, "pic_unlimit_pack", "Gift_title_endless", ""},
    {T::Navigation, "pic_progress_pack_chest_2", "Gift_title_navigation", ""},
    {T::Limitedtime, "pic_choose_pack", "Gift_title_limitedtime", ""},
    {T::Luxurious, "pic_progress_pack_chest_3", "Gift_title_luxurious", ""},
    {T::SkinMerge, "pic_choose_marovia_skin_pack", "Gift_des_combopack", ""},
    {T::DailyPack, "pic_daily_pack", "Gift_title_daily", ""},
    {T::ActivityMerge, "pic_active_merge_juicy", "Merge_title_theme", ""},
    {T::ActivityOpenGrid, "pic_active_cave_treasure", "OpenBox_title_theme", ""},
    {T::DrawUnlock, "pic_guest_lottery", "Raffle_title_lucky", ""},
    {T::Port, "pic_levelup_port", "", "Main_des_port"},
    {T::Oil, "img_get_resource_gas_1", "Shop_des_fuel", ""},
    {T::Certificate, "img_certificate_more", "Main_des_certificate", ""},
    {T::Invest, "PIC_port_invest_coin_1", "Port_des_invest", ""},
};

// Gives null for a type without a row; callers turn that into an empty key, no sprite or an empty
// name.
const Row* Find(T type) {
  for (const Row& r : kRows)
    if (r.type == type) return &r;
  return nullptr;
}

void SetIcon(const engine::Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> sprite) {
  // Without a sprite the template's icon stays.
  if (engine::Image* i = image.Get(); i && sprite) i->SetSprite(std::move(sprite));
}

}  // namespace

LevelUpItem::~LevelUpItem() = default;

bool LevelUpItem::IsGoods(T type) { return type == T::Oil || type == T::Certificate || type == T::Invest; }

// Empty for Port as well as for unlisted types, as a port's name depends on which port it is.
std::string LevelUpItem::NameKey(T type) {
  const Row* r = Find(type);
  return r ? r->name : "";
}

// Goods have no tip. Signin falls back to its name, Turntable_des_signin, while Port has its own,
// Main_des_port.
std::string LevelUpItem::TipKey(T type) {
  const Row* r = Find(type);
  if (!r || IsGoods(type)) return "";
  return *r->tip ? r->tip : r->name;
}

// The sprite is fetched through a different getter for each group of types, so a new type whose
// icon is not a level-up sprite needs its own case here, and one in PreviewIcon too.
std::shared_ptr<engine::Sprite> LevelUpItem::CardIcon(AssetsManager* assets, T type, PortType port) {
  const Row* r = Find(type);
  if (!assets || !r) return nullptr;
  switch (type) {
    case T::Signin:
    case T::Turntable: return assets->GetFacilitySprite(r->icon);
    case T::Port: {
      const PortCollectionConfig* row = assets->GetPortCollectionConfig(port);
      return row ? assets->GetPortUISprite(row->PortTexture) : nullptr;
    }
    case T::Oil:
    case T::Certificate: return assets->GetCommonSprite(r->icon);
    case T::Invest: return assets->GetShopPanelSprite(r->icon);
    default: return assets->GetLevelUpSprite(r->icon);
  }
}

// Takes no port, so Port gets the general pic_levelup_port here, unlike on its card.
std::shared_ptr<engine::Sprite> LevelUpItem::PreviewIcon(AssetsManager* assets, T type) {
  if (IsGoods(type)) return nullptr;
  const Row* r = Find(type);
  if (!assets || !r) return nullptr;
  if (type == T::Signin || type == T::Turntable) return assets->GetFacilitySprite(r->icon);
  return assets->GetLevelUpSprite(r->icon);
}

void LevelUpItem::Init(T itemType, int32_t value, PortType portType) {
  _itemType = itemType;
  const bool goods = IsGoods(itemType);
  // Both containers are set each time, so a card can be filled again with the other kind.
  SetActive(resCon, goods);
  SetActive(rewardCon, !goods);
  const Row* r = Find(itemType);
  std::string name = r ? HudText::Get(r->name) : std::string();
  if (itemType == T::Port && _assetsManager) {
    if (const PortCollectionConfig* row = _assetsManager->GetPortCollectionConfig(portType)) name = HudText::Get(row->NameKey);
  }
  if (goods) {
    if (engine::Text* t = resNameText.Get()) t->SetText(name);
    // Only goods use value: 5 is written as a plus sign followed by BigNum's text for 5.
    if (engine::Text* t = resValueText.Get()) t->SetText("+" + BigNum(value).ToString());
    SetIcon(resIcon, CardIcon(_assetsManager, itemType, portType));
    if (_assetsManager) SetIcon(resBg, _assetsManager->GetMainAtlasSprite("bg_reward_card_blue"));
  } else {
    if (engine::Text* t = rewardNameText.Get()) t->SetText(name);
    SetIcon(rewardIcon, CardIcon(_assetsManager, itemType, portType));
  }
}

// Null when the card has no reward icon. The cast relies on the image's transform being a
// RectTransform.
engine::RectTransform* LevelUpItem::RewardIconRect() const {
  engine::Image* icon = rewardIcon.Get();
  return icon ? static_cast<engine::RectTransform*>(icon->transform()) : nullptr;
}

ENGINE_COMPONENT_FIELDS(LevelUpItem, "LevelUpItem", [](engine::FieldList<LevelUpItem>& f) {
  f.Link("rewardCon", &LevelUpItem::rewardCon);
  f.Link("resCon", &LevelUpItem::resCon);
  f.Link("rewardNameText", &LevelUpItem::rewardNameText);
  f.Link("resNameText", &LevelUpItem::resNameText);
  f.Link("resValueText", &LevelUpItem::resValueText);
  f.Link("rewardIcon", &LevelUpItem::rewardIcon);
  f.Link("resBg", &LevelUpItem::resBg);
  f.Link("resIcon", &LevelUpItem::resIcon);
  f.Link("canvasGroup", &LevelUpItem::canvasGroup);
  f.Kept("_assetsManager", &LevelUpItem::_assetsManager);
});

}  // namespace Marovia
