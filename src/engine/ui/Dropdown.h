#pragma once
// A choice among a list of options, each a text and an optional sprite. The caption text and
// image show the chosen option. Headless, a click moves to the next option (wrapping round), so
// a tap can pick any row; SetValue picks one directly. onValueChanged reports each change of the
// chosen index; SetValueWithoutNotify changes it silently. A value outside the options is
// clamped to them (-1 while there are none).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Image;
class Sprite;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
  };
  using DropdownEvent = UiEvent<int32_t>;

  const std::vector<OptionData>& options() const { return options_; }
  void AddOptions(const std::vector<OptionData>& options);
  void ClearOptions();
  int32_t value() const { return value_; }
  void SetValue(int32_t v) { Set(v, true); }
  void SetValueWithoutNotify(int32_t v) { Set(v, false); }
  void RefreshShownValue();
  Text* captionText() const { return captionText_.Get(); }
  Image* captionImage() const { return captionImage_.Get(); }
  DropdownEvent& onValueChanged() { return onValueChanged_; }

  void OnPointerClick(PointerEventData& eventData) override;
  ~Dropdown() override;
  static void DeclareFields(FieldList<Dropdown>& f);

 private:
  void Set(int32_t value, bool notify);

  std::vector<OptionData> options_;
  int32_t value_ = 0;
  Ref<Text> captionText_;
  Ref<Image> captionImage_;
  DropdownEvent onValueChanged_;
};

}  // namespace engine
