#pragma once
// The public profile of a user; ExtId is the id under which the application knows the user.
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/json/JsonFields.h"

namespace FirebaseExt::Entity {

class UserProfile {
 public:
  UserProfile() = default;
  UserProfile(std::string uid, std::string extId, std::string name, int32_t state, std::optional<std::string> bio,
              int64_t createdAt);

  std::string Uid;
  std::string ExtId;
  std::string Name;
  int32_t State = 0;
  std::optional<std::string> Bio;
  int64_t CreatedAt = 0;

  std::string ToString() const;
  bool operator==(const UserProfile&) const = default;

  SYS_JSON_FIELDS_EX(UserProfile, (Uid, ReadWrite, "uid"), (ExtId, ReadWrite, "extId"), (Name, ReadWrite, "name"),
                     (State, ReadWrite, "state"), (Bio, ReadWrite, "bio"), (CreatedAt, ReadWrite, "createdAt"))
};

}  // namespace FirebaseExt::Entity
