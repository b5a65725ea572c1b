#pragma once
// The voyage progress view: at port the chosen next port (or that none is chosen), at sea a bar
// with the time left. It refreshes on a game-time timer; a tap names the destination at sea and
// opens the port panel at port.
#include <cstdint>
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class ComponentFields;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class MaroviaSaveModel;
class PopUpDetailView;
class SailingManager;
class ITutorialGuide;
class SolicitingManager;

class ShippingProgressView : public Vosk::MonoBase {
  SYS_TYPE(ShippingProgressView, "Marovia.ShippingProgressView", Vosk::MonoBase)
 public:
  static constexpr float ProgressMaxW = 253.0f;
  static constexpr float TimerInterval = 0.4f;

  ~ShippingProgressView() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> countDownText;
  engine::Ref<engine::Text> endPortName;
  engine::Ref<engine::RectTransform> nonePortCon;
  engine::Ref<engine::RectTransform> endPortCon;
  engine::Ref<engine::GameObject> progressBarCon;
  engine::Ref<engine::RectTransform> progressBarMask;
  engine::Ref<engine::Button> shippingBtn;
  engine::Ref<PopUpDetailView> popUpDetailView;
  engine::Ref<engine::Text> statusText;

  void Init();
  void Refresh(bool isSailing);
  void RefreshSailingProgress();
  void SetCountDownText();
  void RebuildLayout();
  void OnLanguageChanged();
  engine::RectTransform* GetTutRect() const;
  void OnShippingBtnClick();

  bool IsSailing() const { return _isSailing; }
  int64_t Min() const { return _min; }
  int64_t Second() const { return _second; }
  // The key of the status line ("Destination_des_navigation" at sea, else the next station's).
  const std::string& StatusKey() const { return statusKey_; }

  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  SailingManager* _sailingManager = nullptr;
  ITutorialGuide* _tutorialManager = nullptr;
  SolicitingManager* _solicitingManager = nullptr;
  bool _isSailing = false;
  int64_t _remainingTime = 0;
  int64_t _min = 0;
  int64_t _second = 0;
  std::string statusKey_;
  bool timerStarted_ = false;
};

}  // namespace Marovia
