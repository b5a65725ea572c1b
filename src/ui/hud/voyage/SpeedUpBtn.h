#pragma once
// The game speed-up control. While a bought speed-up runs at sea it lowers the saved time left by
// each HUD update (real frame time), saves it once per second, drains its bar, raises or lowers the
// game speed, and when the time is used up offers the next speed-up through the pop-up queue.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class BuySpeedUpUIExecutor;
class DiyUIExecutor;
class MaroviaSaveModel;
class ToastUIExecutor;

class SpeedUpBtn : public Vosk::MonoBase {
  SYS_TYPE(SpeedUpBtn, "Marovia.SpeedUpBtn", Vosk::MonoBase)
 public:
  static constexpr float SpeedUpBarMin = 0.25f;
  static constexpr float SpeedUpBarMax = 0.765f;
  static constexpr float SpeedUpBarBgOffset = 0.008f;
  static constexpr float ProprllerRotateDua = 0.7f;

  ~SpeedUpBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> SpeedUpConBtn;
  engine::Ref<engine::Button> SpeedingConBtn;
  engine::Ref<engine::Image> speedUpBar;
  engine::Ref<engine::Image> speedUpBarBg;
  std::shared_ptr<engine::Sprite> progressHighSp, progressHighBgSp, progressLowSp, progressLowBgSp;
  engine::Ref<engine::Transform> ligthRect;
  engine::Ref<engine::Transform> speedingProprller;
  engine::Ref<engine::Transform> normalProprller;
  engine::Ref<engine::GameObject> tagTips;

  void Init();
  void RefreshSpeeding();
  void RefreshUI();
  // The countdown step of HUD message 20.
  void OnUpdate(float deltaTime);
  void ChangeSpeedUpProgress();
  std::string SpeedingResidueText();
  void SaveData();
  void OnSpeedUpConBtnClick();
  void OnSpeedingConBtnClick();

  // Whole seconds left, as the running control's toast shows them.
  int32_t ResidueSeconds() const;
  float BarProgress() const { return _barProgress; }
  bool IsLow() const { return _isLow; }

  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  MaroviaSaveModel* _saveModel = nullptr;
  BuySpeedUpUIExecutor* _buySpeedUpUIExecutor = nullptr;
  ToastUIExecutor* _toast = nullptr;
  AssetsManager* _assetsManager = nullptr;
  DiyUIExecutor* _diyUIExecutor = nullptr;
  bool _isSpeedingMark = false;
  bool _refreshMark = false;
  float _actualProgress = 0.515f;
  float _saveDataTimer = 0.0f;
  engine::TweenerPtr _holoTween;
  engine::TweenerPtr fastTween_;
  engine::TweenerPtr slowTween_;
  bool _ready = false;
  float _barProgress = 0.0f;
  bool _isLow = false;
};

}  // namespace Marovia
