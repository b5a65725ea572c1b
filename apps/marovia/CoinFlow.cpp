#include "CoinFlow.h"

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"

namespace runner {

CoinFlow::~CoinFlow() {
  if (listened_ && drops_ == save_.drops() && save_.Get() == listened_) listened_->RemovePropertyChanged({this, "runner.CoinFlow"});
}

void CoinFlow::Poll() {
  // Listening to a model whose scope has not gone: nothing to look at.
  if (listened_ && drops_ == save_.drops()) return;
  Marovia::MaroviaSaveModel* save = save_.Get();
  // A restart disposes the model listened to; its successor is listened to afresh.
  if (drops_ != save_.drops()) listened_ = nullptr;
  if (save == listened_ || !save || !save->PropertySaveData) return;
  listened_ = save;
  drops_ = save_.drops();
  last_ = save->GetCoin();
  save->ListenPropertyChanged({this, "runner.CoinFlow"},
                              [this](MaroviaCommon::PropertyType type, MaroviaCommon::PropertyChange change) {
                                if (type != MaroviaCommon::PropertyType::Coin || !listened_) return;
                                const Marovia::BigNum now = listened_->GetCoin();
                                if (change == MaroviaCommon::PropertyChange::Reduce && last_ > now)
                                  spent_ = spent_ + (last_ - now);
                                last_ = now;
                              });
}

}  // namespace runner
