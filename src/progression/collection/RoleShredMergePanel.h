#pragma once
// The shred conversion pop-up of a locked shred role: how many universal shreds would complete
// the role, and, when enough are owned, spending them one for one to gain the role at once (the
// book closes and the reveal opens). Converts at most once per opening.
#include <memory>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct RoleCollectionDetail;

class RoleShredMergePanel : public CommonPopUpPanel {
  SYS_TYPE(RoleShredMergePanel, "Marovia.RoleShredMergePanel", CommonPopUpPanel)
 public:
  static constexpr float EnoughDetailConY = -240.0f;
  static constexpr float NotEnoughDetailConY = -222.0f;
  static constexpr const char* EnoughTextColor = "FFFFFF";
  static constexpr const char* NotEnoughTextColor = "FF7C51";

  ~RoleShredMergePanel() override;

  // Show([std::shared_ptr<RoleCollectionDetail>]).
  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;

  void OnHint();
  void OnMerge();
  void Close();

  int32_t NeedUniversalFragment() const { return needUniversalFragment; }
  bool Enough() const { return enough; }

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> mergeBtn;
  engine::Ref<engine::Button> universalShredBtn;
  engine::Ref<engine::Button> bgBtn;
  engine::Ref<engine::Image> roleImg;
  engine::Ref<engine::Image> mergeBtnImg;
  engine::Ref<engine::Text> universalShredText;
  engine::Ref<engine::Text> descrText;
  engine::Ref<engine::Text> roleShredText;
  engine::Ref<engine::Text> needUniversalShredText;
  engine::Ref<engine::Text> notEnoughText;
  engine::Ref<engine::RectTransform> detailCon;

 private:
  std::shared_ptr<RoleCollectionDetail> roleDetailData;
  int32_t needUniversalFragment = 0;
  bool enough = false;
  bool hadMerge = false;
};

}  // namespace Marovia
