/*
 * Draws one port card of the list and keeps its red dot and banner up to date. Init sets the
 * lasting look, locked or unlocked, and resets what a pooled card may carry over from another
 * port. RefreshTime then lays the investment state on top: the cool-down text, the banner, the
 * option's icon and the dot. It relies on the port and the config pointer stored by Init, so Init
 * has to come first. Taps are not handled here but handed to the panel that owns the list.
 */
#include "ui/ports/PortInvestItem.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/CollectionConfigRecords.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/records/PortRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/core/EnumNames.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"
#include "ui/ports/PortInvestPanel.h"
#include "ui/ports/PortSprites.h"
#include "voyage/ports/PortBuildingManager.h"

namespace Marovia {

using Vosk::Service;

namespace {

// The position of a name here is its index in _sprites, which has six places. A new name needs a
// larger array there, and SetSprite and SpriteOf both depend on the same spelling.
const char* const kFields[] = {"PortInvestBg", "progress", "IconBg", "banner", "Icon", "ItemBtn"};

}  // namespace

PortInvestItem::~PortInvestItem() = default;
std::type_index PortInvestItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(PortInvestItem, "PortInvestItem", [](engine::FieldList<PortInvestItem>& f) {
  f.Link("TitleText", &PortInvestItem::TitleText);
  f.Link("ItemText", &PortInvestItem::ItemText);
  f.Link("progressText", &PortInvestItem::progressText);
  f.Link("bannerText", &PortInvestItem::bannerText);
  f.Link("InvestTimeText", &PortInvestItem::InvestTimeText);
  f.Link("portIIcon", &PortInvestItem::portIIcon);
  f.Link("banner", &PortInvestItem::banner);
  f.Link("Icon", &PortInvestItem::Icon);
  f.Link("IconBg", &PortInvestItem::IconBg);
  f.Link("progress", &PortInvestItem::progress);
  f.Link("PortInvestBg", &PortInvestItem::PortInvestBg);
  f.Link("ItemBtnImage", &PortInvestItem::ItemBtnImage);
  f.Link("ItemBtn", &PortInvestItem::ItemBtn);
  f.Link("bannerBgBtn", &PortInvestItem::bannerBgBtn);
  f.Link("TagTips", &PortInvestItem::TagTips);
});

// An unknown field and a field whose sprite was not set yet both give an empty string.
std::string PortInvestItem::SpriteOf(const std::string& field) const {
  for (size_t i = 0; i < std::size(kFields); ++i)
    if (field == kFields[i]) return _sprites[i];
  return {};
}

// The name is recorded before the assets are looked up, so SpriteOf answers even when there are no
// assets or no linked image. The common flag picks the source: the shared sprites for the button,
// the investment sprites for the rest.
void PortInvestItem::SetSprite(const engine::Ref<engine::Image>& image, const char* field, const std::string& name,
                               bool common) {
  for (size_t i = 0; i < std::size(kFields); ++i)
    if (std::string(field) == kFields[i]) _sprites[i] = name;
  auto* assets = Service<AssetsManager>(ThisScope());
  if (!assets) return;
  if (common) {
    if (engine::Image* img = image.Get()) img->SetSprite(assets->GetCommonSprite(name));
  } else {
    PortSprites::SetInvest(*assets, image, name);
  }
}

void PortInvestItem::SetRedDot(bool shown) {
  _redDot = shown;
  if (engine::GameObject* dot = TagTips.Get()) dot->SetActive(shown);
}

// Finds the price of the port's next build step. Levels count from 1 and rows from 0, so a port at
// level 2 reads row 1. With four rows, level 5 gives row 4, which is past the end: the result is
// false and cost is left untouched.
bool PortInvestItem::HasNextBuildStep(int32_t& cost) const {
  auto* assets = Service<AssetsManager>(ThisScope());
  auto* manager = Service<PortBuildingManager>(ThisScope());
  const PortData* port = assets ? assets->GetPortData(_portType) : nullptr;
  if (!port || !manager) return false;
  const int32_t row = manager->PortLevel(_portType) - 1;
  if (row < 0 || row >= static_cast<int32_t>(port->Infos.size())) return false;
  cost = port->Infos[static_cast<size_t>(row)].ConsumptionNum;
  return true;
}

// One claimable box is enough. No save, no building data or no box list for the port all mean
// false.
bool PortInvestItem::BoxReady() const {
  auto* save = Service<MaroviaSaveModel>(ThisScope());
  if (!save || !save->PortBuildingData) return false;
  const auto* boxes = save->PortBuildingData->UnLockPortRawardDic.Find(_portType);
  if (!boxes) return false;
  for (const auto& box : *boxes)
    if (box && box->RawardState == UnLockPortRawardState::Claimable) return true;
  return false;
}

void PortInvestItem::Init(PortInvestPanel* panel, PortType portType, const PortInvestComfig* config) {
  _panel = engine::Ref<PortInvestPanel>(panel);
  _portType = portType;
  // Only the pointer is kept, and RefreshTime reads through it later, so the config table has to
  // outlive its use by the card.
  _config = config;
  auto* assets = Service<AssetsManager>(ThisScope());
  auto* save = Service<MaroviaSaveModel>(ThisScope());
  auto* manager = Service<PortBuildingManager>(ThisScope());
  const PortCollectionConfig* row = assets ? assets->GetPortCollectionConfig(portType) : nullptr;
  SetText(TitleText, row ? HudText::Get(row->NameKey) : std::string());
  if (engine::Image* img = portIIcon.Get(); img && assets) {
    img->SetSprite(assets->GetPortUISprite(std::string(sys::TryGetEnumName(portType).value_or(""))));
    // Follows SetSprite because the native size is taken from the sprite just set.
    img->SetNativeSize();
  }
  // A reused card may still show the dot and an active banner of its former port, so both are
  // cleared before the new state is worked out.
  SetRedDot(false);
  _bannerEnabled = false;
  if (engine::Button* b = bannerBgBtn.Get()) b->SetInteractable(false);
  const SailingSaveData* voyage = save ? save->SailingSaveData.get() : nullptr;
  _unlocked = voyage && voyage->UnLockPortDic.ContainsKey(portType);
  if (_unlocked) {
    SetSprite(PortInvestBg, "PortInvestBg", "bg_port_invest_card_unlocked", false);
    SetSprite(progress, "progress", "bg_port_invest_card_build_progress_unlocked", false);
    SetSprite(IconBg, "IconBg", "bg_port_invest_card_head_investible", false);
    SetText(ItemText, HudText::Get("Port_button_enter"));
    SetText(progressText, std::to_string(manager ? manager->PortProgress(portType) : 0) + "%");
    SetSprite(ItemBtnImage, "ItemBtn", "btn_green", true);
    _pictureBlack = false;
    // Needed on unlocked cards as well, since a reused card may have been painted black for a
    // locked port.
    if (engine::Image* img = portIIcon.Get()) img->SetColor(engine::Color::white);
    const PortBuildingData* data = save && save->PortBuildingData ? save->PortBuildingData.get() : nullptr;
    const PortInvestDate* invest = nullptr;
    if (data) {
      if (const auto* found = data->PortInvestTime.Find(portType)) invest = found->get();
    }
    // The reasons for a dot are tried in order and the first that applies decides: a claimable
    // box, then an investment with IsReceive set, then a next build step the coins can pay for.
    // Here only the investment case also opens the banner for taps. Ports without a box entry get
    // no dot.
    if (data && data->UnLockPortRawardDic.ContainsKey(portType)) {
      if (BoxReady()) {
        SetRedDot(true);
      } else if (invest && invest->IsReceive) {
        SetRedDot(true);
        _bannerEnabled = true;
        if (engine::Button* b = bannerBgBtn.Get()) b->SetInteractable(true);
      } else if (int32_t cost = 0; HasNextBuildStep(cost)) {
        // The save needs no check here, since data is non-null only when save is. Having exactly
        // the cost is enough: 500 coins light the dot for a step of 500.
        SetRedDot(save->GetCoin() >= BigNum(cost));
      }
    }
  } else {
    // Replaces the name set above, so a locked port does not give its name away.
    SetText(TitleText, "???");
    const PortData* port = assets ? assets->GetPortData(portType) : nullptr;
    SetText(ItemText, HudText::Format("Staff_des_appearance", sys::MakeArgs(port ? port->UnlockLevel : 0)));
    SetText(progressText, "0%");
    SetSprite(banner, "banner", "bg_port_invest_card_banner_locked", false);
    SetSprite(progress, "progress", "bg_port_invest_card_build_progress_locked", false);
    SetSprite(IconBg, "IconBg", "bg_port_invest_card_head_locked", false);
    SetSprite(PortInvestBg, "PortInvestBg", "bg_port_invest_card_locked", false);
    SetSprite(ItemBtnImage, "ItemBtn", "btn_low_transparent", true);
    _pictureBlack = true;
    if (engine::Image* img = portIIcon.Get()) img->SetColor(engine::Color::black);
    // The panel's RefreshTimes passes over locked ports, so the banner has to be completed here.
    SetActive(bannerText.Get(), true);
    SetText(bannerText, HudText::Get("Map_des_unlock"));
    SetActive(InvestTimeText.Get(), false);
  }
  engine::Ref<PortInvestItem> self(this);
  // The main button and the banner lead to the same handler. Old listeners go first, because a
  // reused card would otherwise react several times to one tap.
  for (engine::Button* b : {ItemBtn.Get(), bannerBgBtn.Get()}) {
    if (!b) continue;
    b->onClick().RemoveAllListeners();
    Utils::OnClick(b, [self] {
      if (PortInvestItem* c = self.Get()) c->ItemBtnClick();
    });
  }
}

void PortInvestItem::RefreshTime(PortType portType, const std::string& time) {
  // The panel sends each update to all its cards, and this test picks out the one it is meant for.
  if (portType != _portType) return;
  auto* assets = Service<AssetsManager>(ThisScope());
  auto* save = Service<MaroviaSaveModel>(ThisScope());
  const PortBuildingData* data = save && save->PortBuildingData ? save->PortBuildingData.get() : nullptr;
  const PortInvestDate* invest = nullptr;
  if (data) {
    if (const auto* found = data->PortInvestTime.Find(portType)) invest = found->get();
  }
  SetText(InvestTimeText, time);
  // The running investment stores only its level, so the icon comes from the option with that
  // level. Without a match the name stays empty.
  std::string optionIcon;
  if (invest && _config) {
    for (const auto& option : _config->Infos)
      if (option.Level == invest->level) optionIcon = option.ThemeIcon;
  }
  // The dot is worked out anew here, so it can also go out, for example once the coins no longer
  // cover the next step. A port without a box entry keeps the dot it had.
  if (data && data->UnLockPortRawardDic.ContainsKey(portType)) {
    bool dot = BoxReady();
    if (!dot) {
      int32_t cost = 0;
      if (HasNextBuildStep(cost)) dot = save->GetCoin() >= BigNum(cost);
    }
    SetRedDot(dot);
  }
  // A port with no investment record counts as None: its time text is still updated, but the
  // banner and its caption stay as they were.
  const PortInvestState state = invest ? invest->PortInvestState : PortInvestState::None;
  switch (state) {
    case PortInvestState::Invest:
      SetActive(bannerText.Get(), true);
      SetText(bannerText, HudText::Get("Port_des_notinvested"));
      SetActive(InvestTimeText.Get(), false);
      SetSprite(banner, "banner", "bg_port_invest_card_banner_investible", false);
      SetSprite(IconBg, "IconBg", "bg_port_invest_card_head_investible", false);
      // Compares the points with the first option's price only. This can light the dot but not put
      // it out, so one lit for a box or a build step stays.
      if (_config && !_config->Infos.empty() && save && save->PropertySaveData &&
          save->PropertySaveData->Invest >= _config->Infos.front().InvestmentAmount)
        SetRedDot(true);
      break;
    case PortInvestState::BeginCD:
      // The caption and the countdown take turns on the banner: a running cool-down shows the
      // time, the Invest and Receive states show the caption.
      SetActive(bannerText.Get(), false);
      SetActive(InvestTimeText.Get(), true);
      SetSprite(banner, "banner", "bg_port_invest_card_banner_going", false);
      SetSprite(IconBg, "IconBg", "bg_port_invest_card_head_frame", false);
      SetSprite(Icon, "Icon", optionIcon, false);
      break;
    case PortInvestState::Receive:
      SetActive(bannerText.Get(), true);
      SetText(bannerText, HudText::Get("Portrait_des_get"));
      SetActive(InvestTimeText.Get(), false);
      SetSprite(banner, "banner", "bg_port_invest_card_banner_arrived", false);
      SetSprite(IconBg, "IconBg", "bg_port_invest_card_head_frame", false);
      SetSprite(Icon, "Icon", optionIcon, false);
      break;
    case PortInvestState::None: break;
  }
  // The banner takes taps exactly while the dot asks for attention.
  _bannerEnabled = _redDot;
  // Has to follow the switch, because the Invest case may still light the dot that decides this.
  if (engine::Button* b = bannerBgBtn.Get()) b->SetInteractable(_bannerEnabled);
  (void)assets;
}

void PortInvestItem::ItemBtnClick() {
  // Locked cards pass their taps on too; the panel decides what a tap does.
  if (PortInvestPanel* panel = _panel.Get()) panel->OnCardTapped(*this);
}

engine::RectTransform* PortInvestItem::GetItemBtnRect() const {
  engine::Button* b = ItemBtn.Get();
  return b ? b->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace Marovia
