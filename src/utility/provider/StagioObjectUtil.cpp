/*
 * Finds or creates game objects by name, and finds free names for new ones. The two GetOrCreate
 * methods search level by level and take the first match, so among siblings of the same name the
 * earlier one is used. A path is resolved from the scene roots downwards, creating only the levels
 * that are absent.
 */
#include "utility/provider/StagioObjectUtil.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Stagio_Tools::Core {

namespace {
// Folds ASCII letters only; other bytes, including those of UTF-8 characters, are compared
// unchanged.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}
}  // namespace

engine::GameObject* StagioObjectUtil::GetOrCreateChild(engine::GameObject* go, const std::string& name, bool ignoreCase) {
  std::string wanted = ignoreCase ? Lower(name) : name;
  engine::Transform* t = go->transform();
  for (int32_t i = 0; i < t->childCount(); ++i) {
    engine::GameObject* child = t->GetChild(i)->gameObject();
    if ((ignoreCase ? Lower(child->name()) : child->name()) == wanted) return child;
  }
  engine::GameObject* created = engine::GameObject::Create(wanted);
  created->transform()->SetParent(t);
  // Set after parenting and in world space, so the new child starts at the world origin wherever
  // its parent stands.
  created->transform()->SetPosition(engine::Vector3::zero);
  created->transform()->SetRotation(engine::Quaternion::identity);
  created->transform()->SetLocalScale(engine::Vector3::one);
  return created;
}

engine::GameObject* StagioObjectUtil::GetOrCreateHierarchy(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Empty segments are dropped: "/a//b/" gives a and b. Without a further slash the end of the
  // string serves as one, which puts start past the size and ends the loop.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  if (parts.empty()) throw std::invalid_argument("GetOrCreateHierarchy: the path has no segments");
  engine::GameObject* current = nullptr;
  for (engine::GameObject* root : engine::Scene::GetRootGameObjects()) {
    if (root && root->name() == parts[0]) {
      current = root;
      break;
    }
  }
  if (!current) current = engine::GameObject::Create(parts[0]);
  for (size_t i = 1; i < parts.size(); ++i) {
    engine::Transform* t = current->transform();
    engine::GameObject* next = nullptr;
    for (int32_t c = 0; c < t->childCount(); ++c) {
      if (t->GetChild(c)->gameObject()->name() == parts[i]) {
        next = t->GetChild(c)->gameObject();
        break;
      }
    }
    // Once one level is created, it has no children to match, so the rest of the path is normally
    // created as well.
    if (!next) next = engine::GameObject::Create(parts[i], t);
    current = next;
  }
  return current;
}

std::string StagioObjectUtil::MakeObjectNameUnique(const std::string& name) {
  if (!engine::GameObject::Find(name)) return name;
  // If "Door" and "Door (1)" exist, the result is "Door (2)". The name is not reserved: a second
  // call before an object takes it returns the same one.
  for (int n = 1;; ++n) {
    std::string candidate = name + " (" + std::to_string(n) + ")";
    if (!engine::GameObject::Find(candidate)) return candidate;
  }
}

void StagioObjectUtil::Remove(engine::Object* obj) {
  if (obj) engine::Component::Destroy(obj);
}

}  // namespace Stagio_Tools::Core
