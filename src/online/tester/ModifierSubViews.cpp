/*
 * Fills two pop-up views of the tester panel with rows. The content-pack view rebuilds its pooled
 * rows on each Show from the state held by RemoteAssetPackMgr, and its check button starts the
 * ModifierCheckPacks coroutine, which colours two marks per row. _isCheckingUrl links the button
 * and the coroutine: it blocks a second start and picks the button's sprite. The online-parameter
 * view instead copies its row template once and keeps those rows for later openings.
 */
#include "online/tester/ModifierSubViews.h"

#include <algorithm>
#include <utility>

#include "common/ads/ADManager.h"
#include "common/records/SavedRecords.h"
#include "common/utils/Utils.h"
#include "data/abtest/ABTestManager.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/KeyEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "online/assetpack/AssetDeliveryCache.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "online/assetpack/RemoteAssetPackModel.h"

namespace Marovia {

// ---- content-pack row ----

ENGINE_COMPONENT_FIELDS(ModifierAssetPackInfoItem, "ModifierAssetPackInfoItem",
                        [](engine::FieldList<ModifierAssetPackInfoItem>& f) {
                          f.Link("packNameText", &ModifierAssetPackInfoItem::packNameText);
                          f.Link("stateText", &ModifierAssetPackInfoItem::stateText);
                          f.Link("sourceText", &ModifierAssetPackInfoItem::sourceText);
                          f.Link("remoteExistsImg", &ModifierAssetPackInfoItem::remoteExistsImg);
                          f.Link("remoteCorrectImg", &ModifierAssetPackInfoItem::remoteCorrectImg);
                        });

ModifierAssetPackInfoItem::~ModifierAssetPackInfoItem() = default;
std::type_index ModifierAssetPackInfoItem::LifeScopeType() const { return Vosk::GameScopeType(); }

std::string ModifierAssetPackInfoItem::PackName(AssetDeliveryType type) {
  switch (type) {
    case AssetDeliveryType::Remote_Floor1: return "一层";
    case AssetDeliveryType::Remote_Port: return "码头";
    case AssetDeliveryType::Remote_Activity: return "活动";
    case AssetDeliveryType::Remote_LowerHold: return "底仓";
    case AssetDeliveryType::Remote_Floor2: return "二层";
    case AssetDeliveryType::Remote_Floor3: return "三层";
    default: return "";
  }
}

std::string ModifierAssetPackInfoItem::GetSourceName(RemoteAssetType source) {
  switch (source) {
    case RemoteAssetType::FireBase: return "FireBase";
    case RemoteAssetType::Gp: return "GP";
    default: return "";
  }
}

// A finished download is tested before a running one, so a pack that reports both reads as
// downloaded. Without a manager the row falls through to "未开始" with an empty source.
void ModifierAssetPackInfoItem::Init(AssetDeliveryType type, RemoteAssetPackMgr* packs) {
  if (engine::Text* t = packNameText.Get()) t->SetText(PackName(type));
  std::string state, source;
  if (packs && packs->IsDownload(type)) {
    state = "已下载";
    const AssetDeliveryCacheInfo* cache = packs->GetAssetDeliveryCacheInfo(type);
    // The source stays empty when there is no cache record or remote assets are disabled in the
    // configuration.
    if (cache && !RemoteAssetPackModel::Config().DisableRemoteAsset()) source = GetSourceName(cache->Source);
  } else if (auto [running, from] = packs ? packs->IsDownloading(type) : std::pair{false, RemoteAssetType::None}; running) {
    state = "下载中";
    source = GetSourceName(from);
  } else {
    state = "未开始";
  }
  if (engine::Text* t = stateText.Get()) t->SetText(state);
  if (engine::Text* t = sourceText.Get()) t->SetText(source);
  // The row may come back from the pool with marks from an earlier check, so they are hidden until
  // a new result arrives.
  HideUrlCorrect();
}

void ModifierAssetPackInfoItem::HideUrlCorrect() {
  for (engine::Image* img : {remoteExistsImg.Get(), remoteCorrectImg.Get()})
    if (img) img->gameObject()->SetActive(false);
}

// Shows both marks, green for true and red for false. ModifierCheckPacks passes isCorrect as false
// whenever isExists is false, so a source that does not answer gives two red marks.
void ModifierAssetPackInfoItem::RefreshUrlCorrect(bool isExists, bool isCorrect) {
  const engine::Color green(0.0f, 1.0f, 0.0f, 1.0f), red(1.0f, 0.0f, 0.0f, 1.0f);
  if (engine::Image* img = remoteExistsImg.Get()) {
    img->gameObject()->SetActive(true);
    img->SetColor(isExists ? green : red);
  }
  if (engine::Image* img = remoteCorrectImg.Get()) {
    img->gameObject()->SetActive(true);
    img->SetColor(isCorrect ? green : red);
  }
}

// ---- content-pack view ----

ENGINE_TEMPLATE_COMPONENT(ModifierAssetPackView, "ModifierAssetPackView");

ModifierAssetPackView::~ModifierAssetPackView() = default;

void ModifierAssetPackView::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpView::ReadFields(fields);
  fields.Reference("checkBtn", checkBtn);
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("itemObj", itemObj);
  fields.Reference("itemContent", itemContent);
  fields.Reference("fileCorrectText", fileCorrectText);
  fields.Reference("fileExistsText", fileExistsText);
  greenSp = fields.GetSprite("greenSp");
  blackSp = fields.GetSprite("blackSp");
}

