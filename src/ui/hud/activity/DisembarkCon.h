#pragma once
// A short-lived counter of the passengers of each star level who left the ship at the wharf.
// Counts gather while it is hidden and show at the next RefreshUIShow; counts that arrive while
// it is on screen join those shown and clear with them when it hides.
#include <cstdint>
#include <map>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class ComponentFields;
class Text;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class MainUIExecutor;
class MaroviaSaveModel;

class DisembarkCon : public Vosk::MonoBase {
  SYS_TYPE(DisembarkCon, "Marovia.DisembarkCon", Vosk::MonoBase)
 public:
  static constexpr float ShowDua = 0.2f;
  static constexpr float ShowStay = 3.0f;

  ~DisembarkCon() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> oneStar, twoStar, threeStar;
  // Star level to passengers who left since the counter last showed.
  std::map<int32_t, int32_t> visitorDic;

  void Init();
  void RefreshUI(int32_t level);
  void RefreshUIShow();

  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  engine::Text* TextOf(int32_t level) const;

  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  MainUIExecutor* _mainPanel = nullptr;
  engine::SequencePtr disembarSeq;
};

}  // namespace Marovia
