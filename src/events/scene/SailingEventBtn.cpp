/*
 * Runs one button of the event bar for the group passed to Init: its picture, its countdown, the
 * banner with the event's name and the tap that focuses the reserved visitor. Init caches the
 * services the other methods use and leaves the button hidden. Show chooses the picture from the
 * kind it is given, while RefreshText takes the kind from the save record. In both, the
 * FindTreasure group follows a branch of its own.
 */
#include "events/scene/SailingEventBtn.h"

#include "common/i18n/I18n.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

namespace {

// A key without a text is returned as it is, so the label shows the key and not an empty string.
std::string BtnText(const std::string& key) { return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key); }

}  // namespace

SailingEventBtn::~SailingEventBtn() = default;

std::type_index SailingEventBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

// The countdown and the whole button start hidden. `ready` is set last, and until then
// OnLanguageChanged does nothing.
void SailingEventBtn::Init(int32_t group) {
  eventGroup = group;
  if (thisScope_) {
    eventManager_ = thisScope_->Get<EventManager>(false);
    saveModel_ = thisScope_->Get<MaroviaSaveModel>(false);
    assets_ = thisScope_->Get<AssetsManager>(false);
  }
  if (CountDownCon) CountDownCon->SetActive(false);
  if (auto* button = GetComponent<engine::Button>()) {
    const engine::Ref<SailingEventBtn> self(this);
    Utils::OnClick(button, [self] {
      if (SailingEventBtn* b = self.Get()) b->OnClick();
    });
  }
  gameObject()->SetActive(false);
  ready = true;
}

// A tap has an effect only while the manager holds a reservation for this group.
void SailingEventBtn::OnClick() {
  const auto group = static_cast<EventControlGroup>(eventGroup);
  if (eventManager_ && eventManager_->IsReserved(group)) eventManager_->FocusEventVisitor(group, eventManager_->Reserved(group));
}

// Returns the sprite name for a kind, or an empty string for kinds without a picture, which Show
// reads as "keep the current name". The five tip kinds share one picture.
std::string SailingEventBtn::PictureOf(SailingEventType type) {
  using T = SailingEventType;
  switch (type) {
    case T::Hot_Air_Balloon: return "Event_Hot_Air_Balloon_mission";
    case T::Statue: return "Event_Statue_mission";
    case T::Rainbow: return "Event_Rainbow_mission";
    case T::Aurora: return "Event_Aurora_mission";
    case T::Whale: return "Event_Whale_mission";
    case T::Sunset_Glow: return "Event_Sunset_Glow_mission";
    case T::Dolphin: return "Event_Dolphin_mission";
    case T::Tip_1:
    case T::Tip_2:
    case T::Tip_3:
    case T::Tip_4:
    case T::Tip_4_1: return "img_event_tourist_like";
    case T::WoodenBox: return "icon_event_head_cantainer_001";
    case T::SmallContainer: return "icon_event_head_cantainer_002";
    case T::LargeContainer: return "icon_event_head_cantainer_003";
    case T::Helicopter: return "icon_event_head_extra_tourist_helicopter";
    case T::New_Hot_Air_Balloon: return "icon_event_head_extra_tourist_ballon";
    default: return {};
  }
}

void SailingEventBtn::Show(SailingEventType type, bool first) {
  // The first show only stores the name; the image itself is not touched.
  if (first) {
    // The picture takes this name at the next show of a kind without a picture of its own.
    imageName = FirstImageName;
    return;
  }
  engine::Image* picture = SailingEventBtnImage.Get();
  if (eventGroup == static_cast<int32_t>(EventControlGroup::FindTreasure)) {
    const auto t = static_cast<int32_t>(type);
    // Kinds 116 to 118 differ in three ways: the name gets a "_mission" suffix, the sprite comes
    // from GetNewEventSprite and the side is 106. Another kind, say 115, has no suffix, uses
    // GetFindGoodsSprite and gets a side of 96.
    const bool guestGame = t >= 116 && t <= 118;
    imageName = "Event_" + sys::EnumToString(type) + (guestGame ? "_mission" : "");
    if (picture) {
      if (assets_) picture->SetSprite(guestGame ? assets_->GetNewEventSprite(imageName) : assets_->GetFindGoodsSprite(imageName));
      const float side = guestGame ? 106.0f : 96.0f;
      picture->rectTransform()->SetSizeDelta({side, side});
    }
    return;
  }
  const std::string own = PictureOf(type);
  // A kind without a picture keeps imageName, so it shows the picture of the show before it, or
  // FirstImageName straight after a first show.
  if (!own.empty()) imageName = own;
  if (picture && assets_) picture->SetSprite(assets_->GetNewEventSprite(imageName));
}