// Gives null both for a type without a row and for a row whose object has gone, so callers test a
// single result.
ModifierAssetPackInfoItem* ModifierAssetPackView::Item(AssetDeliveryType type) const {
  auto it = _items.find(type);
  return it == _items.end() ? nullptr : it->second.Get();
}

void ModifierAssetPackView::Show(Vosk::ILifeScope* scope) {
  _scope = scope;
  // Runs once per view: binding the clicks again on a later Show would make one press call its
  // handler several times. The pack manager therefore comes from the scope of the first Show.
  if (!_inited) {
    _inited = true;
    engine::Ref<ModifierAssetPackView> self(this);
    Utils::OnClick(closeBtn.Get(), [self] {
      if (auto* v = self.Get()) v->OnCloseBtnClick();
    });
    Utils::OnClick(checkBtn.Get(), [self] {
      if (auto* v = self.Get()) v->OnCheckBtnClick();
    });
    _pool = std::make_unique<ObjPool<ModifierAssetPackInfoItem>>(itemObj.Get());
    _packs = Vosk::Service<RemoteAssetPackMgr>(scope, true);
    const RemoteAssetType source = RemoteAssetPackModel::Config().AndroidRemoteAssetType;
    // The check controls follow the configured source: FireBase and GpAndFireBase show the button
    // and both column headers, while Gp alone hides them.
    const bool fireBase = source == RemoteAssetType::FireBase || source == RemoteAssetType::GpAndFireBase;
    if (checkBtn) checkBtn->gameObject()->SetActive(fireBase);
    if (engine::GameObject* o = fileCorrectText.Get()) o->SetActive(fireBase);
    if (engine::GameObject* o = fileExistsText.Get()) o->SetActive(fireBase);
  }
  gameObject()->SetActive(true);
  ShowAnim(nullptr);
  InitItems();
}

void ModifierAssetPackView::InitItems() {
  // Rows go back to the pool before new ones are taken, so reopening the view can reuse them. The
  // map is cleared straight after, since its entries would otherwise point at returned rows.
  for (auto& [type, item] : _items)
    if (_pool && item) _pool->Return(item.Get());
  _items.clear();
  for (AssetDeliveryType type : sys::EnumValues<AssetDeliveryType>()) {
    if (type == AssetDeliveryType::None) continue;
    ModifierAssetPackInfoItem* item = _pool ? _pool->PopInto(itemContent.Get()) : nullptr;
    // A failed pop ends the loop, so the remaining types get no row either and Item returns null
    // for them.
    if (!item) break;
    item->Init(type, _packs);
    _items[type] = engine::Ref<ModifierAssetPackInfoItem>(item);
  }
  RefreshCheckBtnUI();
}

void ModifierAssetPackView::RefreshCheckBtnUI() {
  engine::Button* button = checkBtn.Get();
  auto* img = button ? button->GetComponent<engine::Image>() : nullptr;
  // The sprite is chosen from _isCheckingUrl alone, so this has to be called after each change of
  // that flag.
  if (img) img->SetSprite(_isCheckingUrl ? blackSp : greenSp);
}

// Gathers the remote hash lists and one source answer per pack, then marks the rows in a single
// pass. Nothing is drawn between the awaits, so the view has to be resolved again only once, after
// the last of them.
engine::Task<void> ModifierCheckPacks(engine::Ref<ModifierAssetPackView> self) {
  ModifierAssetPackView* v = self.Get();
  if (!v || !v->_packs) co_return;
  RemoteAssetPackMgr* packs = v->_packs;
  // Fetched once and shared by all packs; when it is empty, no pack can count as correct, even if
  // its source answers.
  const auto remote = co_await packs->GetRemoteAssetBundlesData();
  std::vector<engine::Task<std::pair<AssetDeliveryType, bool>>> checks;
  for (AssetDeliveryType type : sys::EnumValues<AssetDeliveryType>())
    if (type != AssetDeliveryType::None) checks.push_back(packs->CheckUrlConfigAsync(type));
  std::vector<std::pair<AssetDeliveryType, bool>> answers;
  for (auto& check : checks) answers.push_back(co_await check);
  v = self.Get();
  if (!v) co_return;
  for (const auto& [type, exists] : answers) {
    bool correct = false;
    if (exists && remote) {
      const std::vector<std::string> local = packs->GetLocalAssetBundlesHashList(packs->GetAssetPackName(type));
      auto it = remote->find(packs->GetAssetPackName(type));
      // A pack is correct when the remote list has an entry for it, both lists have the same
      // length and each local hash occurs in the remote one. Order does not matter: local {a, b}
      // matches remote {b, a}, while remote {a, b, c} fails on size before any hash is compared.
      correct = it != remote->end() && it->second.size() == local.size() &&
                std::all_of(local.begin(), local.end(), [&it](const std::string& hash) {
                  return std::find(it->second.begin(), it->second.end(), hash) != it->second.end();
                });
    }
    // The rows may have been rebuilt while the check was waiting, so each is looked up by type now
    // instead of being held from the start.
    if (ModifierAssetPackInfoItem* item = v->Item(type)) item->RefreshUrlCorrect(exists, correct);
  }
  // Cleared before the refresh, which reads the flag to choose the sprite; the button then accepts
  // presses again.
  v->_isCheckingUrl = false;
  v->RefreshCheckBtnUI();
}

