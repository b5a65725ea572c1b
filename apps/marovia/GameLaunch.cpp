#include "GameLaunch.h"

#include "engine/app/RuntimeInitialize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/web/WebRequest.h"
#include "framework/startup/GameManager.h"

namespace runner {

void LaunchGame() {
  // What the engine runs once the code has loaded, before the first scene (the backend receiver
  // is made there).
  engine::RuntimeInitialize::RunBeforeSceneLoad();
  // The first scene holds the main camera; then the engine starts the game.
  auto* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
  cameraObject->AddComponent<engine::Camera>();
  Marovia::GameManager::GameStart();
}

void StepFrame(float frame) {
  engine::WebRequest::WaitForTransfers();
  engine::Engine::Step(frame);
}

}  // namespace runner
