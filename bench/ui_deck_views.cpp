// A frame of the deck's money and work views: 100 work bars, 60 coin bubbles settling, 20 manual
// operations timing and 12 rent views, with the frame's tweens. Budget: 0.5 ms (3 % of a frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "common/bignum/BigNum.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "runtime/core/StaticState.h"
#include "ui/deck/BuildingCollectCoin.h"
#include "ui/deck/GuestRoomIncomeView.h"
#include "ui/deck/ManualOperationView.h"
#include "ui/deck/WorkProgressView.h"
#include "ui/hud/common/NumMeshRenderer.h"

namespace {

using namespace Marovia;
using engine::GameObject;

// Puts the sprite on a child object, so the bar hangs under the view's own object.
engine::SpriteRenderer* Bar(GameObject* parent) {
  return GameObject::Create("bar", parent->transform())->AddComponent<engine::SpriteRenderer>();
}

void DeckViewsFrame(benchmark::State& state) {
  // The benchmark library may call this function several times while it settles on an iteration
  // count, so each call starts from reset statics.
  sys::StaticState::ResetAll();
  // These are plain pointers to components owned by their game objects; the vectors only let the
  // timed loop reach the views directly.
  std::vector<WorkProgressView*> work;
  std::vector<BuildingCollectCoin*> coins;
  std::vector<ManualOperationView*> manual;
  std::vector<GuestRoomIncomeView*> rent;
  GameObject* container = GameObject::Create("Container");
  for (int i = 0; i < 100; ++i) {
    GameObject* go = GameObject::Create("Work");
    auto* v = go->AddComponent<WorkProgressView>();
    v->progressBar = Bar(go);
    // Odd indices cook and even ones pay, 50 of each, all sharing one container.
    v->Init(container->transform(), i % 2 ? Marovia::OperationType::Cook : Marovia::OperationType::Pay, nullptr);
    work.push_back(v);
  }
  for (int i = 0; i < 60; ++i) {
    GameObject* go = GameObject::Create("Coins");
    auto* v = go->AddComponent<BuildingCollectCoin>();
    v->progressBar = Bar(go);
    v->notFullCoinText = GameObject::Create("text", go->transform())->AddComponent<NumMeshRenderer>();
    v->Init(nullptr);
    coins.push_back(v);
  }
  for (int i = 0; i < 20; ++i) {
    GameObject* go = GameObject::Create("Manual");
    auto* v = go->AddComponent<ManualOperationView>();
    v->progressBar = Bar(go);
    v->Init(Marovia::OperationType::Cook, 1e9f, nullptr, nullptr);
    // Clicked during setup, so the timed OnUpdate calls work on operations that have already been
    // clicked.
    v->OnClick();
    manual.push_back(v);
  }
  for (int i = 0; i < 12; ++i) {
    GameObject* go = GameObject::Create("Rent");
    auto* v = go->AddComponent<GuestRoomIncomeView>();
    v->progressBar = Bar(go);
    v->cashText = GameObject::Create("cash", go->transform())->AddComponent<NumMeshRenderer>();
    rent.push_back(v);
  }
  // One frame runs before the timing, which keeps the new objects' first step out of the
  // measurement.
  engine::Engine::Step(1.0f / 60.0f);
  float p = 0.0f;
  int64_t frame = 0;
  for (auto _ : state) {
    // The test comes before the addition, so p can end slightly above 1 (but under about 1.01)
    // before it wraps to 0, roughly every hundred frames.
    p = p >= 1.0f ? 0.0f : p + 0.01f;
    ++frame;
    for (auto* v : work) v->SetWorkProgress(p);
    for (auto* v : coins) {
      v->SetProgress(p);
      // The amounts change on frames 60, 120 and so on, for all the bubbles at once; the mean
      // therefore spreads that heavier frame over sixty. Passing the frame number makes each
      // amount differ from the last.
      if (frame % 60 == 0) v->SetCoin(BigNum(static_cast<int32_t>(frame)), true, 1);
    }
    for (auto* v : manual) v->OnUpdate(1.0f / 60.0f);
    for (auto* v : rent) {
      v->SetProgress(p);
      if (frame % 60 == 0) v->SetCash(BigNum(static_cast<int32_t>(frame)));
    }
    engine::Engine::Step(1.0f / 60.0f);
  }
  sys::StaticState::ResetAll();
}
BENCHMARK(DeckViewsFrame)->Unit(benchmark::kMillisecond);

}  // namespace
