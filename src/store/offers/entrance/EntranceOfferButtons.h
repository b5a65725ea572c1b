#pragma once
// The bar's own entrance buttons of the no-advert pack and of the two time-limited resource packs:
// each opens its panel; a time-limited button shows its pack's countdown.
#include <typeindex>

#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class ComponentFields;
class GameObject;
class Text;
}  // namespace engine

namespace Marovia {

class InterstitialGiftBtnGiftBtn : public Vosk::MonoBase {
  SYS_TYPE(InterstitialGiftBtnGiftBtn, "Marovia.InterstitialGiftBtnGiftBtn", Vosk::MonoBase)
 public:
  ~InterstitialGiftBtnGiftBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::GameObject> TagTips;

  void Init();
  void SetTagTips(bool isShow);
  void ReadFields(const engine::ComponentFields& f);
};

class TineLimitedBtn : public Vosk::MonoBase {
  SYS_TYPE(TineLimitedBtn, "Marovia.TineLimitedBtn", Vosk::MonoBase)
 public:
  ~TineLimitedBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> Time;
  engine::Ref<engine::GameObject> TagTips;

  void Init(GiftType giftType);
  void SetTagTips(bool isShow);
  void RefreshUI();
  GiftType Kind() const { return _giftType; }
  void ReadFields(const engine::ComponentFields& f);

 private:
  GiftType _giftType = GiftType::None;
};

}  // namespace Marovia
