/*
 * Implements the parts of a scene object that need no templates: creation, renaming, attaching
 * components, delivering messages and lookup by name. The object owns its components in one list,
 * while the scene is told of each attachment and activation change and carries out removal.
 * Destroyed components can stay in that list for a while, so code that walks it for live ones
 * checks their flag.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject() = default;

GameObject::~GameObject() {
  // The components go with the object, their most-derived parts first.
  for (auto& c : components_)
    if (c) c->typeRecord_ = nullptr;
}

GameObject* GameObject::Create(std::string name) { return Scene::NewObject(std::move(name), nullptr, true); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
  // A destroyed parent counts as none, so the object is created at the root.
  if (parent && !parent->IsAlive()) parent = nullptr;
  return Scene::NewObject(std::move(name), parent, true);
}

void GameObject::SetName(std::string name) {
  Object::SetName(std::move(name));
  // The qualified call is not virtual, so it sets the component's own name without running an
  // override. The parameter has been moved from, hence this->name().
  for (auto& c : components_) c->Object::SetName(this->name());
}

void GameObject::SetActive(bool value) {
  if (destroyed_ || activeSelf_ == value) return;
  activeSelf_ = value;
  Scene::ActivationChanged(this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  if (destroyed_ || !IsAlive()) {
    throw MissingReferenceException("The object of type 'GameObject' has been destroyed but you are still trying to access it.");
  }
  Component* raw = component.get();
  // Owner, name and list entry are set before the scene is told, so code run from
  // ComponentAttached can already find the component through its object.
  raw->gameObject_ = this;
  raw->Object::SetName(name());
  components_.push_back(std::move(component));
  Scene::ComponentAttached(raw);
  return raw;
}

Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> t, bool keepLocalValues) {
  if (destroyed_ || !IsAlive()) {
    throw MissingReferenceException("The object of type 'GameObject' has been destroyed but you are still trying to access it.");
  }
  Transform* old = transform_;
  Transform* fresh = t.get();
  fresh->gameObject_ = this;
  fresh->Object::SetName(name());
  if (old) {
    if (keepLocalValues) fresh->CopyLocalValues(*old);
    fresh->parent_ = old->parent_;
    fresh->children_ = std::move(old->children_);
    old->children_.clear();
    // Overwriting the pointer in place keeps the sibling order: [a, old, b] becomes [a, fresh, b].
    if (fresh->parent_) std::replace(fresh->parent_->children_.begin(), fresh->parent_->children_.end(), old, fresh);
    for (Transform* child : fresh->children_) child->parent_ = fresh;
    // With its children moved and its parent cleared, the old Transform has no links into the tree
    // when it is retired.
    old->parent_ = nullptr;
  }
  // The new Transform takes the old one's place at the head of the components.
  auto at = std::find_if(components_.begin(), components_.end(), [old](const std::unique_ptr<Component>& c) {
    return c.get() == old;
  });
  components_.insert(at, std::move(t));
  transform_ = fresh;
  Scene::ComponentAttached(fresh);
  // Until here the old Transform is still owned by the list, one slot behind the new one. It is
  // retired last, when the object already has its replacement.
  if (old) Scene::Retire(old);
  return fresh;
}

int32_t GameObject::ChildObjectCount() const { return transform_ ? transform_->childCount() : 0; }
// The index must be below ChildObjectCount, which is 0 without a Transform; that is why transform_
// is not tested here.
GameObject* GameObject::ChildObject(int32_t index) const { return transform_->GetChild(index)->gameObject(); }
GameObject* GameObject::ParentObject() const {
  return transform_ && transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

void GameObject::RemoveComponent(Component* component) {
  // Null and components of other objects are ignored.
  if (component && component->gameObject_ == this) Scene::Destroy(component, 0.0f);
}

std::vector<Component*> GameObject::GetAllComponents() const {
  std::vector<Component*> out;
  for (auto& c : components_)
    if (!c->destroyed_) out.push_back(c.get());
  return out;
}

size_t GameObject::componentCount() const {
  size_t n = 0;
  for (auto& c : components_) n += c->destroyed_ ? 0 : 1;
  return n;
}

void GameObject::SendMessage(const std::string& method, const std::string& text) {
  bool received = false;
  // A handler may add components: walk by index over what is there now.
  const size_t count = components_.size();
  // Components added by a handler lie past `count` and do not get this message; the second bound
  // covers a list that has shrunk.
  for (size_t i = 0; i < count && i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_ || !c->isMono_) continue;
    // The isMono_ test above is what permits a static_cast here in place of a dynamic_cast.
    auto* b = static_cast<MonoBehaviour*>(c);
    if (!b->HasMessage(method)) continue;
    received = true;  // a handler that throws still received it
    Scene::Invoke([&] { b->ReceiveMessage(method, text); });
  }
  if (!received) Debug::LogWarning("SendMessage " + method + " has no receiver!");
}

GameObject* GameObject::Find(const std::string& name) {
  if (name.empty()) return nullptr;
  if (name.find('/') == std::string::npos) {
    GameObject* found = nullptr;
    // Objects are reached through their components, inactive ones left out; returning false stops
    // at the first match.
    Scene::ForEachComponent(false, [&](Component* c) {
      if (c->gameObject()->name() == name) {
        found = c->gameObject();
        return false;
      }
      return true;
    });
    return found;
  }
  // A leading slash is optional: "/Canvas/Panel/Button" gives first "Canvas" and rest
  // "Panel/Button", while "Canvas/" leaves rest empty and matches the root itself.
  std::string path = name[0] == '/' ? name.substr(1) : name;
  auto slash = path.find('/');
  std::string first = path.substr(0, slash);
  std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
  for (GameObject* root : Scene::GetRootGameObjects()) {
    if (!root->activeInHierarchy() || root->name() != first) continue;
    if (rest.empty()) return root;
    Transform* t = root->transform()->Find(rest);
    // A missing or inactive match does not end the search, since another root may have the same
    // name.
    if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
  }
  return nullptr;
}

}  // namespace engine
