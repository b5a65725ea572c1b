/*
 * Drives the small widgets of the offer: tier buttons, fillable slots, a fixed item and an
 * entrance button. Each widget gets its references from its template, paints itself from config
 * rows, and on a tap only passes a message or a show request to the offer's executor, so the panel
 * decides what changes. Whether a tier is bought is asked of GiftManager on each refresh rather
 * than stored, so a purchase shows once the widgets are refreshed. A tier button needs Init before
 * RefreshUI does anything.
 */
#include "store/offers/sailing/SailingStarItems.h"

#include "common/i18n/I18n.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/OfferConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "store/offers/GiftManager.h"
#include "store/offers/SailingStarGiftExecutor.h"
#include "store/offers/SailingStarGiftPanelMsg.h"
#include "store/offers/goods/OfferGoodsView.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

// Changes only the alpha and keeps the tint, so a dimmed icon can return to 1 without losing its
// colour. A null image is ignored.
void SailingStarAlpha(engine::Image* image, float a) {
  if (!image) return;
  engine::Color c = image->color();
  c.a = a;
  image->SetColor(c);
}

}  // namespace

// Returns a reference into the row itself, so the row has to outlive any use of the key.
const std::string& SailingStarKey(const SelectableConfig& row) {
  return row.ChinaInappId.empty() ? row.InappId : row.ChinaInappId;
}

bool SailingStarBought(const SelectableConfig& row) { return GiftManager::I().GetSalingStarPayCount(SailingStarKey(row)) > 0; }

void SailingStarShowGoods(Vosk::ILifeScope* scope, const Selectable& good, engine::Image* icon, engine::Text* num) {
  auto* assets = Vosk::Service<AssetsManager>(scope);
  OfferGoodsView::Apply(OfferGoodsView::Look(assets, good.GoodsType, static_cast<float>(good.GoodsValue), true), icon, num);
}

// ---- PackBtn ----

PackBtn::~PackBtn() = default;
std::type_index PackBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

// The strings are the field names looked up in the template, so renaming one here without the
// template breaks the link.
void PackBtn::ReadFields(const engine::ComponentFields& f) {
  f.Reference("btn", btn);
  f.Reference("homebuText", homebuText);
  f.Reference("DiscountText", DiscountText);
  f.Reference("con", con);
}

ENGINE_TEMPLATE_COMPONENT(PackBtn, "PackBtn");

engine::Transform* PackBtn::GetBtnTran() const { return btn ? btn->transform() : nullptr; }

// Ids 3 and 2 have their own bought art; every other id falls back to the first pack's.
std::string PackBtn::BuyPackName(int32_t id) {
  if (id == 3) return "bg_limited_pack_background_pack_03_collected";
  if (id == 2) return "bg_limited_pack_background_pack_02_collected";
  return "bg_limited_pack_background_pack_01_collected";
}

// The row is held by pointer, not copied, so it must outlive the button. A null row is stored too,
// which turns later refreshes and taps into no-ops.
void PackBtn::Init(const SelectableConfig* selectableConfig, bool isSelect) {
  _selectableConfig = selectableConfig;
  if (!selectableConfig) return;
  if (engine::Text* t = homebuText.Get())
    t->SetText(StagioSDK::I18n::Instance().GetFormattedText("Gift_des_limitedtime_tips2", sys::MakeArgs(selectableConfig->Homebu)));
  if (engine::Text* t = DiscountText.Get()) t->SetText(std::to_string(selectableConfig->Off) + "%");
  RefreshUI(isSelect);
  // The handler captures a Ref instead of a raw pointer and checks it on each tap, since the click
  // can come after the button is gone.
  engine::Ref<PackBtn> self(this);
  Utils::OnClick(btn.Get(), [self] {
    PackBtn* b = self.Get();
    if (!b || !b->_selectableConfig) return;
    auto* panel = Vosk::Service<SailingStarGiftExecutor>(b->ThisScope());
    // The button's transform travels with the row, so the receiver knows which button was tapped
    // as well as which tier.
    Vosk::Send(panel, SailingStarGiftPanelMsg::RefreshPackBtn, b->_selectableConfig,
               engine::Ref<engine::Transform>(b->GetBtnTran()));
  });
}

