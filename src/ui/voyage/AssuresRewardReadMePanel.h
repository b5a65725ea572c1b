#pragma once
// The recruiting reward notes: the first five rows of the accumulated-recruit reward table and a
// line saying how many draws the current row still needs. A shorter table shows the rows it has,
// and a table run out shows no remaining-draws line.
#include <cstdint>
#include <string>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class AssuresRewardReadMeItem;

class AssuresRewardReadMePanel : public CommonPopUpPanel {
  SYS_TYPE(AssuresRewardReadMePanel, "Marovia.AssuresRewardReadMePanel", CommonPopUpPanel)
 public:
  static constexpr int32_t Rows = 5;

  ~AssuresRewardReadMePanel() override;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void Close();

  engine::Ref<engine::Text> remainingTimesText;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> bgBtn;
  engine::Ref<AssuresRewardReadMeItem> itemObj;
  engine::Ref<engine::RectTransform> itemCon;

 private:
  void SetUp();
};

}  // namespace Marovia
