#pragma once
// The explanation card of the recruiting panel: a general explanation of recruiting, or, during
// the recruit tutorial, the first recruit of the draw with its rows growing in one by one.
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct SolicitingVisitorInfo;

class AssuresDesItem : public Vosk::MonoBase {
  SYS_TYPE(AssuresDesItem, "Marovia.AssuresDesItem", Vosk::MonoBase)
 public:
  static constexpr float RowWidth = 453.0f;
  static constexpr float RowGrow = 0.2f;

  ~AssuresDesItem() override;
  std::type_index LifeScopeType() const override;
  void OnDestroy() override;

  // No recruit: the general form.
  void Init(const std::shared_ptr<SolicitingVisitorInfo>& info, engine::RectTransform* confirmBtn, bool isTutorial);

  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Image> IconBg;
  engine::Ref<engine::Image> coinBg;
  engine::Ref<engine::RectTransform> starList;
  engine::Ref<engine::GameObject> light;
  engine::Ref<engine::RectTransform> contentObj;
  engine::Ref<engine::GameObject> closeText;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::RectTransform> time;
  engine::Ref<engine::RectTransform> coinNum;
  engine::Ref<engine::RectTransform> coinBgCon;
  engine::Ref<engine::Button> closeBtn;

 private:
  void HideIconDes();
  void SetSprites(int32_t level, bool grouped);

  bool wired_ = false;
  std::shared_ptr<SolicitingVisitorInfo> _info;
  engine::Ref<engine::RectTransform> _confirmBtn;
  engine::SequencePtr _rowSeq;
};

}  // namespace Marovia
