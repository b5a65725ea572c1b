/*
 * Fills two kinds of resident card from data handed to Init: a detail card for one visitor and a
 * list card for one room. Start binds the buttons, while Init stores the data and callbacks and
 * sets texts, sprites and markers; a tap reads whatever the latest Init stored and passes it to
 * the callback. The detail card also keeps its entrance sequence, which Hide plays backwards
 * before it switches the card off. The stars and the key-based texts are set in the same way on
 * both cards.
 */
#include "ui/ports/ResidentCards.h"

#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/core/EnumNames.h"
#include "runtime/text/Formatter.h"
#include "data/services/ITutorialGuide.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"
#include "ui/ports/ResidentValues.h"
#include "voyage/recruit/SolicitingDisplay.h"
#include "voyage/residents/ResidentListData.h"

namespace Marovia {

using Vosk::Service;

namespace mc = MaroviaCommon;

namespace {

// Lights the last children of the container, as many as the level. With 5 children and level 2,
// indices 3 and 4 are on; level 0 turns all off, and a level above the child count turns all on.
void Stars(const engine::Ref<engine::GameObject>& con, int32_t level) {
  engine::GameObject* g = con.Get();
  if (!g) return;
  engine::Transform* t = g->transform();
  const int32_t count = t->childCount();
  for (int32_t i = 0; i < count; ++i) t->GetChild(i)->gameObject()->SetActive(i >= count - level);
}

}  // namespace

// ---- VisitorInfoItem ----

VisitorInfoItem::~VisitorInfoItem() = default;
std::type_index VisitorInfoItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(VisitorInfoItem, "VisitorInfoItem", [](engine::FieldList<VisitorInfoItem>& f) {
  f.Link("stateText", &VisitorInfoItem::stateText);
  f.Link("visitorName", &VisitorInfoItem::visitorName);
  f.Link("skillDesc", &VisitorInfoItem::skillDesc);
  f.Link("replaceBtnBg", &VisitorInfoItem::replaceBtnBg);
  f.Link("visitorIcon", &VisitorInfoItem::visitorIcon);
  f.Link("InfoBg", &VisitorInfoItem::InfoBg);
  f.Link("InfoCloseBtnBg", &VisitorInfoItem::InfoCloseBtnBg);
  f.Link("titleImage", &VisitorInfoItem::titleImage);
  f.Link("visitorInfoMask", &VisitorInfoItem::visitorInfoMask);
  f.Link("starLevel", &VisitorInfoItem::starLevel);
  f.Link("upLevel", &VisitorInfoItem::upLevel);
  f.Link("lockImage", &VisitorInfoItem::lockImage);
  f.Link("closeBtn", &VisitorInfoItem::closeBtn);
  f.Link("replaceBtn", &VisitorInfoItem::replaceBtn);
  f.Link("content", &VisitorInfoItem::content);
  f.Value("showAnimDua", &VisitorInfoItem::showAnimDua);
});

// Levels 3 and 4 share the images numbered 3, while 1 and 2 have their own. Any other level gives
// empty names, which Init takes as a sign to leave the sprites alone.
VisitorInfoItem::Backgrounds VisitorInfoItem::BackgroundsOf(int32_t level) {
  if (level < 1 || level > 4) return {};
  const int32_t row = level >= 3 ? 3 : level;
  const std::string n = std::to_string(row);
  return {"bg_window_employee_detail_level_" + n, "bg_window_employee_detail_close_level_" + n,
          "bg_window_employee_detail_top_hole_level_" + n};
}

// The handlers look at the members at the moment of the tap, so a later Init needs no new binding.
// They hold the card by Ref in case it has been destroyed.
void VisitorInfoItem::Start() {
  engine::Ref<VisitorInfoItem> self(this);
  if (engine::Button* b = closeBtn.Get()) Utils::OnClick(b, [self] {
      // Closing by this button passes no follow-up, so the resident panel stays open; only a
      // replacement hides that one too.
      if (VisitorInfoItem* c = self.Get()) c->Hide();
    });
  if (engine::Button* b = replaceBtn.Get()) Utils::OnClick(b, [self] {
      if (VisitorInfoItem* c = self.Get()) c->OnReplaceBtnClick();
    });
}

bool VisitorInfoItem::IsCurrentResident() const { return _info && _info->InUse; }

void VisitorInfoItem::Init(std::shared_ptr<SolicitingVisitorInfo> info, int32_t bid, Action action,
                           std::function<void()> hideResidentPanel) {
  _info = std::move(info);
  _bid = bid;
  _action = std::move(action);
  _hideResidentPanel = std::move(hideResidentPanel);
  // With no visitor the card keeps its earlier look, and OnReplaceBtnClick does nothing.
  if (!_info) return;
  Vosk::ILifeScope* scope = ThisScope();
  auto* assets = Service<AssetsManager>(scope);
  auto* save = Service<MaroviaSaveModel>(scope);
  // A missing save counts as an empty room, the same as a building id without an entry.
  const bool roomEmpty = !save || !save->SolicitingSaveData || !save->SolicitingSaveData->ResidentVisitorDic.ContainsKey(bid);
  // The empty room is tested first, so its text wins even if the visitor is marked as in use.
  // Otherwise the text depends on whether this visitor is the one in use.
  _stateKey = roomEmpty ? "VisitorEvent_400008" : IsCurrentResident() ? "VisitorEvent_400005" : "VisitorEvent_400006";
  SetText(stateText, HudText::Get(_stateKey));
  // White goes with a tap that does nothing: OnReplaceBtnClick returns early for a visitor already
  // in use.
  _replaceBg = IsCurrentResident() ? "btn_white" : "btn_green";
  if (engine::Image* img = replaceBtnBg.Get(); img && assets) img->SetSprite(assets->GetCommonSprite(_replaceBg));
  const VisitorConfig* role = ResidentValues::Role(assets, _info->Id);
  SetText(visitorName, role ? HudText::Get(role->Name) : std::string());
  const float bonus = ResidentValues::Bonus(assets, _info->Id);
  const std::string bonusLine = HudText::Format("VisitorEvent_400003", sys::MakeArgs(sys::Format("+{0}%", bonus)));
  // A visitor without a config row or with a housing income below 1 gets the bonus line alone. The
  // others get the rent for this building on the first line and the bonus on the second.
  if (!role || role->HousingIncome < 1) {
    _skill = bonusLine;
  } else {
    const BigNum rent = ResidentValues::Rent(assets, _info->Id, assets ? assets->GetBuildingInfo(bid) : nullptr);
    const std::string emoji(sys::TryGetEnumName(mc::EmojiType::emoji_collection_2_10).value_or(""));
    _skill = "<color=#8C6A46>" + HudText::Get("VisitorEvent_400010") +
             sys::Format(" </color><size=48><sprite name={0}></size>{1}\n{2}", emoji, rent.ToString(), bonusLine);
  }
  SetText(skillDesc, _skill);
  if (engine::Image* img = visitorIcon.Get(); img && assets)
    img->SetSprite(assets->GetRolePaintingSprite("img_illustrate_" + std::to_string(_info->Id)));
  Stars(starLevel, _info->Level);
  SetActive(upLevel, _info->ComparisonResult == 2);
  SetActive(lockImage, _info->IsLocked);
  _bgs = BackgroundsOf(_info->Level);
  // For a level outside 1 to 4 the three backgrounds keep the sprites they had.
  if (assets && !_bgs.info.empty()) {
    if (engine::Image* img = InfoBg.Get()) img->SetSprite(assets->GetAssuresUISprite(_bgs.info));
    if (engine::Image* img = InfoCloseBtnBg.Get()) img->SetSprite(assets->GetAssuresUISprite(_bgs.closeBtn));
    if (engine::Image* img = titleImage.Get()) img->SetSprite(assets->GetAssuresUISprite(_bgs.title));
  }
  // Slide in from below the parent.
  if (_seq) _seq->Kill();
  // The previous sequence has just been killed, so two slides never move the card at once when
  // Init is repeated.
  auto seq = engine::Tweens::Sequence();
  // A finished tween is normally discarded; this one has to survive its completion so that Hide
  // can play it in reverse.
  seq->SetAutoKill(false);
  if (engine::RectTransform* c = content.Get()) {
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    // With a parent 1200 high the content starts at y -1200 and rises to 0. Without a
    // RectTransform parent the offset is 0 and there is no visible slide.
    const float below = parent ? parent->rect().height : 0.0f;
    c->SetAnchoredPosition({c->anchoredPosition().x, -below});
    seq->Append(engine::TweenAnchorPosY(c, 0.0f, showAnimDua));
  }
  if (engine::Image* mask = visitorInfoMask.Get()) {
    engine::Color col = mask->color();
    col.a = 0.0f;
    mask->SetColor(col);
    // Joined, so the mask darkens from clear to 0.7 while the content slides, and clears again
    // when Hide reverses the sequence.
    seq->Join(engine::TweenFade(mask, 0.7f, showAnimDua));
  }
  engine::Ref<VisitorInfoItem> self(this);
  seq->OnComplete([self] {
    VisitorInfoItem* c = self.Get();
    if (!c) return;
    // The tutorial is told only once the card has come to rest, so the button's rectangle is
    // handed over at its final place.
    if (auto* tutorial = ITutorialGuide::In(c->ThisScope()))
      tutorial->ResidentVisitor5(
          ITutorialGuide::Rect(c->replaceBtn ? c->replaceBtn->GetComponent<engine::RectTransform>() : nullptr));
  });
  _seq = seq;
}

void VisitorInfoItem::OnReplaceBtnClick() {
  if (!_info || IsCurrentResident()) return;
  if (_action) _action(_info);
  // The callback gets the visitor first, while the card is still up. The resident panel is hidden
  // only after the card's slide has been played back.
  Hide(_hideResidentPanel);
}

void VisitorInfoItem::Hide(std::function<void()> then) {
  engine::Ref<VisitorInfoItem> self(this);
  // The follow-up is captured by value and runs even if the card was destroyed, so the caller's
  // next step does not depend on the card.
  auto done = [self, then] {
    if (VisitorInfoItem* c = self.Get()) c->gameObject()->SetActive(false);
    if (then) then();
  };
  if (_seq && _seq->IsActive()) {
    // The rewind callback fires when the reversed sequence is back at its start, so the card is
    // switched off after it has slid out. With no live sequence the same steps run at once.
    _seq->OnRewind(done);
    _seq->PlayBackwards();
  } else {
    done();
  }
}

void VisitorInfoItem::OnDestroy() {
  // The sequence does not end by itself with auto-kill off, so it must be killed here before its
  // targets go.
  if (_seq) _seq->Kill();
  _seq.reset();
}

// ---- ResidentListItem ----

ResidentListItem::~ResidentListItem() = default;
std::type_index ResidentListItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(ResidentListItem, "ResidentListItem", [](engine::FieldList<ResidentListItem>& f) {
  f.Link("remainingCon", &ResidentListItem::remainingCon);
  f.Link("uplevelImage", &ResidentListItem::uplevelImage);
  f.Link("coinObj", &ResidentListItem::coinObj);
  f.Link("noVisitorText", &ResidentListItem::noVisitorText);
  f.Link("starLevel", &ResidentListItem::starLevel);
  f.Link("remainingText", &ResidentListItem::remainingText);
  f.Link("titleNameText", &ResidentListItem::titleNameText);
  f.Link("replaceText", &ResidentListItem::replaceText);
  f.Link("earningsNum", &ResidentListItem::earningsNum);
  f.Link("bg", &ResidentListItem::bg);
  f.Link("replaceImage", &ResidentListItem::replaceImage);
  f.Link("btnImage", &ResidentListItem::btnImage);
  f.Link("btn", &ResidentListItem::btn);
});

void ResidentListItem::Start() {
  engine::Ref<ResidentListItem> self(this);
  if (engine::Button* b = btn.Get()) Utils::OnClick(b, [self] {
      if (ResidentListItem* c = self.Get()) c->OnClick();
    });
}

// Draws the room in one of two states, with or without a resident, chosen by HadSet. A null room
// leaves the card as it was and makes OnClick do nothing.
void ResidentListItem::Init(int32_t index, std::shared_ptr<ResidentRoomInfo> info, Action action) {
  _index = index;
  _info = std::move(info);
  _action = std::move(action);
  if (!_info) return;
  auto* assets = Service<AssetsManager>(ThisScope());
  const bool had = _info->HadSet;
  SetActive(remainingCon, had);
  if (had) SetText(remainingText, _info->RemainingTimeStr());
  _bg = had ? "bg_resident_room_list_card_normal" : "bg_resident_room_list_card_none";
  _replaceIcon = had ? "ic_resident_change_s" : "ic_resident_add_s";
  _replaceKey = had ? "VisitorEvent_400011" : "VisitorEvent_400012";
  if (assets) {
    if (engine::Image* img = bg.Get()) img->SetSprite(assets->GetCommonSprite(_bg));
    if (engine::Image* img = replaceImage.Get()) img->SetSprite(assets->GetCommonSprite(_replaceIcon));
    if (engine::Image* img = btnImage.Get()) img->SetSprite(assets->GetCommonSprite("btn_green"));
  }
  SetActive(uplevelImage, _info->IsBetter);
  // A room without a resident shows no stars, whatever level its data carries.
  Stars(starLevel, had ? _info->Level : 0);
  SetActive(coinObj, had);
  SetActive(noVisitorText, !had);
  SetText(titleNameText, _info->BuildingName);
  SetText(replaceText, HudText::Get(_replaceKey));
  // An empty room gets an empty string, which clears the earnings left by an earlier room when the
  // card is reused.
  _earnings = had ? sys::Format(EarningsFormat, _info->InCome.ToString(), _info->InComeTime) + "<color=#E47D00>s</color>"
                  : std::string();
  SetText(earningsNum, _earnings);
}

void ResidentListItem::OnClick() {
  // The callback receives the index given to Init and the room's building data, not the room info
  // itself.
  if (_action && _info) _action(_index, _info->BuildingData);
}

}  // namespace Marovia
