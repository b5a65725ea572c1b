#pragma once
// The HUD's main panel on the bottom layer. So far: its single-button rules, the capacity and
// build-engineer counters of the top bar, the slides of its groups and the return from away; its
// first showing sets up the owned offline assistants and the first unlocked ports.
#include <memory>

#include "common/records/ConfigRows.h"
#include "engine/core/Ref.h"
#include "framework/ui/UIPanel.h"
#include "runtime/collections/Dictionary.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class MaroviaSaveModel;

class MainPanel : public Vosk::UIPanel {
  SYS_TYPE(MainPanel, "Marovia.MainPanel", Vosk::UIPanel)
 public:
  static constexpr float UIShowAnimDua = 0.3f;
  static constexpr float LRConPadding = 20.0f;
  static constexpr float TopViewPadding = 21.0f;

  ~MainPanel() override;

  // Buttons and marks.
  engine::Ref<engine::GameObject> skinBtn;
  engine::Ref<engine::GameObject> socialMediaBtn;
  engine::Ref<engine::GameObject> PortBuildBtn;
  engine::Ref<engine::GameObject> buildEngineerAdd;
  // Texts.
  engine::Ref<engine::Text> capacityText;
  engine::Ref<engine::Text> buildEngineerText;
  // Sliding groups.
  engine::Ref<engine::RectTransform> leftCon;
  engine::Ref<engine::RectTransform> rightCon;
  engine::Ref<engine::RectTransform> topCon;
  engine::Ref<engine::RectTransform> capacityCon;
  engine::Ref<engine::RectTransform> assistBtnsCon;
  engine::Ref<engine::RectTransform> feedBackBtn;

  bool isShowAllUI = true;
  bool IsStatusBarShow() const { return _isStatusBarShow; }

  // The ship level from which the port investment button shows: the level of the first row, in
  // table order, that unlocks it; 0 when none does.
  static int32_t PortBuildUnlockLv(const sys::Dictionary<int32_t, std::shared_ptr<const MaroviaLvInfo>>& rows);

  // Single-button rules.
  void ShowLeftCon();
  void ShowShipSkinBtn();
  void ShowSocialMediaBtn();
  void ShowAssistBtnsCon(bool show);
  void RefreshPortBuildBtn(bool isShow);

  // Top-bar counters.
  void RefreshCapacityUI();
  void RefreshBuildEngineerText();

  // The HUD's messages (MainPanelMsg); unknown ids are ignored.
  void Invoke(int32_t msgID, const sys::Args& args) override;
  // The HUD's queries (MainPanelQuery); null for any id without a node.
  std::any InvokeReturn(int32_t msgID, const sys::Args& args) override;

  // Focus gained or lost; the first event after start only marks that it came.
  void OnApplicationFocus(bool hasFocus) override;
  // After more than 300 s away: a new exit date and the offline pop-ups queued.
  void PopOfflineList();

  void Show(const sys::Args& args) override;

  // Slides the HUD groups in or out.
  void StatusBarAnim(bool isShow);
  void ShowCapacityCon(bool isShow);

 private:
  MaroviaSaveModel* Save() const;
  static void Slide(engine::RectTransform* rect, bool horizontal, float to);

  bool _isStatusBarShow = true;
  bool _firstFocus = true;
  bool firstShown_ = false;
};

}  // namespace Marovia
