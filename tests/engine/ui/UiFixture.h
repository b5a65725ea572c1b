#pragma once
// A world with a 1000 x 2000 screen, an overlay canvas "Canvas" (scale 1, with a raycaster) and
// an event system, and a helper that makes rectangles under it.
#include <string>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldTest.h"

namespace uitest {

class UiFixture : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Screen::SetDevice(1000, 2000, 440.0f);
    canvasObject = engine::GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
    raycaster = canvasObject->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }

  // A rectangle anchored at its parent's centre, at `pos` with `size`.
  static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                                     engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  // The same with an Image (a raycast target).
  static engine::Image* Img(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size) {
    return Rect(name, parent, pos, size)->gameObject()->AddComponent<engine::Image>();
  }

  static void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(dt);
  }

  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::GraphicRaycaster* raycaster = nullptr;
};

}  // namespace uitest
