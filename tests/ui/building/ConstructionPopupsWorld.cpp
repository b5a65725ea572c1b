#include "ui/building/ConstructionPopupsWorld.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "support/BundledTemplate.h"
#include "utility/dispatch/MainThreadDispatch.h"

namespace constructiontest {

ConstructionPopupsTest::ConstructionPopupsTest() = default;
ConstructionPopupsTest::~ConstructionPopupsTest() = default;

void ConstructionPopupsTest::MoreServices(vosktest::RootScope& s) {
  s.Register(settings).As<Vosk::IModel>();
  s.Register(ads).As<Vosk::IExecutor>();
  s.Register<NotEnoughDiamondExecutor>(noDiamonds).As<Vosk::IExecutor>();
  s.Register<ToastUIExecutor>(toast).As<Vosk::IExecutor>();
}
void ConstructionPopupsTest::SetUp() {
  BuildingScopeWorld::SetUp();
  Stagio_Tools::Components::MainThreadDispatch::Initialize();
  settings->Settings = std::make_shared<GlobalSettings>();
  settings->Settings->BuildSpeedUpMinute = 2;
  settings->Settings->BuildSpeedUpAdShow = 5.0f;
  BuildingManager::I().Init(nullptr, scope.get(), nullptr);
  AddUnlocks(B::Restaurant, 3);
}
void ConstructionPopupsTest::TearDown() {
  if (root) engine::DestroyImmediate(root);
  BuildingScopeWorld::TearDown();
}
engine::GameObject* ConstructionPopupsTest::Instantiate(const std::string& name) {
  tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/" + name + ".prefab");
  EXPECT_TRUE(tpl);
  root = tpl->Instantiate();
  return root;
}
Building* ConstructionPopupsTest::Upgrading(int32_t seconds) {
  AddRow(101001, B::Restaurant, 3, seconds);
  Building* b = Make(101001, B::Restaurant, true);
  BuildingManager::I().BuildingUpgrade(b);
  return b;
}
bool ConstructionPopupsTest::Active(const std::string& path) const { return root->transform()->Find(path)->gameObject()->activeSelf(); }
std::string ConstructionPopupsTest::TextAt(const std::string& path) const {
  return root->transform()->Find(path)->GetComponent<engine::Text>()->text();
}
void ConstructionPopupsTest::Diamonds(int32_t n) { save->PropertySaveData->Diamond = n; }

}  // namespace constructiontest
