/*
 * Turns catalogue text into lookup tables and answers queries by address or label. Parse fills the
 * tables in a fixed order, entries, then folders, then the label map, and each stage relies on
 * what the earlier ones stored. An unordered map finds locations and labels quickly, while a
 * separate list beside each keeps the order in which names were first met. Locate then resolves a
 * key against these tables and filters the matches by asset type.
 */
#include "engine/assets/ResourceLocator.h"

#include <algorithm>

#include "engine/assets/AssetTypeRegistry.h"
#include "engine/files/FileSystem.h"
#include "engine/resources/Resources.h"
#include "runtime/json/JsonConvert.h"

namespace engine {

namespace {

constexpr const char* kCatalogFile = "catalog.json";

// A missing member counts as success with no labels. On failure `out` may already hold the names
// read before the bad one, so callers drop it along with the entry or folder.
bool ReadLabels(const sys::Json& owner, const std::string& where, std::vector<std::string>& out,
                std::vector<std::string>& errors) {
  auto it = owner.find("labels");
  if (it == owner.end()) return true;
  if (!it->is_array()) {
    errors.push_back(where + ": \"labels\" must be a list of names");
    return false;
  }
  for (auto& l : *it) {
    if (!l.is_string() || l.get_ref<const std::string&>().empty()) {
      errors.push_back(where + ": \"labels\" must be a list of names");
      return false;
    }
    out.push_back(l.get<std::string>());
  }
  return true;
}

}  // namespace

// The result is never null: text that is not JSON, or not an object, gives an empty locator plus
// an error. Later problems cost only the entry, folder or label item they occur in.
std::shared_ptr<ResourceLocator> ResourceLocator::Parse(const std::string& text, const std::string& root,
                                                        std::vector<std::string>& errors) {
  auto loc = std::make_shared<ResourceLocator>();
  sys::Json json;
  try {
    json = sys::ParseJson(text);
  } catch (const sys::JsonError& e) {
    errors.push_back(std::string("the catalogue is not valid JSON: ") + e.what());
    return loc;
  }
  if (!json.is_object()) {
    errors.push_back("the catalogue must be a JSON object");
    return loc;
  }

  if (auto entries = json.find("entries"); entries != json.end()) {
    if (!entries->is_array()) {
      errors.push_back("\"entries\" must be a list");
    } else {
      for (size_t i = 0; i < entries->size(); ++i) {
        const sys::Json& e = (*entries)[i];
        std::string where = "entry " + std::to_string(i);
        auto a = e.is_object() ? e.find("address") : e.end();
        if (!e.is_object() || a == e.end() || !a->is_string() || a->get_ref<const std::string&>().empty()) {
          errors.push_back(where + ": needs an \"address\"");
          continue;
        }
        ResourceLocation location;
        location.PrimaryKey = a->get<std::string>();
        where = "entry '" + location.PrimaryKey + "'";
        // Tested before the rest of the entry is read, so a repeated address can neither replace
        // the first location nor add labels to it.
        if (loc->locations_.count(location.PrimaryKey)) {
          errors.push_back(where + ": the address is listed twice (the first is kept)");
          continue;
        }
        // Inline data wins over "file": when both are given, the file member is not even looked at
        // and InternalId stays empty. The description is copied to the heap because the parsed
        // document ends with this function.
        if (auto d = e.find("data"); d != e.end()) {
          location.Data = std::make_shared<const sys::Json>(*d);
        } else {
          // Without "file" the address doubles as the path, so it must pass the path check below.
          // An address with its own file or inline data may be any non-empty text.
          std::string file = location.PrimaryKey;
          if (auto f = e.find("file"); f != e.end()) {
            if (!f->is_string()) {
              errors.push_back(where + ": \"file\" must be a path");
              continue;
            }
            file = f->get<std::string>();
          }
          if (!Resources::IsSafePath(file)) {
            errors.push_back(where + ": the file '" + file + "' is not a path inside the asset folder");
            continue;
          }
          location.InternalId = file;
        }
        if (auto t = e.find("type"); t != e.end()) {
          if (!t->is_string() || !AssetTypeRegistry::IsKnown(t->get<std::string>())) {
            errors.push_back(where + ": unknown type " + t->dump());
            continue;
          }
          location.ResourceType = t->get<std::string>();
        } else {
          // The address's extension first: a picture address may name a description file.
          location.ResourceType = AssetTypeRegistry::TypeForExtension(FileSystem::GetExtension(location.PrimaryKey));
          // For address "Skin/Deck.png" with file "Skin/Deck.sprite.json", .png already gives
          // Sprite and this step is skipped; going by the file first would give TextAsset. An
          // address without a known extension falls back to its file, and inline data has no file
          // to fall back to.
          if (location.ResourceType.empty() && !location.InternalId.empty()) {
            location.ResourceType = AssetTypeRegistry::TypeForExtension(FileSystem::GetExtension(location.InternalId));
          }
          if (location.ResourceType.empty()) {
            errors.push_back(where + ": no \"type\" and none implied by the extension");
            continue;
          }
        }
        std::vector<std::string> labels;
        // Labels are read before anything is stored, so a bad list leaves out the whole entry
        // rather than keeping it unlabelled.
        if (!ReadLabels(e, where, labels, errors)) continue;
        loc->order_.push_back(location.PrimaryKey);
        // The location is copied, not moved, because its PrimaryKey is still needed for the labels
        // on the next line.
        loc->locations_.emplace(location.PrimaryKey, location);
        for (auto& l : labels) loc->AddLabel(l, location.PrimaryKey);
      }
    }
  }

  if (auto folders = json.find("folders"); folders != json.end()) {
    if (!folders->is_array()) {
      errors.push_back("\"folders\" must be a list");
    } else {
      for (size_t i = 0; i < folders->size(); ++i) {
        const sys::Json& f = (*folders)[i];
        std::string where = "folder " + std::to_string(i);
        auto p = f.is_object() ? f.find("path") : f.end();
        if (!f.is_object() || p == f.end() || !p->is_string()) {
          errors.push_back(where + ": needs a \"path\"");
          continue;
        }
        // Trailing slashes go first, so "Prefabs/" and "Prefabs" build the same directory. A path
        // left empty stands for the root itself.
        std::string path = p->get<std::string>();
        while (!path.empty() && path.back() == '/') path.pop_back();
        where = "folder '" + path + "'";
        if (!Resources::IsSafePath(path, true)) {
          errors.push_back(where + ": not a path inside the asset folder");
          continue;
        }
        std::string type;
        if (auto t = f.find("type"); t != f.end()) {
          if (!t->is_string() || !AssetTypeRegistry::IsKnown(t->get<std::string>())) {
            errors.push_back(where + ": unknown type " + t->dump());
            continue;
          }
          type = t->get<std::string>();
        }
        std::vector<std::string> labels;
        if (!ReadLabels(f, where, labels, errors)) continue;
        std::string dir = path.empty() ? root : root + "/" + path;
        if (!FileSystem::DirectoryExists(dir)) {
          errors.push_back(where + ": there is no such folder");
          continue;
        }
        for (const std::string& full : FileSystem::ListFiles(dir, true)) {
          // Addresses are made by cutting the root and one slash off the full path: with root
          // "Assets", "Assets/Prefabs/A.prefab" loses 7 characters and becomes "Prefabs/A.prefab".
          // This takes the root to be written without a trailing slash. Anything too short to have
          // a name after the cut is passed over.
          if (full.size() <= root.size() + 1) continue;
          std::string relative = full.substr(root.size() + 1);
          // Matches only the catalogue at the root; a "catalog.json" in a subfolder has a longer
          // relative path and is treated like other files.
          if (relative == kCatalogFile) continue;
          // A type given for the folder applies to every file below it, whatever the extension, so
          // the skip on the next line only happens when types are inferred.
          std::string fileType = type.empty() ? AssetTypeRegistry::TypeForExtension(FileSystem::GetExtension(relative))
                                              : type;
          if (fileType.empty()) continue;  // not an asset (notes, hidden files)
          if (!Resources::IsSafePath(relative)) continue;
          // An address already known, from an entry or an overlapping folder, keeps its first
          // location and type. It still receives this folder's labels below.
          if (!loc->locations_.count(relative)) {
            ResourceLocation location;
            location.PrimaryKey = relative;
            location.InternalId = relative;
            location.ResourceType = fileType;
            loc->order_.push_back(relative);
            loc->locations_.emplace(relative, std::move(location));
          }
          // Folder labels come into being through their files, so a folder that yields no assets
          // creates none.
          for (auto& l : labels) loc->AddLabel(l, relative);
        }
      }
    }
  }

  if (auto labels = json.find("labels"); labels != json.end()) {
    if (!labels->is_object()) {
      errors.push_back("\"labels\" must map label names to lists of addresses");
    } else {
      for (auto it = labels->begin(); it != labels->end(); ++it) {
        std::string where = "label '" + it.key() + "'";
        if (!it.value().is_array()) {
          errors.push_back(where + ": must be a list of addresses");
          continue;
        }
        if (it.key().empty()) {
          errors.push_back("a label needs a name");
          continue;
        }
        // Label() therefore returns an empty list for it instead of null, though Locate() still
        // reports false since nothing is found.
        loc->labels_.try_emplace(it.key());  // an empty list is still a label
        if (std::find(loc->labelOrder_.begin(), loc->labelOrder_.end(), it.key()) == loc->labelOrder_.end()) {
          loc->labelOrder_.push_back(it.key());
        }
        for (auto& a : it.value()) {
          // Entries and folders are complete by now, so this map can name addresses from both. An
          // unknown address is reported and the rest of the list is kept.
          if (!a.is_string() || !loc->locations_.count(a.get<std::string>())) {
            errors.push_back(where + ": " + sys::DumpJsonStrict(a) + " is not an address of the catalogue");
            continue;
          }
          loc->AddLabel(it.key(), a.get<std::string>());
        }
      }
    }
  }
  return loc;
}

// Keeps both lists free of duplicates: a label enters labelOrder_ once, and an address enters a
// label once, at the place where it was first added.
void ResourceLocator::AddLabel(const std::string& label, const std::string& address) {
  auto [it, inserted] = labels_.try_emplace(label);
  if (inserted || std::find(labelOrder_.begin(), labelOrder_.end(), label) == labelOrder_.end()) {
    labelOrder_.push_back(label);
  }
  if (std::find(it->second.begin(), it->second.end(), address) == it->second.end()) it->second.push_back(address);
}

// The pointer refers into the locator's own map, so it must not outlive the locator.
const ResourceLocation* ResourceLocator::Find(const std::string& address) const {
  auto it = locations_.find(address);
  return it == locations_.end() ? nullptr : &it->second;
}

const std::vector<std::string>* ResourceLocator::Label(const std::string& label) const {
  auto it = labels_.find(label);
  return it == labels_.end() ? nullptr : &it->second;
}

// Appends to `out` without clearing it, so success is judged by growth, not by whether the list is
// empty. A null filter accepts every type that has a prototype; a type without one is rejected in
// either case.
bool ResourceLocator::Locate(const std::string& key, TypeFilter filter, std::vector<ResourceLocation>& out) const {
  auto accepts = [filter](const ResourceLocation& l) {
    const Object* proto = AssetTypeRegistry::Prototype(l.ResourceType);
    return proto && (!filter || filter(proto));
  };
  size_t before = out.size();
  if (const ResourceLocation* l = Find(key)) {
    if (accepts(*l)) out.push_back(*l);
    // An address hides a label of the same name, even when the address was rejected for its type.
    return out.size() > before;
  }
  if (const auto* addresses = Label(key)) {
    for (const std::string& a : *addresses) {
      const ResourceLocation* l = Find(a);
      if (l && accepts(*l)) out.push_back(*l);
    }
  }
  return out.size() > before;
}

std::vector<std::string> ResourceLocator::LabelNames() const { return labelOrder_; }

}  // namespace engine
