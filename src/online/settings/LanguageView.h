#pragma once
// The settings panel's language list: one row per offered language, built on the first opening
// (when the row of the current language is chosen once more, so the panel applies it again), kept
// with the mark of the last choice on later openings. A row tap calls back with its index.
//
// Template fields: those of CommonPopUpView and "_scrollRect", "closeViewBtn", "LanguageCon" (the
// row template, a LanguageItem).
#include <cstdint>
#include <functional>
#include <typeindex>
#include <vector>

#include "common/popup/CommonPopUpView.h"
#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace Marovia {

class LanguageItem : public Vosk::MonoBase {
  SYS_TYPE(LanguageItem, "Marovia.LanguageItem", Vosk::MonoBase)
 public:
  ~LanguageItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> _tmpText;
  engine::Ref<engine::GameObject> SetImage;
  engine::Ref<engine::GameObject> NoImage;

  void SetLanguage(const std::string& text);
  void SetButtonImage(bool isSelect);
  engine::Button* Button() const;
};

class LanguageView : public CommonPopUpView {
  SYS_TYPE(LanguageView, "Marovia.LanguageView", CommonPopUpView)
 public:
  ~LanguageView() override;

  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::Button> closeViewBtn;
  engine::Ref<LanguageItem> LanguageCon;

  // `languageIndex` is the current language's flag.
  void Init(std::function<void(int32_t)> action, int32_t languageIndex);
  void SetLanguage(int32_t index);
  void CloseView();
  void ReadFields(const engine::ComponentFields& fields);

  const std::vector<engine::Ref<LanguageItem>>& Rows() const { return _transList; }

 private:
  std::function<void(int32_t)> setLanguage;
  std::vector<engine::Ref<LanguageItem>> _transList;
};

}  // namespace Marovia
