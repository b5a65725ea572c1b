#pragma once
// The list of the ship's hull skins, best-placed first (in use, owned, to acquire, activity not
// open or ended, locked), with a closing locked card. A tap switches to an owned skin, opens the
// matching skin shop, or says in a toast why a skin cannot be had now. While open, the HUD is
// hidden and the camera paused under the panel's name.
#include <cstdint>
#include <vector>

#include "data/config/records/RoleConfigRecords.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"
#include "game/skin/MaroviaSkinManager.h"

namespace engine {
class Button;
class ContentSizeFitter;
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class MainUIExecutor;
class MaroviaSaveModel;
class MaroviaSkinItem;
class SceneViewCtrl;

class MaroviaSkinPanel : public Vosk::UIPanel {
  SYS_TYPE(MaroviaSkinPanel, "Marovia.MaroviaSkinPanel", Vosk::UIPanel)
 public:
  static constexpr const char* PanelName = "MaroviaSkinPanel";

  ~MaroviaSkinPanel() override;

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> maskBtn;
  engine::Ref<engine::Button> cashBtn;
  engine::Ref<engine::Button> diamondBtn;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> diamondText;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> skinItemObj;
  engine::Ref<engine::HorizontalLayoutGroup> horiz;
  engine::Ref<engine::ContentSizeFitter> contentSize;
  engine::AnimationCurve showCurve;
  int32_t InitDiamondNum = 0;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;
  void OnDestroy() override;
  void OnSkinItemClick(const MaroviaSkinConfig& config, MaroviaSkinStatus status);
  void Close();

  // Facts for tests.
  const std::vector<MaroviaSkinItem*>& Items() const { return _items; }
  bool EntranceEnded() const { return _entranceEnded; }

 private:
  void CreateItems();
  void PlayEntrance();
  void RefreshAll();

  std::vector<MaroviaSkinItem*> _items;
  engine::SequencePtr _seq;
  float _itemTweenY = 0.0f;
  float _startY = 0.0f;
  bool _entranceEnded = false;
  MaroviaSkinConfig _lockConfig{MaroviaCommon::MaroviaSkinType::Lock};
  SceneViewCtrl* _sceneViewCtrl = nullptr;
  MainUIExecutor* _mainUI = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  MaroviaSkinManager* _skinManager = nullptr;
  AssetsManager* _assetsManager = nullptr;
};

}  // namespace Marovia
