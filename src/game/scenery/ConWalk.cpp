/*
 * Runs repeated walks of a group of visitors over a port's stroll points. Enabling starts a
 * delayed Begin, which calls ResetWalk; the first ResetWalk makes the walkers, and each one gives
 * them looks, places them at the first point and sends them off. The last walker's arrival
 * callback calls ResetWalk again, closing the cycle. Both isShowPort and the showings_ counter
 * guard that cycle against a group hidden in the meantime.
 */
#include "game/scenery/ConWalk.h"

#include <string>

#include "data/assets/AssetsManager.h"
#include "data/records/VisitorRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/templates/Template.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "game/floor/StrollPoint.h"
#include "framework/scope/ScopeService.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/Visitor.h"

namespace Marovia {

ConWalk::ConWalk() = default;
ConWalk::~ConWalk() = default;

void ConWalk::OnEnable() {
  isShowPort = true;
  StartCoroutine(Begin(++showings_));
}

void ConWalk::OnDisable() {
  isShowPort = false;
  // Makes a waiting Begin stale. Show, hide, show counts 1, 2, 3: the start that waits with 1
  // finds 3 and ends, so only the latest one begins a cycle.
  ++showings_;
  for (auto& v : visitors)
    if (v) v->StopPortWalk();
}

engine::Routine ConWalk::Begin(uint32_t showing) {
  co_await engine::WaitForSeconds{StartDelay};
  if (showing != showings_) co_return;
  ResetWalk();
}

void ConWalk::MakeWalkers() {
  // Set before the work, so a missing template or stroll point is not looked up again on later
  // cycles.
  made_ = true;
  if (conWalk)
    for (StrollPoint* p : conWalk->gameObject()->GetComponentsInChildren<StrollPoint>(false)) strollPoints.push_back(p);
  auto* assets = Vosk::Service<AssetsManager>(MaroviaManager::I().Scope());
  engine::Template* prefab = assets ? assets->GetPersonPrefab(commonVisitor).Get() : nullptr;
  if (!prefab && Count > 0)
    engine::Debug::LogWarning("ConWalk: no person template \"" + commonVisitor + "\"; nobody walks");
  for (int32_t i = 0; prefab && i < Count; ++i) {
    engine::GameObject* go = prefab->Instantiate(visitorObj.Get());
    // Walkers stay hidden until ResetWalk has given them a look and a place.
    go->SetActive(false);
    Visitor* v = go->GetComponent<Visitor>();
    if (!v) {
      engine::Debug::LogWarning("ConWalk: the person template \"" + commonVisitor + "\" has no Visitor");
      engine::Destroy(go);
      // Every copy comes from the same template, so the remaining ones would lack a Visitor too.
      break;
    }
    visitors.emplace_back(v);
  }
  if (IsOnlyVisitor) onlyVisitor = {VisitorName};
}

void ConWalk::ResetWalk() {
  if (!made_) MakeWalkers();
  // The arrival callback can come after the group was hidden; the chain of cycles then ends here
  // and OnEnable starts a new one.
  if (!isShowPort || !conWalk) return;
  if (strollPoints.empty()) {
    engine::Debug::LogWarning("ConWalk: " + gameObject()->name() + " has no stroll points; nobody walks");
    return;
  }
  const std::vector<MaroviaCommon::RoleType>& roles = IsOnlyVisitor ? onlyVisitor : roleTypes;
  // Looks are drawn in a first pass so that the last actual walker is known before anyone sets
  // off. Each entry keeps its index in visitors: if the second of three gets no look, the list
  // holds 0 and 2, and walker 2 carries the callback. If nobody gets a look, no callback is set
  // and no further cycle follows from this one.
  std::vector<std::pair<size_t, std::shared_ptr<VisitorInfo>>> walking;
  for (size_t i = 0; i < visitors.size(); ++i) {
    if (!visitors[i]) continue;
    auto info = VisitorManager::I().RandomCommonVisitor(static_cast<int32_t>(i), roles);
    if (info) walking.emplace_back(i, std::move(info));
  }
  // Converted into conWalk's local space because the walkers become its children below, before
  // their local position is set.
  engine::Vector3 start = conWalk->InverseTransformPoint(strollPoints.front()->transform()->position());
  start.z = WalkerDepth;
  engine::Ref<ConWalk> self(this);
  for (size_t k = 0; k < walking.size(); ++k) {
    Visitor* v = visitors[walking[k].first].Get();
    v->Init(nullptr, walking[k].second);
    v->transform()->SetParent(conWalk.Get(), false);
    v->transform()->SetLocalPosition(start);
    v->gameObject()->SetActive(true);
    // The next cycle hangs on the last walker that walks: one left without a look never arrives.
    std::function<void()> next;
    if (k + 1 == walking.size())
      next = [self] {
        if (self) self->ResetWalk();
      };
    v->PortVisitorWalk(conWalk.Get(), strollPoints, static_cast<int32_t>(walking[k].first), std::move(next));
  }
}

ENGINE_COMPONENT_FIELDS(ConWalk, "ConWalk", [](engine::FieldList<ConWalk>& f) {
  f.Link("conWalk", &ConWalk::conWalk);
  f.Link("visitorObj", &ConWalk::visitorObj);
  f.Value("commonVisitor", &ConWalk::commonVisitor);
  f.Value("Count", &ConWalk::Count);
  f.Value("IsOnlyVisitor", &ConWalk::IsOnlyVisitor);
  f.Value("VisitorName", &ConWalk::VisitorName);
});

}  // namespace Marovia
