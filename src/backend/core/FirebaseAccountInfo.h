#pragma once
// One signed-in account. Every text may be absent; the e-mail is never set by the constructor and
// is left out of the text form.
#include <optional>
#include <string>

#include "backend/core/FirebaseAccount.h"
#include "runtime/json/JsonFields.h"

namespace FirebaseExt {

class FirebaseAccountInfo {
 public:
  FirebaseAccountInfo(std::optional<std::string> uid, std::optional<std::string> displayName,
                      std::optional<std::string> providerId, std::optional<std::string> photoUrl);
  // For the JSON reader only.
  FirebaseAccountInfo() = default;

  std::optional<std::string> Uid;
  std::optional<std::string> DisplayName;
  std::optional<std::string> ProviderId;
  std::optional<std::string> PhotoUrl;
  std::optional<std::string> Email;

  // Google for "google.com", Facebook for "facebook.com", otherwise Unknown (exact comparison;
  // "apple.com" is Unknown here).
  FirebaseAccount AccountType() const;
  std::string ToString() const;

  bool operator==(const FirebaseAccountInfo&) const = default;

  SYS_JSON_FIELDS_EX(FirebaseAccountInfo, (Uid, ReadWrite, "uid"), (DisplayName, ReadWrite, "displayName"),
                     (ProviderId, ReadWrite, "providerId"), (PhotoUrl, ReadWrite, "photoUrl"),
                     (Email, ReadWrite, "email"))
};

}  // namespace FirebaseExt
