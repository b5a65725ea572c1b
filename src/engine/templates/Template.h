#pragma once
// A template: a named object tree kept as data, instantiated into the scene on request. Panels,
// decks, buildings, ships, ports, views and items are all written in this one JSON shape:
//
//   {"name": "MainPanel", "active": true, "tag": "Untagged", "layer": 5,
//    "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
//    "components": [
//      {"type": "Image", "color": [1, 1, 1, 1], "sprite": "Atlas/Common.spriteatlas/Frame"},
//      {"type": "MainPanel", "enabled": true, "TweenTarget": "Content/Bg", "Speed": 2.5}
//    ],
//    "children": [{"name": "Content", "children": [{"name": "Bg"}]}]}
//
// Every member but "name" is optional ("active" true, "tag" "Untagged", "layer" 0, a plain
// Transform). Names are unique among siblings and hold no "/". "transform" and each component
// are read by the reader registered for their "type" (TemplateRegistry); a component's other
// members are its fields by name (ComponentFields), where a text can name another object of the
// tree by its path from the root ("Content/Bg"; "." is the root itself), resolved once the
// whole tree is built. A component of an unknown type is skipped with a warning.
//
// The file extension of templates in the asset store is ".prefab" (the content is JSON).
// Templates are loaded through the store (type Template) or from the built-in resources
// (Template::FromResources).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "runtime/json/JsonFwd.h"

namespace engine {

class GameObject;
class Transform;
class Sprite;

namespace detail {
class AssetOperation;
}

class Template : public Object {
 public:
  static constexpr const char* kFileExtension = ".prefab";

  // Out of line, as the tree's JSON is only declared here.
  Template();
  ~Template() override;

  // Checks the whole tree's shape; null with `error` set when it does not fit (nothing of a
  // broken template is built).
  static std::unique_ptr<Template> Parse(const std::string& text, std::string& error);
  static std::unique_ptr<Template> FromJson(sys::Json root, std::string& error);
  // The template of a built-in resource ("UIPanels/MainPanel" → resources/UIPanels/MainPanel.prefab
  // or .json); null when there is none or it is broken (with an error in the log).
  static Ref<Template> FromResources(const std::string& path);

  // Builds the tree under `parent` (null: at the root of the scene), local values as written.
  // The new root is named after the template with "(Clone)" appended. Awake and OnEnable run
  // once the whole tree is built and its references are resolved, for the objects that are
  // active; Start follows on the next frame, as for every new object.
  GameObject* Instantiate(Transform* parent = nullptr) const;
  // The same, keeping the template's own name for the root.
  GameObject* InstantiateNamed(Transform* parent = nullptr) const;

  // A sprite named in a field: the address of a sprite, or an atlas address and a sprite name
  // joined by "/". The atlas is loaded at once and kept while the template lives. Null (with a
  // warning) when neither names a sprite.
  std::shared_ptr<Sprite> ResolveSprite(const std::string& reference) const;

 private:
  GameObject* Build(Transform* parent, bool cloneName) const;
  std::unique_ptr<sys::Json> root_;  // null until read
  struct Dependency {
    std::shared_ptr<detail::AssetOperation> load;  // released with the template
    std::shared_ptr<Sprite> sprite;
  };
  // Sprites named by fields, by reference text (null sprite: named nothing).
  mutable std::map<std::string, Dependency> dependencies_;
};

// Instantiates a template; null with an error in the log when there is none.
GameObject* Instantiate(const Template* original, Transform* parent = nullptr);
// (An exact match, so the component overload of Instantiate is not chosen for templates.)
inline GameObject* Instantiate(Template* original, Transform* parent = nullptr) {
  return Instantiate(static_cast<const Template*>(original), parent);
}
inline GameObject* Instantiate(const Ref<Template>& original, Transform* parent = nullptr) {
  return Instantiate(original.Get(), parent);
}

}  // namespace engine
