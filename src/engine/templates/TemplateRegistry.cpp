/*
 * Keeps the table from component type names to the readers that build them. Declarations made
 * during static initialisation collect in one list; the table itself is built when the singleton
 * is first asked for, from the built-in readers and then that list, and run-time calls edit the
 * table alone. Lookups and edits go through the same state, so a change shows at the next
 * FindReader.
 */
#include "engine/templates/TemplateRegistry.h"

#include <algorithm>
#include <utility>

#include "engine/templates/BuiltinReaders.h"
#include "runtime/core/StaticState.h"

namespace engine {

// The engine's components with a reader (ENGINE_LINK_ANCHOR beside each declaration). Calling
// their anchors from here keeps their sources in every program that reads templates, though no
// code may name a grid layout or a mask that only a panel template uses.
#define ENGINE_LINKED_COMPONENTS(X) \
  X(MeshFilter) \
  X(Camera) \
  X(CanvasScaler) \
  X(Button) \
  X(Toggle) \
  X(ToggleGroup) \
  X(Dropdown) \
  X(GraphicRaycaster) \
  X(HorizontalLayoutGroup) \
  X(VerticalLayoutGroup) \
  X(RectTransform) \
  X(Canvas) \
  X(Text) \
  X(LayoutElement) \
  X(ContentSizeFitter) \
  X(GridLayoutGroup) \
  X(Mask) \
  X(RectMask2D) \
  X(SafeArea) \
  X(InputField) \
  X(ScrollRect) \
  X(Image) \
  X(Slider) \
  X(CanvasGroup) \
  X(AudioSource) \
  X(BoxCollider2D) \
  X(Physics2DRaycaster) \
  X(WorldText) \
  X(MeshRenderer) \
  X(StandaloneInputModule) \
  X(Tilemap) \
  X(SpriteRenderer) \
  X(SortingGroup) \
  X(Animator) \
  X(Grid) \
  X(Transform)
#define ENGINE_DECLARE_ANCHOR(Type) void EngineLinkAnchor_##Type();
ENGINE_LINKED_COMPONENTS(ENGINE_DECLARE_ANCHOR)
namespace skeleton {
// Declared inside skeleton because the namespace is part of the linked symbol; the calls below
// qualify the name to match.
ENGINE_DECLARE_ANCHOR(SkeletonGraphic)
ENGINE_DECLARE_ANCHOR(SkeletonAnimation)
ENGINE_DECLARE_ANCHOR(BoneFollower)
}  // namespace skeleton
#undef ENGINE_DECLARE_ANCHOR

[[gnu::used]] void LinkEngineComponents() {
#define ENGINE_CALL_ANCHOR(Type) EngineLinkAnchor_##Type();
  ENGINE_LINKED_COMPONENTS(ENGINE_CALL_ANCHOR)
#undef ENGINE_CALL_ANCHOR
  skeleton::EngineLinkAnchor_SkeletonGraphic();
  skeleton::EngineLinkAnchor_SkeletonAnimation();
  skeleton::EngineLinkAnchor_BoneFollower();
}
#undef ENGINE_LINKED_COMPONENTS

namespace {

// Filled by declarations while the program starts, read-only afterwards.
std::vector<std::pair<std::string, ComponentReader>>& Declared() {
  // A function-local static exists from its first use, so declarations in other source files can
  // append whatever order their initialisers run in.
  static std::vector<std::pair<std::string, ComponentReader>> declared;
  return declared;
}

struct RegistryState {
  detail::ReaderTable readers;
  RegistryState() {
    detail::AddTransformReaders(readers);
    detail::AddUiReaders(readers);
    // Copied, not moved, so the list can fill a later table too. Coming last, a declaration
    // replaces a built-in reader of the same name, and the later of two equal declarations wins.
    for (auto& [name, reader] : Declared()) readers[name] = reader;
  }
};

RegistryState& State() { return sys::Singleton<RegistryState>::I(); }

}  // namespace

TemplateReaderDeclaration::TemplateReaderDeclaration(const char* typeName, ComponentReader reader) {
  Declared().emplace_back(typeName, std::move(reader));
}

void TemplateRegistry::RegisterReader(const std::string& typeName, ComponentReader reader) {
  // An empty function removes the name; stored, it would make HasReader true and throw when
  // called.
  if (!reader) {
    UnregisterReader(typeName);
    return;
  }
  State().readers[typeName] = std::move(reader);
}

void TemplateRegistry::UnregisterReader(const std::string& typeName) { State().readers.erase(typeName); }

const ComponentReader* TemplateRegistry::FindReader(const std::string& typeName) {
  auto& readers = State().readers;
  auto it = readers.find(typeName);
  // Points into the table, so unregistering the name leaves the pointer dangling.
  return it == readers.end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateRegistry::TypeNames() {
  std::vector<std::string> names;
  for (auto& [name, reader] : State().readers) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