void PackBtn::RefreshUI(bool isSelect) {
  if (!_selectableConfig) return;
  const bool bought = SailingStarBought(*_selectableConfig);
  // For tier 2 this gives bg_limited_pack_background_pack_02 while it is open and the same name
  // ending in _collected once bought.
  art_ = bought ? BuyPackName(_selectableConfig->Id) : OpenPrefix + std::to_string(_selectableConfig->Id);
  engine::Image* image = btn ? btn->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (auto* assets = Vosk::Service<AssetsManager>(ThisScope()); image && assets) {
    image->SetSprite(assets->GetGiftIconSprite(art_));
    // Resizing has to follow the sprite change, as the native size comes from the current sprite.
    image->SetNativeSize();
  }
  if (engine::GameObject* c = con.Get()) c->SetActive(!bought);
  engine::Transform* t = GetBtnTran();
  if (!t) return;
  // Ends a scale still running from the previous selection, so two tweens don't pull the same
  // transform to different sizes.
  engine::TweenKill(t);
  engine::TweenScale(t, isSelect ? SelectedScale : 1.0f, 0.3f)->SetEase(engine::Ease::OutBack);
  // The labels' parents are scaled rather than the texts, so whatever sits around a label goes
  // with it. They shrink away on the selected tier and return on the others.
  for (engine::Text* label : {homebuText.Get(), DiscountText.Get()}) {
    engine::Transform* parent = label ? label->transform()->parent() : nullptr;
    if (!parent) continue;
    engine::TweenKill(parent);
    auto tween = engine::TweenScale(parent, isSelect ? 0.0f : 1.0f, 0.3f);
    // OutBack overshoots its target, which suits growing back to 1; on the way to 0 it would push
    // the scale below zero.
    if (!isSelect) tween->SetEase(engine::Ease::OutBack);
  }
}

// ---- SailingStarSeletBtn ----

SailingStarSeletBtn::~SailingStarSeletBtn() = default;
std::type_index SailingStarSeletBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

void SailingStarSeletBtn::ReadFields(const engine::ComponentFields& f) {
  f.Reference("btn", btn);
  f.Reference("bg", bg);
  f.Reference("icon", icon);
  f.Reference("numText", numText);
  f.Reference("selectImage", selectImage);
  f.Reference("yesImage", yesImage);
}

ENGINE_TEMPLATE_COMPONENT(SailingStarSeletBtn, "SailingStarSeletBtn");

// The index is sent with every tap and tells the panel which slot to fill, so it must match the
// slot's position there.
void SailingStarSeletBtn::Init(int32_t index) {
  btnIndex = index;
  engine::Ref<SailingStarSeletBtn> self(this);
  Utils::OnClick(btn.Get(), [self] {
    SailingStarSeletBtn* b = self.Get();
    if (!b) return;
    auto* panel = Vosk::Service<SailingStarGiftExecutor>(b->ThisScope());
    Vosk::Send(panel, SailingStarGiftPanelMsg::ShowGoodsTrans, engine::Ref<engine::Transform>(b->btn ? b->btn->transform() : nullptr),
               b->btnIndex);
  });
}

// The empty look. It also undoes what a bought tier leaves behind: the icon's alpha returns from
// 0.6 to 1 and the button takes taps again.
void SailingStarSeletBtn::RefreshUI() {
  filled_ = false;
  // The icon's parent is switched, not the icon, so everything under that holder hides together.
  if (engine::Image* i = icon.Get(); i && i->transform()->parent()) i->transform()->parent()->gameObject()->SetActive(false);
  if (engine::GameObject* g = selectImage.Get()) g->SetActive(false);
  if (auto* assets = Vosk::Service<AssetsManager>(ThisScope()); assets && bg)
    bg->SetSprite(assets->GetGiftIconSprite("bg_limit_pack_reward_choose_button"));
  SailingStarAlpha(icon.Get(), 1.0f);
  if (engine::Button* b = btn.Get()) b->SetEnabled(true);
}

