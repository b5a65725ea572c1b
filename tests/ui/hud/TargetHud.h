#pragma once
// A HUD for pop-up tests: answers each screen target with a node of its own, at a known place,
// and records the messages it is sent.
#include <string>
#include <vector>

#include "common/module/ModuleMessageTypes.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/MainPanelMsg.h"

namespace hudtest {

class TargetHud : public savetest::RecordingHud {
  SYS_TYPE(TargetHud, "Test.TargetHud", savetest::RecordingHud)
 public:
  TargetHud() {
    for (int32_t q = 1; q <= 10; ++q) {
      auto* go = engine::GameObject::Create("hud" + std::to_string(q));
      auto* rect = go->AddComponent<engine::RectTransform>();
      rect->SetPosition({static_cast<float>(q) * 10.0f, 500.0f, 0.0f});
      targets.push_back(rect);
    }
  }
  using RecordingHud::InvokeReturn;
  std::any InvokeReturn(int32_t id, std::any, const sys::Args&) override {
    if (id < 1 || id > 10) return {};
    return Marovia::TransformRef(targets[static_cast<size_t>(id - 1)]);
  }
  engine::Transform* Target(Marovia::MainPanelQuery q) const { return targets.at(static_cast<size_t>(q) - 1); }
  std::vector<engine::RectTransform*> targets;
};

}  // namespace hudtest
