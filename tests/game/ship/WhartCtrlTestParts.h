// The wharf tests' fixture: a fixture port (tests/fixtures/game/wharf) loaded through the asset
// store, with panels that keep what the wharf sends them.
#pragma once

#include "game/ship/WhartCtrl.h"

#include <gtest/gtest.h>

#include "data/assets/CollectionTables.h"
#include "data/save/SaveModelFixture.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/ColorUtility.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/wharf/PortCtrl.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "ui/ports/PortUnderConstructionExecutor.h"
#include "voyage/ports/PortBuildingBtnItem.h"
#include "voyage/ports/PortBuildingManager.h"
#include "support/doubles/RecordingExecutor.h"

namespace whartctrltest {

using namespace Marovia;
using engine::Transform;
using engine::Vector3;

// Keeps every message of the port building panel.
class BuildPanel : public PortBuildingExecutor {
  SYS_TYPE(BuildPanel, "Test.WharfBuildPanel", PortBuildingExecutor)
 public:
  // Replaces the panel's own handling without calling it, so a message is stored and has no
  // further effect.
  void Invoke(int32_t msgID, const sys::Args& args) override { messages.push_back({msgID, args}); }
  // Message id and arguments in order of arrival. Tests that index the first entry rely on nothing
  // having been sent before it.
  std::vector<std::pair<int32_t, sys::Args>> messages;
};

// Counts the shows of the construction speed-up pop-up.
using UnderConstructionPanel = testsupport::RecordingExecutor<PortUnderConstructionExecutor>;

// Boots a saved game with one port, Miami, of three levels, level 1 built and port level 2, then
// creates the wharf on it. Tests adjust the records through Data and Model, call the wharf, and
// step the engine until its loads finish.
class WhartCtrlTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    engine::Debug::SetEcho(false);
    engine::Addressables::SetRootPath(Fixture("game/wharf").string());
    // Assigned before Boot, so that the recording panels are already in the scope when the wharf
    // receives it and looks for its executors.
    moreServices = [this](savetest::SaveScope& s) {
      s.Register<PortBuildingExecutor>(panel).As<Vosk::IExecutor>();
      s.Register<PortUnderConstructionExecutor>(underConstruction).As<Vosk::IExecutor>();
      s.Register(std::make_shared<PortBuildingManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
    };
    Boot();
    PortData row;
    row.Id = PortType::Miami;
    row.Infos.resize(3);
    // Rows are indexed from 0, so Infos[1] is the price of level 2. The other two rows keep their
    // default price.
    row.Infos[1].ConsumptionNum = 500;
    scope->assets->Collections()._portDataDic.Set(PortType::Miami, std::make_shared<const PortData>(row));
    Data().UnLockPortLevelDic.Set(PortType::Miami, std::vector<int32_t>{1});
    Data().PortLevelDic.Set(PortType::Miami, 2);

    auto* obj = engine::GameObject::Create("Wharf");
    wharf = obj->AddComponent<WhartCtrl>();
    // The scope has to be set before Init, and both come after the port's records are in place.
    wharf->SetLifeScope(scope.get());
    wharf->Init();
  }

  PortBuildingData& Data() { return *Model().PortBuildingData; }
  // Waits for the port and for its buildings too, because the task alone may complete before the
  // building instances are there.
  void Show(bool isShowBtn) {
    auto task = wharf->SetPortPrefab(PortType::Miami, isShowBtn);
    Frames([&] { return task.IsCompleted() && Loaded(); });
  }
  // Every level listed for the port, but one under construction, has its instance.
  bool Loaded() {
    // Building goes through the current controller without a check, so a port not yet shown has to
    // be answered here first.
    PortCtrl* ctrl = wharf->GetCurPortCtrl();
    if (!ctrl) return false;
    const auto* building = Data().PortBuildData.Find(PortType::Miami);
    for (int32_t level : Data().UnLockPortLevelDic.At(PortType::Miami))
      if (!Building(level) && !(building && (*building)->BuildId == level)) return false;
    return true;
  }
  // Runs frames until done holds, at most 200 of them or 4 seconds of game time. A condition that
  // already holds costs no frame. The assertion ends only this helper: the calling test continues
  // after a timeout with the failure recorded.
  void Frames(const std::function<bool()>& done, int limit = 200) {
    for (int i = 0; i < limit && !done(); ++i) engine::Engine::Step(0.02f);
    ASSERT_TRUE(done());
  }
  // Advances in frames of 0.02 seconds, so 0.6 seconds is about 30 of them. Float rounding can add
  // a frame, so tests leave a margin around the moments they check.
  static void Step(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.02f) engine::Engine::Step(0.02f);
  }
  // Null when the level has no instance, which tests use to check absence. A port must be shown
  // when it is called.
  Transform* Building(int32_t level) const {
    return wharf->GetCurPortCtrl()->GetConParent()->Find(WhartCtrl::BuildingName(PortType::Miami, level));
  }
  PortBuildingBtnItem* Button(int32_t id) const {
    return wharf->BuildTran(id)->gameObject()->GetComponent<PortBuildingBtnItem>();
  }
  // Ids in the order of the button list, counting only buttons that are themselves active. Tests
  // compare the whole vector, so order matters.
  std::vector<int32_t> ShownButtons() const {
    std::vector<int32_t> ids;
    Transform* list = wharf->GetCurPortCtrl()->BuildList();
    for (int32_t i = 0; i < list->childCount(); ++i)
      if (list->GetChild(i)->gameObject()->activeSelf())
        ids.push_back(list->GetChild(i)->gameObject()->GetComponent<PortBuildingBtnItem>()->Id);
    return ids;
  }
  static engine::Color Html(const char* text) {
    engine::Color c;
    engine::ColorUtility::TryParseHtmlString(text, c);
    return c;
  }
  // The tint of the building's renderer with a material.
  static engine::Color Tint(Transform* building) {
    engine::MaterialPropertyBlock block;
    // The tint is read from the renderer's property block, where the wharf puts it, not from the
    // material.
    building->Find("Body")->gameObject()->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
    return block.GetColor(engine::Shader::PropertyToID("_BaseColor"));
  }
  // Records a construction of the level, with its countdown started or not. A fresh record
  // replaces the earlier one, so flags set on that one do not carry over.
  void BeginBuild(int32_t level, bool running) {
    auto info = std::make_shared<PortBuildInfo>();
    info->BuildId = level;
    info->IsBeginCD = running;
    Data().PortBuildData.Set(PortType::Miami, info);
  }

  // The panels are created with the fixture, before SetUp registers them, and the fixture keeps
  // its share so that tests can read what they recorded.
  std::shared_ptr<BuildPanel> panel = std::make_shared<BuildPanel>();
  std::shared_ptr<UnderConstructionPanel> underConstruction = std::make_shared<UnderConstructionPanel>();
  WhartCtrl* wharf = nullptr;
};

}  // namespace whartctrltest
