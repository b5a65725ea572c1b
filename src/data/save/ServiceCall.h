#pragma once
// Calls an operation of a neighbour service reached through the game scope: nothing when the
// service is not registered (a null pointer) and nothing while the service's class does not
// offer the operation yet, so that the save model can be started with placeholder services.
// `call` is the member call as written after `->`, e.g. SAVE_SERVICE_CALL(p, RefreshTime()).
#define SAVE_SERVICE_CALL(service, call)          \
  [&](auto* svc_) {                               \
    if constexpr (requires { svc_->call; }) {     \
      if (svc_) svc_->call;                       \
    }                                             \
  }(service)
