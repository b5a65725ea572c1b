#pragma once
// Where content packs come from. The device has no pack store here, so downloads are simulated:
// a pack takes the settings' seconds per pack of unscaled time, then its bundle-hash list is
// written under the content folder. Tests script it: fail the next downloads, or drive the
// progress of the running download by hand.
#include <cstdint>
#include <optional>
#include <string>

namespace Marovia {

class AssetPackSource {
 public:
  struct Script {
    // Downloads that fail (at half their progress) before the next one succeeds.
    int32_t failNext = 0;
    // Progress moves only through SetProgress / Complete / Fail.
    bool manual = false;
  };

  static AssetPackSource& I();
  Script& script() { return script_; }

  // Manual mode: the running download's progress (0 to 1), its success, its failure.
  void SetProgress(float progress) { pendingProgress_ = progress; }
  void Complete() { pendingEnd_ = true; }
  void Fail() { pendingEnd_ = false; }

  // --- used by the content-pack manager ---
  // Advances the running download by dt: its progress now, and its end (true: done) when over.
  struct Step {
    float progress = 0.0f;
    std::optional<bool> ended;
  };
  void Begin(const std::string& pack);
  Step Advance(float unscaledDt, double secondsPerPack);
  int32_t Started() const { return started_; }

 private:
  Script script_;
  std::string pack_;
  float progress_ = 0.0f;
  bool failing_ = false;
  std::optional<float> pendingProgress_;
  std::optional<bool> pendingEnd_;
  int32_t started_ = 0;
};

}  // namespace Marovia
