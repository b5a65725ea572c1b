/*
 * Reads skeleton descriptions from JSON and answers lookups by name. FromJson is all or nothing:
 * the first bad animation, event or name list ends it with null and an error, and the partly built
 * asset is dropped. Lookups are linear, exact matches.
 */
#include "engine/assets/SkeletonDataAsset.h"

#include <algorithm>

#include "engine/assets/AssetJson.h"
#include "runtime/json/JsonConvert.h"

namespace engine {

namespace {

// An absent member is fine and leaves `out` alone. Names collect in a local list first, so `out`
// changes only when the whole list is good.
bool ReadNames(const sys::Json& json, const char* member, std::vector<std::string>& out, std::string& error,
               const std::string& asset) {
  auto it = json.find(member);
  if (it == json.end()) return true;
  if (!it->is_array()) {
    error = "skeleton '" + asset + "': \"" + member + "\" must be a list of names";
    return false;
  }
  std::vector<std::string> names;
  for (auto& n : *it) {
    if (!n.is_string()) {
      error = "skeleton '" + asset + "': \"" + member + "\" must be a list of names";
      return false;
    }
    names.push_back(n.get<std::string>());
  }
  out = std::move(names);
  return true;
}

bool ReadAnimation(const sys::Json& a, SkeletonAnimation& out, std::string& error, const std::string& asset,
                   size_t index) {
  // Messages use the index until the name is known, then switch to the name.
  std::string where = "skeleton '" + asset + "', animation " + std::to_string(index);
  auto n = a.is_object() ? a.find("name") : a.end();
  if (!a.is_object() || n == a.end() || !n->is_string() || n->get_ref<const std::string&>().empty()) {
    error = where + ": needs a \"name\"";
    return false;
  }
  out.name = n->get<std::string>();
  where = "skeleton '" + asset + "', animation '" + out.name + "'";
  // Must be read before the events, whose times are checked against it.
  auto d = a.find("duration");
  if (d == a.end() || !assetjson::ReadFloat(*d, out.duration) || out.duration < 0.0f) {
    error = where + ": needs \"duration\" in seconds (zero or more)";
    return false;
  }
  auto events = a.find("events");
  if (events == a.end()) return true;
  if (!events->is_array()) {
    error = where + ": \"events\" must be a list";
    return false;
  }
  for (auto& e : *events) {
    SkeletonEvent ev;
    // An event that is not an object gets end() for both members, so the test below fails it
    // before either iterator is dereferenced.
    auto en = e.is_object() ? e.find("name") : e.end();
    auto et = e.is_object() ? e.find("time") : e.end();
    if (en == e.end() || !en->is_string() || et == e.end() || !assetjson::ReadFloat(*et, ev.time)) {
      error = where + ": an event needs \"name\" and \"time\"";
      return false;
    }
    // Both ends count as inside: with a duration of 1.5, events at 0 and 1.5 pass and one at 1.6
    // fails the skeleton. Events keep their file order; they are not sorted by time.
    if (ev.time < 0.0f || ev.time > out.duration) {
      error = where + ": event '" + en->get<std::string>() + "' lies outside the animation";
      return false;
    }
    ev.name = en->get<std::string>();
    out.events.push_back(std::move(ev));
  }
  return true;
}

}  // namespace

std::unique_ptr<SkeletonDataAsset> SkeletonDataAsset::FromJson(const sys::Json& json, std::string name,
                                                               std::string& error) {
  if (!json.is_object()) {
    error = "skeleton data is a JSON object";
    return nullptr;
  }
  auto asset = std::make_unique<SkeletonDataAsset>();
  asset->SetName(name);
  if (auto list = json.find("animations"); list != json.end()) {
    if (!list->is_array()) {
      error = "skeleton '" + name + "': \"animations\" must be a list";
      return nullptr;
    }
    for (size_t i = 0; i < list->size(); ++i) {
      SkeletonAnimation anim;
      if (!ReadAnimation((*list)[i], anim, error, name, i)) return nullptr;
      // Names must be unique because FindAnimation returns the first match, so a second one could
      // never be reached by name.
      if (asset->HasAnimation(anim.name)) {
        error = "skeleton '" + name + "': animation '" + anim.name + "' is listed twice";
        return nullptr;
      }
      asset->AddAnimation(std::move(anim));
    }
  }
  if (!ReadNames(json, "skins", asset->skins_, error, name)) return nullptr;
  if (!ReadNames(json, "bones", asset->bones_, error, name)) return nullptr;
  return asset;
}

// The pointer leads into the asset's own list, so use it only while the asset lives and its
// animations stay unchanged.
const SkeletonAnimation* SkeletonDataAsset::FindAnimation(const std::string& name) const {
  for (auto& a : animations_) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

// An unknown name gives 0, the same as an animation of zero length; HasAnimation tells them apart.
float SkeletonDataAsset::GetAnimationDuration(const std::string& name) const {
  const SkeletonAnimation* a = FindAnimation(name);
  return a ? a->duration : 0.0f;
}

bool SkeletonDataAsset::HasSkin(const std::string& name) const {
  return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

bool SkeletonDataAsset::HasBone(const std::string& name) const {
  return std::find(bones_.begin(), bones_.end(), name) != bones_.end();
}

}  // namespace engine
