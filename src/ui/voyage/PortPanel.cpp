#include "ui/voyage/PortPanel.h"

#include <algorithm>
#include <cmath>

#include "common/ads/ADManager.h"
#include "common/bridges/AdRecords.h"
#include "common/bridges/Pexo.h"
#include "common/enums/OPENPATH.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetDeliveryType.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/routine/Waits.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/ui/UISystem.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "runtime/math/Math.h"
#include "store/offers/GiftManager.h"
#include "store/shop/ShopExecutors.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/voyage/AssuresUIExecutor.h"
#include "ui/voyage/ConPortItem.h"
#include "runtime/core/EnumNames.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/voyage/PortExecutor.h"
#include "ui/voyage/PortItem.h"
#include "voyage/ports/PortCollectionManager.h"
#include "voyage/sailing/SailingManager.h"
#include "voyage/stamina/StaminaManager.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

void SetActive(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

}  // namespace

template <class T>
T* PortPanel::Service() const {
  return ThisScope ? ThisScope->Get<T>(false) : nullptr;
}

std::pair<int32_t, int32_t> PortPanel::NativeAdSize(float safeHeight, float standardHeight) {
  const float s = standardHeight > 0.0f ? safeHeight / standardHeight : 1.0f;
  if (s >= 1.0f) return {NativeAdWidth, NativeAdHeight};
  const int32_t height = sys::TruncToInt32(s * static_cast<float>(NativeAdHeight));
  const int32_t width = sys::TruncToInt32(static_cast<float>(height) * NativeAdRatio);
  return {width, height};
}

PortPanel::PortPanel()
    : showCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)),
      portTypes{PortType::Barcelona, PortType::Amsterdam, PortType::Venice, PortType::Egypt,
                PortType::HongKong,  PortType::Melbourne, PortType::Miami,  PortType::Boston} {}

PortPanel::~PortPanel() = default;

int32_t PortPanel::IconsPerPage() const {
  engine::RectTransform* first = PortPageDic.empty() ? nullptr : PortPageDic.front().Get();
  return first ? first->childCount() : 0;
}

int32_t PortPanel::LastPage() const { return std::max(0, static_cast<int32_t>(PortPageDic.size()) - 1); }

void PortPanel::HideStripMarks() {
  for (engine::Component* c : {static_cast<engine::Component*>(SetBtnText.Get()), static_cast<engine::Component*>(SetBtnIcon.Get()),
                               static_cast<engine::Component*>(LookAD.Get()), static_cast<engine::Component*>(InLocation.Get()),
                               static_cast<engine::Component*>(LockText.Get()), static_cast<engine::Component*>(TimeText.Get())})
    SetActive(c, false);
}

void PortPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  engine::Input::SetMultiTouchEnabled(false);
  HideStripMarks();
  conPortItems.clear();
  portItems.clear();
  NewPage.clear();
  if (FuelOilBtn* fuel = FuelOilBtn_.Get()) {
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
      page = k > 0 ? static_cast<int32_t>(i) / k : 0;
    }
  }
  if (voyage && k > 0) {
    for (size_t i = 0; i < conPortItems.size(); ++i) {
      const ConPortItem* icon = conPortItems[i].Get();
      const PortData* row = icon ? icon->PortRow() : nullptr;
      if (!row) continue;
      const bool* isNew = voyage->UnLockPortDic.Find(row->Id);
      const int32_t p = static_cast<int32_t>(i) / k;
      if (isNew && *isNew && p != page && std::find(NewPage.begin(), NewPage.end(), p) == NewPage.end()) NewPage.push_back(p);
    }
  }
  ShowPage();
  auto* tutorial = Service<TutorialManager>();
  for (size_t i = 2; voyage && i < portItems.size(); ++i) {
    const PortItem* card = portItems[i].Get();
    const PortData* row = card ? card->PortRow() : nullptr;
    const bool* isNew = row ? voyage->UnLockPortDic.Find(row->Id) : nullptr;
    if (!isNew || !*isNew) continue;
    ItemNewIndex = static_cast<int32_t>(i);
    SetActive(ShowPortItemBtn.Get(), true);
    if (tutorial && tutorial->CurMode == mc::TutMode::None) tutorial->SetPortEnd();
    break;
  }
  SetPageButtons();
  UpdateNewIcon();
  SetPageTip();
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
  ShowAnim(true, [self] {
    PortPanel* p = self.Get();
    if (!p || !p->ShowPortItemBtn.Get() || !p->ShowPortItemBtn->gameObject()->activeInHierarchy()) return;
    if (auto* t = p->Service<TutorialManager>()) t->SetPortStep4(p->ShowPortItemBtn->rectTransform());
  });
  for (auto& card : portItems)
    if (PortItem* c = card.Get()) c->UpdateADBtn(false);
  if (engine::Text* t = shinDoorBtnText.Get()) t->SetText(HudText::Format("Map_button_cost", sys::MakeArgs(std::string("-20%"))));
  const GiftManager& gifts = GiftManager::I();
  const bool skins = gifts.IsUnlockGift(GiftType::Aurora_Skin) || gifts.IsUnlockGift(GiftType::Hallowmas_Skin) ||
                     gifts.IsUnlockGift(GiftType::Christmas_Skin) || gifts.IsUnlockGift(GiftType::Frog_Skin);
  SetActive(shinDoorBtn.Get(), skins);
}

