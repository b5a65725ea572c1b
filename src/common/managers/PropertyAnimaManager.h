#pragma once
// Tells the currency counters of the HUD and the activity screens that an amount changed, so
// that they refresh and, when asked, play their counting animation.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/enums/GameEnums.h"
#include "runtime/core/Event.h"

namespace Marovia {

// Listeners of one currency. Subscribing twice calls twice; removal takes the latest subscription
// of the key, so counters remove and re-add their refresh when they initialise.
class PropertyChannel {
 public:
  using Handler = std::function<void(MaroviaCommon::PropertyChange, bool)>;

  void Add(const sys::EventKey& key, Handler handler) { entries_.push_back({key, std::move(handler)}); }
  void Remove(const sys::EventKey& key) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->key == key) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }
  void Fire(MaroviaCommon::PropertyChange change, bool isPlay) const {
    if (entries_.empty()) return;
    auto snapshot = entries_;  // listeners may re-subscribe while the channel fires
    for (const auto& e : snapshot) e.handler(change, isPlay);
  }
  size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    sys::EventKey key;
    Handler handler;
  };
  std::vector<Entry> entries_;
};

class PropertyAnimaManager {
 public:
  using Handler = PropertyChannel::Handler;
  static PropertyAnimaManager& I();

  void OnInit() {}

  void ListenDiamondPropertyChanged(const sys::EventKey& key, Handler h) { _diamondPropertyChanged.Add(key, std::move(h)); }
  void RemoveDiamondPropertyChanged(const sys::EventKey& key) { _diamondPropertyChanged.Remove(key); }
  void PlayPropertyAnima(MaroviaCommon::PropertyChange change, bool isPlay) { _diamondPropertyChanged.Fire(change, isPlay); }

  // Listener counts, so that counters can be shown to subscribe once.
  size_t DiamondListenerCount() const { return _diamondPropertyChanged.Count(); }
  size_t CoinListenerCount() const { return _coinPropertyChanged.Count(); }
  size_t InvestListenerCount() const { return _InvestPropertyChanged.Count(); }
  size_t MergeKeyListenerCount() const { return _MergeKeyPropertyChanged.Count(); }

  void ListenEmpPropertyChanged(const sys::EventKey& key, Handler h) { _empPropertyChanged.Add(key, std::move(h)); }
  void RemoveEmpPropertyChanged(const sys::EventKey& key) { _empPropertyChanged.Remove(key); }
  void PlayEmpPropertyAnima(MaroviaCommon::PropertyChange change, bool isPlay) { _empPropertyChanged.Fire(change, isPlay); }

  void ListenCoinPropertyChanged(const sys::EventKey& key, Handler h) { _coinPropertyChanged.Add(key, std::move(h)); }
  void RemoveCoinPropertyChanged(const sys::EventKey& key) { _coinPropertyChanged.Remove(key); }
  void PlayCoinPropertyAnima(MaroviaCommon::PropertyChange change, bool isPlay) { _coinPropertyChanged.Fire(change, isPlay); }

  void ListenInvestPropertyChanged(const sys::EventKey& key, Handler h) { _InvestPropertyChanged.Add(key, std::move(h)); }
  void RemoveInvestPropertyChanged(const sys::EventKey& key) { _InvestPropertyChanged.Remove(key); }
  void PlayInvestPropertyAnima(MaroviaCommon::PropertyChange change, bool isPlay) { _InvestPropertyChanged.Fire(change, isPlay); }

  void ListenMergeKeyPropertyChanged(const sys::EventKey& key, Handler h) { _MergeKeyPropertyChanged.Add(key, std::move(h)); }
  void RemoveMergeKeyPropertyChanged(const sys::EventKey& key) { _MergeKeyPropertyChanged.Remove(key); }
  void PlayMergeUblockKeyPropertyAnima(MaroviaCommon::PropertyChange change, bool isPlay) {
    _MergeKeyPropertyChanged.Fire(change, isPlay);
  }

 private:
  PropertyChannel _diamondPropertyChanged;
  PropertyChannel _empPropertyChanged;
  PropertyChannel _coinPropertyChanged;
  PropertyChannel _InvestPropertyChanged;
  PropertyChannel _MergeKeyPropertyChanged;
};

}  // namespace Marovia
