/*
 * Keeps two door containers that trade places as the player moves up a level: one holds the door
 * on show, the other the door after it. Init fills them from the saved record, and the parity of
 * animaIndex then tells which container plays which part. RefreshAnimaCon picks the roles and
 * advances animaIndex, so UpLvRefreshDoor has to run after it, since it reads the advanced parity
 * to find the container to empty and refill. door and door_1 stay tied to their containers, while
 * doorImage and doorImage_1 follow the roles.
 */
#include "activities/griddig/GridAnimaBgContent.h"

#include <string>

#include "activities/griddig/OpenGridActivityExecutor.h"
#include "activities/griddig/OpenGridActivityPanel.h"
#include "activities/griddig/OpenGridManager.h"
#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityLifetimeScope.h"
#include "activities/module/ActivitySaveModel.h"
#include "common/utils/Utils.h"
#include "common/widgets/Shown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ILifeScope.h"

namespace Marovia {

namespace {

void DoorSetScale(engine::Transform* t, float s) {
  if (t) t->SetLocalScale({s, s, s});
}

void DoorWhite(engine::Image* img) {
  if (img) img->SetColor(engine::Color::white);
}

}  // namespace

GridAnimaBgContent::~GridAnimaBgContent() = default;

std::type_index GridAnimaBgContent::LifeScopeType() const { return typeid(ActivityLifetimeScope); }

void GridAnimaBgContent::Resolve() {
  Vosk::ILifeScope* s = ThisScope();
  // The save model doubles as the mark that lookup is done, so a call made before it can be found
  // leaves the next call free to try again.
  if (!s || _saveModel) return;
  _saveModel = s->Get<ActivitySaveModel>(false);
  _assetsManager = s->Get<ActivityAssetsManager>(false);
  _gridManager = s->Get<OpenGridManager>(false);
  _executor = s->Get<OpenGridActivityExecutor>(false);
}

void GridAnimaBgContent::Init() {
  Resolve();
  SetActive(doorAnimaCon_1.Get(), false);
  SetActive(pillarCon.Get(), false);
  // A non-null record implies a non-null _saveModel, which is why the later use of it needs no
  // check of its own.
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  if (!data) return;
  animaIndex = 0;
  if (data->isMaxLv) {
    InstantiateDoorObj(doorAnimaCon.Get(), false, true);
  } else {
    InstantiateDoorObj(doorAnimaCon.Get(), false, false);
    InstantiateDoorNextLv(doorAnimaCon_1.Get(), true);
  }
  doorImage = door;
  doorImage_1 = door_1;
  doorMaskImage = doorMask;
  doorMaskImage_1 = doorMask_1;
  engine::Image* current = door.Get();
  // The gem slots hang under the door's first child, one slot per gem index.
  gemTrans = engine::Ref<engine::Transform>(current && current->transform()->childCount() > 0 ? current->transform()->GetChild(0) : nullptr);
  // The layout is looked up by its number of gems and may be null; the shape then falls back to
  // None.
  const std::vector<GridGemType>* shapes =
      _saveModel->GemIndexData().Shapes(static_cast<int32_t>(data->GemOccupyIndex.size()));
  engine::Transform* slots = gemTrans.Get();
  if (!_gridManager || !slots) return;
  for (int32_t i : _gridManager->CompleteGemList()) {
    // A door with fewer slots than the level has gems skips the surplus indices.
    if (i >= slots->childCount()) continue;
    engine::Transform* slot = slots->GetChild(i);
    if (slot->childCount() > 1) slot->GetChild(1)->gameObject()->SetActive(true);
    if (slot->childCount() < 1) continue;
    engine::Transform* light = slot->GetChild(0);
    light->gameObject()->SetActive(true);
    if (auto* sk = light->gameObject()->GetComponent<engine::skeleton::SkeletonGraphic>()) {
      // The skeleton has to be initialized before its AnimationState can be used; false keeps one
      // that is already built.
      sk->Initialize(false);
      const GridGemType shape = shapes && static_cast<size_t>(i) < shapes->size() ? (*shapes)[static_cast<size_t>(i)] : GridGemType::None;
      const std::string idle = OpenGridManager::GemSpineIdleName(shape);
      if (sk->AnimationState() && sk->HasAnimation(idle)) sk->AnimationState()->SetAnimation(0, idle, true);
    }
  }
}

void GridAnimaBgContent::SetPilarImage() {
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  if (!data || !_assetsManager) return;
  // The pillar stays one number below the door key used by InstantiateDoorObj: at lv 5 it is 4
  // beside door 5, and at the maximum level it is 5 beside door 6.
  const int32_t m = data->isMaxLv ? data->lv : data->lv - 1;
  if (engine::Image* box = pillarBox.Get()) box->SetSprite(_assetsManager->LoadOpenGridActivityAtlas("off_lv" + std::to_string(m)));
  if (engine::Image* p = pillar.Get()) p->SetSprite(_assetsManager->LoadOpenGridActivityAtlas(treasure_column_0 + std::to_string(m)));
}

// Binds one door and mask pair to an instance by child name and wires the door's click. A null
// instance or a missing child clears the matching references, so no pair goes on pointing at an
// earlier door.
void GridAnimaBgContent::TakeDoor(engine::GameObject* instance, bool second) {
  engine::Transform* maskT = instance ? instance->transform()->Find("doorMask") : nullptr;
  engine::Transform* doorT = maskT ? maskT->Find("door") : nullptr;
  auto* maskImg = maskT ? maskT->gameObject()->GetComponent<engine::Image>() : nullptr;
  auto* doorImg = doorT ? doorT->gameObject()->GetComponent<engine::Image>() : nullptr;
  (second ? doorMask_1 : doorMask) = engine::Ref<engine::Image>(maskImg);
  (second ? door_1 : door) = engine::Ref<engine::Image>(doorImg);
  if (!doorT) return;
  OpenGridActivityExecutor* executor = _executor;
  engine::Ref<GridAnimaBgContent> self(this);
  Utils::OnClick(doorT->gameObject()->GetComponent<engine::Button>(), [self, executor] {
    if (self.Get() && executor) executor->Invoke(OpenGridActivityPanel::ShowShovelDes, {});
  });
}

// Returns null when the assets, the container or the prefab for this key is missing; callers hand
// that straight to TakeDoor, which accepts it.
static engine::GameObject* GridDoorInstance(ActivityAssetsManager* assets, int32_t key, engine::Transform* container) {
  if (!assets || !assets->DoorPrefabsDic || !container) return nullptr;
  const engine::Ref<engine::Template>* prefab = assets->DoorPrefabsDic->Find(key);
  if (!prefab || !prefab->Get()) return nullptr;
  engine::GameObject* go = engine::Instantiate(*prefab, container);
  go->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  go->SetActive(true);
  return go;
}

void GridAnimaBgContent::InstantiateDoorObj(engine::Transform* container, bool isEvenNum, bool isMaxLv) {
  (void)isEvenNum;
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  if (!data) return;
  TakeDoor(GridDoorInstance(_assetsManager, data->lv + (isMaxLv ? 1 : 0), container), false);
}

void GridAnimaBgContent::InstantiateDoorNextLv(engine::Transform* container, bool isEvenNum) {
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  if (!data) return;
  engine::GameObject* go = GridDoorInstance(_assetsManager, data->lv + 1, container);
  // The instance is named after its door key, so at lv 5 it is called "6".
  if (go) go->SetName(std::to_string(data->lv + 1));
  TakeDoor(go, isEvenNum);
}

void GridAnimaBgContent::RefreshAnimaCon() {
  const bool even = animaIndex % 2 == 0;
  doorAnimaConTran = even ? doorAnimaCon.Get() : doorAnimaCon_1.Get();
  doorAnimaConTran_1 = even ? doorAnimaCon_1.Get() : doorAnimaCon.Get();
  doorImage = even ? door : door_1;
  doorImage_1 = even ? door_1 : door;
  doorMaskImage = even ? doorMask : doorMask_1;
  doorMaskImage_1 = even ? doorMask_1 : doorMask;
  // Advanced only after the roles are picked: the first run sees 0 and treats doorAnimaCon as
  // current, then leaves 1 for UpLvRefreshDoor.
  ++animaIndex;
  DoorSetScale(pillarCon.Get(), 0.4f);
  DoorSetScale(doorAnimaConTran_1, 0.4f);
  for (engine::Image* d : {doorImage.Get(), doorImage_1.Get()})
    if (d) {
      d->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
      d->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
  if (engine::Image* box = pillarBox.Get()) box->gameObject()->SetActive(true);
  SetActive(doorAnimaConTran_1, true);
  SetActive(pillarCon.Get(), true);
  // White leaves the sprites' own colours unchanged, clearing any tint or fade left on these
  // images.
  for (engine::Image* img : {pillar.Get(), doorImage.Get(), doorImage_1.Get(), doorMaskImage.Get(), doorMaskImage_1.Get()})
    DoorWhite(img);
}

void GridAnimaBgContent::Empty(engine::Transform* container) {
  if (!container) return;
  // Counts down so the indices still to visit stay valid whether or not a child leaves the list
  // during the loop.
  for (int32_t i = container->childCount() - 1; i >= 0; --i) {
    engine::GameObject* child = container->GetChild(i)->gameObject();
    // Hidden at once: the destroy itself lands at the end of the frame.
    child->SetActive(false);
    engine::Destroy(child);
  }
}

// Refills the container of the door just left with the door for lv + 1 and rebinds the other,
// which stays. With animaIndex at 1 and lv now 4, doorAnimaCon gets door 5 while doorAnimaCon_1
// keeps its door. The role references such as doorImage are not updated here; the next
// RefreshAnimaCon does that.
void GridAnimaBgContent::UpLvRefreshDoor() {
  engine::Image* kept = nullptr;
  if (animaIndex % 2 == 1) {
    Empty(doorAnimaCon.Get());
    InstantiateDoorNextLv(doorAnimaCon.Get(), false);
    // Reading child 0 works here because this container was not emptied; in the refilled one the
    // old door may still be child 0 until the frame ends.
    engine::Transform* second = doorAnimaCon_1 && doorAnimaCon_1->childCount() > 0 ? doorAnimaCon_1->GetChild(0) : nullptr;
    TakeDoor(second ? second->gameObject() : nullptr, true);
    kept = door_1.Get();
  } else {
    Empty(doorAnimaCon_1.Get());
    InstantiateDoorNextLv(doorAnimaCon_1.Get(), true);
    engine::Transform* first = doorAnimaCon && doorAnimaCon->childCount() > 0 ? doorAnimaCon->GetChild(0) : nullptr;
    TakeDoor(first ? first->gameObject() : nullptr, false);
    kept = door.Get();
  }
  // The gem slots now come from the door that stayed, not from the new one waiting behind it.
  gemTrans = engine::Ref<engine::Transform>(kept && kept->transform()->childCount() > 0 ? kept->transform()->GetChild(0) : nullptr);
}

// The doors and their masks are not linked here because TakeDoor finds them in the instances at
// run time.
void GridAnimaBgContent::DeclareFields(engine::FieldList<GridAnimaBgContent>& f) {
  f.Link("pillarBox", &GridAnimaBgContent::pillarBox);
  f.Link("pillar", &GridAnimaBgContent::pillar);
  f.Link("nextDoorMask", &GridAnimaBgContent::nextDoorMask);
  f.Link("doorAnimaCon", &GridAnimaBgContent::doorAnimaCon);
  f.Link("doorAnimaCon_1", &GridAnimaBgContent::doorAnimaCon_1);
  f.Link("pillarCon", &GridAnimaBgContent::pillarCon);
}

ENGINE_COMPONENT_FIELDS(GridAnimaBgContent, "GridAnimaBgContent", &GridAnimaBgContent::DeclareFields);

}  // namespace Marovia