void SailingEventBtn::Hide() { gameObject()->SetActive(false); }

void SailingEventBtn::UpdateProgress(const std::string& text, float progress) {
  if (CountDownCon && !CountDownCon->activeSelf()) CountDownCon->SetActive(true);
  if (timeText) timeText->SetText(text);
  if (progressImg) progressImg->SetFillAmount(1.0f - progress);
}

void SailingEventBtn::OnLanguageChanged() {
  if (ready) RefreshText();
}

// `p` is the text's preferred width. Below the minimum or above the maximum the banner has a fixed
// width, 470 or 660; in between, both limits included, it is the text plus its left and right
// padding.
float SailingEventBtn::BannerWidth(float p) {
  if (p < EventNameTextConMinW) return 470.0f;
  if (p > EventNameTextConMaxW) return 660.0f;
  return p + EventNameTextConLeftPadding + EventNameTextConRightPadding;
}

// Rebuilds the banner from the save record, so it can be called again after a language change.
// Without a record, or with no event running in a group other than FindTreasure, text and width
// stay as they are.
void SailingEventBtn::RefreshText() {
  const VisitorEventSaveData* record = saveModel_ ? saveModel_->VisitorEventSaveData.get() : nullptr;
  if (!record) return;
  engine::Text* name = eventNameText.Get();
  if (eventGroup == static_cast<int32_t>(EventControlGroup::FindTreasure)) {
    if (name) name->SetText(BtnText(record->TreasureEventType == SailingEventType::Treasure ? "Event_des_001" : "Event_des_004"));
  } else {
    if (record->EventType == SailingEventType::None) return;
    const auto t = static_cast<int32_t>(record->EventType);
    // Only kinds 7 to 13 name a sight here; for others the old text stays. The key ends in the
    // kind as two digits: 7 gives "VisitorName_2007" and 12 gives "VisitorName_2012".
    if (t >= 7 && t <= 13 && name) {
      const std::string sight = " <color=#02B8EC>" + BtnText("VisitorName_20" + std::to_string(t < 10 ? 0 : 1) +
                                                          std::to_string(t % 10)) + "</color>";
      name->SetText(StagioSDK::I18n::Instance().GetFormattedText("Event_des_appear", sys::MakeArgs(sight)));
    }
  }
  // Measured after the text has been set, because the preferred width depends on it.
  if (name && eventView)
    eventView->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, BannerWidth(name->preferredWidth()));
}

// Shrinks the banner to nothing and only then clears isTipsTextShowing and switches the banner
// off, so it still counts as showing during the animation. A sequence still running is killed
// first, so that two do not scale the same banner.
void SailingEventBtn::HideEventName() {
  if (eventNameSeq) eventNameSeq->Kill();
  engine::RectTransform* banner = eventView.Get();
  if (!banner) return;
  const engine::Ref<SailingEventBtn> self(this);
  eventNameSeq = engine::Tweens::Sequence();
  eventNameSeq->Append(engine::TweenScale(banner, 0.0f, EventNameAnimDua)->SetEase(engine::Ease::OutSine));
  eventNameSeq->AppendCallback([self] {
    SailingEventBtn* b = self.Get();
    if (!b) return;
    b->isTipsTextShowing = false;
    if (b->eventView) b->eventView->gameObject()->SetActive(false);
  });
}

// Connects the references by name; methods that use them test for null, so a missing one skips
// just its own part.
void SailingEventBtn::ReadFields(const engine::ComponentFields& f) {
  f.Reference("timeText", timeText);
  f.Reference("eventNameText", eventNameText);
  f.Reference("progressImg", progressImg);
  f.Reference("SailingEventBtnImage", SailingEventBtnImage);
  f.Reference("CountDownCon", CountDownCon);
  f.Reference("eventView", eventView);
}

ENGINE_TEMPLATE_COMPONENT(SailingEventBtn, "SailingEventBtn");

}  // namespace Marovia
