#include "backend/core/IFakeFirebase.h"

#include "backend/core/FirebaseAccountInfo.h"
#include "backend/core/FirebaseCore.h"
#include "backend/core/IFirebaseCallback.h"
#include "backend/core/MonoFirebase.h"

namespace FirebaseExt {

IFirebaseCallback::~IFirebaseCallback() = default;
IFakeFirebase::~IFakeFirebase() = default;
NullFakeFirebase::~NullFakeFirebase() = default;

void IFakeFirebase::OnLogin(FirebaseAccount) { FirebaseCore::CurrentMono()->OnLoginFailed("Not Impl."); }

std::shared_ptr<FirebaseAccountInfo> IFakeFirebase::OnCurrentAccount() { return nullptr; }

void IFakeFirebase::OnLogout() {}

void IFakeFirebase::OnRefreshIdToken() {}

std::optional<std::string> IFakeFirebase::OnRequestFirebaseMessageToken() { return std::nullopt; }

}  // namespace FirebaseExt
