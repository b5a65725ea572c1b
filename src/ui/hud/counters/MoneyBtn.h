#pragma once
// The coin counter: the coins as a big number, popping when a gain is animated; on the HUD an
// exact-count bubble counts to the new total, and a tap on the counter only shows that bubble.
#include <cstdint>
#include <functional>
#include <typeindex>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class ComponentFields;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class MaroviaSaveModel;

class MoneyBtn : public Vosk::MonoBase {
  SYS_TYPE(MoneyBtn, "Marovia.MoneyBtn", Vosk::MonoBase)
 public:
  static constexpr float PopDua = 0.2f;
  static constexpr float BubbleStay = 1.0f;

  ~MoneyBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> coinNumText;
  engine::Ref<engine::Button> addBtn;
  engine::Ref<engine::Button> coinBtn;
  engine::Ref<engine::RectTransform> GasIconTween;
  engine::Ref<engine::RectTransform> coinNumCon;
  engine::Ref<engine::Transform> coinNumConParent;

  BigNum InitCoinNum;
  uint64_t initCoinNum = 0;
  uint64_t endCoinNum = 0;

  void Init(std::function<void()> action, bool isClick, bool isMainPanel);
  void RefreshUI(MaroviaCommon::PropertyChange change, bool anim);
  void CoinConAnimation();
  // The exact-count bubble; `anim` false shows the count without counting.
  void CoinNumAnima(bool anim);
  engine::RectTransform* GetGasIconTween() const { return GasIconTween.Get(); }

  void OnDisable() override;
  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  BigNum Coins() const;
  void OpenShop();
  MaroviaSaveModel* _saveModel = nullptr;
  std::function<void()> action_;
  bool isClick_ = false;
  bool _isMainPanel = false;
  engine::Vector3 pos;
  engine::SequencePtr coinSeq_;
  engine::SequencePtr animaCoinNum;
};

}  // namespace Marovia
