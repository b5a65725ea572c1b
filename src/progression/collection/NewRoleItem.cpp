/*
 * Fills one role card of the reveal and plays its change from a role into universal shreds. Init()
 * writes the texts and painting and puts the card in its resting state, so it has to run before
 * the light or the conversion is shown. PlayConversionAnim() then builds one tween sequence, held
 * in conversionSeq_, whose callbacks swap the role face for the shred face. OnDisable() drops that
 * sequence, so a hidden card no longer counts as converting.
 */
#include "progression/collection/NewRoleItem.h"

#include "common/records/ConfigRows.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "progression/collection/RoleUiText.h"
#include "ui/UiShown.h"

namespace Marovia {

NewRoleItem::~NewRoleItem() = default;
std::type_index NewRoleItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(NewRoleItem, "NewRoleItem", [](engine::FieldList<NewRoleItem>& f) {
  f.Link("headImg", &NewRoleItem::headImg);
  f.Link("roleNameText", &NewRoleItem::roleNameText);
  f.Link("coinText", &NewRoleItem::coinText);
  f.Link("shredText", &NewRoleItem::shredText);
  f.Link("universalShredText", &NewRoleItem::universalShredText);
  f.Link("roleLightRect", &NewRoleItem::roleLightRect);
  f.Link("shredLight1", &NewRoleItem::shredLight1);
  f.Link("shredLight2", &NewRoleItem::shredLight2);
  f.Link("roleCon", &NewRoleItem::roleCon);
  f.Link("shredCon", &NewRoleItem::shredCon);
  f.Link("roleNameTextGroup", &NewRoleItem::roleNameTextGroup);
  f.Link("universalShredTextGroup", &NewRoleItem::universalShredTextGroup);
  f.Link("shredShiny", &NewRoleItem::shredShiny);
});

// A null assetsManager only skips the painting, and a null roleInfo shows 0 shreds; the texts are
// still set. The light, shred face and shine start hidden because later steps switch them on.
void NewRoleItem::Init(AssetsManager* assetsManager, std::shared_ptr<NewRoleInfo> roleInfo, const VisitorConfig& vConfig) {
  roleInfo_ = std::move(roleInfo);
  if (engine::Image* head = headImg.Get(); head && assetsManager) head->SetSprite(assetsManager->GetRolePaintingSprite(vConfig.RoleIcon));
  SetText(coinText, RoleUiText::BonusPercent(vConfig.AdditionalBenefits));
  SetText(roleNameText, RoleUiText::Localised(vConfig.Name));
  SetText(universalShredText, RoleUiText::LocalisedFormat("Portrait_des_converted", sys::MakeArgs(RoleUiText::Localised("Portrait_des_universalfragment"))));
  SetText(shredText, std::to_string(roleInfo_ ? roleInfo_->ShredNum : 0));
  SetActive(shredCon, false);
  SetActive(roleLightRect, false);
  SetActive(shredShiny, false);
}

void NewRoleItem::ShowRoleLight() { SetActive(roleLightRect, true); }

// The order is a 0.2 s wait, the first light growing for 0.15 s and settling for 1.0 s, the second
// light flaring for 0.2 s, then shrinking for 0.35 s: 1.9 s in total. A sequence still held from
// an earlier call is killed first, so two never drive the same lights.
void NewRoleItem::PlayConversionAnim(std::function<void()> cb) {
  if (conversionSeq_) conversionSeq_->Kill();
  conversionSeq_ = engine::Tweens::Sequence();
  engine::RectTransform* light1 = shredLight1.Get();
  engine::RectTransform* light2 = shredLight2.Get();
  // A finished run leaves the first light at 1.3 and the second at 0, so both scales are put back
  // to 1 before a replay.
  if (light1) {
    light1->SetLocalScale({1.0f, 1.0f, 1.0f});
    light1->gameObject()->SetActive(true);
  }
  if (light2) {
    light2->SetLocalScale({1.0f, 1.0f, 1.0f});
    light2->gameObject()->SetActive(false);
  }
  // A missing light is replaced by an equal pause, so the length and the moment of each callback
  // stay the same for every card.
  const auto scale = [this](engine::Transform* t, float to, float d) {
    if (t) conversionSeq_->Append(engine::TweenScale(t, to, d)->SetEase(engine::Ease::OutQuad));
    else conversionSeq_->AppendInterval(d);
  };
  conversionSeq_->AppendInterval(0.2f);
  scale(light1, 1.5f, 0.15f);
  scale(light1, 1.3f, 1.0f);
  // The callbacks hold a Ref and test it, because the card can be destroyed while the sequence is
  // pending.
  engine::Ref<NewRoleItem> self(this);
  conversionSeq_->AppendCallback([self] {
    NewRoleItem* item = self.Get();
    if (!item) return;
    SetActive(item->shredLight1, false);
    SetActive(item->shredLight2, true);
  });
  scale(light2, 2.7f, 0.2f);
  // Joined to the second light's growth, so the name fades out during the same 0.2 s.
  if (engine::CanvasGroup* name = roleNameTextGroup.Get())
    conversionSeq_->Join(engine::TweenFade(name, 0.0f, 0.2f)->SetEase(engine::Ease::OutQuad));
  // The faces are swapped when the second light is at its largest. The shred text starts at alpha
  // 0 so that the fade below can bring it in.
  conversionSeq_->AppendCallback([self] {
    NewRoleItem* item = self.Get();
    if (!item) return;
    if (engine::CanvasGroup* group = item->universalShredTextGroup.Get()) {
      group->SetAlpha(0.0f);
      group->gameObject()->SetActive(true);
    }
    SetActive(item->roleCon, false);
    SetActive(item->shredCon, true);
  });
  scale(light2, 0.0f, 0.35f);
  if (engine::CanvasGroup* group = universalShredTextGroup.Get())
    conversionSeq_->Join(engine::TweenFade(group, 1.0f, 0.35f)->SetEase(engine::Ease::OutQuad));
  // The shine appears before cb runs, and cb runs even if the card itself is gone.
  conversionSeq_->AppendCallback([self, cb = std::move(cb)] {
    if (NewRoleItem* item = self.Get()) {
      SetActive(item->shredShiny, true);
      SetActive(item->shredLight2, false);
    }
    if (cb) cb();
  });
}

void NewRoleItem::OnDisable() {
  if (conversionSeq_) conversionSeq_->Kill();
  conversionSeq_.reset();
}

}  // namespace Marovia
