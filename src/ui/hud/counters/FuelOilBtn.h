#pragma once
// The fuel counter: "fuel/max" over a bar that turns red at a tenth or less, the refill time on
// its plate, and on the HUD a bubble with the time until full. Fuel granted by a level-up on the
// HUD waits for its flying icons (HUD message 72).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class ComponentFields;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Marovia {

class MaroviaSaveModel;
class SailingManager;
class StaminaManager;

class FuelOilBtn : public Vosk::MonoBase {
  SYS_TYPE(FuelOilBtn, "Marovia.FuelOilBtn", Vosk::MonoBase)
 public:
  static constexpr float TimeBgShowY = 0.0f;
  static constexpr float TimeBgHideY = 50.0f;
  static constexpr float TimeBgAnimDua = 0.2f;
  static constexpr float ProgressBarMinW = 29.0f;
  static constexpr float ProgressBarMaxW = 206.0f;
  static constexpr float ShopProgressBarMaxW = 249.0f;
  static constexpr float ProgressAnimDua = 0.3f;
  static constexpr float CountDua = 0.4f;

  ~FuelOilBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> oilText;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Text> oilNumText;
  engine::Ref<engine::Button> oilBtn;
  engine::Ref<engine::Button> addBtn;
  engine::Ref<engine::RectTransform> progressMaskRect;
  engine::Ref<engine::RectTransform> GasIconTween;
  engine::Ref<engine::RectTransform> timeBg;
  engine::Ref<engine::Image> progressBarImg;
  engine::Ref<engine::Image> progressBorderImg;
  std::shared_ptr<engine::Sprite> greenProgressBarSp, greenProgressBorderSp, redProgressBarSp, redProgressBorderSp;
  engine::Ref<engine::RectTransform> oilNumConParent;

  bool isStaminaMax = false;

  void Init(bool isShopPage, std::function<void()> onClick, bool isMainPanel);
  void RefreshUI(MaroviaCommon::PropertyChange change, bool anim, bool isLvUp);
  void UpdateRecoverTimeText(const std::string& timeStr);
  // Hides the refill countdown's background (panels other than the HUD show no countdown).
  void HideTimeBg();
  engine::RectTransform* GetGasIconTween() const { return GasIconTween.Get(); }
  // The bar's red pair shows at a tenth or less: the ratio as a float, widened, against the
  // double 0.1 (so exactly a tenth is green).
  static bool IsLow(float ratio) { return static_cast<double>(ratio) <= 0.1; }
  int32_t CurStamina() const { return _curStamina; }

  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  void OnOilBtnClick();
  void Unsubscribe();
  // Held by Ref: the counter may outlive the game scope, and unsubscribes when destroyed.
  engine::Ref<MaroviaSaveModel> _saveModel;
  engine::Ref<StaminaManager> _staminaManager;
  SailingManager* _sailingManager = nullptr;
  std::function<void()> onClick_;
  float _progressBarW = ProgressBarMaxW - ProgressBarMinW;
  float _progressBarMax = ProgressBarMaxW;
  int32_t _curStamina = 0;
  int32_t _preStamina = 0;
  bool _isShopPage = false;
  bool _isMainPanel = false;
  engine::TweenerPtr _staminaValueTweener;
  engine::SequencePtr oilNumSeq;
};

}  // namespace Marovia
