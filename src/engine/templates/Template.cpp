/*
 * Turns JSON text into a checked Template and builds trees of game objects from it. Parse and
 * FromJson run ValidNode over the whole document, and the builder relies on those checks when it
 * reads members. Build then works in passes over a flat list of nodes: objects, transforms,
 * components, deferred reference bindings, and last the root's activation. Sprites found for a
 * template are kept in dependencies_ until it is destroyed.
 */
#include "engine/templates/Template.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetTypeRegistry.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/files/FileSystem.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "runtime/json/JsonConvert.h"

namespace engine {

namespace {

// Checks a node and then its children, stopping at the first problem. `path` is the parent's path,
// empty for the root. Paths here include the root's name, unlike those of CreateObjects: a child
// Play of the root Menu is 'Menu/Play' in these messages and 'Play' while building.
bool ValidNode(const sys::Json& node, const std::string& path, std::string& error) {
  if (!node.is_object()) {
    error = (path.empty() ? std::string("the root") : "'" + path + "'") + " must be a JSON object";
    return false;
  }
  auto n = node.find("name");
  if (n == node.end() || !n->is_string() || n->get_ref<const std::string&>().empty()) {
    error = "an object under '" + path + "' needs a \"name\"";
    return false;
  }
  const std::string& name = n->get_ref<const std::string&>();
  std::string here = path.empty() ? name : path + "/" + name;
  // Paths are joined with '/', so a child named 'a/b' would look the same as a child 'b' of 'a'.
  if (name.find('/') != std::string::npos) {
    error = "'" + here + "': a name holds no '/'";
    return false;
  }
  auto check = [&](const char* member, bool (sys::Json::*is)() const noexcept, const char* what) {
    auto it = node.find(member);
    if (it != node.end() && !((*it).*is)()) {
      error = "'" + here + "': \"" + member + "\" must be " + what;
      return false;
    }
    return true;
  };
  // A member the builder does not read would be lost without a word (a position beside the
  // transform rather than in it leaves the object at the origin).
  static constexpr std::array<std::string_view, 7> kMembers{"name", "active", "tag", "layer",
                                                           "transform", "components", "children"};
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (std::find(kMembers.begin(), kMembers.end(), it.key()) == kMembers.end()) {
      error = "'" + here + "': unknown member \"" + it.key() + "\" (positions and scales go under \"transform\")";
      return false;
    }
  }
  // These checks come before the blocks below, which search the transform and walk the lists
  // without testing their types. An absent member passes.
  if (!check("active", &sys::Json::is_boolean, "true or false") || !check("tag", &sys::Json::is_string, "a text") ||
      !check("layer", &sys::Json::is_number_integer, "a whole number") ||
      !check("transform", &sys::Json::is_object, "an object") ||
      !check("components", &sys::Json::is_array, "a list") || !check("children", &sys::Json::is_array, "a list")) {
    return false;
  }
  if (auto t = node.find("transform"); t != node.end()) {
    if (auto type = t->find("type"); type != t->end() && !type->is_string()) {
      error = "'" + here + "': the transform's \"type\" must be a text";
      return false;
    }
  }
  if (auto comps = node.find("components"); comps != node.end()) {
    for (size_t i = 0; i < comps->size(); ++i) {
      const sys::Json& c = (*comps)[i];
      auto type = c.is_object() ? c.find("type") : c.end();
      if (!c.is_object() || type == c.end() || !type->is_string() || type->get_ref<const std::string&>().empty()) {
        error = "'" + here + "': component " + std::to_string(i) + " needs a \"type\"";
        return false;
      }
      if (auto en = c.find("enabled"); en != c.end() && !en->is_boolean()) {
        error = "'" + here + "': \"enabled\" of component " + std::to_string(i) + " must be true or false";
        return false;
      }
    }
  }
  if (auto children = node.find("children"); children != node.end()) {
    std::vector<std::string> names;
    for (const sys::Json& child : *children) {
      if (!ValidNode(child, here, error)) return false;
      std::string childName = child["name"].get<std::string>();
      // Only siblings are compared; the same name may appear under different parents, where the
      // paths differ.
      if (std::find(names.begin(), names.end(), childName) != names.end()) {
        error = "'" + here + "': two children are named '" + childName + "'";
        return false;
      }
      names.push_back(childName);
    }
  }
  return true;
}

// One created object with the JSON it came from. `json` points into the template's root_, so the
// list must not outlive it; `path` is empty for the root.
struct BuiltNode {
  const sys::Json* json;
  GameObject* object;
  std::string path;
};

// Takes an object that exists already, applies its tag and layer, and creates the children below
// it, so `out` lists every parent ahead of its children. The root's own name and active flag are
// left to Build.
void CreateObjects(const sys::Json& node, GameObject* object, const std::string& path, std::vector<BuiltNode>& out) {
  if (auto tag = node.find("tag"); tag != node.end()) object->SetTag(tag->get<std::string>());
  if (auto layer = node.find("layer"); layer != node.end()) object->SetLayer(layer->get<int32_t>());
  out.push_back({&node, object, path});
  auto children = node.find("children");
  if (children == node.end()) return;
  for (const sys::Json& child : *children) {
    std::string name = child["name"].get<std::string>();
    bool active = child.value("active", true);
    GameObject* go = Scene::NewObject(name, object->transform(), active);
    CreateObjects(child, go, path.empty() ? name : path + "/" + name, out);
  }
}

// Runs the registered reader for one entry. An unknown type or a standard exception is logged and
// ends only this entry, so the rest of the tree is still built. A transform may leave out its
// type; a component may not, which ValidNode has ensured.
void ReadEntry(const sys::Json& entry, const BuiltNode& node, detail::TemplateBuild& build, bool isTransform) {
  std::string type = isTransform ? entry.value("type", std::string("Transform")) : entry["type"].get<std::string>();
  const std::string where = "Template '" + build.templateName + "': ";
  const std::string on = node.path.empty() ? std::string("the root") : "'" + node.path + "'";
  const ComponentReader* reader = TemplateRegistry::FindReader(type);
  if (!reader) {
    Debug::LogWarning(where + "unknown component type '" + type + "' on " + on + " is skipped");
    return;
  }
  ComponentFields fields(entry, *node.object, node.path, build);
  Component* c = nullptr;
  try {
    c = (*reader)(*node.object, fields);
  } catch (const std::exception& e) {
    Debug::LogError(where + "reading " + type + " on " + on + " failed: " + e.what());
    return;
  }
  // Only a Behaviour is switched off here; "enabled" on other components, or in a transform, has
  // no effect in this function.
  if (!isTransform && c) {
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !entry.value("enabled", true)) b->SetEnabled(false);
  }
}

}  // namespace

