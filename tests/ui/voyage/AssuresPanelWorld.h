#pragma once
// The recruiting panel on its bundled template over the real recruiting manager, with the vacancy
// tip and the toast recording what they are asked to show.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/voyage/AssuresPanel.h"
#include "ui/voyage/AssuresTipPopUIExecutor.h"
#include "voyage/recruit/RecruitFixture.h"
#include "support/doubles/RecordingExecutor.h"
#include "support/doubles/RecordingTutorialOverlay.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace recruittest::assures {

using RecordingTip = testsupport::RecordingExecutor<AssuresTipPopUIExecutor>;

class RecordingToast : public ToastUIExecutor {
  SYS_TYPE(RecordingToast, "Test.RecordingToast", ToastUIExecutor)
 public:
  ~RecordingToast() override;
  void Show(const sys::Args& args) override;
  std::vector<std::string> texts;
};

std::unique_ptr<engine::Template> LoadTemplate(const std::string& address);
void RunFor(float seconds);
bool Active(const engine::Component* c);

class AssuresPanelTest : public RecruitTest {
 protected:
  AssuresPanelTest();
  ~AssuresPanelTest() override;
  void SetUp() override;
  void TearDown() override;
  // A game at Miami bound for Boston (fuel 7) with `places` recruiting places.
  void Begin(int32_t places, bool tutorialDone = true);
  AssuresPanel& Open();
  engine::GameObject* Find(const std::string& path) const;
  int32_t CardsUnder(engine::RectTransform* parent, bool activeOnly) const;
  bool ButtonsShown() const;
  // Draws and runs the reveal to its hand-back.
  void DrawAndReveal();
  // A fresh game for the next case of a table.
  void Restart();
  Calls Hud(int32_t msg) const;

  std::shared_ptr<RecordingTip> tip = std::make_shared<RecordingTip>();
  std::shared_ptr<RecordingToast> toast = std::make_shared<RecordingToast>();
  std::shared_ptr<testsupport::RecordingExecutor<NotEnoughDiamondExecutor>> diamondShortage = std::make_shared<testsupport::RecordingExecutor<NotEnoughDiamondExecutor>>();
  std::shared_ptr<testsupport::RecordingExecutor<AllNotEnoughUIExecutor>> shortage = std::make_shared<testsupport::RecordingExecutor<AllNotEnoughUIExecutor>>();
  std::shared_ptr<testsupport::RecordingExecutor<NewRolePanelExecutor>> newRole = std::make_shared<testsupport::RecordingExecutor<NewRolePanelExecutor>>();
  // Set before Begin: the real tutorial director drives this guide overlay instead of the spy.
  std::shared_ptr<testsupport::RecordingTutorialOverlay> guide;
  std::unique_ptr<engine::Template> tpl;
  std::vector<engine::Ref<engine::GameObject>> roots;  // a started voyage destroys its panel
  AssuresPanel* panel = nullptr;
};

}  // namespace recruittest::assures
