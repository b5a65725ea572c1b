/*
 * Keeps a record of store orders in two lists: ids already granted and orders still waiting. Keep
 * adds a waiting order, MarkGranted moves it to the granted side, and IsGranted tells whether an
 * id has been paid out. The record is read on first use, after which the copy in memory counts,
 * and each change writes the whole of it back.
 */
#include "store/offers/PurchaseLedger.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "framework/storage/FileUtils.h"
#include "framework/storage/StorageSystem.h"
#include "runtime/crypto/Crypto.h"

namespace Marovia {

namespace {

// The ledger is the device's own: always a plain file, whatever the settings say of the save.
constexpr Vosk::ESaveMode LedgerMode = Vosk::ESaveMode::File;
constexpr Vosk::EEncrypt LedgerEncrypt = Vosk::EEncrypt::None;

}  // namespace

void PurchaseLedger::Load() {
  if (loaded_) return;
  // Set before reading, so a failed read is not repeated: the empty record then stands and the
  // next Save writes it.
  loaded_ = true;
  try {
    data_ = storage_ ? storage_->ReadData<PurchaseLedgerData>(SavePath, LedgerMode, LedgerEncrypt)
                     : Vosk::FileUtils::ReadData<PurchaseLedgerData>(SavePath, LedgerMode, LedgerEncrypt);
  } catch (const std::exception& e) {
    // An unreadable record is moved aside by the file layer; what follows is saved anew.
    engine::Debug::LogError(std::string("PurchaseLedger: the record could not be read: ") + e.what());
    data_ = PurchaseLedgerData{};
  }
}

void PurchaseLedger::Save() {
  try {
    if (storage_) storage_->SaveData(SavePath, data_, LedgerMode, LedgerEncrypt);
    else Vosk::FileUtils::SaveData(SavePath, data_, LedgerMode, LedgerEncrypt);
  } catch (const std::exception& e) {
    // The caller is not told of a failure; the change stays in memory and goes out with the next
    // Save that succeeds.
    engine::Debug::LogError(std::string("PurchaseLedger: the record could not be saved: ") + e.what());
  }
}

// The order id wins; with only a token the key is "token:" and its hash, and with neither it is
// empty.
std::string PurchaseLedger::KeyOf(const std::string& orderId, const std::string& purchaseToken) {
  if (!orderId.empty()) return orderId;
  if (!purchaseToken.empty()) return "token:" + sys::Sha256Hex(purchaseToken);
  return {};
}

const PurchaseLedgerData& PurchaseLedger::Data() {
  Load();
  return data_;
}

bool PurchaseLedger::IsGranted(const std::string& orderId) {
  // An order without an id cannot be recognised again, so it never counts as granted.
  if (orderId.empty()) return false;
  Load();
  return std::find(data_.Granted.begin(), data_.Granted.end(), orderId) != data_.Granted.end();
}

void PurchaseLedger::MarkGranted(const std::string& code, const std::string& orderId) {
  Load();
  if (!orderId.empty() && std::find(data_.Granted.begin(), data_.Granted.end(), orderId) == data_.Granted.end())
    data_.Granted.push_back(orderId);
  // An order with an id leaves the waiting list with every copy; one without, a single entry.
  if (!orderId.empty()) {
    std::erase_if(data_.Waiting, [&orderId](const PurchaseLedgerOrder& o) { return o.orderId == orderId; });
  } else {
    // Two entries without an id but with the same code are two purchases, so one grant removes
    // only the first.
    auto it = std::find_if(data_.Waiting.begin(), data_.Waiting.end(),
                           [&code](const PurchaseLedgerOrder& o) { return o.orderId.empty() && o.code == code; });
    if (it != data_.Waiting.end()) data_.Waiting.erase(it);
  }
  // Both lists change before this single save, so an order with an id is not written as granted
  // and waiting at once.
  Save();
}

// An order with an id waits only once, while one without is added on every call. The granted list
// is not consulted here.
void PurchaseLedger::Keep(const PurchaseLedgerOrder& order) {
  Load();
  const bool waiting = !order.orderId.empty() &&
                       std::any_of(data_.Waiting.begin(), data_.Waiting.end(),
                                   [&order](const PurchaseLedgerOrder& o) { return o.orderId == order.orderId; });
  if (!waiting) data_.Waiting.push_back(order);
  Save();
}

std::vector<PurchaseLedgerOrder> PurchaseLedger::WaitingOrders() {
  Load();
  return data_.Waiting;
}

}  // namespace Marovia
