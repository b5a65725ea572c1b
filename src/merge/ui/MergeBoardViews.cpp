/*
 * Fills a static picture of a building's facility, role and items, and plays short pop-up texts
 * over a board item. For the picture, Init sets the role and facility sprites at once and then
 * starts LoadItems, which fills the five item slots one after another as their sprites arrive. For
 * the tip, Show places the view and PlayTextAnim takes a text from the pool and animates it. The
 * end of each animation hands its text back and drops its sequence from _textSeqs, the list that
 * OnDestroy uses to stop whatever is still running.
 */
#include "merge/ui/MergeBoardViews.h"

#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "merge/BuildingMergeManager.h"
#include "merge/board/MergeDrag.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

MergeRuleImageBtn::~MergeRuleImageBtn() = default;
std::type_index MergeRuleImageBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

// Init passes the name unchanged to GetFacilitySprite, so its spaces and capitals are part of the
// key.
std::string MergeRuleImageBtn::FacilityPicture(mc::BuildingType type) {
  using T = mc::BuildingType;
  switch (type) {
    case T::Restaurant: return "PIC_build_restaurant";
    case T::FruitJuiceShop: return "PIC_build_juiceshop";
    case T::Cinema: return "PIC_build_cinema";
    case T::ClothingShop: return "PIC_build_couture";
    case T::Hydrotherapy: return "PIC_build_HotSpringspa";
    case T::Gym: return "PIC_build_Gym";
    case T::YLZX: return "PIC_build_Entertainmentcenter";
    case T::Buffet: return "PIC_build_Buffet";
    case T::Pub: return "PIC_build_Bar";
    case T::GiftStore: return "PIC_build_Gift Shop";
    case T::PetHouse: return "PIC_build_Pet Dessert House";
    case T::OperaHouse: return "PIC_build_Operahouse";
    case T::Arena: return "PIC_build_Arena";
    case T::SaunaRoom: return "PIC_build_Saunaroom";
    case T::WestrnRestaurant: return "PIC_build_Westernfoodbar";
    case T::JewelryStore: return "PIC_build_ZhuBaoDian";
    // An empty name makes Init leave the building image as it was.
    default: return "";
  }
}

void MergeRuleImageBtn::Init(Building* building) {
  if (!building || !building->Data) return;
  // LoadItems uses this pointer without a check, so Init must not get past here without it.
  if (!_assetsManager) _assetsManager = Vosk::Service<AssetsManager>(thisScope_);
  if (!_assetsManager) return;
  int32_t role = static_cast<int32_t>(mc::RoleType::Normal1);
  // The first reward with a role id of at least 1 decides the role: ids 0, 0, 7, 3 give 7 and the
  // picture img_photo_7. Normal1 stays when the building has no reward record or no such id.
  if (const auto* rewards = _assetsManager->Merge().MergeRewardConfigs.Find(building->bId); rewards && *rewards) {
    for (const GoodsInfo& info : (*rewards)->Infos) {
      if (static_cast<int32_t>(info.Roleid) >= 1) {
        role = static_cast<int32_t>(info.Roleid);
        break;
      }
    }
  }
  role_ = role;
  if (roleImage) roleImage->SetSprite(_assetsManager->GetRolePaintingSprite("img_photo_" + std::to_string(role)));
  const mc::BuildingType type = building->Data->Type;
  if (const std::string picture = FacilityPicture(type); !picture.empty() && buildingImage)
    buildingImage->SetSprite(_assetsManager->GetFacilitySprite(picture));
  auto* manager = Vosk::Service<BuildingMergeManager>(thisScope_);
  if (manager) (void)tasks().Run(LoadItems(type, manager->pic_merge_item_));
}

// The prefix is taken by value so that the coroutine keeps its own copy across each wait. A prefix
// "p" asks for "p1" in every slot but merge4, which gets "p2".
engine::Task<void> MergeRuleImageBtn::LoadItems(mc::BuildingType type, std::string prefix) {
  // The view's task host cancels the loads when it goes, so `this` stays valid between them.
  const std::pair<engine::Image*, const char*> wanted[] = {
      {merge1.Get(), "1"}, {merge2.Get(), "1"}, {merge3.Get(), "1"}, {merge4.Get(), "2"}, {merge5.Get(), "1"}};
  for (const auto& [image, level] : wanted) {
    if (!image) continue;
    std::shared_ptr<engine::Sprite> sprite = co_await _assetsManager->GetBuildingMergeSprite(type, prefix + level);
    // A sprite that fails to load leaves the slot's present picture, and the loop goes on to the
    // next.
    if (sprite) image->SetSprite(std::move(sprite));
  }
}

void MergeRuleImageBtn::DeclareFields(engine::FieldList<MergeRuleImageBtn>& f) {
  f.Link("buildingImage", &MergeRuleImageBtn::buildingImage);
  f.Link("roleImage", &MergeRuleImageBtn::roleImage);
  f.Link("merge1", &MergeRuleImageBtn::merge1);
  f.Link("merge2", &MergeRuleImageBtn::merge2);
  f.Link("merge3", &MergeRuleImageBtn::merge3);
  f.Link("merge4", &MergeRuleImageBtn::merge4);
  f.Link("merge5", &MergeRuleImageBtn::merge5);
}

ENGINE_COMPONENT_FIELDS(MergeRuleImageBtn, "MergeRuleImageBtn", &MergeRuleImageBtn::DeclareFields);

