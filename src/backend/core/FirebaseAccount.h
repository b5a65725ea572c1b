#pragma once
// The outcomes of a sign-in and the identity providers of an account.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace FirebaseExt {

SYS_ENUM(LoginType, int32_t, Successful = 0, Cancel = 1, Failed = 2)

SYS_ENUM(FirebaseAccount, int32_t, Unknown = 0, Google = 1, Facebook = 2, Apple = 3)

}  // namespace FirebaseExt
