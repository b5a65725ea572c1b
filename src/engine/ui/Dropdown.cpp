/*
 * Keeps a chosen index and shows its option in the caption text and image. Clicks and SetValue go
 * through Set, which clamps the index, ignores a change to the same value, refreshes the caption
 * and then notifies. AddOptions and ClearOptions adjust the index themselves and raise no event.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/input/PointerEventData.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/LinkAnchor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

Dropdown::~Dropdown() = default;

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  value_ = std::clamp(value_, 0, static_cast<int32_t>(options_.size()) - 1);
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int32_t value, bool notify) {
  if (options_.empty()) return;
  value = std::clamp(value, 0, static_cast<int32_t>(options_.size()) - 1);
  // Compared after clamping: with three options and index 2 chosen, asking for 9 clamps to 2 and
  // raises nothing.
  if (value == value_) return;
  value_ = value;
  RefreshShownValue();
  // Comes last, so listeners already find the new index and caption in place.
  if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  // An index outside the list gives null, which empties the caption and switches the image off.
  const OptionData* shown = value_ >= 0 && value_ < static_cast<int32_t>(options_.size()) ? &options_[value_] : nullptr;
  if (Text* caption = captionText_.Get()) caption->SetText(shown ? shown->text : std::string());
  if (Image* image = captionImage_.Get()) {
    image->SetSprite(shown ? shown->image : nullptr);
    // An option without a sprite disables the image component rather than leaving it on with
    // nothing to show.
    image->SetEnabled(shown && shown->image);
  }
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!IsActive() || !IsInteractable() || options_.empty()) return;
  // The empty check above keeps the divisor from being zero. With three options, index 2 goes to
  // 0; with a single option the index stays the same and Set raises no event.
  SetValue((value_ + 1) % static_cast<int32_t>(options_.size()));
}

void Dropdown::DeclareFields(FieldList<Dropdown>& f) {
  f.Base(&Selectable::DeclareFields);
  f.Value("value", &Dropdown::value_);
  f.Link("captionText", &Dropdown::captionText_);
  f.Link("captionImage", &Dropdown::captionImage_);
}

ENGINE_COMPONENT_FIELDS(Dropdown, "Dropdown", &Dropdown::DeclareFields);
ENGINE_LINK_ANCHOR(Dropdown);

}  // namespace engine
