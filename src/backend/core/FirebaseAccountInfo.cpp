/*
 * Stores an account's identity as four optional strings and derives its account type from the
 * provider id.
 */
#include "backend/core/FirebaseAccountInfo.h"

#include <utility>

namespace FirebaseExt {

FirebaseAccountInfo::FirebaseAccountInfo(std::optional<std::string> uid, std::optional<std::string> displayName,
                                         std::optional<std::string> providerId, std::optional<std::string> photoUrl)
    : Uid(std::move(uid)), DisplayName(std::move(displayName)), ProviderId(std::move(providerId)), PhotoUrl(std::move(photoUrl)) {}

// The match is exact and case-sensitive; an absent provider id equals neither string and gives
// Unknown.
FirebaseAccount FirebaseAccountInfo::AccountType() const {
  if (ProviderId == "google.com") return FirebaseAccount::Google;
  if (ProviderId == "facebook.com") return FirebaseAccount::Facebook;
  return FirebaseAccount::Unknown;
}

// An absent field prints like an empty one, so the text can't tell them apart.
std::string FirebaseAccountInfo::ToString() const {
  return "Uid: " + Uid.value_or("") + ", DisplayName: " + DisplayName.value_or("") +
         ", ProviderId: " + ProviderId.value_or("") + ", PhotoUrl: " + PhotoUrl.value_or("");
}

}  // namespace FirebaseExt
