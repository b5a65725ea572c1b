#pragma once
// Calls by name between code that must not know each other's classes. Each name holds at most
// one entry: the first registration wins until the name is removed.
#include <any>
#include <functional>
#include <string>
#include <unordered_map>

#include "common/managers/Manager.h"
#include "runtime/core/Args.h"

namespace Marovia {

struct LNotificationEvent {
  std::string EventName;
  std::function<std::any(const sys::Args&)> Func;
  std::function<void(const sys::Args&)> Action;
};

class LNotificationCenter : public Manager {
 public:
  static LNotificationCenter& I() { return ManagerInstance<LNotificationCenter>::I(); }
  // The shared empty argument list.
  static const sys::Args& EmptyArgs();

  void Init() override;
  void OnUpdate(float) override {}

  // Adds the entry unless the name has one; a later Add of the name is dropped without notice.
  void Add(const std::string& name, std::function<std::any(const sys::Args&)> func);
  void Add(const std::string& name, std::function<void(const sys::Args&)> action);
  // Runs the name's procedure; nothing when the name is absent.
  void Post(const std::string& name, const sys::Args& args = EmptyArgs());
  // Runs the name's function; T's default when absent, or when it answers something else.
  template <class T>
  T Call(const std::string& name, const sys::Args& args = EmptyArgs()) {
    std::any result = CallRaw(name, args);
    if (!result.has_value()) return T{};
    try {
      return sys::Unbox<T>(result);
    } catch (const std::bad_cast&) {
      WarnWrongResult(name);
      return T{};
    }
  }
  std::any CallRaw(const std::string& name, const sys::Args& args = EmptyArgs());
  void Remove(const std::string& name);
  bool Contains(const std::string& name) const { return _eventDic.count(name) != 0; }

 protected:
  void Disposeable(bool) override {}

 private:
  void WarnWrongResult(const std::string& name);

  std::unordered_map<std::string, LNotificationEvent> _eventDic;
  bool initialised_ = false;
};

// The names the program posts to and asks by; each equals its own name.
struct LNotificationEventName {
#define MAROVIA_EVENT_NAME(n) static constexpr const char* n = #n;
  MAROVIA_EVENT_NAME(IsAssetPackDownloaded)
  MAROVIA_EVENT_NAME(GetAssetPackPath)
  MAROVIA_EVENT_NAME(GetSkinConfigs)
  MAROVIA_EVENT_NAME(GetCurSkinInfo)
  MAROVIA_EVENT_NAME(GetSkinIsOwn)
  MAROVIA_EVENT_NAME(BuySkinSetComplete)
  MAROVIA_EVENT_NAME(RefreshBuff)
  MAROVIA_EVENT_NAME(ShowShopPanel)
  MAROVIA_EVENT_NAME(GetPropertySaveData)
  MAROVIA_EVENT_NAME(GetModifierInfoData)
  MAROVIA_EVENT_NAME(CollectErrMsg)
  MAROVIA_EVENT_NAME(CurGroupActivityId)
  MAROVIA_EVENT_NAME(MaroviaIsReadyToDepart)
  MAROVIA_EVENT_NAME(JoinRank)
  MAROVIA_EVENT_NAME(FloorSelectRefresh)
  MAROVIA_EVENT_NAME(FloorSelectCabinTips)
  MAROVIA_EVENT_NAME(FloorSelectCheckCabinUnlock)
  MAROVIA_EVENT_NAME(IsModifierFunctionOpen)
  MAROVIA_EVENT_NAME(ShowEventConLandTourBtn)
  MAROVIA_EVENT_NAME(BerthAtMyPort)
  MAROVIA_EVENT_NAME(RouteConfirm)
  MAROVIA_EVENT_NAME(OnLanguageChanged)
  MAROVIA_EVENT_NAME(PreparingToLandTour)
  MAROVIA_EVENT_NAME(LandTourEarningChanged)
  MAROVIA_EVENT_NAME(GoToNextPort)
  MAROVIA_EVENT_NAME(HideLandTourBroadcast)
  MAROVIA_EVENT_NAME(TriggerGuestGame)
  MAROVIA_EVENT_NAME(GameInit)
  MAROVIA_EVENT_NAME(LoginSuccess)
  MAROVIA_EVENT_NAME(CheckHireACaptain)
  MAROVIA_EVENT_NAME(GetTrackData)
#undef MAROVIA_EVENT_NAME
};

}  // namespace Marovia
