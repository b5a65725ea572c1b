/*
 * Plays an account library whose methods all work on one mutex-guarded state. Requests that carry
 * a callback id go through reply, which schedules them on SimRuntime, computes the answer when it
 * falls due and sends it as an OnResult message; isLogin, logout and the getters act at once. A
 * login therefore takes effect only when its answer runs. The Java methods give out and change
 * saved data only while logged in, whereas FileBytes and SavedDataJson skip that check.
 */
#include "platform/sim/BriselLoginSim.h"

#include <set>
#include <sstream>

#include "platform/android/PlatformSettings.h"
#include "runtime/core/Clock.h"
#include "runtime/json/JsonConvert.h"

namespace platform {

namespace {


// The caller must hold the state's mutex. The two arrays run in parallel, in the order the files
// were first saved: with base B, file a.sav of rec-1 gives the key a.sav and, at the same index,
// the value B/rec-1/a.sav.
std::string ListJson(const LoginState& st) {
  sys::Json items = sys::Json::array();
  for (auto& r : st.records) {
    sys::Json rec;
    rec["Meta"] = {{"Id", r.id}, {"LastUpdated", r.lastUpdated}};
    sys::Json keys = sys::Json::array(), values = sys::Json::array();
    for (auto& name : r.fileOrder) {
      keys.push_back(name);
      values.push_back(st.script.fileBaseUrl + "/" + r.id + "/" + name);
    }
    rec["extraKeys"] = keys;
    rec["extraValues"] = values;
    items.push_back(rec);
  }
  sys::Json root;
  root["items"] = items;
  return sys::DumpJsonStrict(root);
}

// Empty pieces are dropped and repeats merge, so "a,,b,a" gives a and b, and empty text gives an
// empty set.
std::set<std::string> SplitIds(const std::string& text) {
  std::set<std::string> ids;
  std::stringstream in(text);
  std::string id;
  while (std::getline(in, id, ','))
    if (!id.empty()) ids.insert(id);
  return ids;
}

// Ten thousand ticks make a millisecond and the division drops the rest: 25,000 ticks after the
// epoch give 2.
int64_t NowMs() { return (sys::Clock::UtcNowTicks() - sys::Clock::UnixEpochTicks) / 10000; }

}  // namespace

BriselLoginSim::BriselLoginSim() : SimLibrary(ClassName) {
  state_->script.fileBaseUrl =
      PlatformSettings::Text(PlatformSettings::Section("login"), "fileBaseUrl", state_->script.fileBaseUrl);
  auto st = state_;
  // Answers the request `id` with the text `answer()` computes when the answer is due.
  auto reply = [st](const std::string& id, std::function<std::string(LoginState&)> answer) {
    // The delivery is fixed at the request, so changing script.answer affects later requests only.
    Delivery d;
    {
      std::lock_guard<std::mutex> lock(st->mutex);
      d = st->script.answer;
    }
    SimRuntime* rt = &SimRuntime::I();
    rt->Schedule(d, [st, rt, id, answer] {
      std::string value;
      {
        // The answer runs with the mutex held and must not lock it again, as std::mutex is not
        // recursive. The lock ends before the message is sent, so the receiver may call back into
        // the login object.
        std::lock_guard<std::mutex> lock(st->mutex);
        value = answer(*st);
      }
      rt->SendMessage(Receiver, "OnResult", SimRuntime::Payload(id, value));
    });
  };

  login_ = JavaObjectImpl::Make(ClassName);
  SetField("INSTANCE", std::any(login_));
  auto& o = *login_;
  // The simulated library's own switch, for a script playing a player who signs in: later logins
  // succeed.
  o.DefVoid("acceptLogins", [st](const sys::Args&) {
    std::lock_guard<std::mutex> lock(st->mutex);
    st->script.loginSucceeds = true;
  });
  o.DefVoid("showLogin", [reply](const sys::Args& a) {
    reply(TextArg(a, 0), [](LoginState& s) {
      // The script is read when the answer is due, so acceptLogins called after showLogin but
      // before its answer still lets that login succeed. A failed login also ends an earlier one.
      s.loggedIn = s.script.loginSucceeds;
      return std::string(s.loggedIn ? "true" : "false");
    });
  });
  o.DefVoid("showSetting", [st](const sys::Args&) {
    std::lock_guard<std::mutex> lock(st->mutex);
    ++st->settingsShown;
  });
  o.Def("isLogin", [st](const sys::Args&) {
    std::lock_guard<std::mutex> lock(st->mutex);
    return std::any(st->loggedIn);
  });
  o.DefVoid("logout", [st](const sys::Args&) {
    std::lock_guard<std::mutex> lock(st->mutex);
    st->loggedIn = false;
  });
  o.Def("getUserToken", [st](const sys::Args&) {
    std::lock_guard<std::mutex> lock(st->mutex);
    return st->loggedIn ? std::any(st->script.userToken) : std::any();
  });
  o.Def("getUserProperties", [st](const sys::Args&) {
    std::lock_guard<std::mutex> lock(st->mutex);
    return st->loggedIn ? std::any(st->userPropertiesJson) : std::any();
  });
  o.DefVoid("setUserProperties", [reply](const sys::Args& a) {
    std::string json = TextArg(a, 0);
    reply(TextArg(a, 1), [json](LoginState& s) {
      auto parsed = sys::TryParseJson(json);
      // A refused text, such as [1], leaves the stored properties untouched; an accepted object
      // replaces them whole and is not merged.
      if (!s.loggedIn || parsed.is_discarded() || !parsed.is_object()) return std::string("false");
      s.userPropertiesJson = sys::DumpJsonStrict(parsed);
      return std::string("true");
    });
  });
  o.DefVoid("getSavedData", [reply](const sys::Args& a) {
    // Empty text means logged out; a player without records gets a list with no items instead.
    reply(TextArg(a, 0), [](LoginState& s) { return s.loggedIn ? ListJson(s) : std::string(); });
  });
  o.DefVoid("saveData", [reply](const sys::Args& a) {
    std::string fileName = TextArg(a, 0);
    auto data = sys::ArgAt<std::vector<uint8_t>>(a, 1);
    int32_t playTime = sys::ArgAt<int32_t>(a, 2);
    std::string id = TextArg(a, 3);
    std::string extras = TextArg(a, 4);
    auto dataId = NullableTextArg(a, 5);
    bool overwrite = sys::ArgAt<bool>(a, 6);
    reply(id, [=](LoginState& s) {
      if (!s.loggedIn || s.script.saveFails || fileName.empty()) return std::string("INVALID");
      CloudRecord* target = nullptr;
      if (dataId && !dataId->empty()) {
        for (auto& r : s.records)
          if (r.id == *dataId) target = &r;
      }
      // Only a file name the record already holds is refused: without overwrite, b.sav can still
      // join a.sav in rec-1, but a second a.sav answers INVALID.
      if (target && !overwrite && target->files.count(fileName)) return std::string("INVALID");
      if (!target) {
        // An unknown id (the record was deleted elsewhere) makes a new record: nothing is lost.
        s.records.push_back(CloudRecord{});
        target = &s.records.back();
        // The counter never goes back, so after rec-1 is deleted the next record is rec-2, not
        // rec-1 again.
        target->id = "rec-" + std::to_string(s.nextRecord++);
      }
      // Must come before the map is written below, or the name would already be found and never
      // enter the order list.
      if (!target->files.count(fileName)) target->fileOrder.push_back(fileName);
      target->files[fileName] = data;
      target->extrasJson = extras;
      target->playTimeSeconds = playTime;
      target->lastUpdated = NowMs();
      return target->id;
    });
  });
  o.DefVoid("deleteSavedData", [reply](const sys::Args& a) {
    auto includes = SplitIds(TextArg(a, 0));
    auto excludes = SplitIds(TextArg(a, 1));
    reply(TextArg(a, 2), [includes, excludes](LoginState& s) {
      if (!s.loggedIn || s.script.deleteFails) return std::string("false");
      std::erase_if(s.records, [&](const CloudRecord& r) {
        // An empty include list selects every record, and an exclude beats an include. With no
        // includes and rec-2 excluded, only rec-2 survives; with both lists empty, all records go.
        bool listed = includes.empty() || includes.count(r.id) > 0;
        return listed && excludes.count(r.id) == 0;
      });
      return std::string("true");
    });
  });
}

BriselLoginSim& BriselLoginSim::Get() { return JavaRegistry::I().Get<BriselLoginSim>(ClassName); }

std::vector<uint8_t> BriselLoginSim::FileBytes(const std::string& recordId, const std::string& fileName) const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  for (auto& r : state_->records) {
    if (r.id != recordId) continue;
    auto it = r.files.find(fileName);
    if (it != r.files.end()) return it->second;
  }
  return {};
}

std::string BriselLoginSim::SavedDataJson() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return ListJson(*state_);
}

}  // namespace platform