void PortPanel::OnStart() {
  engine::Ref<PortPanel> self(this);
  auto bind = [self](engine::Button* b, std::function<void(PortPanel&)> act) {
    Utils::OnClick(b, [self, act] {
      if (PortPanel* p = self.Get()) act(*p);
    });
  };
  bind(leftBtn.Get(), [](PortPanel& p) { p.TabPage(-1); });
  bind(rightBtn.Get(), [](PortPanel& p) { p.TabPage(1); });
  bind(closeBtn.Get(), [](PortPanel& p) { p.HidePanel(); });
  bind(switchBtn.Get(), [](PortPanel& p) { p.SwitchView(); });
  bind(SetBtn.Get(), [](PortPanel& p) { p.CheckSetEndPort(p.conPortType); });
  bind(ShowPortItemBtn.Get(), [](PortPanel& p) { p.ShowPortItemBtnClick(); });
  bind(shinDoorBtn.Get(), [](PortPanel&) { GiftManager::I().ShowSkinShopPanel(true); });
}

void PortPanel::SelectIcon(ConPortItem* icon) {
  const PortData* row = icon ? icon->PortRow() : nullptr;
  auto* save = Service<MaroviaSaveModel>();
  if (!row || !save || !save->SailingSaveData) return;
  const SailingSaveData& voyage = *save->SailingSaveData;
  const PortType port = row->Id;
  HideStripMarks();
  portData = row;
  conPortType = port;
  if (engine::Text* t = PortName.Get()) t->SetText(HudText::Get(row->NameKey));
  SetActive(JigsawPuzzleEvent.Get(), PortItem::IsJigsawPort(ThisScope, port));
  SetActive(TimeOrLockObj.Get(), false);
  SetActive(StaminaObj.Get(), true);
  auto* stamina = Service<StaminaManager>();
  auto* ports = Service<PortCollectionManager>();
  if (engine::Text* t = StaminaText.Get()) t->SetText(std::to_string(stamina ? stamina->CalcSailCost(port) : 0));
  if (engine::Text* t = TimeText.Get(); t && ports) {
    t->SetText(PortCollectionManager::GetTime(ports->GetSailingTime(voyage.StartPort, port)));
    t->gameObject()->SetActive(true);
  }
  for (auto& other : conPortItems)
    if (ConPortItem* c = other.Get()) c->SetItemImage(port);
  auto* assets = Service<AssetsManager>();
  auto sprite = [&](engine::Image* img, const char* name, bool common) {
    if (img && assets) img->SetSprite(common ? assets->GetCommonSprite(name) : assets->GetPortUISprite(name));
  };
  if (port == voyage.StartPort) {
    sprite(bottom.Get(), "bg_map_detail_stay", false);
    sprite(SetBtnImage.Get(), "btn_white", true);
    SetActive(arrowsBlue.Get(), true);
    SetActive(InLocation.Get(), true);
    sprite(TimeOrLock.Get(), "ic_map_port_time", false);
    SetActive(arrows.Get(), false);
    if (engine::Text* t = StaminaText.Get()) t->SetText("0");
    if (engine::Text* t = TimeText.Get()) t->SetText("00:00:00");
  } else if (port == voyage.EndPort) {
    sprite(bottom.Get(), "bg_map_detail_active", false);
    sprite(SetBtnImage.Get(), "btn_white", true);
    SetActive(SetBtnIcon.Get(), true);
    SetActive(arrows.Get(), true);
    SetActive(arrowsBlue.Get(), false);
  } else if (voyage.UnLockPortDic.ContainsKey(port)) {
    sprite(bottom.Get(), "bg_map_detail_normal", false);
    sprite(SetBtnImage.Get(), "btn_yellow", true);
    SetActive(SetBtnText.Get(), true);
    sprite(TimeOrLock.Get(), "ic_map_port_time", false);
    SetActive(arrows.Get(), false);
    SetActive(arrowsBlue.Get(), false);
  } else {
    sprite(bottom.Get(), "bg_map_detail_locked", false);
    sprite(SetBtnImage.Get(), "btn_black", true);
    SetActive(StaminaObj.Get(), true);
    SetActive(LockText.Get(), true);
    SetActive(LookAD.Get(), true);
    sprite(TimeOrLock.Get(), "ic_common_exp_s", true);
    for (engine::Component* c : {static_cast<engine::Component*>(TimeOrLockObj.Get()), static_cast<engine::Component*>(lookAdIcon.Get()),
                                 static_cast<engine::Component*>(TimeText.Get()), static_cast<engine::Component*>(arrows.Get()),
                                 static_cast<engine::Component*>(arrowsBlue.Get())})
      SetActive(c, false);
    if (engine::Text* t = LockText.Get()) {
      t->SetText(HudText::Format("Map_des_grade", sys::MakeArgs(row->UnlockLevel)));
      if (auto* rt = t->rectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
  }
  PortItem::SetRolePortraits(ThisScope, visitorList.Get(), port, false);
  if (gameObject()->activeInHierarchy()) StartCoroutine(UpdateTextNextFrame());
}

engine::Routine PortPanel::UpdateTextNextFrame() {
  co_await engine::NextFrame{};
  UpdateText();
}

void PortPanel::UpdateText() {
  for (engine::RectTransform* rt : {SetBtnIcon.Get(), InLocation.Get(), LookAD.Get(), StaminaObj.Get(), TimeOrLockObj.Get()})
    if (rt) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

void PortPanel::ShowPage() {
  auto* assets = Service<AssetsManager>();
  if (engine::Image* img = mapBg.Get(); img && assets && page < static_cast<int32_t>(maps.size()))
    img->SetSprite(assets->GetPortUISprite(maps[static_cast<size_t>(page)]));
  for (size_t i = 0; i < PortPageDic.size(); ++i) SetActive(PortPageDic[i].Get(), static_cast<int32_t>(i) == page);
  // Icons of a page shown for the first time wake now: they keep the map's scope.
  for (auto& icon : conPortItems)
    if (ConPortItem* c = icon.Get()) c->SetLifeScope(ThisScope);
}

void PortPanel::SetPageButtons() {
  auto* assets = Service<AssetsManager>();
  if (!assets) return;
  if (engine::Button* b = rightBtn.Get())
    if (auto* img = b->gameObject()->GetComponent<engine::Image>()) img->SetSprite(assets->GetCommonSprite(page < LastPage() ? "btn_yellow" : "btn_black"));
  if (engine::Button* b = leftBtn.Get())
    if (auto* img = b->gameObject()->GetComponent<engine::Image>()) img->SetSprite(assets->GetCommonSprite(page == 0 ? "btn_black" : "btn_yellow"));
}

void PortPanel::SetPageTip() {
  SetActive(leftTagTips.Get(), false);
  SetActive(rightTagTips.Get(), false);
  for (int32_t p : NewPage) SetActive(p < page ? leftTagTips.Get() : rightTagTips.Get(), true);
}

void PortPanel::TabPage(int32_t delta) {
  page = std::clamp(page + delta, 0, LastPage());
  SetPageButtons();
  ShowPage();
  auto found = std::find(NewPage.begin(), NewPage.end(), page);
  if (found != NewPage.end()) {
    // Pages hold the first page's icon count: the flags of this page's ports and every later
    // icon are cleared from the same index the page was computed with.
    auto* ports = Service<PortCollectionManager>();
    const size_t from = static_cast<size_t>(page * IconsPerPage());
    for (size_t i = from; ports && i < conPortItems.size(); ++i)
      if (const ConPortItem* icon = conPortItems[i].Get(); icon && icon->PortRow()) ports->SetProtListStatus(icon->PortRow()->Id);
    NewPage.erase(found);
  }
  SetPageTip();
}

void PortPanel::SwitchView() {
  IsSwitch = !IsSwitch;
  SetActive(Con.Get(), IsSwitch);
  if (engine::GameObject* clouds = yun.Get()) clouds->SetActive(IsSwitch);
  SetActive(ConList.Get(), !IsSwitch);
  if (IsSwitch) {
    StopNewIconWatch(true);
    if (gameObject()->activeInHierarchy()) StartCoroutine(UpdateTextNextFrame());
    return;
  }
  for (auto& card : portItems)
    if (PortItem* c = card.Get()) c->UpdateADBtn(false);
  UpdateNewIcon();
}

void PortPanel::StopNewIconWatch(bool clearFlags) {
  if (watching_) {
    watching_ = false;
    ++watchSerial_;
  }
  if (clearFlags)
    if (auto* ports = Service<PortCollectionManager>()) ports->SetPortListStatus();
}

void PortPanel::UpdateNewIcon() {
  if (ShowPortItemBtn.Get() && ShowPortItemBtn->gameObject()->activeInHierarchy()) {
    if (!watching_ && gameObject()->activeInHierarchy()) {
      watching_ = true;
      StartCoroutine(UpdataNewIcon());
    }
    return;
  }
  StopNewIconWatch(true);
}

float PortPanel::CardHeight() const { return portItem.Get() ? portItem->transform()->GetComponent<engine::RectTransform>()->rect().height : 0.0f; }

engine::Routine PortPanel::UpdataNewIcon() {
  const int32_t serial = watchSerial_;
  ItemNewIndex -= 1;
  const float spacing = ContentVer.Get() ? ContentVer->spacing() : 0.0f;
  const float top = ContentVer.Get() ? static_cast<float>(ContentVer->padding().top) : 0.0f;
  const float threshold = (spacing + CardHeight()) * static_cast<float>(ItemNewIndex) + top + CardHeight() * 0.5f;
  while (true) {
    co_await engine::WaitForSeconds{NewIconPoll};
    if (serial != watchSerial_) co_return;
    engine::RectTransform* content = ContentList.Get();
    if (content && content->localPosition().y >= threshold) break;
  }
  SetActive(ShowPortItemBtn.Get(), false);
  if (auto* t = Service<TutorialManager>()) t->SetPortEnd();
  watching_ = false;
  ++watchSerial_;
  if (auto* ports = Service<PortCollectionManager>()) ports->SetPortListStatus();
}

void PortPanel::ScrollListBy(int32_t index) {
  engine::RectTransform* content = ContentList.Get();
  if (!content) return;
  const float spacing = ContentVer.Get() ? ContentVer->spacing() : 0.0f;
  const float top = ContentVer.Get() ? static_cast<float>(ContentVer->padding().top) : 0.0f;
  engine::Vector3 at = content->localPosition();
  at.y += (spacing + CardHeight()) * static_cast<float>(index) + top - 12.0f;
  content->SetLocalPosition(at);
}

void PortPanel::ShowPortItemBtnClick() {
  ScrollListBy(ItemNewIndex);
  SetActive(ShowPortItemBtn.Get(), false);
  SetActive(leftTagTips.Get(), false);
  SetActive(rightTagTips.Get(), false);
  if (auto* ports = Service<PortCollectionManager>()) ports->SetPortListStatus();
  UpdateNewIcon();
  auto* tutorial = Service<TutorialManager>();
  if (tutorial && tutorial->CurMode == mc::TutMode::Setport) {
    if (portItems.size() > 2)
      if (PortItem* third = portItems[2].Get()) tutorial->SetPortStep5(third->SetBtnRect());
    if (engine::ScrollRect* list = portItemScrollRect.Get()) list->SetVertical(false);
  }
  if (tutorial) tutorial->SetPortEnd();
}

void PortPanel::RedrawCards() {
  for (auto& card : portItems)
    if (PortItem* c = card.Get()) c->UpdateItem();
}

void PortPanel::Invoke(int32_t msgID, const sys::Args& /*args*/) {
  switch (msgID) {
    case UpdateConListItem: RedrawCards(); break;
    case UpdateConItemImage:
      for (auto& icon : conPortItems)
        if (ConPortItem* c = icon.Get()) c->UpdateItem();
      break;
    case HidePanleConst: HidePanel(); break;
    case JigsawPuzzleSendPort:
      for (size_t i = 0; i < portItems.size(); ++i) {
        PortItem* card = portItems[i].Get();
        if (!card || !card->IsLockJigsawPuzzle()) continue;
        ItemNewIndex = static_cast<int32_t>(i) > 0 ? static_cast<int32_t>(i) - 1 : 0;
        ScrollListBy(ItemNewIndex);
        break;
      }
      break;
    default: break;
  }
}

void PortPanel::CheckSetEndPort(PortType port) {
  auto* save = Service<MaroviaSaveModel>();
  if (!save || !save->SailingSaveData) return;
  const SailingSaveData& voyage = *save->SailingSaveData;
  if (port == voyage.StartPort || !voyage.UnLockPortDic.ContainsKey(port)) return;
  if (auto* packs = ThisScope ? ThisScope->Get<RemoteAssetPackMgr>(true) : nullptr;
      packs && packs->IsRemotePort(port) && !packs->IsDownload(AssetDeliveryType::Remote_Port)) {
    if (auto* download = Service<GPDownloadUIExecutor>()) download->Show(sys::MakeArgs(AssetDeliveryType::Remote_Port));
    return;
  }
  auto* stamina = Service<StaminaManager>();
  const int32_t cost = stamina ? stamina->CalcSailCost(port) : 0;
  const int32_t fuel = save->GetOil();
  const int32_t tank = save->PropertySaveData ? save->PropertySaveData->MaxOil : 0;
  if (std::max(fuel, tank) < cost) {
    if (auto* tankShort = Service<OilTankNotEnoughExecutor>()) tankShort->Show({});
    return;
  }
  if (fuel < cost) {
    if (auto* hud = Service<MainUIExecutor>()) hud->Invoke(static_cast<int32_t>(MainPanelMsg::ShowAllMainUI), sys::MakeArgs(false));
    if (auto* shortage = Service<AllNotEnoughUIExecutor>()) {
      shortage->Show(sys::MakeArgs(mc::GoodsType::Oil, cost - fuel));
      Vosk::ILifeScope* scope = ThisScope;
      sys::Action<> restore = [scope] {
        if (auto* hud = scope ? scope->Get<MainUIExecutor>(false) : nullptr)
          hud->Invoke(static_cast<int32_t>(MainPanelMsg::ShowAllMainUI), sys::MakeArgs(true));
      };
      shortage->Invoke(3, sys::MakeArgs(restore));
    }
    return;
  }
  if (auto* sailing = Service<SailingManager>()) sailing->SetEndPort(port);
  RedrawCards();
  HideStripMarks();
  SetActive(SetBtnIcon.Get(), true);
  SetActive(TimeText.Get(), true);
  if (auto* assets = Service<AssetsManager>(); assets && SetBtnImage.Get()) SetBtnImage->SetSprite(assets->GetCommonSprite("btn_white"));
  HidePanel();
  if (auto* recruiting = Service<AssuresUIExecutor>()) recruiting->Show(sys::MakeArgs(mc::OPENPATH::MAINPANEL));
}

void PortPanel::ShowAnim(bool show, std::function<void()> done) {
  engine::RectTransform* target = TweenTarget.Get();
  if (!show) {
    if (!showSeq || !target) {
      if (done) done();
      return;
    }
    showSeq->OnRewind([done = std::move(done)] {
      if (done) done();
    });
    showSeq->PlayBackwards();
    return;
  }
  if (showSeq) showSeq->Kill();
  showSeq.reset();
  if (!target) {
    isTweenEnd = true;
    if (done) done();
    return;
  }
  const float panelHeight = RectTransform() ? RectTransform()->rect().height : 0.0f;
  const engine::Vector2 at = target->anchoredPosition();
  target->SetAnchoredPosition({at.x, -(panelHeight + target->rect().height) / 2.0f});
  engine::Ref<PortPanel> self(this);
  showSeq = engine::Tweens::Sequence();
  showSeq->SetAutoKill(false);
  showSeq->Append(engine::TweenAnchorPosY(target, AnimaHeight, showAnimDua)->SetEase(showCurve));
  showSeq->InsertCallback(0.01f, [self] {
    if (PortPanel* p = self.Get())
      for (auto& card : p->portItems)
        if (PortItem* c = card.Get()) c->UpdateText();
  });
  showSeq->OnComplete([self, done = std::move(done)] {
    if (PortPanel* p = self.Get()) p->isTweenEnd = true;
    if (done) done();
  });
}

void PortPanel::HidePanel() {
  PopupCamera::Pause(ThisScope, false, gameObject()->name(), false);
  if (auto* t = Service<TutorialManager>()) t->SetPortStep6();
  if (engine::ScrollRect* list = portItemScrollRect.Get()) list->SetVertical(true);
  engine::Ref<PortPanel> self(this);
  ShowAnim(false, [self] {
    PortPanel* p = self.Get();
    if (!p) return;
    if (p->uiSystem && p->Executor) {
      p->uiSystem->HidePanel(p->Executor, true, true);
      return;
    }
    // A map shown without the UI system hides in place.
    p->Hide(true);
    engine::Component::Destroy(p->gameObject());
  });
}

void PortPanel::OnHide() {
  if (auto* ads = Service<ADManager>()) {
    ads->ClearIncentiveListener();
    ads->HideNativeAd();
  }
  if (showSeq) showSeq->Kill();
  showSeq.reset();
  engine::Input::SetMultiTouchEnabled(true);
  if (watching_) StopNewIconWatch(true);
  UIPanel::OnHide();
}

void PortPanel::OnDestroy() {
  if (showSeq) showSeq->Kill();
  showSeq.reset();
  UIPanel::OnDestroy();
}

ENGINE_COMPONENT_FIELDS(PortPanel, "PortPanel", [](engine::FieldList<PortPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("closeBtn", &PortPanel::closeBtn);
  f.Link("SetBtn", &PortPanel::SetBtn);
  f.Link("switchBtn", &PortPanel::switchBtn);
  f.Link("ShowPortItemBtn", &PortPanel::ShowPortItemBtn);
  f.Link("leftBtn", &PortPanel::leftBtn);
  f.Link("rightBtn", &PortPanel::rightBtn);
  f.Link("shinDoorBtn", &PortPanel::shinDoorBtn);
  f.Link("FuelOilBtn", &PortPanel::FuelOilBtn_);
  f.Link("bottom", &PortPanel::bottom);
  f.Link("SetBtnImage", &PortPanel::SetBtnImage);
  f.Link("switchIcon", &PortPanel::switchIcon);
  f.Link("TimeOrLock", &PortPanel::TimeOrLock);
  f.Link("mapBg", &PortPanel::mapBg);
  f.Link("arrows", &PortPanel::arrows);
  f.Link("arrowsBlue", &PortPanel::arrowsBlue);
  f.Link("visitorList", &PortPanel::visitorList);
  f.Link("Con", &PortPanel::Con);
  f.Link("ConList", &PortPanel::ConList);
  f.Link("ContentList", &PortPanel::ContentList);
  f.Link("SetBtnIcon", &PortPanel::SetBtnIcon);
  f.Link("LookAD", &PortPanel::LookAD);
  f.Link("InLocation", &PortPanel::InLocation);
  f.Link("leftTagTips", &PortPanel::leftTagTips);
  f.Link("rightTagTips", &PortPanel::rightTagTips);
  f.Link("StaminaObj", &PortPanel::StaminaObj);
  f.Link("TimeOrLockObj", &PortPanel::TimeOrLockObj);
  f.Link("lookAdIcon", &PortPanel::lookAdIcon);
  f.Link("JigsawPuzzleEvent", &PortPanel::JigsawPuzzleEvent);
  f.Link("shinDoorBtnText", &PortPanel::shinDoorBtnText);
  f.Link("PortName", &PortPanel::PortName);
  f.Link("TimeText", &PortPanel::TimeText);
  f.Link("visitorText", &PortPanel::visitorText);
  f.Link("SetBtnText", &PortPanel::SetBtnText);
  f.Link("LockText", &PortPanel::LockText);
  f.Link("StaminaText", &PortPanel::StaminaText);
  f.Link("LookADText", &PortPanel::LookADText);
  f.Link("SetLookADText", &PortPanel::SetLookADText);
  f.Parsed("showCurve", &PortPanel::showCurve, [](const engine::ComponentFields& fields, const std::string& name) {
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::string error;
    if (const sys::Json* raw = fields.Raw(name); raw && !engine::AnimationCurve::TryFromJson(*raw, curve, &error)) fields.Warn(name, error);
    return curve;
  });
  f.Value("showAnimDua", &PortPanel::showAnimDua);
  f.Link("ContentVer", &PortPanel::ContentVer);
  f.Link("yun", &PortPanel::yun);
  f.Link("portItem", &PortPanel::portItem);
  f.Link("PortPageDic", &PortPanel::PortPageDic);
  f.Value("maps", &PortPanel::maps);
  f.Link("portItemScrollRect", &PortPanel::portItemScrollRect);
  f.Value("IsSwitch", &PortPanel::IsSwitch);
});

PortExecutor::~PortExecutor() = default;
const sys::TypeInfo& PortExecutor::PanelType() const { return sys::TypeOf<PortPanel>(); }

bool PortExecutor::Escape() {
  if (!PopupCamera::TutorialRuns(ThisScope())) Invoke(PortPanel::HidePanleConst, {});
  return true;
}

}  // namespace Marovia