Template::Template() = default;

Template::~Template() {
  // The map is emptied before the first release, so code run by a release finds no entries here.
  // The local one keeps the sprites until the loop is done.
  auto deps = std::move(dependencies_);
  dependencies_.clear();
  for (auto& [reference, dep] : deps) {
    if (dep.load && !dep.load->released) detail::ReleaseOperation(dep.load.get());
  }
}

std::unique_ptr<Template> Template::Parse(const std::string& text, std::string& error) {
  sys::Json json;
  try {
    json = sys::ParseJson(text);
  } catch (const sys::JsonError& e) {
    error = std::string("not valid JSON: ") + e.what();
    return nullptr;
  }
  return FromJson(std::move(json), error);
}

std::unique_ptr<Template> Template::FromJson(sys::Json root, std::string& error) {
  if (!ValidNode(root, "", error)) return nullptr;
  auto t = std::make_unique<Template>();
  // The name is read first, as the next line moves the JSON away.
  t->SetName(root["name"].get<std::string>());
  t->root_ = std::make_unique<sys::Json>(std::move(root));
  return t;
}

Ref<Template> Template::FromResources(const std::string& path) {
  // Taught again on every call: the resources' type table is reset with the world.
  Resources::RegisterLoader(typeid(Template), {kFileExtension, ".json"},
                            [](const std::string& file) -> std::unique_ptr<Object> {
                              auto text = FileSystem::ReadAllText(file);
                              if (!text) return nullptr;
                              std::string error;
                              auto t = Parse(*text, error);
                              if (!t) Debug::LogError("Template '" + file + "' is broken: " + error);
                              return t;
                            });
  return Resources::Load<Template>(path);
}

