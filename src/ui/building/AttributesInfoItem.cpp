/*
 * Fills and animates a two-row block of skill texts. Callers write the texts row by row, and each
 * write looks its component up through the row helpers and passes over one that is not linked.
 * UpLevelAnima builds a single tween sequence over both rows and keeps it in _uplevelAnima, so
 * that the next run and OnDestroy can kill it before going on.
 */
#include "ui/building/AttributesInfoItem.h"

#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "ui/UiShown.h"

namespace Marovia {

namespace {

constexpr float InfoPulseScale = 1.2f;
// Length of one way of the pulse. Out and back takes 0.30 s, so a pulse starting at 0.08 s ends at
// 0.38 s, before the bars finish at 0.16 + 0.32 = 0.48 s.
constexpr float InfoPulseTime = 0.15f;
constexpr float InfoPulseAt = 0.08f;
constexpr float InfoGrowTime = 0.16f;
constexpr float InfoFadeTime = 0.32f;
const engine::Vector2 LightGrown{660.0f, 90.0f};
// The bar keeps widening from 660 to 720 while its height falls from 90 to 0, so it thins out to
// nothing with no change of colour.
const engine::Vector2 LightGone{720.0f, 0.0f};

}  // namespace

AttributesInfoItem::~AttributesInfoItem() = default;

std::type_index AttributesInfoItem::LifeScopeType() const { return Vosk::GameScopeType(); }

void AttributesInfoItem::DeclareFields(engine::FieldList<AttributesInfoItem>& f) {
  f.Link("atLevelText_0", &AttributesInfoItem::atLevelText_0);
  f.Link("atLevelText_1", &AttributesInfoItem::atLevelText_1);
  f.Link("nextLevelText_0", &AttributesInfoItem::nextLevelText_0);
  f.Link("nextLevelText_1", &AttributesInfoItem::nextLevelText_1);
  f.Link("attributesDesIcon_0", &AttributesInfoItem::attributesDesIcon_0);
  f.Link("attributesDesIcon_1", &AttributesInfoItem::attributesDesIcon_1);
  f.Link("attributesDes_0", &AttributesInfoItem::attributesDes_0);
  f.Link("attributesDes_1", &AttributesInfoItem::attributesDes_1);
  f.Link("image_0", &AttributesInfoItem::image_0);
  f.Link("image_1", &AttributesInfoItem::image_1);
  f.Link("effecLight_0", &AttributesInfoItem::effecLight_0);
  f.Link("effecLight_1", &AttributesInfoItem::effecLight_1);
  f.Link("nextObj0", &AttributesInfoItem::nextObj0);
  f.Link("nextObj1", &AttributesInfoItem::nextObj1);
}

ENGINE_COMPONENT_FIELDS(AttributesInfoItem, "AttributesInfoItem", &AttributesInfoItem::DeclareFields);

void AttributesInfoItem::HideAtText(bool isMaxLv) {
  // The casts give texts and images one element type, without which the braced list could not be
  // deduced.
  for (engine::Component* c : {static_cast<engine::Component*>(atLevelText_0.Get()), static_cast<engine::Component*>(atLevelText_1.Get()),
                               static_cast<engine::Component*>(image_0.Get()), static_cast<engine::Component*>(image_1.Get())}) {
    SetActive(c, !isMaxLv);
  }
}

void AttributesInfoItem::SetAtText(const std::string& value, int32_t index) {
  if (index != 0 && index != 1) return;
  if (engine::Text* t = At(index)) t->SetText(value);
}

void AttributesInfoItem::SetNextText(const std::string& value, int32_t index) {
  if (index != 0 && index != 1) return;
  if (engine::Text* t = Next(index)) t->SetText(value);
  Rebuild(nextObj0.Get());
  Rebuild(nextObj1.Get());
}

void AttributesInfoItem::HideRefuseRestText() {
  // The parent is switched off, not just the text, so whatever else sits under it disappears too.
  if (engine::Text* next = nextLevelText_1.Get(); next && next->transform()->parent()) {
    next->transform()->parent()->gameObject()->SetActive(false);
  }
  SetActive(effecLight_1.Get(), false);
}

void AttributesInfoItem::SetSkillDesc() {
  SetActive(attributesDesIcon_0.Get(), true);
  SetActive(attributesDesIcon_1.Get(), true);
}

void AttributesInfoItem::SetAttributexsText(const std::string& emoji, const std::string& staff, int32_t index) {
  // Turns on the icons of both rows, although this call fills only one of them.
  SetSkillDesc();
  const int32_t row = index != 0 ? 1 : 0;
  if (engine::Text* icon = Icon(row)) icon->SetText(emoji);
  if (engine::Text* des = row == 0 ? attributesDes_0.Get() : attributesDes_1.Get()) des->SetText(staff);
}

void AttributesInfoItem::UpLevelAnima(EmployeeType eType) {
  // The old run stops where it is, without jumping to its end values, so scales and bar sizes may
  // be left part way. The loop below resets them before new tweens are added.
  if (_uplevelAnima) _uplevelAnima->Kill(false);
  _uplevelAnima = engine::Tweens::Sequence();
  for (int32_t row = 0; row < Rows; ++row) {
    if (engine::RectTransform* light = Light(row)) light->SetSizeDelta(engine::Vector2::zero);
    for (engine::Text* t : {At(row), Next(row), Icon(row)}) {
      if (t) t->transform()->SetLocalScale(engine::Vector3::one);
    }
  }
  // Both bars sweep together; the texts pulse while the bars grow.
  for (int32_t row = 0; row < Rows; ++row) {
    engine::RectTransform* light = Light(row);
    if (!light) continue;
    _uplevelAnima->Insert(0.0f, engine::TweenSizeDelta(light, LightGrown, InfoGrowTime));
    _uplevelAnima->Insert(InfoGrowTime, engine::TweenSizeDelta(light, LightGone, InfoFadeTime));
  }
  const auto pulse = [this](engine::Text* t) {
    if (t) _uplevelAnima->Insert(InfoPulseAt, engine::TweenScale(t->transform(), InfoPulseScale, InfoPulseTime)->SetLoops(2, engine::LoopType::Yoyo));
  };
  for (int32_t row = 0; row < Rows; ++row) {
    pulse(At(row));
    pulse(Next(row));
  }
  pulse(Icon(0));
  if (eType != EmployeeType::Manager) pulse(Icon(1));
}

void AttributesInfoItem::OnDestroy() {
  // A running sequence would go on driving transforms that are being destroyed, so it is stopped
  // before the base class cleans up.
  if (_uplevelAnima) _uplevelAnima->Kill(false);
  _uplevelAnima.reset();
  MonoBase::OnDestroy();
}

}  // namespace Marovia
