/*
 * Reads the fields of one template entry and turns object paths into live references. The getters
 * go through Raw, which hides the reserved names, and report a bad shape through WrongShape.
 * References work in two stages: BindReference and BindReferenceList read the paths at once but
 * queue the lookup in the shared TemplateBuild, while GetObject and GetTransform look up at once.
 * Both ways resolve through a Context made by Snapshot, which carries what lookups and warnings
 * need after this reader is gone.
 */
#include "engine/templates/ComponentFields.h"

#include "engine/assets/AssetJson.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/templates/Template.h"
#include "runtime/core/TypeName.h"
#include "runtime/json/JsonConvert.h"

namespace engine {

namespace {

// These names belong to the entry itself, so a component field called "enabled" cannot be read
// through the getters and is missing from Names.
bool IsReserved(const std::string& name) { return name == "type" || name == "enabled"; }

}  // namespace

// Keeps pointers to the entry, the object and the build, so all three must outlive this reader.
// The type name stays empty when "type" is missing or not a text.
ComponentFields::ComponentFields(const sys::Json& entry, GameObject& object, std::string objectPath,
                                 detail::TemplateBuild& build)
    : entry_(&entry), object_(&object), objectPath_(std::move(objectPath)), build_(&build) {
  if (auto t = entry.find("type"); t != entry.end() && t->is_string()) typeName_ = t->get<std::string>();
}

bool ComponentFields::Has(const std::string& name) const { return Raw(name) != nullptr; }

// The pointer leads into the entry itself and is not a copy. A field written as null is present:
// Has gives true and the pointer is not null, so getters that accept null test for it themselves.
const sys::Json* ComponentFields::Raw(const std::string& name) const {
  if (IsReserved(name) || !entry_->is_object()) return nullptr;
  auto it = entry_->find(name);
  return it == entry_->end() ? nullptr : &*it;
}

std::vector<std::string> ComponentFields::Names() const {
  std::vector<std::string> out;
  if (!entry_->is_object()) return out;
  for (auto it = entry_->begin(); it != entry_->end(); ++it) {
    if (!IsReserved(it.key())) out.push_back(it.key());
  }
  return out;
}

void ComponentFields::Warn(const std::string& field, const std::string& problem) const {
  Snapshot().Warn(field, problem);
}

// Call this only for a field that is present, since the value from Raw is dumped without a null
// check.
void ComponentFields::WrongShape(const std::string& name, const char* expected) const {
  Warn(name, std::string("expected ") + expected + ", found " + Raw(name)->dump() + "; the default is used");
}

float ComponentFields::GetFloat(const std::string& name, float def) const {
  const sys::Json* v = Raw(name);
  float out = def;
  if (v && !assetjson::ReadFloat(*v, out)) WrongShape(name, "a number");
  return v ? out : def;
}

int32_t ComponentFields::GetInt(const std::string& name, int32_t def) const {
  const sys::Json* v = Raw(name);
  int32_t out = def;
  if (v && !assetjson::ReadInt(*v, out)) WrongShape(name, "a whole number");
  return out;
}

bool ComponentFields::GetBool(const std::string& name, bool def) const {
  const sys::Json* v = Raw(name);
  if (!v) return def;
  if (!v->is_boolean()) {
    WrongShape(name, "true or false");
    return def;
  }
  return v->get<bool>();
}

std::string ComponentFields::GetString(const std::string& name, std::string def) const {
  const sys::Json* v = Raw(name);
  if (!v) return def;
  // An explicit null means an empty text, not the default: with the default "idle", an absent
  // field gives "idle" and a null one gives "".
  if (v->is_null()) return {};
  if (!v->is_string()) {
    WrongShape(name, "a text");
    return def;
  }
  return v->get<std::string>();
}

Vector2 ComponentFields::GetVector2(const std::string& name, Vector2 def) const {
  const sys::Json* v = Raw(name);
  Vector2 out = def;
  if (v && !assetjson::ReadVector2(*v, out)) WrongShape(name, "[x, y]");
  return out;
}

Vector3 ComponentFields::GetVector3(const std::string& name, Vector3 def) const {
  const sys::Json* v = Raw(name);
  Vector3 out = def;
  if (v && !assetjson::ReadVector3(*v, out)) WrongShape(name, "[x, y, z]");
  return out;
}

Vector4 ComponentFields::GetVector4(const std::string& name, Vector4 def) const {
  const sys::Json* v = Raw(name);
  Vector4 out = def;
  if (v && !assetjson::ReadVector4(*v, out)) WrongShape(name, "[x, y, z, w]");
  return out;
}

Rect ComponentFields::GetRect(const std::string& name, Rect def) const {
  const sys::Json* v = Raw(name);
  Rect out = def;
  if (v && !assetjson::ReadRect(*v, out)) WrongShape(name, "[x, y, width, height]");
  return out;
}

Color ComponentFields::GetColor(const std::string& name, Color def) const {
  const sys::Json* v = Raw(name);
  Color out = def;
  if (v && !assetjson::ReadColor(*v, out)) WrongShape(name, "[r, g, b, a] or \"#RRGGBBAA\"");
  return out;
}

// The list is taken whole or not at all: [1, "x", 3] stops at the second item, warns once and
// gives an empty list, not [1]. An absent field also gives an empty list, without a warning.
std::vector<float> ComponentFields::GetFloatList(const std::string& name) const {
  const sys::Json* v = Raw(name);
  std::vector<float> out;
  if (!v) return out;
  bool ok = v->is_array();
  for (size_t i = 0; ok && i < v->size(); ++i) {
    float f = 0.0f;
    ok = assetjson::ReadFloat((*v)[i], f);
    out.push_back(f);
  }
  if (!ok) {
    WrongShape(name, "a list of numbers");
    out.clear();
  }
  return out;
}

std::vector<int32_t> ComponentFields::GetIntList(const std::string& name) const {
  const sys::Json* v = Raw(name);
  std::vector<int32_t> out;
  if (!v) return out;
  bool ok = v->is_array();
  for (size_t i = 0; ok && i < v->size(); ++i) {
    int32_t n = 0;
    ok = assetjson::ReadInt((*v)[i], n);
    out.push_back(n);
  }
  if (!ok) {
    WrongShape(name, "a list of whole numbers");
    out.clear();
  }
  return out;
}

// Same rule as the number lists: one item that is not a text empties the result.
std::vector<std::string> ComponentFields::GetStringList(const std::string& name) const {
  const sys::Json* v = Raw(name);
  std::vector<std::string> out;
  if (!v) return out;
  bool ok = v->is_array();
  for (size_t i = 0; ok && i < v->size(); ++i) {
    ok = (*v)[i].is_string();
    if (ok) out.push_back((*v)[i].get<std::string>());
  }
  if (!ok) {
    WrongShape(name, "a list of texts");
    out.clear();
  }
  return out;
}

// False means there is nothing to bind: the field is absent, null, empty or of the wrong shape.
// Only the wrong shape warns.
bool ComponentFields::ReferencePath(const std::string& name, std::string& path) const {
  const sys::Json* v = Raw(name);
  if (!v || v->is_null()) return false;
  if (!v->is_string()) {
    WrongShape(name, "a path in the template");
    return false;
  }
  path = v->get<std::string>();
  return !path.empty();
}

// Unlike a single path, an empty array counts as given and returns true, so the bound list is
// replaced by an empty one; an absent or null field leaves it untouched.
bool ComponentFields::ReferencePaths(const std::string& name, std::vector<std::string>& paths) const {
  const sys::Json* v = Raw(name);
  if (!v || v->is_null()) return false;
  bool ok = v->is_array();
  for (size_t i = 0; ok && i < v->size(); ++i) {
    ok = (*v)[i].is_string();
    if (ok) paths.push_back((*v)[i].get<std::string>());
  }
  if (!ok) {
    WrongShape(name, "a list of paths in the template");
    paths.clear();
    return false;
  }
  return true;
}

// A field that names nothing queues nothing. Otherwise the lookup waits in `pending`, because the
// wanted component may belong to an object whose components are not added yet. When the lookup or
// `pick` fails, `set` is not called and the target keeps its earlier value.
void ComponentFields::BindReference(const std::string& name, Picker pick, const std::type_info& type,
                                    std::function<void(void*)> set) const {
  std::string path;
  if (!ReferencePath(name, path)) return;
  std::string field = name;
  // The path, the field name and the context are captured by value since the reader may be gone
  // when this runs; the type_info is captured by reference, as it lives as long as the program.
  build_->pending.push_back([ctx = Snapshot(), path, field, pick, &type, set = std::move(set)] {
    GameObject* go = ctx.Resolve(path, field);
    if (!go) return;
    void* value = pick(go);
    if (!value) {
      ctx.Warn(field, "the object '" + path + "' has no " + sys::DemangledTypeName(type));
      return;
    }
    set(value);
  });
}

// The slot is written when the pending binding runs, not during this call, so its address must
// stay the same until then.
void ComponentFields::BindReference(const std::string& name, Picker pick, const std::type_info& type, Assigner assign,
                                    void* slot) const {
  BindReference(name, pick, type, [assign, slot](void* value) { assign(slot, value); });
}

void ComponentFields::BindReferenceList(const std::string& name, Picker pick, const std::type_info& type,
                                        ListAssigner assign, void* slot) const {
  std::vector<std::string> paths;
  if (!ReferencePaths(name, paths)) return;
  std::string field = name;
  build_->pending.push_back([ctx = Snapshot(), paths, field, pick, &type, assign, slot] {
    std::vector<void*> out;
    for (const std::string& path : paths) {
      GameObject* go = ctx.Resolve(path, field);
      // Skipped entries leave no gap: three paths with a bad middle one give two values, so
      // positions in the result may not match those in the template.
      if (!go) continue;
      if (void* value = pick(go)) {
        out.push_back(value);
      } else {
        ctx.Warn(field, "the object '" + path + "' has no " + sys::DemangledTypeName(type));
      }
    }
    assign(slot, out);
  });
}

// Looks up while the tree's components are still being added, so the object is there but some of
// its components may not be.
GameObject* ComponentFields::GetObject(const std::string& name) const {
  std::string path;
  if (!ReferencePath(name, path)) return nullptr;
  return Snapshot().Resolve(path, name);
}

Transform* ComponentFields::GetTransform(const std::string& name) const {
  GameObject* go = GetObject(name);
  return go ? go->transform() : nullptr;
}

std::shared_ptr<Sprite> ComponentFields::GetSprite(const std::string& name) const {
  const sys::Json* v = Raw(name);
  if (!v || v->is_null()) return nullptr;
  if (!v->is_string()) {
    WrongShape(name, "a sprite address");
    return nullptr;
  }
  // An empty text, or a build without a source template, gives no sprite and no warning.
  if (v->get_ref<const std::string&>().empty() || !build_->source) return nullptr;
  return build_->source->ResolveSprite(v->get<std::string>());
}

ComponentFields::Context::Context() = default;
ComponentFields::Context::Context(const Context&) = default;
ComponentFields::Context::Context(Context&&) noexcept = default;
ComponentFields::Context::~Context() = default;

// Copies the names and takes Refs to the root and the owner, so a later binding can tell whether
// either object is gone.
ComponentFields::Context ComponentFields::Snapshot() const {
  Context c;
  c.templateName = build_->templateName;
  c.objectPath = objectPath_;
  c.typeName = typeName_;
  c.root = Ref<GameObject>(build_->root);
  c.owner = Ref<GameObject>(object_);
  return c;
}

// Paths start at the template's root, not at the entry's own object. If the root or the owner is
// gone, the answer is null without a warning; a warning is kept for a path that finds nothing in a
// living tree.
GameObject* ComponentFields::Context::Resolve(const std::string& path, const std::string& field) const {
  GameObject* r = root.Get();
  if (!r || !owner) return nullptr;
  if (path == ".") return r;
  Transform* t = r->transform()->Find(path);
  if (!t) {
    Warn(field, "no object at the path '" + path + "'");
    return nullptr;
  }
  return t->gameObject();
}

void ComponentFields::Context::Warn(const std::string& field, const std::string& problem) const {
  // The root has an empty object path, so it is named in words instead of as ''.
  std::string on = objectPath.empty() ? std::string("the root") : "'" + objectPath + "'";
  Debug::LogWarning("Template '" + templateName + "', " + typeName + " on " + on + ", field '" + field +
                    "': " + problem);
}

}  // namespace engine