void ModifierAssetPackView::OnCheckBtnClick() {
  if (_isCheckingUrl || !_packs) return;
  // Set before the coroutine starts, so a second press returns above. The old marks are hidden as
  // well, so results of the previous check cannot be taken for new ones.
  _isCheckingUrl = true;
  RefreshCheckBtnUI();
  for (auto& [type, item] : _items)
    if (item) item->HideUrlCorrect();
  _check.CancelAll();
  (void)_check.Run(ModifierCheckPacks(engine::Ref<ModifierAssetPackView>(this)));
}

void ModifierAssetPackView::OnCloseBtnClick() { gameObject()->SetActive(false); }

void ModifierAssetPackView::OnChildDestroy() { _check.CancelAll(); }

// ---- online parameters ----

ENGINE_COMPONENT_FIELDS(ModifierOnlineParamItem, "ModifierOnlineParamItem", [](engine::FieldList<ModifierOnlineParamItem>& f) {
  f.Link("paramText", &ModifierOnlineParamItem::paramText);
  f.Link("valueText", &ModifierOnlineParamItem::valueText);
});

void ModifierOnlineParamItem::Init(const std::string& param, const std::string& value) {
  if (engine::Text* t = paramText.Get()) t->SetText(param);
  if (engine::Text* t = valueText.Get()) t->SetText(value);
}

ENGINE_TEMPLATE_COMPONENT(ModifierOnlineParamView, "ModifierOnlineParamView");

ModifierOnlineParamView::~ModifierOnlineParamView() = default;

void ModifierOnlineParamView::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpView::ReadFields(fields);
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("itemObj", itemObj);
  fields.Reference("itemCon", itemCon);
}

void ModifierOnlineParamView::Show(Vosk::ILifeScope* scope) {
  gameObject()->SetActive(true);
  ShowAnim(nullptr);
  // Rows from the first successful Show are kept, so reopening neither duplicates them nor reads
  // the switches again; the values stay those of that first opening.
  if (!_rows.empty() || !itemObj) return;
  auto* assets = Vosk::Service<AssetsManager>(scope, true);
  auto* ads = Vosk::Service<ADManager>(scope, true);
  engine::Ref<ModifierOnlineParamView> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (auto* v = self.Get()) v->gameObject()->SetActive(false);
  });
  // Without advert-control settings the interstitial row reads off.
  bool interstitial = false;
  if (ads) {
    const auto ctrl = sys::Unbox<std::shared_ptr<OnlineADCtrlInfo>>(ads->ADCtrlInfo());
    if (ctrl && ctrl->insCtrl) interstitial = ctrl->insCtrl->switch_;
  }
  // The assets lookups are guarded one by one: without that service its four rows read "关" while
  // the other two keep their own values.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"MergeUnlock_20241130", ABTestManager::CurABTestScheme()},
      {"插屏原生", SwitchStr(interstitial)},
      {"圣诞活动", SwitchStr(assets && assets->GetChristmasSwitch())},
      {"补全钞票", SwitchStr(assets && assets->GetAllEnoughResSwitch(GiftType::gift_CoinDisposable))},
      {"补全钻石", SwitchStr(assets && assets->GetAllEnoughResSwitch(GiftType::gift_DiamondTimelimited))},
      {"补全证书", SwitchStr(assets && assets->GetAllEnoughResSwitch(GiftType::gift_EmpTimelimited))}};
  for (const auto& [name, value] : rows) {
    engine::GameObject* copy = engine::Instantiate(itemObj.Get(), itemCon.Get());
    auto* row = copy ? copy->GetComponent<ModifierOnlineParamItem>() : nullptr;
    // A copy without the row component is skipped, so _rows holds only rows that were filled.
    if (!row) continue;
    copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // Activated explicitly, so the copy shows even when the template object itself is kept
    // inactive.
    copy->SetActive(true);
    row->Init(name, value);
    _rows.emplace_back(row);
  }
}

}  // namespace Marovia
