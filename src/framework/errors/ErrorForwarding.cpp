/*
 * Hooks the engine log and the tween library's log and passes selected entries to the crash
 * reporter. Engine entries go through a level check and then two fragment lists, one for the
 * message and one for the stack. Tween entries are picked by a marker text instead. The two hooks
 * meet in the echo that the tween hook writes, which the message list must keep matching.
 */
#include "framework/errors/ErrorForwarding.h"

#include "common/bridges/Pexo.h"
#include "common/time/TimeSystem.h"
#include "engine/tween/Tweens.h"
#include "runtime/core/Event.h"
#include "runtime/core/StaticState.h"

namespace Vosk {

namespace {

struct Lists {
  Lists() {
    msg = {
        "Screen position out of view frustum",
        "Failed to retrieve asset pack",
        "Failed to create render texture",
        "Unable to find a constructor to use for type FirebaseExt.FirebaseMessage",
        "转发 ",
        "Unable to acquire context: EGL_BAD_NATIVE_WINDOW",
        "[EGL] Failed to create window surface: EGL_BAD_ALLOC",
        "Operation on non-blocking socket",
        "Could not resolve host '" + Marovia::TimeSystem::Settings().OnlineTime_Address2 + "'",
        "None of the discovered or specified addresses match the socket address family",
        "Network is unreachable",
        "SocketException: Connection refused",
        "SocketException: No route to host stack:Marovia::NetworkTimeClient::ExchangeSntp",
        "IOException: Disk full",
    };
    stack = {"CoinAnimPanel.SettlementAnimaFun"};
  }
  std::vector<std::string> msg;
  std::vector<std::string> stack;
};

struct Installed {
  sys::Subscription logHook;
};

// Plain substring search that stops at the first hit. An empty fragment would match every text and
// silence all reports, so the lists must not hold one.
bool ContainsAny(const std::string& text, const std::vector<std::string>& fragments) {
  for (const auto& f : fragments)
    if (text.find(f) != std::string::npos) return true;
  return false;
}

}  // namespace

const std::vector<std::string>& ErrorForwarding::IGNORE_MSG_LIST() { return sys::Singleton<Lists>::I().msg; }

const std::vector<std::string>& ErrorForwarding::IGNORE_STACK_LIST() { return sys::Singleton<Lists>::I().stack; }

void ErrorForwarding::Install() {
  if (IsInstalled()) return;
  IGNORE_MSG_LIST();  // fixed from here on
  // Creating this singleton is what makes IsInstalled true, so a second Install returns early and
  // adds no second subscription.
  auto& installed = sys::Singleton<Installed>::I();
  installed.logHook = engine::Debug::LogMessageReceived().Subscribe(&ErrorForwarding::OnLogMessage);
  engine::Tweens::SetOnWillLog(&ErrorForwarding::OnTweenLog);
}

bool ErrorForwarding::IsInstalled() { return sys::Singleton<Installed>::Exists(); }

void ErrorForwarding::OnLogMessage(const std::string& text, const std::string& stackTrace, engine::LogType type) {
  // Other levels, warnings among them, end here before any text is searched.
  if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
  if (ContainsAny(text, IGNORE_MSG_LIST())) return;
  if (ContainsAny(stackTrace, IGNORE_STACK_LIST())) return;
  Brisel::Pexo::Pexo::ReportException("message: " + text + " stack:" + stackTrace);
}

bool ErrorForwarding::OnTweenLog(engine::LogType type, const std::string& text) {
  if (type == engine::LogType::Error || type == engine::LogType::Warning || type == engine::LogType::Log) {
    if (text.find(TWEEN_ERROR_CALLBACK) != std::string::npos) {
      Brisel::Pexo::Pexo::ReportException(std::string(TweenLibraryName) + " message:" + text);
      // This echo comes back through OnLogMessage as an error; without its prefix in the message
      // list the same failure would be reported twice.
      engine::Debug::LogError("转发 " + text);
    }
  }
  return false;
}

}  // namespace Vosk
