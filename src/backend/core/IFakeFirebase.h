#pragma once
// The login provider: does the actual signing in on the device. Each operation has a default
// that a provider keeps unless it overrides it; the defaults sign nobody in.
#include <memory>
#include <optional>
#include <string>

#include "backend/core/FirebaseAccount.h"

namespace FirebaseExt {

class FirebaseAccountInfo;

class IFakeFirebase {
 public:
  virtual ~IFakeFirebase();
  // Default: reports the failure "Not Impl." through the receiver (fails "Not Init." without one).
  virtual void OnLogin(FirebaseAccount account);
  virtual std::shared_ptr<FirebaseAccountInfo> OnCurrentAccount();
  virtual void OnLogout();
  virtual void OnRefreshIdToken();
  // The device's push token; absent by default.
  virtual std::optional<std::string> OnRequestFirebaseMessageToken();
};

// The provider in place: every default, no state.
class NullFakeFirebase : public IFakeFirebase {
 public:
  ~NullFakeFirebase() override;
};

}  // namespace FirebaseExt
