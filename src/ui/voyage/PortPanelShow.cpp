/*
 * Builds the map's contents at each opening and wires its buttons. Show collects the icons, gives
 * them their port rows, creates the cards, selects the start port and derives the pages and
 * new-port marks from the save, then starts the slide. The steps depend on one another: rows
 * before selection, the start page before NewPage, the jump button before UpdateNewIcon, and
 * AnimaHeight before ShowAnim. OnStart only binds clicks, which read the panel's state when they
 * fire.
 */
#include "ui/voyage/PortPanel.h"
#include "ui/voyage/PortPanelParts.h"

#include <algorithm>
#include <cmath>

#include "common/ads/ADManager.h"
#include "common/bridges/AdRecords.h"
#include "common/bridges/Pexo.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/ui/UISystem.h"
#include "store/offers/GiftManager.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "data/services/ITutorialGuide.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/voyage/ConPortItem.h"
#include "runtime/core/EnumNames.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/voyage/PortItem.h"
#include "voyage/ports/PortCollectionManager.h"
#include "voyage/sailing/SailingManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "framework/ui/UIPanel.h"
#include "framework/settings/VoskSettings.h"
#include "engine/math/Vector2Int.h"

namespace Marovia {

void PortPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  engine::Input::SetMultiTouchEnabled(false);
  HideStripMarks();
  // Emptied before refilling, so that showing the same panel again does not leave old entries in
  // front of the new ones and shift every index.
  conPortItems.clear();
  portItems.clear();
  NewPage.clear();
  if (FuelOilBtn* fuel = FuelOilBtn_.Get()) {
    // The callbacks here keep a Ref and test it when they run, because that happens after Show has
    // returned.
    engine::Ref<PortPanel> self(this);
    fuel->SetLifeScope(ThisScope);
    fuel->Init(false, [self] {
      PortPanel* p = self.Get();
      if (auto* shop = p ? p->Service<ShopPanelUIExecutor>() : nullptr)
        shop->Show({static_cast<int32_t>(MaroviaCommon::GoodsType::Oil)});
    }, false);
  }
  if (engine::Text* t = LookADText.Get()) t->SetText(HudText::Get("Map_des_unlock"));
  if (engine::Text* t = SetLookADText.Get()) t->SetText(HudText::Get("Map_des_unlock"));
  SetActive(closeBtn.Get(), true);
  for (const auto& pageRef : PortPageDic) {
    engine::RectTransform* pageObj = pageRef.Get();
    if (!pageObj) continue;
    // The order of pages and of their children is the index used from here on, both to pick from
    // portTypes and to work out a page number. Moving an icon in the template changes the port it
    // stands for.
    for (int32_t i = 0; i < pageObj->childCount(); ++i)
      if (auto* icon = pageObj->GetChild(i)->gameObject()->GetComponent<ConPortItem>()) conPortItems.emplace_back(icon);
  }
  PopupCamera::Pause(ThisScope, true, gameObject()->name(), false);
  SetActive(leftTagTips.Get(), false);
  SetActive(rightTagTips.Get(), false);
  SetActive(ShowPortItemBtn.Get(), false);
  SetActive(Con.Get(), IsSwitch);
  if (engine::GameObject* clouds = yun.Get()) clouds->SetActive(IsSwitch);
  SetActive(ConList.Get(), !IsSwitch);
  auto* assets = Service<AssetsManager>();
  auto* save = Service<MaroviaSaveModel>();
  if (engine::Image* img = bottom.Get(); img && assets) img->SetSprite(assets->GetPortUISprite("bg_map_detail_stay"));
  // Icons and port types are paired by position, and pairing stops at the shorter list. Without an
  // assets manager the icons get a null row, and SelectIcon ignores such icons.
  for (size_t i = 0; i < conPortItems.size() && i < portTypes.size(); ++i) {
    if (ConPortItem* icon = conPortItems[i].Get()) {
      icon->SetLifeScope(ThisScope);
      icon->Init(assets ? assets->GetPortData(portTypes[i]) : nullptr);
    }
  }
  if (auto* ports = Service<PortCollectionManager>(); ports && portItem.Get() && ContentList.Get()) {
    for (PortType port : ports->SetPortList()) {
      engine::GameObject* copy = engine::Instantiate(portItem->gameObject(), ContentList.Get());
      // Named after its port, so that a script or a log can tell the cards apart.
      copy->SetName("portItem_" + sys::EnumToString(port));
      copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      // Shown first: a card binds the live scope when it wakes, and takes the map's after.
      copy->SetActive(true);
      auto* card = copy->GetComponent<PortItem>();
      card->SetLifeScope(ThisScope);
      card->Init(this, assets ? assets->GetPortData(port) : nullptr);
      portItems.emplace_back(card);
    }
  }
  const SailingSaveData* voyage = save ? save->SailingSaveData.get() : nullptr;
  const int32_t k = IconsPerPage();
  page = 0;
  for (size_t i = 0; i < conPortItems.size(); ++i) {
    ConPortItem* icon = conPortItems[i].Get();
    if (!icon) continue;
    engine::Ref<PortPanel> self(this);
    engine::Ref<ConPortItem> iconRef(icon);
    Utils::OnClick(icon->PortItemBtn.Get(), [self, iconRef] {
      if (PortPanel* p = self.Get()) p->SelectIcon(iconRef.Get());
    });
    if (voyage && icon->PortRow() && icon->PortRow()->Id == voyage->StartPort) {
      SelectIcon(icon);
      // The map opens on the page of the start port: with 6 icons per page, icon 8 gives 8 / 6 =
      // page 1. The test on k avoids a division by zero.
      page = k > 0 ? static_cast<int32_t>(i) / k : 0;
    }
  }
  if (voyage && k > 0) {
    for (size_t i = 0; i < conPortItems.size(); ++i) {
      const ConPortItem* icon = conPortItems[i].Get();
      const PortData* row = icon ? icon->PortRow() : nullptr;
      if (!row) continue;
      // A null pointer means the port is locked, false that it is unlocked but no longer new, and
      // true that it is new.
      const bool* isNew = voyage->UnLockPortDic.Find(row->Id);
      const int32_t p = static_cast<int32_t>(i) / k;
      // Lists each page once and leaves out the one already on view. With 6 icons per page, page 0
      // open and new ports at icons 2, 7 and 9, icon 2 is skipped, 7 adds page 1 and 9 finds it
      // already listed.
      if (isNew && *isNew && p != page && std::find(NewPage.begin(), NewPage.end(), p) == NewPage.end()) NewPage.push_back(p);
    }
  }
  ShowPage();
  auto* tutorial = ITutorialGuide::In(ThisScope);
  // Starts at the third card, so a new port on the first two does not raise the jump button. The
  // first match is kept: new cards at 4 and 6 give ItemNewIndex 4.
  for (size_t i = 2; voyage && i < portItems.size(); ++i) {
    const PortItem* card = portItems[i].Get();
    const PortData* row = card ? card->PortRow() : nullptr;
    const bool* isNew = row ? voyage->UnLockPortDic.Find(row->Id) : nullptr;
    if (!isNew || !*isNew) continue;
    ItemNewIndex = static_cast<int32_t>(i);
    SetActive(ShowPortItemBtn.Get(), true);
    if (tutorial && tutorial->CurMode() == mc::TutMode::None) tutorial->SetPortEnd();
    break;
  }
  SetPageButtons();
  // Must follow both searches for new ports: if they left the jump button hidden, this clears the
  // list flags.
  UpdateNewIcon();
  SetPageTip();
  // Reset at each opening, so that the lift for the native advert applies only when one is
  // available now.
  AnimaHeight = 0.0f;
  if (auto* ads = Service<ADManager>(); ads && ads->HasAd(Brisel::Pexo::AdType::NATIVE)) {
    AnimaHeight = NativeAdLift;
    float standard = 1080.0f;
    if (auto* settings = ThisScope ? ThisScope->Get<Vosk::VoskSettingModel>(true) : nullptr)
      standard = settings->VoskSettings().UISettings.StandardResolution.y;
    const auto [w, h] = NativeAdSize(Brisel::Pexo::Pexo::safeArea().height, standard);
    ads->ShowNativeAd(NativePlacement, "pexo_native_ad_banner", w, h, true, 0);
  }
  engine::Ref<PortPanel> self(this);
  // The tutorial step waits for the end of the slide, when the button has reached its resting
  // place. Visibility is tested again then, because the button may have been hidden in the
  // meantime.
  ShowAnim(true, [self] {
    PortPanel* p = self.Get();
    if (!p || !p->ShowPortItemBtn.Get() || !p->ShowPortItemBtn->gameObject()->activeInHierarchy()) return;
    if (auto* t = ITutorialGuide::In(p->ThisScope)) t->SetPortStep4(p->ShowPortItemBtn->rectTransform());
  });
  for (auto& card : portItems)
    if (PortItem* c = card.Get()) c->UpdateADBtn(false);
  if (engine::Text* t = shinDoorBtnText.Get()) t->SetText(HudText::Format("Map_button_cost", sys::MakeArgs(std::string("-20%"))));
  const GiftManager& gifts = GiftManager::I();
  // One unlocked skin gift out of the four is enough to show the button.
  const bool skins = gifts.IsUnlockGift(GiftType::Aurora_Skin) || gifts.IsUnlockGift(GiftType::Hallowmas_Skin) ||
                     gifts.IsUnlockGift(GiftType::Christmas_Skin) || gifts.IsUnlockGift(GiftType::Frog_Skin);
  SetActive(shinDoorBtn.Get(), skins);
}

void PortPanel::OnStart() {
  engine::Ref<PortPanel> self(this);
  // Wraps each action so that it runs only if the panel can still be reached at the time of the
  // click.
  auto bind = [self](engine::Button* b, std::function<void(PortPanel&)> act) {
    Utils::OnClick(b, [self, act] {
      if (PortPanel* p = self.Get()) act(*p);
    });
  };
  bind(leftBtn.Get(), [](PortPanel& p) { p.TabPage(-1); });
  bind(rightBtn.Get(), [](PortPanel& p) { p.TabPage(1); });
  bind(closeBtn.Get(), [](PortPanel& p) { p.HidePanel(); });
  bind(switchBtn.Get(), [](PortPanel& p) { p.SwitchView(); });
  // conPortType is read at the click, so the button acts on the port selected last.
  bind(SetBtn.Get(), [](PortPanel& p) { p.CheckSetEndPort(p.conPortType); });
  bind(ShowPortItemBtn.Get(), [](PortPanel& p) { p.ShowPortItemBtnClick(); });
  bind(shinDoorBtn.Get(), [](PortPanel&) { GiftManager::I().ShowSkinShopPanel(true); });
}

}  // namespace Marovia
