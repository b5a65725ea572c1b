#pragma once
// The offline passenger panel: the special passengers staying after an absence and those who
// have left, the first assistant's coins, and at port the send-off of those whose stay is over.
#include <cstdint>
#include <vector>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Marovia {

class OfflineVisitorItem;

class OfflineVisitorPanel : public CommonPopUpPanel {
  SYS_TYPE(OfflineVisitorPanel, "Marovia.OfflineVisitorPanel", CommonPopUpPanel)
 public:
  ~OfflineVisitorPanel() override;

  void Show(const sys::Args& args) override;
  void OnHide() override;
  void Close();

  engine::Ref<engine::RectTransform> stayContent, disembarkContent;
  engine::Ref<OfflineVisitorItem> offlineVisitorItem;
  engine::Ref<engine::Text> cashText;
  engine::Ref<engine::RectTransform> cashCon;
  engine::Ref<engine::Button> confirmBtn, bgBtn;

  // --- facts for tests ---
  int32_t CardCount(bool staying) const;
};

}  // namespace Marovia
