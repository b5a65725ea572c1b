/*
 * Fills a scroll list with clones of a row template, one per flag from UICommon::LanguageExtends,
 * and reports a choice by its position in that list, not by its flag. Init builds and wires the
 * rows, and both a tap and the initial selection go through SetLanguage, which calls the owner
 * back and then moves the mark.
 */
#include "online/settings/LanguageView.h"

#include <string>
#include <utility>

#include "common/i18n/SystemLanguageExtend.h"
#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

ENGINE_COMPONENT_FIELDS(LanguageItem, "LanguageItem", [](engine::FieldList<LanguageItem>& f) {
  f.Link("_tmpText", &LanguageItem::_tmpText);
  f.Link("SetImage", &LanguageItem::SetImage);
  f.Link("NoImage", &LanguageItem::NoImage);
});

LanguageItem::~LanguageItem() = default;
std::type_index LanguageItem::LifeScopeType() const { return Vosk::GameScopeType(); }

void LanguageItem::SetLanguage(const std::string& text) {
  if (engine::Text* t = _tmpText.Get()) t->SetText(text);
}

// The two images are opposites, so one call both sets and clears the mark.
void LanguageItem::SetButtonImage(bool isSelect) {
  if (engine::GameObject* on = SetImage.Get()) on->SetActive(isSelect);
  if (engine::GameObject* off = NoImage.Get()) off->SetActive(!isSelect);
}

engine::Button* LanguageItem::Button() const { return GetComponent<engine::Button>(); }

ENGINE_TEMPLATE_COMPONENT(LanguageView, "LanguageView");

LanguageView::~LanguageView() = default;

void LanguageView::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpView::ReadFields(fields);
  fields.Reference("_scrollRect", _scrollRect);
  fields.Reference("closeViewBtn", closeViewBtn);
  fields.Reference("LanguageCon", LanguageCon);
}

void LanguageView::Init(std::function<void(int32_t)> action, int32_t languageIndex) {
  // Replaced on every Init although the rows are built once: their click handlers go through this
  // member, so old rows reach the newest callback.
  setLanguage = std::move(action);
  gameObject()->SetActive(true);
  engine::Ref<LanguageView> self(this);
  Utils::OnClick(closeViewBtn.Get(), [self] {
    if (LanguageView* v = self.Get()) v->CloseView();
  });
  engine::ScrollRect* scroll = _scrollRect.Get();
  // Without a scroll rect or its content, the rows are placed directly under the view.
  engine::Transform* content = scroll && scroll->content() ? scroll->content() : transform();
  if (_transList.empty() && LanguageCon) {
    const auto& flags = UICommon::LanguageExtends();
    for (size_t i = 0; i < flags.size(); ++i) {
      const int32_t index = static_cast<int32_t>(i);
      LanguageItem* row = engine::Instantiate(LanguageCon.Get(), content);
      if (!row) continue;
      row->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      row->transform()->SetLocalRotation(engine::Quaternion::identity);
      row->gameObject()->SetActive(true);
      Utils::OnClick(row->Button(), [self, index] {
        if (LanguageView* v = self.Get()) v->SetLanguage(index);
      });
      row->gameObject()->SetName(StagioSDK::SystemLanguageExtend::FromFlag(flags[i]).Name);
      row->SetButtonImage(false);
      row->SetLanguage(StagioSDK::SystemLanguageExtend::FromFlag(flags[i]).LocalName);
      _transList.emplace_back(row);
      // Compares flags but passes on the position: with flags {10, 40, 6} and languageIndex 40,
      // SetLanguage(1) runs. The row must already be in _transList to receive its mark; rows built
      // later start unmarked.
      if (flags[i] == languageIndex) SetLanguage(index);
    }
  }
  ShowAnim(nullptr);
}

// Every row is rewritten, so no previous choice has to be remembered: index 1 of three rows gives
// off, on, off.
void LanguageView::SetLanguage(int32_t index) {
  if (setLanguage) setLanguage(index);
  for (size_t i = 0; i < _transList.size(); ++i)
    if (LanguageItem* row = _transList[i].Get()) row->SetButtonImage(static_cast<int32_t>(i) == index);
}

// Only deactivates the view; the rows and their mark remain for the next Init.
void LanguageView::CloseView() { gameObject()->SetActive(false); }

}  // namespace Marovia
