#pragma once
// One star level's average earning on the settlement panel: the amount, or the empty text when
// nobody of that level was aboard.
#include "common/bignum/BigNum.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ComponentFields;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class SettlementAverageItem : public engine::MonoBehaviour {
 public:
  ~SettlementAverageItem() override;

  engine::Ref<engine::RectTransform> cashCon;
  engine::Ref<engine::Text> cashText;
  engine::Ref<engine::GameObject> noneText;

  // hasValue false: the empty text, and the amount reads zero.
  void SetData(bool hasValue, const BigNum& amount);
  void ReadFields(const engine::ComponentFields& f);
};

}  // namespace Marovia
