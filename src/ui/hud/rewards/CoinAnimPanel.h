#pragma once
// Goods arriving: ten pooled icons spring from a start point into a ring, then fly along curves
// to the counter of their goods, grow, shrink into it and go back to the pool. The first arrival
// of a flight makes the counter show its new value; arrivals 1, 5 and 8 of the flight that claimed
// the vibration vibrate, counted across overlapping flights of that goods.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine

namespace Marovia {

class CoinAnimPanel : public Vosk::UIPanel {
  SYS_TYPE(CoinAnimPanel, "Marovia.CoinAnimPanel", Vosk::UIPanel)
 public:
  static constexpr int32_t CancelAnim = 0;
  static constexpr float SpreadDua = 0.3f;
  static constexpr float SpreadRadius = 150.0f;

  CoinAnimPanel();
  ~CoinAnimPanel() override;

  engine::Ref<engine::Transform> top;
  engine::Ref<engine::Transform> bottom;
  int32_t AnimaUICount = 10;

  // [start world position, target transform, goods type]: one flight of ten icons.
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;
  void ReadFields(const engine::ComponentFields& f);

  // Facts for tests and the benchmark.
  size_t PooledCount() const { return coinObjs.size(); }
  size_t FlyingCount() const { return _popObjs.size(); }
  int32_t VibrationType() const { return _vibrationType; }
  const std::shared_ptr<engine::Sprite>& FlightSprite() const { return sprite; }

 private:
  using Icon = engine::Ref<engine::RectTransform>;
  void SettlementAnimaFun(engine::Vector3 position, engine::RectTransform* coinIcon, MaroviaCommon::GoodsType type);
  engine::RectTransform* fetch(engine::RectTransform* coinIcon);
  void CoinIconAnimaAwait(engine::RectTransform* obj, int32_t index, engine::RectTransform* coinIcon,
                          MaroviaCommon::GoodsType type, const engine::SequencePtr& wait);
  void Arrive(int32_t index, MaroviaCommon::GoodsType type);
  void Recycle(const Icon& icon, const Icon& copy, const engine::Sequence* seq);
  void RefreshDestination(MaroviaCommon::GoodsType type);
  // The flight sprite of a goods type; false when the flight must not start (a merge prop without
  // an open board).
  bool ChooseSprite(MaroviaCommon::GoodsType type);
  engine::RectTransform* MakeIcon(engine::RectTransform* like, const char* name);
  void CancelAll();

  std::deque<Icon> coinObjs;
  std::vector<engine::SequencePtr> _animSeqs;
  std::vector<Icon> _popObjs;
  std::map<MaroviaCommon::GoodsType, Icon> _coinIconDic;
  std::map<MaroviaCommon::GoodsType, int32_t> _animCountDic;
  int32_t _vibrationType = -1;
  std::set<int32_t> _vibrationIndexs{1, 5, 8};
  Icon goNUll;
  std::shared_ptr<engine::Sprite> sprite;
};

}  // namespace Marovia
