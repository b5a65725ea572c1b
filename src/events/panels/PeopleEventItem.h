#pragma once
// A dialogue bubble of a visitor role (its name and role painting) or of the guide: its height
// follows the text (text height + 120, at least 222; the width is kept).
#include <string>

#include "common/enums/GameEnums.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Marovia {

class PeopleEventItem : public engine::MonoBehaviour {
 public:
  static constexpr const char* bg_pilot_talkpop_role = "bg_pilot_talkpop_role";
  static constexpr float MinHeight = 222.0f;
  static constexpr float TextMargin = 120.0f;
  // The bubble's height for a text of `textHeight`.
  static float HeightFor(float textHeight);

  ~PeopleEventItem() override;

  engine::Ref<engine::Text> eventItemName, eventItemText;
  engine::Ref<engine::Image> icon, item;

  // `clickable` changes nothing.
  void Init(const std::string& text, MaroviaCommon::RoleType role, bool clickable);
};

}  // namespace Marovia
