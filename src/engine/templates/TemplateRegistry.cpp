#include "engine/templates/TemplateRegistry.h"

#include <algorithm>
#include <utility>

#include "engine/templates/BuiltinReaders.h"
#include "runtime/core/StaticState.h"

namespace engine {

namespace {

// Filled by declarations while the program starts, read-only afterwards.
std::vector<std::pair<std::string, ComponentReader>>& Declared() {
  static std::vector<std::pair<std::string, ComponentReader>> declared;
  return declared;
}

struct RegistryState {
  detail::ReaderTable readers;
  RegistryState() {
    detail::AddTransformReaders(readers);
    detail::AddUiReaders(readers);
    for (auto& [name, reader] : Declared()) readers[name] = reader;
  }
};

RegistryState& State() { return sys::Singleton<RegistryState>::I(); }

}  // namespace

TemplateReaderDeclaration::TemplateReaderDeclaration(const char* typeName, ComponentReader reader) {
  Declared().emplace_back(typeName, std::move(reader));
}

void TemplateRegistry::RegisterReader(const std::string& typeName, ComponentReader reader) {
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
  return it == readers.end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateRegistry::TypeNames() {
  std::vector<std::string> names;
  for (auto& [name, reader] : State().readers) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
