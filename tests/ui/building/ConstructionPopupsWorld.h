#pragma once
// The building world with the settings model, the advert manager and recording diamond shortage
// and toast pop-ups, for the construction pop-ups on their bundled templates.
#include <memory>
#include <string>

#include "common/ads/ADManager.h"
#include "data/settings/GlobalSettings.h"
#include "engine/templates/Template.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace constructiontest {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;
using buildingtest::RecordingPopup;

class ConstructionPopupsTest : public buildingtest::BuildingScopeWorld {
 protected:
  ConstructionPopupsTest();
  ~ConstructionPopupsTest() override;
  void MoreServices(vosktest::RootScope& s) override;
  void SetUp() override;
  void TearDown() override;
  template <class P>
  P* Open(const std::string& name, const sys::Args& args) {
    P* panel = Instantiate(name)->GetComponent<P>();
    panel->ThisScope = scope.get();
    panel->Show(args);
    return panel;
  }
  // The root of the named pop-up's copy, kept with its template.
  engine::GameObject* Instantiate(const std::string& name);
  // A building whose upgrade has `seconds` left.
  Building* Upgrading(int32_t seconds);
  bool Active(const std::string& path) const;
  std::string TextAt(const std::string& path) const;
  void Diamonds(int32_t n);

  std::shared_ptr<MaroviaGlobalSettingsModel> settings = std::make_shared<MaroviaGlobalSettingsModel>();
  std::shared_ptr<ADManager> ads = std::make_shared<ADManager>();
  std::shared_ptr<RecordingPopup<NotEnoughDiamondExecutor>> noDiamonds =
      std::make_shared<RecordingPopup<NotEnoughDiamondExecutor>>();
  std::shared_ptr<RecordingPopup<ToastUIExecutor>> toast = std::make_shared<RecordingPopup<ToastUIExecutor>>();
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
};

}  // namespace constructiontest