// The filled look, in two forms. While the tier is unbought the slot stays tappable so the choice
// can be changed; once bought it locks, dims the icon to 0.6 and swaps the select mark for the yes
// mark.
void SailingStarSeletBtn::RefreshUI(const Selectable& select, const SelectableConfig& selectableConfig) {
  filled_ = true;
  if (engine::Image* i = icon.Get(); i && i->transform()->parent()) i->transform()->parent()->gameObject()->SetActive(true);
  const bool bought = SailingStarBought(selectableConfig);
  if (engine::GameObject* g = selectImage.Get()) g->SetActive(!bought);
  if (engine::GameObject* g = yesImage.Get()) g->SetActive(bought);
  if (engine::Button* b = btn.Get()) b->SetEnabled(!bought);
  SailingStarAlpha(icon.Get(), bought ? 0.6f : 1.0f);
  if (auto* assets = Vosk::Service<AssetsManager>(ThisScope()); assets && bg)
    bg->SetSprite(assets->GetGiftIconSprite("bg_limit_pack_reward_choose"));
  SailingStarShowGoods(ThisScope(), select, icon.Get(), numText.Get());
}

// ---- SailingStarFixed ----

SailingStarFixed::~SailingStarFixed() = default;
std::type_index SailingStarFixed::LifeScopeType() const { return Vosk::GameScopeType(); }

void SailingStarFixed::ReadFields(const engine::ComponentFields& f) {
  f.Reference("icon", icon);
  f.Reference("numText", numText);
  f.Reference("yesImage", yesImage);
}

ENGINE_TEMPLATE_COMPONENT(SailingStarFixed, "SailingStarFixed");

// Nothing to wire up, because the fixed item takes no taps.
void SailingStarFixed::Init() {}

// Uses the same bought look as a filled slot, a yes mark and 0.6 alpha, so both kinds of item in a
// tier read alike.
void SailingStarFixed::RefreshGoodsInfo(const Selectable& fixedInfo, const SelectableConfig& selectableConfig) {
  SailingStarShowGoods(ThisScope(), fixedInfo, icon.Get(), numText.Get());
  const bool bought = SailingStarBought(selectableConfig);
  if (engine::GameObject* g = yesImage.Get()) g->SetActive(bought);
  SailingStarAlpha(icon.Get(), bought ? 0.6f : 1.0f);
}

// ---- SailingStarBtn ----

SailingStarBtn::~SailingStarBtn() = default;
std::type_index SailingStarBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

void SailingStarBtn::ReadFields(const engine::ComponentFields& f) {
  f.Reference("Time", Time);
  f.Reference("TagTips", TagTips);
}

ENGINE_TEMPLATE_COMPONENT(SailingStarBtn, "SailingStarBtn");

// The button is taken from this component's own game object, not from a template field, so the two
// must sit on the same object.
void SailingStarBtn::Init() {
  engine::Ref<SailingStarBtn> self(this);
  Utils::OnClick(gameObject()->GetComponent<engine::Button>(), [self] {
    SailingStarBtn* b = self.Get();
    if (auto* panel = b ? Vosk::Service<SailingStarGiftExecutor>(b->ThisScope()) : nullptr) panel->Show({});
  });
}

void SailingStarBtn::SetTagTips(bool isShow) {
  if (engine::GameObject* tip = TagTips.Get()) tip->SetActive(isShow);
}

// The time text is fetched only when this is called, so a running countdown needs repeated calls.
void SailingStarBtn::RefreshUI() {
  if (engine::Text* t = Time.Get()) t->SetText(GiftManager::I().SetSailingTime());
}

}  // namespace Marovia
