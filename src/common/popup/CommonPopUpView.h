#pragma once
// A pop-up that lives inside a panel rather than on a layer of its own (language list, login
// confirmations, redeem code ...): the same scale-in of its content as the pop-up panels, killed
// when the view is disabled or destroyed.
//
// Template fields: "Content" (path of the rectangle that scales in), "showAnimDua" (0.3 when absent).
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentFields.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "runtime/core/TypeName.h"

namespace Marovia {

class CommonPopUpView : public engine::MonoBehaviour {
  SYS_TYPE(CommonPopUpView, "Marovia.CommonPopUpView")
 public:
  static constexpr float StartScale = 0.3f;

  // Shows the view and scales its content in; completeCb (may be null) runs at the end.
  void ShowAnim(std::function<void()> completeCb);

  void OnDisable() override;
  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& fields);

  const engine::SequencePtr& ShowSequence() const { return _showSeq; }

  engine::Ref<engine::RectTransform> Content;
  float showAnimDua = 0.3f;

 protected:
  // Subclasses release their own things here.
  virtual void OnChildDestroy() {}

 private:
  engine::SequencePtr _showSeq;
};

}  // namespace Marovia
