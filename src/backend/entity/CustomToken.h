#pragma once
// A custom sign-in token issued for a user; both members are required when it is read.
#include <string>

#include "runtime/json/JsonConvert.h"

namespace FirebaseExt::Entity {

class CustomToken {
 public:
  CustomToken() = default;
  CustomToken(std::string uid, std::string token);

  std::string Uid;
  std::string Token;  // a secret: never logged

  // The token is not shown.
  std::string ToString() const;
  void ReadJson(const sys::Json& in);
  bool operator==(const CustomToken&) const = default;

  SYS_JSON_FIELDS_EX(CustomToken, (Uid, ReadWrite, "uid"), (Token, ReadWrite, "token"))
};

}  // namespace FirebaseExt::Entity
