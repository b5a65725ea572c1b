/*
 * Builds a row of skin cards, slides them in one after another and turns a tap on a card into a
 * skin change, a shop or a toast. Services are fetched in UpdatePanel, and Show then pauses the
 * camera, hides the HUD, loads the atlases and creates the cards. OnHide undoes those steps, so
 * the two must stay in balance. The card list is shared by the sorting, the entrance and the
 * refresh, and holds plain pointers that are valid only until OnHide destroys the cards. The
 * executor at the end reaches the panel by message.
 */
#include "ui/hud/skin/MaroviaSkinPanel.h"
#include "framework/scope/Send.h"
#include "runtime/json/JsonConvert.h"
#include "ui/hud/skin/MaroviaSkinPanelMsg.h"

#include <algorithm>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/CollectionTables.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "runtime/core/EnumNames.h"
#include "game/camera/SceneViewCtrl.h"
#include "seasonal/christmas/ChristmasShopExecutor.h"
#include "seasonal/frog/FrogShopExecutor.h"
#include "seasonal/halloween/HalloweenPreviewUIExecutor.h"
#include "seasonal/halloween/HallowmasShopExecutor.h"
#include "store/shop/MaroviaSkinItem.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "store/shop/SkinShopExecutor.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/skin/MaroviaSkinUIExecutor.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Skin = mc::MaroviaSkinType;

MaroviaSkinPanel::~MaroviaSkinPanel() = default;

void MaroviaSkinPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  _sceneViewCtrl = Vosk::Service<SceneViewCtrl>(ThisScope);
  _mainUI = Vosk::Service<MainUIExecutor>(ThisScope);
  _saveModel = Vosk::Service<MaroviaSaveModel>(ThisScope);
  _skinManager = Vosk::Service<MaroviaSkinManager>(ThisScope);
  _assetsManager = Vosk::Service<AssetsManager>(ThisScope);
  if (_saveModel) {
    if (engine::Text* t = coinText.Get()) t->SetText(_saveModel->GetCoin().ToString());
    // Both balances are read once, here; spending while the panel is open does not change the
    // texts through this class.
    InitDiamondNum = _saveModel->GetDiamond();
    if (engine::Text* t = diamondText.Get()) t->SetText(std::to_string(InitDiamondNum));
  }
  // The handlers hold a Ref and look the panel up on each tap, so a tap that outlives the panel
  // finds null and does nothing.
  engine::Ref<MaroviaSkinPanel> self(this);
  for (engine::Button* b : {closeBtn.Get(), maskBtn.Get()}) {
    Utils::OnClick(b, [self] {
      if (MaroviaSkinPanel* p = self.Get()) p->Close();
    });
  }
  Utils::OnClick(cashBtn.Get(), [self] {
    MaroviaSkinPanel* p = self.Get();
    if (auto* shop = p ? Vosk::Service<ShopPanelUIExecutor>(p->ThisScope) : nullptr) shop->Show({});
  });
  Utils::OnClick(diamondBtn.Get(), [self] {
    MaroviaSkinPanel* p = self.Get();
    if (auto* shop = p ? Vosk::Service<ShopPanelUIExecutor>(p->ThisScope) : nullptr) shop->Show(sys::MakeArgs(mc::GoodsType::diamond));
  });
}

void MaroviaSkinPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  if (_sceneViewCtrl) _sceneViewCtrl->Pause(true, PanelName, false);
  Send(_mainUI, MainPanelMsg::ShowAllMainUI, false);
  // The atlases are loaded synchronously and ahead of CreateItems, so they are in place when the
  // cards are set up.
  if (_assetsManager) {
    _assetsManager->LoadSkinUIAtlasSync();
    _assetsManager->LoadSkinPreviewAtlasSync();
  }
  // Cards are kept until OnHide clears them. A second Show without a hide between reuses them,
  // with their old order, and only replays the entrance.
  if (_items.empty()) CreateItems();
  PlayEntrance();
}

