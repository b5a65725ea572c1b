/*
 * Draws one skin card and turns its button taps into a single callback. Init stores the row, the
 * callback and the two managers, wires the buttons and calls Refresh, which asks the skin manager
 * for the status, sets buttons and tags by it, hides the decorations and lets DrawById put back
 * those the row's id calls for. The status kept by Refresh is the one later reported on a tap.
 * Work that depends on finished layout is left to two coroutines that run after Refresh returns.
 */
#include "store/shop/MaroviaSkinItem.h"

#include "common/i18n/Localization.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/RoleConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/routine/Waits.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace {

using Skin = MaroviaCommon::MaroviaSkinType;
using ImageType = engine::Image::Type;

// Switches the component's whole game object, not just the component; a null reference is ignored,
// so a template may leave a part out.
void SkinItemShow(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
void SkinItemShow(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

}  // namespace

MaroviaSkinItem::~MaroviaSkinItem() = default;
std::type_index MaroviaSkinItem::LifeScopeType() const { return Vosk::GameScopeType(); }

// Must run before the card is of use: until a row is stored, Refresh and Report return at once.
// Either manager may end up null, and the drawing code allows for that.
void MaroviaSkinItem::Init(const MaroviaSkinConfig* config, ClickAction action) {
  Vosk::ILifeScope* scope = ThisScope();
  _skinManager = scope ? scope->Get<MaroviaSkinManager>(false) : nullptr;
  _assetsManager = scope ? scope->Get<AssetsManager>(false) : nullptr;
  _config = config;
  onClick = std::move(action);
  // The handlers hold this reference instead of a bare pointer, so a tap that arrives after the
  // card is gone finds null and does nothing.
  engine::Ref<MaroviaSkinItem> self(this);
  Utils::OnClick(activityBtn.Get(), [self] {
    if (MaroviaSkinItem* i = self.Get()) i->OnActivityClick();
  });
  for (engine::Button* b : {useBtn.Get(), buyBtn.Get()}) {
    Utils::OnClick(b, [self] {
      if (MaroviaSkinItem* i = self.Get()) i->OnUseClick();
    });
  }
  Refresh();
}

void MaroviaSkinItem::OnActivityClick() { Report(); }
void MaroviaSkinItem::OnUseClick() { Report(); }

// Passes on the status stored by the last Refresh without asking the manager again. The check on
// onClick matters because calling an empty std::function throws.
void MaroviaSkinItem::Report() {
  if (_config && onClick) onClick(*_config, status);
}

void MaroviaSkinItem::Refresh() {
  if (!_config) return;
  // Without a skin manager the card falls back to the locked look.
  status = _skinManager ? _skinManager->QueryStatus(*_config) : MaroviaSkinStatus::Lock;
  // Three statuses share the activity button; only Acquire gets the yellow sprite, the "get" label
  // and the xMastips object, while the other two get the black sprite and the "ended" label.
  const bool activity = status == MaroviaSkinStatus::Acquire || status == MaroviaSkinStatus::ActivityNotOpen ||
                        status == MaroviaSkinStatus::ActivityEnd;
  SkinItemShow(inUseBtn.Get(), status == MaroviaSkinStatus::InUse);
  SkinItemShow(activityBtn.Get(), activity);
  SkinItemShow(useBtn.Get(), status == MaroviaSkinStatus::Use);
  SkinItemShow(lockBtn.Get(), status == MaroviaSkinStatus::Lock);
  SkinItemShow(lockIconRect.Get(), status == MaroviaSkinStatus::Lock);
  const bool acquire = status == MaroviaSkinStatus::Acquire;
  if (engine::Image* img = activityImg.Get()) img->SetSprite(acquire ? yellowSp : blackSp);
  if (StagioSDK::Localization* label = activityText.Get()) label->SetKey(acquire ? "Hull_button_get" : "Hull_des_ended");
  SkinItemShow(xMastips.Get(), acquire);

  // The locked card's id is ruled out first, so the manager is never asked here whether that
  // made-up row is owned.
  const bool owned = _skinManager && _config->Id != Skin::Lock && _skinManager->IsOwn(_config->Id);
  SkinItemShow(ownTagRect.Get(), owned);
  if (owned && gameObject()->activeInHierarchy()) StartCoroutine(FitOwnTag());

  const int32_t id = static_cast<int32_t>(_config->Id);
  // The range includes both ends: ids 1 and 5 show the block, while -1 and 6 hide it.
  SkinItemShow(xmasDescrCon.Get(), id >= 1 && id <= 5);
  // The light and the decorations are cleared before DrawById, which only switches things on.
  // Without this, a skin acquired since the last Refresh would keep its light.
  SkinItemShow(ligthRect.Get(), false);
  for (engine::GameObject* g : {lotusCon.Get(), ice.Get(), snow.Get()}) SkinItemShow(g, false);
  DrawById();
  if (gameObject()->activeInHierarchy()) StartCoroutine(RebuildLines());
}

// Picks the art by skin id through small helpers that skip missing template parts. Without an
// assets manager the looked-up sprites are null, but texts and decorations are still set.
void MaroviaSkinItem::DrawById() {
  auto ui = [this](const char* name) { return _assetsManager ? _assetsManager->GetSkinUI(name) : nullptr; };
  auto preview = [this](const std::string& name) { return _assetsManager ? _assetsManager->GetSkinPreview(name) : nullptr; };
  // A null type leaves the image's current type untouched.
  auto background = [&](std::shared_ptr<engine::Sprite> sprite, const ImageType* type) {
    if (engine::Image* bg = bgImg.Get()) {
      bg->SetSprite(std::move(sprite));
      if (type) bg->SetType(*type);
    }
  };
  auto banner = [&](const char* name) {
    if (engine::Image* b = bannerImg.Get()) b->SetSprite(ui(name));
  };
  auto title = [&](const std::string& text) {
    if (engine::Text* t = titleText.Get()) t->SetText(text);
  };
  // A null key hides the description text; otherwise it is shown and filled.
  auto description = [&](const char* key) {
    SkinItemShow(skinDescrText.Get(), key != nullptr);
    if (engine::Text* t = skinDescrText.Get(); t && key) t->SetText(HudText::Get(key));
  };
  auto ship = [&](const std::string& name, engine::Color tint) {
    if (engine::Image* s = shipImg.Get()) {
      s->SetSprite(preview(name));
      s->SetColor(tint);
    }
  };
  // A StaminaDeratePer of 20 reads "-20%".
  auto reduction = [&] {
    if (engine::Text* t = xmasDerateText.Get()) t->SetText(sys::Format("-{0}%", _config->StaminaDeratePer));
  };
  const ImageType sliced = ImageType::Sliced;
  const ImageType tiled = ImageType::Tiled;
  const engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
  // Cases that must not show the light clear this flag: the locked card, the original skin and ids
  // not listed here.
  bool light = true;
  switch (_config->Id) {
    case Skin::Lock:
      background(ui("bg_shop_card_locked"), &sliced);
      banner("bg_skin_card_banner_locked");
      title("???");
      description("Hull_des_InDevelopment");
      // The default ship is tinted black at full alpha, so only its silhouette shows.
      ship("skin_default_preview", engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
      light = false;
      break;
    case Skin::Original:
      background(normalBgSp, &sliced);
      banner("bg_skin_card_banner_normal");
      title(HudText::Get(_config->NameKey));
      description("Hull_des_classic");
      ship(_config->Texture, white);
      light = false;
      break;
    case Skin::Xmas:
      background(ui("bg_skin_card_christmas"), &tiled);
      banner("bg_skin_card_banner_christmas");
      title(HudText::Get(_config->NameKey));
      description(nullptr);
      reduction();
      ship(_config->Texture, white);
      SkinItemShow(ice.Get(), true);
      SkinItemShow(snow.Get(), true);
      break;
    case Skin::BreakIce:
      background(ui("bg_skin_card_aurora"), &sliced);
      banner("bg_skin_card_banner_aurora");
      title(HudText::Get(_config->NameKey));
      description(nullptr);
      ship(_config->Texture, white);
      SkinItemShow(xmasLine1.Get(), true);
      SkinItemShow(xmasLine2.Get(), false);
      // Moves the one remaining line down by half the block's height: a height of 80 gives a y of
      // -40.
      if (engine::RectTransform* line = xmasLine1.Get(); line && xmasDescrCon)
        Utils::SetAnchoredPosY(line, -0.5f * xmasDescrCon->rect().height);
      break;
    case Skin::Hallowmas:
      background(ui("bg_skin_card_halloween"), &tiled);
      banner("bg_skin_card_banner_halloween");
      title(HudText::Get(_config->NameKey));
      description(nullptr);
      reduction();
      ship(_config->Texture, white);
      break;
    case Skin::Frog:
      // The frog card keeps the image type its template gives.
      background(ui("bg_skin_card_frog"), nullptr);
      banner("bg_skin_card_banner_frog");
      title(HudText::Get(_config->NameKey));
      description(nullptr);
      reduction();
      ship(_config->Texture, white);
      SkinItemShow(lotusCon.Get(), true);
      break;
    case Skin::Halloween2024:
      background(ui("bg_skin_card_halloween_2024"), &tiled);
      banner("bg_skin_card_banner_halloween_2024");
      title(HudText::Get(_config->NameKey));
      description(nullptr);
      reduction();
      if (engine::Text* t = titleText.Get()) Utils::SetAnchoredPosY(Utils::rectTransform(t), -16.0f);
      ship(_config->Texture, white);
      break;
    // An id without a case keeps whatever art the card already has.
    default: light = false; break;
  }
  if (light) ShowLight();
}

// Refresh has already hidden the light, so returning early for an owned skin leaves it off. With
// no skin manager the skin counts as not owned.
void MaroviaSkinItem::ShowLight() {
  engine::RectTransform* rect = ligthRect.Get();
  if (!rect || (_skinManager && _skinManager->IsOwn(_config->Id))) return;
  rect->gameObject()->SetActive(true);
  // The tween is made once and kept, so repeated refreshes never stack a second rotation on the
  // same light.
  if (holoTween) return;
  rect->SetLocalRotation(engine::Quaternion::identity);
  // Each loop turns -180 degrees in 2 seconds. Incremental loops start where the last one ended,
  // so a full turn takes 4 seconds; restarting loops would snap back to 0 halfway round. Linear
  // easing keeps the speed even across the joins.
  holoTween = engine::TweenLocalRotate(rect, {0.0f, 0.0f, -180.0f}, 2.0f, engine::RotateMode::FastBeyond360);
  holoTween->SetEase(engine::Ease::Linear)->SetLoops(-1, engine::LoopType::Incremental)->SetLink(gameObject());
}

// Sets the tag to the text's preferred width plus padding on both sides: a width of 60 gives 60 +
// 2 × 12 = 84. The references are read after the wait, since they may have become null meanwhile.
engine::Routine MaroviaSkinItem::FitOwnTag() {
  // The text's width is known once the frame has laid it out.
  co_await engine::WaitForEndOfFrame{};
  if (engine::RectTransform* tag = ownTagRect.Get(); tag && ownText)
    Utils::SetWidthWithCurrentAnchors(tag, ownText->preferredWidth() + 2.0f * OwnTextPadding);
}

// Waits two frames before forcing the layout, so the texts and visibility set by Refresh are in
// place by then. The two lines are rebuilt ahead of useCon, and null ones are skipped.
engine::Routine MaroviaSkinItem::RebuildLines() {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  for (engine::RectTransform* r : {xmasLine1.Get(), xmasLine2.Get(), useCon.Get()})
    if (r) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
}

// Link is used for the Ref members and Value for the three shared sprites. The names repeat the
// members' spelling exactly, ligthRect included.
ENGINE_COMPONENT_FIELDS(MaroviaSkinItem, "MaroviaSkinItem", [](engine::FieldList<MaroviaSkinItem>& f) {
  f.Link("bgImg", &MaroviaSkinItem::bgImg);
  f.Link("bannerImg", &MaroviaSkinItem::bannerImg);
  f.Link("shipImg", &MaroviaSkinItem::shipImg);
  f.Link("activityImg", &MaroviaSkinItem::activityImg);
  f.Link("titleText", &MaroviaSkinItem::titleText);
  f.Link("ownText", &MaroviaSkinItem::ownText);
  f.Link("skinDescrText", &MaroviaSkinItem::skinDescrText);
  f.Link("xmasDerateText", &MaroviaSkinItem::xmasDerateText);
  f.Value("normalBgSp", &MaroviaSkinItem::normalBgSp);
  f.Link("inUseBtn", &MaroviaSkinItem::inUseBtn);
  f.Link("activityBtn", &MaroviaSkinItem::activityBtn);
  f.Link("lockBtn", &MaroviaSkinItem::lockBtn);
  f.Link("useBtn", &MaroviaSkinItem::useBtn);
  f.Link("buyBtn", &MaroviaSkinItem::buyBtn);
  f.Link("ligthRect", &MaroviaSkinItem::ligthRect);
  f.Link("ownTagRect", &MaroviaSkinItem::ownTagRect);
  f.Link("xmasDescrCon", &MaroviaSkinItem::xmasDescrCon);
  f.Link("xmasLine1", &MaroviaSkinItem::xmasLine1);
  f.Link("xmasLine2", &MaroviaSkinItem::xmasLine2);
  f.Link("lockIconRect", &MaroviaSkinItem::lockIconRect);
  f.Link("useCon", &MaroviaSkinItem::useCon);
  f.Link("ice", &MaroviaSkinItem::ice);
  f.Link("snow", &MaroviaSkinItem::snow);
  f.Link("xMastips", &MaroviaSkinItem::xMastips);
  f.Link("lotusCon", &MaroviaSkinItem::lotusCon);
  f.Link("activityText", &MaroviaSkinItem::activityText);
  f.Value("yellowSp", &MaroviaSkinItem::yellowSp);
  f.Value("blackSp", &MaroviaSkinItem::blackSp);
});

}  // namespace Marovia