GameObject* Template::Instantiate(Transform* parent) const { return Build(parent, true); }

GameObject* Template::InstantiateNamed(Transform* parent) const { return Build(parent, false); }

// With `cloneName` a template named Menu gives an object 'Menu(Clone)', without it 'Menu'. A
// default constructed Template has no JSON and gives null.
GameObject* Template::Build(Transform* parent, bool cloneName) const {
  if (!root_ || !root_->is_object()) {
    Debug::LogError("Template '" + name() + "' is empty");
    return nullptr;
  }
  detail::TemplateBuild build;
  build.source = this;
  build.templateName = name();
  // The tree is built inactive, so no callback runs before every object, component and
  // reference is in place.
  GameObject* root = Scene::NewObject(cloneName ? name() + "(Clone)" : name(), parent, false);
  build.root = root;
  std::vector<BuiltNode> nodes;
  CreateObjects(*root_, root, "", nodes);
  // All transforms are read before the first component, so a component reader on the root already
  // finds its descendants created and their transform entries handled.
  for (const BuiltNode& node : nodes) {
    if (auto t = node.json->find("transform"); t != node.json->end()) ReadEntry(*t, node, build, true);
  }
  for (const BuiltNode& node : nodes) {
    auto comps = node.json->find("components");
    if (comps == node.json->end()) continue;
    for (const sys::Json& entry : *comps) ReadEntry(entry, node, build, false);
  }
  // Bindings wait until here so that a component on the first object can refer to one on the last.
  // Each has its own try, so a failure leaves the others to run.
  for (auto& bind : build.pending) {
    try {
      bind();
    } catch (const std::exception& e) {
      Debug::LogError("Template '" + name() + "': binding a reference failed: " + e.what());
    }
  }
  // Readers and bindings run other code that may destroy the root, hence the check. The root's own
  // "active" counts only now; the children got theirs on creation.
  if (root->IsAlive()) root->SetActive(root_->value("active", true));
  return root;
}

// Answers from dependencies_ when it can. A failed lookup is stored too, so it warns once and
// later calls return null without trying again.
std::shared_ptr<Sprite> Template::ResolveSprite(const std::string& reference) const {
  if (reference.empty()) return nullptr;
  auto known = dependencies_.find(reference);
  if (known == dependencies_.end()) {
    Dependency dep;
    // The whole reference is tried as a sprite key first. Otherwise the last slash splits it:
    // 'ui/icons/star' has that slash at 8, giving the atlas 'ui/icons' and the sprite 'star'.
    size_t slash = reference.rfind('/');
    if (Addressables::HasKey<Sprite>(reference)) {
      auto h = Addressables::LoadAssetAsync<Sprite>(reference);
      dep.sprite = h.WaitForCompletion();
      dep.load = h.operation();
    } else if (slash != std::string::npos && Addressables::HasKey<SpriteAtlas>(reference.substr(0, slash))) {
      auto h = Addressables::LoadAssetAsync<SpriteAtlas>(reference.substr(0, slash));
      if (SpriteAtlas* atlas = h.WaitForCompletion().Get()) dep.sprite = atlas->GetSprite(reference.substr(slash + 1));
      // Kept even when the atlas lacks the sprite, so the destructor can release this load as
      // well.
      dep.load = h.operation();
    }
    known = dependencies_.emplace(reference, std::move(dep)).first;
    if (!known->second.sprite) Debug::LogWarning("Template '" + name() + "': no sprite '" + reference + "'");
  }
  return known->second.sprite;
}

GameObject* Instantiate(const Template* original, Transform* parent) {
  if (!original) {
    Debug::LogError("The Object you want to instantiate is null.");
    return nullptr;
  }
  return original->Instantiate(parent);
}

}  // namespace engine