void MaroviaSkinPanel::CreateItems() {
  engine::RectTransform* templ = skinItemObj.Get();
  engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
  // Without a template or a scroll content no card is made, and PlayEntrance then ends at once on
  // the empty list.
  if (!templ || !content) return;
  templ->gameObject()->SetActive(false);
  engine::Ref<MaroviaSkinPanel> self(this);
  auto make = [&](const MaroviaSkinConfig* row, bool withAction) {
    engine::GameObject* go = engine::Instantiate(templ->gameObject(), content);
    // Named after its skin, so a player's tap can name the card it means.
    go->SetName("skinItem_" + sys::EnumToString(row->Id));
    go->SetActive(true);
    auto* item = go->GetComponent<MaroviaSkinItem>();
    if (!item) return;
    // The card resolves its services from the list's own scope.
    item->SetLifeScope(ThisScope);
    MaroviaSkinItem::ClickAction action;
    if (withAction) {
      action = [self](const MaroviaSkinConfig& config, MaroviaSkinStatus status) {
        if (MaroviaSkinPanel* p = self.Get()) p->OnSkinItemClick(config, status);
      };
    }
    item->Init(row, std::move(action));
    _items.push_back(item);
  };
  if (_assetsManager) {
    for (const auto& row : _assetsManager->Collections().MaroviaSkinConfigs)
      if (row) make(row.get(), true);
  }
  // The locked card has no table row; its config is a member of the panel, so the pointer handed
  // over stays valid while the panel lives. It gets an empty action, so a tap on it never reaches
  // OnSkinItemClick.
  make(&_lockConfig, false);
  // The order of equal statuses is not fixed; a stable sort keeps table order.
  std::stable_sort(_items.begin(), _items.end(), [](MaroviaSkinItem* a, MaroviaSkinItem* b) {
    return static_cast<int32_t>(a->Status()) < static_cast<int32_t>(b->Status());
  });
  // The layout group places children by sibling index, so the sorted order has to be copied into
  // the hierarchy.
  for (size_t i = 0; i < _items.size(); ++i) _items[i]->transform()->SetSiblingIndex(static_cast<int32_t>(i));
  // The layout is forced now because PlayEntrance reads the first card's position and height right
  // after this; a rebuild left for later would give it stale values.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

// Hides the cards, drops them one card height below their row and raises them in turn. The first
// card's height and position serve for all, as the cards share one horizontal row.
void MaroviaSkinPanel::PlayEntrance() {
  _entranceEnded = false;
  if (_seq) _seq->Kill();
  if (_items.empty()) {
    _entranceEnded = true;
    return;
  }
  engine::Transform* first = _items.front()->transform();
  _itemTweenY = first->position().y;
  // The start is a local y, while the goal above is a world y, as TweenMoveY expects. With a local
  // y of -20 and a height of 300, the cards start at -320.
  _startY = first->localPosition().y - static_cast<engine::RectTransform*>(first)->rect().height;
  // Layout and scrolling are off during the entrance; switching cards on would otherwise trigger a
  // relayout that overwrites the tweened positions. The closing callback turns them on again.
  if (engine::HorizontalLayoutGroup* h = horiz.Get()) h->SetEnabled(false);
  if (engine::ContentSizeFitter* fit = contentSize.Get()) fit->SetEnabled(false);
  if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetEnabled(false);
  _seq = engine::Tweens::Sequence();
  for (size_t i = 0; i < _items.size(); ++i) {
    engine::Transform* t = _items[i]->transform();
    t->gameObject()->SetActive(false);
    engine::Vector3 local = t->localPosition();
    local.y = _startY;
    t->SetLocalPosition(local);
    // Each card starts 0.1 s after the one before and moves for 0.5 s. With five cards the last
    // starts at 0.4 s, and the closing callback comes at 0.9 s.
    const float at = 0.1f * static_cast<float>(i);
    engine::Ref<engine::GameObject> go(t->gameObject());
    _seq->InsertCallback(at, [go] {
      if (engine::GameObject* g = go.Get()) g->SetActive(true);
    });
    _seq->Insert(at, engine::TweenMoveY(t, _itemTweenY, 0.5f)->SetEase(showCurve));
  }
  engine::Ref<MaroviaSkinPanel> self(this);
  _seq->AppendCallback([self] {
    MaroviaSkinPanel* p = self.Get();
    if (!p) return;
    if (engine::HorizontalLayoutGroup* h = p->horiz.Get()) h->SetEnabled(true);
    if (engine::ContentSizeFitter* fit = p->contentSize.Get()) fit->SetEnabled(true);
    if (engine::ScrollRect* scroll = p->scrollRect.Get()) scroll->SetEnabled(true);
    p->_entranceEnded = true;
  });
}

// Redraws the cards in place. They are sorted only when created, so a newly chosen skin moves to
// its new place when the panel is next opened.
void MaroviaSkinPanel::RefreshAll() {
  for (MaroviaSkinItem* item : _items) item->Refresh();
}

void MaroviaSkinPanel::Invoke(int32_t msgID, const sys::Args& args) {
  const auto msg = static_cast<MaroviaSkinPanelMsg>(msgID);
  UIPanel::Invoke(msgID, args);
  if (msg == MaroviaSkinPanelMsg::RefreshSkin) RefreshAll();
  if (msg == MaroviaSkinPanelMsg::InvokeHidePanel) Close();
}

// Acts on the status the card passes in. A service that cannot be found makes the tap do nothing,
// and so does a status or a skin without a case of its own.
void MaroviaSkinPanel::OnSkinItemClick(const MaroviaSkinConfig& config, MaroviaSkinStatus status) {
  auto toast = [this](const char* key) {
    if (auto* t = Vosk::Service<ToastUIExecutor>(ThisScope)) t->Show(sys::MakeArgs(HudText::Get(key)));
  };
  auto open = [this](auto* executor, sys::Args args) {
    if (executor) executor->Show(args);
  };
  switch (status) {
    case MaroviaSkinStatus::Use:
      if (_skinManager) _skinManager->ChangeSkin(config.Id);
      // Every card is refreshed, since the change affects the skin just left as well as the one
      // chosen.
      RefreshAll();
      break;
    case MaroviaSkinStatus::Acquire:
      switch (config.Id) {
        case Skin::Xmas: open(Vosk::Service<ChristmasShopExecutor>(ThisScope), {}); break;
        case Skin::BreakIce: open(Vosk::Service<SkinShopExecutor>(ThisScope), sys::MakeArgs(true)); break;
        case Skin::Hallowmas: open(Vosk::Service<HallowmasShopExecutor>(ThisScope), {}); break;
        case Skin::Frog: open(Vosk::Service<FrogShopExecutor>(ThisScope), {}); break;
        case Skin::Halloween2024: {
          // This panel goes first: the preview opens alone.
          Vosk::ILifeScope* scope = ThisScope;
          // The scope is copied before this call, because the panel may no longer be usable once
          // it is hidden; the lines after it use only the copy.
          Close();
          open(Vosk::Service<HalloweenPreviewUIExecutor>(scope), {});
          break;
        }
        default: break;
      }
      break;
    case MaroviaSkinStatus::ActivityNotOpen: toast("Hull_des_tips2"); break;
    case MaroviaSkinStatus::ActivityEnd: toast("Activity_des_end5"); break;
    default: break;
  }
}

void MaroviaSkinPanel::Close() {
  if (Executor) Executor->Hide(true, true);
}

void MaroviaSkinPanel::OnHide() {
  // The entrance goes first: its tweens work on the transforms of the cards destroyed below.
  if (_seq) _seq->Kill();
  if (_sceneViewCtrl) _sceneViewCtrl->Pause(false, PanelName, false);
  Send(_mainUI, MainPanelMsg::ShowAllMainUI, true);
  for (MaroviaSkinItem* item : _items) engine::Destroy(item->gameObject());
  _items.clear();
  // Released after the cards are given up, since they are what draws from these atlases.
  if (_assetsManager) {
    _assetsManager->ReleaseSkinUI();
    _assetsManager->ReleaseSkinPreview();
  }
  UIPanel::OnHide();
}

void MaroviaSkinPanel::OnDestroy() {
  if (_seq) _seq->Kill();
  UIPanel::OnDestroy();
}

ENGINE_COMPONENT_FIELDS(MaroviaSkinPanel, "MaroviaSkinPanel", [](engine::FieldList<MaroviaSkinPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("closeBtn", &MaroviaSkinPanel::closeBtn);
  f.Link("maskBtn", &MaroviaSkinPanel::maskBtn);
  f.Link("cashBtn", &MaroviaSkinPanel::cashBtn);
  f.Link("diamondBtn", &MaroviaSkinPanel::diamondBtn);
  f.Link("coinText", &MaroviaSkinPanel::coinText);
  f.Link("diamondText", &MaroviaSkinPanel::diamondText);
  f.Link("scrollRect", &MaroviaSkinPanel::scrollRect);
  f.Link("skinItemObj", &MaroviaSkinPanel::skinItemObj);
  f.Link("horiz", &MaroviaSkinPanel::horiz);
  f.Link("contentSize", &MaroviaSkinPanel::contentSize);
  f.Parsed("showCurve", &MaroviaSkinPanel::showCurve, [](const engine::ComponentFields& fields, const std::string& n) {
    engine::AnimationCurve curve;
    std::string error;
    // A curve absent from the template gives the default curve in silence; one that fails to parse
    // is reported under its field name.
    if (const sys::Json* raw = fields.Raw(n); raw && !engine::AnimationCurve::TryFromJson(*raw, curve, &error))
      fields.Warn(n, error);
    return curve;
  });
});

MaroviaSkinUIExecutor::MaroviaSkinUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
MaroviaSkinUIExecutor::~MaroviaSkinUIExecutor() = default;
const sys::TypeInfo& MaroviaSkinUIExecutor::PanelType() const { return sys::TypeOf<MaroviaSkinPanel>(); }

bool MaroviaSkinUIExecutor::Escape() {
  // The hiding is left to the panel's own Close. True is returned even when a tutorial blocks it,
  // so the key goes no further.
  if (!ITutorialGuide::Runs(ThisScope())) Send(this, MaroviaSkinPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