BuildingMergeMaxLvTips::~BuildingMergeMaxLvTips() = default;
std::type_index BuildingMergeMaxLvTips::LifeScopeType() const { return Vosk::GameScopeType(); }

// Runs its setup once, however often it is called. The linked text becomes the pool's template and
// is hidden; without it there is no pool, and PopText returns null.
void BuildingMergeMaxLvTips::Init() {
  if (_textPool || !tipsText) return;
  tipsText->gameObject()->SetActive(false);
  _textPool = std::make_unique<ObjPool<engine::Text>>(tipsText->gameObject());
}

void BuildingMergeMaxLvTips::Show(engine::RectTransform* tarRect) {
  Init();
  gameObject()->SetActive(true);
  if (tarRect) {
    // Setting the position first gives the lift below a fresh base, so repeated calls don't add
    // up. A target 120 high raises the tip by 60. With no target the tip stays where it last was.
    transform()->SetPosition(tarRect->position());
    if (auto* self = dynamic_cast<engine::RectTransform*>(transform())) {
      const engine::Vector2 at = self->anchoredPosition();
      self->SetAnchoredPosition({at.x, at.y + tarRect->rect().height * 0.5f});
    }
  }
  PlayTextAnim();
}

// Resets everything the animation changes, because a reused text comes back fully faded out.
engine::Text* BuildingMergeMaxLvTips::PopText() {
  engine::Text* text = _textPool ? _textPool->Pop() : nullptr;
  if (!text) return nullptr;
  text->transform()->SetParent(content ? content.Get() : transform(), false);
  text->SetText(HudText::Get("Merge_des_unable"));
  if (auto* rect = dynamic_cast<engine::RectTransform*>(text->transform())) {
    // The width is measured after the text is set, since it depends on the words; the height is
    // kept.
    rect->SetSizeDelta({text->preferredWidth(), rect->sizeDelta().y});
    rect->SetAnchoredPosition({0.0f, TextOriY});
  }
  text->gameObject()->SetActive(true);
  // Starts squashed and faint; the first tweens stretch it to 1.3 and bring it to full opacity.
  text->transform()->SetLocalScale({1.0f, 0.3f, 1.0f});
  engine::Color c = text->color();
  c.a = 0.3f;
  text->SetColor(c);
  return text;
}

void BuildingMergeMaxLvTips::PushText(engine::Text* text) {
  if (!text) return;
  text->gameObject()->SetActive(false);
  text->transform()->SetParent(tmpCon ? tmpCon.Get() : transform(), false);
  if (_textPool) _textPool->Push(text);
}

void BuildingMergeMaxLvTips::PlayTextAnim() {
  engine::Text* text = PopText();
  auto* rect = text ? dynamic_cast<engine::RectTransform*>(text->transform()) : nullptr;
  if (!rect) return;
  engine::SequencePtr seq = engine::Tweens::Sequence();
  // Append starts a step after the previous one, and Join runs alongside it. The text rises from
  // 10 to 35 in 0.3 s, drops to 0 in 0.25, settles at 10 in 0.15, holds for 0.2 and fades in 0.3,
  // 1.2 s in all.
  seq->Append(engine::TweenAnchorPosY(rect, 35.0f, TextMoveUpDua));
  seq->Join(engine::TweenScaleY(rect, 1.3f, TextMoveUpDua));
  seq->Join(engine::TweenFade(text, 1.0f, TextMoveUpDua));
  seq->Append(engine::TweenAnchorPosY(rect, 0.0f, TextMoveDownDua));
  seq->Join(engine::TweenScaleY(rect, 1.0f, TextMoveDownDua));
  seq->Append(engine::TweenAnchorPosY(rect, TextOriY, TextMoveEndDua));
  seq->AppendInterval(0.2f);
  seq->Append(engine::TweenFade(text, 0.0f, 0.3f));
  engine::Ref<BuildingMergeMaxLvTips> self(this);
  engine::Ref<engine::Text> shown(text);
  // The sequence owns its callback, so a strong pointer captured there would keep the sequence
  // alive through itself.
  std::weak_ptr<engine::Sequence> weak = seq;
  seq->AppendCallback([self, shown, weak] {
    BuildingMergeMaxLvTips* tips = self.Get();
    if (!tips) return;
    tips->PushText(shown.Get());
    // Locking keeps the sequence alive while its entry is erased, as this callback is still
    // running inside it.
    const engine::SequencePtr done = weak.lock();
    std::erase(tips->_textSeqs, done);
  });
  _textSeqs.push_back(seq);
}

void BuildingMergeMaxLvTips::OnDestroy() {
  // The tweens work on this view's texts, so they are stopped before the base class tears down.
  for (const engine::SequencePtr& seq : _textSeqs) {
    if (seq) seq->Kill();
  }
  _textSeqs.clear();
  MonoBase::OnDestroy();
}

void BuildingMergeMaxLvTips::DeclareFields(engine::FieldList<BuildingMergeMaxLvTips>& f) {
  f.Link("tipsText", &BuildingMergeMaxLvTips::tipsText);
  f.Link("content", &BuildingMergeMaxLvTips::content);
  f.Link("tmpCon", &BuildingMergeMaxLvTips::tmpCon);
}

ENGINE_COMPONENT_FIELDS(BuildingMergeMaxLvTips, "BuildingMergeMaxLvTips", &BuildingMergeMaxLvTips::DeclareFields);

}  // namespace Marovia
