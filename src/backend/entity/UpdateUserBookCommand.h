#pragma once
// The changes to make to a book's description; a negative version leaves the version unchanged.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/entity/INothing.h"

namespace FirebaseExt::Entity {

class UpdateUserBookCommand : public INothing {
 public:
  UpdateUserBookCommand() = default;
  ~UpdateUserBookCommand() override;

  std::optional<std::string> Name;
  int32_t Version = -1;
  std::optional<std::string> Description;
  std::optional<std::string> Extends;
  std::optional<std::vector<std::string>> DeleteFiles;

  bool Nothing() const override;
  // "name", "version", "description", "extends", "deleteFiles", in that order, each only when it
  // changes something.
  nlohmann::ordered_json ToDictionary() const;
  std::string ToString() const;
};

}  // namespace FirebaseExt::Entity
