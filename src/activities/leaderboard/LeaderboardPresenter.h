#pragma once
// The race screen's tip bubble: the target tip on a tap of the presenter, and the speech bubble
// the game module's race tutorial writes into.
#include <string>

#include "common/bignum/BigNum.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "runtime/core/TypeName.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class LeaderboardPresenter : public engine::MonoBehaviour {
  SYS_TYPE(LeaderboardPresenter, "Marovia.LeaderboardPresenter")
 public:
  ~LeaderboardPresenter() override;
  engine::Ref<engine::GameObject> popBg;
  engine::Ref<engine::Text> text, tipsText;
  engine::Ref<engine::RectTransform> tipsCon;

  void ShowText(const std::string& str);
  void HideText();
  // Grows in 0.3 s, stays 1.5 s, shrinks in 0.3 s; a new tap starts it again.
  void ShowTips(const BigNum& targetCash);
  void OnDestroy() override;
  static void DeclareFields(engine::FieldList<LeaderboardPresenter>& f);

 private:
  engine::SequencePtr _tipsSeq;
};

}  // namespace Marovia
