#include "store/offers/PurchaseLedger.h"

#include <algorithm>
#include <exception>

#include "common/utils/Utils.h"
#include "engine/core/Debug.h"
#include "framework/storage/StorageSystem.h"
#include "runtime/crypto/Crypto.h"

namespace Marovia {

PurchaseLedger::PurchaseLedger(Vosk::StorageSystem* storage) : storage_(storage) {
  if (!storage_) return;
  try {
    data_ = Utils::ReadDataByVer<GrantedOrdersData>(*storage_, SaveKey);
  } catch (const std::exception& e) {
    // An unreadable ledger is kept aside by the storage; an empty one grants again rather than
    // dropping a paid order.
    engine::Debug::LogWarning(std::string("PurchaseLedger: the granted orders cannot be read: ") + e.what());
  }
}

std::string PurchaseLedger::KeyOf(const std::string& orderId, const std::string& purchaseToken) {
  if (!orderId.empty()) return "order:" + orderId;
  if (!purchaseToken.empty()) return "token:" + sys::Sha256Hex(purchaseToken);
  return {};
}

bool PurchaseLedger::Has(const std::string& key) const {
  return !key.empty() && std::find(data_.Orders.begin(), data_.Orders.end(), key) != data_.Orders.end();
}

bool PurchaseLedger::Add(const std::string& key) {
  if (key.empty()) return false;
  if (!Has(key)) data_.Orders.push_back(key);
  if (!storage_ || storage_->StopSaving) {
    engine::Debug::LogWarning("PurchaseLedger: the granted order is not saved");
    return false;
  }
  try {
    Utils::SaveDataByVer(*storage_, SaveKey, data_);
    // On the disk before the caller goes on (and, later, tells the store the order is done).
    if (!Vosk::StorageSystem::FlushAllWrites()) {
      engine::Debug::LogError("PurchaseLedger: the granted orders did not reach the disk");
      return false;
    }
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("PurchaseLedger: the granted orders cannot be saved: ") + e.what());
    return false;
  }
  return true;
}

}  // namespace Marovia
