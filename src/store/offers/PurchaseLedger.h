#pragma once
// The orders whose goods were granted, kept in the save: an order the store lists again (a restore,
// a purchase answer repeated, a start after a crash) is granted only when it is not in the ledger.
// An order is known by its order id, or, when the store gives none, by the SHA-256 of its purchase
// token (the token itself is a secret of the store and never stored). The record is read when the
// ledger is made and written by each Add, so a grant that Add could not save is reported as such.
//
//   PurchaseLedger ledger(storage);
//   const std::string key = PurchaseLedger::KeyOf(orderId, token);
//   if (!ledger.Has(key)) { Grant(); ledger.Add(key); }
#include <string>
#include <vector>

#include "runtime/json/JsonFields.h"

namespace Vosk {
class StorageSystem;
}

namespace Marovia {

struct GrantedOrdersData {
  std::vector<std::string> Orders;
  SYS_JSON_FIELDS(GrantedOrdersData, Orders)
};

class PurchaseLedger {
 public:
  static constexpr const char* SaveKey = "GrantedOrdersPath";

  // Without storage the ledger is empty and Add saves nothing (and says so).
  explicit PurchaseLedger(Vosk::StorageSystem* storage);

  // "order:<id>", or "token:<sha-256 of the token>"; empty when the store gave neither.
  static std::string KeyOf(const std::string& orderId, const std::string& purchaseToken);
  bool Has(const std::string& key) const;
  // Records the key and saves the ledger; true once it is saved (also when it was already there).
  bool Add(const std::string& key);

 private:
  Vosk::StorageSystem* storage_;
  GrantedOrdersData data_;
};

}  // namespace Marovia
