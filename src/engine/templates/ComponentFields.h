#pragma once
// The fields of one component entry of a template, as its reader sees them. Getters take the
// field's name and a default: an absent field gives the default silently; a field of the wrong
// shape gives the default and a warning naming the template, the object path and the field.
//
//   void MyPanel::ReadFields(const engine::ComponentFields& f) {
//     speed_ = f.GetFloat("Speed", speed_);
//     f.Reference("TweenTarget", tweenTarget_);   // Ref<RectTransform>, set once the tree is built
//   }
//
// A reference field is a text naming an object of the tree by its path from the template's root
// ("Content/Bg"; "." is the root; null or "" names nothing). Objects exist while readers run,
// so GetObject/GetTransform answer at once; Reference/ReferenceList bind a component of the
// named object (or the object itself for GameObject, its transform for Transform) after every
// component of the tree has been added. A path that names nothing, or an object without such a
// component, leaves the slot empty with a warning.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "runtime/json/JsonError.h"

namespace engine {

class Sprite;
class Template;

namespace detail {

// State of one instantiation, shared by the readers of its components.
struct TemplateBuild {
  const Template* source = nullptr;
  GameObject* root = nullptr;
  std::string templateName;
  // Bindings run after every component is added, in the order they were asked for.
  std::vector<std::function<void()>> pending;
};

}  // namespace detail

class ComponentFields {
 public:
  ComponentFields(const sys::Json& entry, GameObject& object, std::string objectPath, detail::TemplateBuild& build);

  // The entry's "type".
  const std::string& typeName() const { return typeName_; }
  GameObject* gameObject() const { return object_; }
  // Path of the object from the template root ("" for the root).
  const std::string& objectPath() const { return objectPath_; }

  bool Has(const std::string& name) const;
  // The raw value; null when absent.
  const sys::Json* Raw(const std::string& name) const;
  // Field names in file order ("type" and "enabled" left out).
  std::vector<std::string> Names() const;

  float GetFloat(const std::string& name, float def = 0.0f) const;
  int32_t GetInt(const std::string& name, int32_t def = 0) const;
  bool GetBool(const std::string& name, bool def = false) const;
  std::string GetString(const std::string& name, std::string def = {}) const;
  Vector2 GetVector2(const std::string& name, Vector2 def = {}) const;
  Vector3 GetVector3(const std::string& name, Vector3 def = {}) const;
  Vector4 GetVector4(const std::string& name, Vector4 def = {}) const;
  Rect GetRect(const std::string& name, Rect def = {}) const;
  Color GetColor(const std::string& name, Color def = Color(1.0f, 1.0f, 1.0f, 1.0f)) const;
  std::vector<float> GetFloatList(const std::string& name) const;
  std::vector<int32_t> GetIntList(const std::string& name) const;
  std::vector<std::string> GetStringList(const std::string& name) const;
  // An enumeration stored as its number.
  template <class E>
  E GetEnum(const std::string& name, E def) const {
    return static_cast<E>(GetInt(name, static_cast<int32_t>(def)));
  }

  // The object the field names, at once (see above); null when it names none.
  GameObject* GetObject(const std::string& name) const;
  Transform* GetTransform(const std::string& name) const;
  // A sprite field (see Template::ResolveSprite); null when absent or unknown.
  std::shared_ptr<Sprite> GetSprite(const std::string& name) const;

  // Binds the named object's T once the tree is built.
  template <class T>
  void Reference(const std::string& name, Ref<T>& slot) const {
    BindReference(name, &PickAs<T>, typeid(T), &AssignRef<T>, &slot);
  }
  template <class T>
  void Reference(const std::string& name, std::function<void(T*)> set) const {
    BindReference(name, &PickAs<T>, typeid(T), [set = std::move(set)](void* value) { set(static_cast<T*>(value)); });
  }
  // A list of paths bound to the named objects' T, in list order (entries that name nothing
  // are left out with a warning).
  template <class T>
  void ReferenceList(const std::string& name, std::vector<Ref<T>>& slot) const {
    BindReferenceList(name, &PickAs<T>, typeid(T), &AssignRefs<T>, &slot);
  }

  // The forms the templates above wrap, compiled once: `pick` answers the object's T as a void*
  // made from a T* (null when it has none), `type` names T in the warning, and `set`, or
  // `assign` into `slot`, receives that same pointer.
  using Picker = void* (*)(GameObject* object);
  using Assigner = void (*)(void* slot, void* value);
  using ListAssigner = void (*)(void* slot, const std::vector<void*>& values);
  void BindReference(const std::string& name, Picker pick, const std::type_info& type, std::function<void(void*)> set) const;
  void BindReference(const std::string& name, Picker pick, const std::type_info& type, Assigner assign, void* slot) const;
  void BindReferenceList(const std::string& name, Picker pick, const std::type_info& type, ListAssigner assign,
                         void* slot) const;
  template <class T>
  static void* PickAs(GameObject* object) {
    return Pick<T>(object);
  }

  // Logs a warning about a field of this entry.
  void Warn(const std::string& field, const std::string& problem) const;

 private:
  // What a deferred binding needs after the reader has returned.
  struct Context {
    std::string templateName;
    std::string objectPath;
    std::string typeName;
    Ref<GameObject> root;
    Ref<GameObject> owner;  // the object of the entry: no binding once it is gone
    // Out of line: every deferred binding copies and destroys one.
    Context();
    Context(const Context&);
    Context(Context&&) noexcept;
    ~Context();
    GameObject* Resolve(const std::string& path, const std::string& field) const;
    void Warn(const std::string& field, const std::string& problem) const;
  };
  Context Snapshot() const;

  template <class T>
  static T* Pick(GameObject* go) {
    if constexpr (std::is_same_v<T, GameObject>) {
      return go;
    } else {
      return go->GetComponent<T>();
    }
  }
  template <class T>
  static void AssignRef(void* slot, void* value) {
    *static_cast<Ref<T>*>(slot) = Ref<T>(static_cast<T*>(value));
  }
  template <class T>
  static void AssignRefs(void* slot, const std::vector<void*>& values) {
    std::vector<Ref<T>> out;
    out.reserve(values.size());
    for (void* value : values) out.emplace_back(static_cast<T*>(value));
    *static_cast<std::vector<Ref<T>>*>(slot) = std::move(out);
  }
  bool ReferencePath(const std::string& name, std::string& path) const;
  bool ReferencePaths(const std::string& name, std::vector<std::string>& paths) const;
  void WrongShape(const std::string& name, const char* expected) const;

  const sys::Json* entry_;
  GameObject* object_;
  std::string objectPath_;
  std::string typeName_;
  detail::TemplateBuild* build_;
};

}  // namespace engine
