#pragma once
// A behaviour that records its callbacks ("name.Callback") and can run an action in any of them.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Probe : public engine::MonoBehaviour {
 public:
  Probe(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  std::map<std::string, std::function<void()>> on;  // action per callback name
  bool noteFixed = false;  // FixedUpdate runs several times a frame: recorded only when asked

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override {
    if (noteFixed) Note("FixedUpdate");
  }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("OnApplicationQuit"); }
  void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Unfocus"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }

  const std::string& label() const { return label_; }

 private:
  void Note(const std::string& what) {
    if (journal_) journal_->push_back(label_ + "." + what);
    auto it = on.find(what);
    if (it != on.end() && it->second) {
      auto fn = it->second;
      fn();
    }
  }
  Journal* journal_;
  std::string label_;
};

// Only the entries of one callback, in order.
inline Journal Only(const Journal& j, const std::string& callback) {
  Journal out;
  for (auto& e : j)
    if (e.size() > callback.size() && e.compare(e.size() - callback.size(), callback.size(), callback) == 0 &&
        e[e.size() - callback.size() - 1] == '.')
      out.push_back(e);
  return out;
}

}  // namespace enginetest
