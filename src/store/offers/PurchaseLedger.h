#pragma once
// The paid orders of this device, in their own record (key "PurchaseLedger"), so that each paid
// order is granted exactly once whatever the store delivers again:
//   - `Granted`: every order id granted so far (confirmed or restored); an order id seen here is
//     never granted again;
//   - `Waiting`: confirmed orders that could not be granted when they arrived (the game had gone:
//     the store has consumed them, so it never delivers them again); the next start grants them.
// Orders without an id cannot be told apart: each delivery of one is granted, and none is listed.
// A restored order without an id is known by the SHA-256 of its purchase token instead (the token
// itself is a secret of the store and never stored).
// The record is read on first use and written at every change: through the game scope's storage
// while there is one (in the same queue as the grant's saves), through the file layer otherwise.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/json/JsonFields.h"

namespace Vosk {
class StorageSystem;
}

namespace Marovia {

struct PurchaseLedgerOrder {
  std::string code;
  std::string orderId;
  int32_t price = 0;  // registered, in hundredths
  SYS_JSON_FIELDS(PurchaseLedgerOrder, code, orderId, price)
};

struct PurchaseLedgerData {
  std::vector<std::string> Granted;
  std::vector<PurchaseLedgerOrder> Waiting;
  SYS_JSON_FIELDS(PurchaseLedgerData, Granted, Waiting)
};

class PurchaseLedger {
 public:
  static constexpr const char* SavePath = "PurchaseLedger";

  // The order id, or "token:<sha-256 of the token>" when the store gave none; empty for neither.
  static std::string KeyOf(const std::string& orderId, const std::string& purchaseToken);

  // Where the next reads and writes go; null for the file layer.
  void SetStorage(Vosk::StorageSystem* storage) { storage_ = storage; }

  // Whether the order was granted before; false for an order without an id.
  bool IsGranted(const std::string& orderId);
  // Lists the order as granted and no longer waiting, and saves. An order without an id is not
  // listed; one waiting entry of its code without an id leaves the waiting list.
  void MarkGranted(const std::string& code, const std::string& orderId);
  // Keeps a confirmed order for the next start and saves; an order waiting already is kept once.
  void Keep(const PurchaseLedgerOrder& order);
  // The waiting orders, in arrival order (each stays listed until it is marked granted).
  std::vector<PurchaseLedgerOrder> WaitingOrders();
  const PurchaseLedgerData& Data();

 private:
  void Load();
  void Save();

  Vosk::StorageSystem* storage_ = nullptr;
  bool loaded_ = false;
  PurchaseLedgerData data_;
};

}  // namespace Marovia
