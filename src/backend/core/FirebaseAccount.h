#pragma once
// The outcomes of a sign-in and the identity providers of an account.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace FirebaseExt {

enum class LoginType : int32_t { Successful = 0, Cancel = 1, Failed = 2 };
SYS_ENUM_NAMES(LoginType, Successful, Cancel, Failed)

enum class FirebaseAccount : int32_t { Unknown = 0, Google = 1, Facebook = 2, Apple = 3 };
SYS_ENUM_NAMES(FirebaseAccount, Unknown, Google, Facebook, Apple)

}  // namespace FirebaseExt
