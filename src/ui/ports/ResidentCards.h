/*
 * Declares the state and widget links of two cards that work alike: Init hands over shared data
 * with a callback, and the strings chosen for display stay in private fields that const accessors
 * read back. The visitor card's callback gets the visitor record, while the room card's gets an
 * index and the building's save data. The visitor card also keeps a tween sequence and a second
 * callback given to Init.
 */
#pragma once
// Two larger cards over the resident data that no panel places: the detail card of one
// candidate (`VisitorInfoItem`) and a room card of the resident list (`ResidentListItem`).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
// Forward declarations are enough here because the widgets appear only inside Refs; a source file
// that calls into one has to include its header.
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct BuildingSaveData;
struct ResidentRoomInfo;
struct SolicitingVisitorInfo;

class VisitorInfoItem : public Vosk::MonoBase {
  SYS_TYPE(VisitorInfoItem, "Marovia.VisitorInfoItem", Vosk::MonoBase)
 public:
  using Action = std::function<void(const std::shared_ptr<SolicitingVisitorInfo>&)>;
  // Level 3 and 4 share the level-3 row; other levels keep the backgrounds.
  struct Backgrounds {
    std::string info, closeBtn, title;
  };
  // Static and returned by value, so the three names for a level can be had without a card.
  static Backgrounds BackgroundsOf(int32_t level);

  ~VisitorInfoItem() override;
  std::type_index LifeScopeType() const override;
  void Start() override;
  void OnDestroy() override;

  void Init(std::shared_ptr<SolicitingVisitorInfo> info, int32_t bid, Action action, std::function<void()> hideResidentPanel);
  void OnReplaceBtnClick();
  // The callback may be left out, so callers with nothing to do afterwards just call Hide().
  void Hide(std::function<void()> then = nullptr);

  engine::Ref<engine::Text> stateText, visitorName, skillDesc;
  engine::Ref<engine::Image> replaceBtnBg, visitorIcon, InfoBg, InfoCloseBtnBg, titleImage, visitorInfoMask;
  engine::Ref<engine::GameObject> starLevel, upLevel, lockImage;
  engine::Ref<engine::Button> closeBtn, replaceBtn;
  engine::Ref<engine::RectTransform> content;
  float showAnimDua = 0.3f;

  // --- what the card shows ---
  const std::string& StateKey() const { return _stateKey; }
  const std::string& ReplaceBg() const { return _replaceBg; }
  const std::string& SkillDesc() const { return _skill; }
  // Returns a reference into the card, so copy it if it has to outlive the card.
  const Backgrounds& Shown() const { return _bgs; }

 private:
  bool IsCurrentResident() const;

  // Shared with the caller: the record stays alive while the card holds it, and changes made to it
  // elsewhere are visible here.
  std::shared_ptr<SolicitingVisitorInfo> _info;
  int32_t _bid = 0;
  Action _action;
  std::function<void()> _hideResidentPanel;
  std::string _stateKey, _replaceBg, _skill;
  Backgrounds _bgs;
  engine::SequencePtr _seq;
};

class ResidentListItem : public Vosk::MonoBase {
  SYS_TYPE(ResidentListItem, "Marovia.ResidentListItem", Vosk::MonoBase)
 public:
  using Action = std::function<void(int32_t, const std::shared_ptr<BuildingSaveData>&)>;
  // Rich text with two slots: "50" and "60" give a green 50 followed by a brown /60.
  static constexpr const char* EarningsFormat = "<color=#45A400>{0}</color><color=#614220>/{1}";

  ~ResidentListItem() override;
  std::type_index LifeScopeType() const override;
  void Start() override;

  void Init(int32_t index, std::shared_ptr<ResidentRoomInfo> info, Action action);
  void OnClick();

  engine::Ref<engine::GameObject> remainingCon, uplevelImage, coinObj, noVisitorText, starLevel;
  engine::Ref<engine::Text> remainingText, titleNameText, replaceText, earningsNum;
  engine::Ref<engine::Image> bg, replaceImage, btnImage;
  engine::Ref<engine::Button> btn;

  // --- what the card shows ---
  const std::string& Background() const { return _bg; }
  const std::string& ReplaceIcon() const { return _replaceIcon; }
  const std::string& ReplaceKey() const { return _replaceKey; }
  const std::string& Earnings() const { return _earnings; }

 private:
  int32_t _index = 0;
  std::shared_ptr<ResidentRoomInfo> _info;
  Action _action;
  std::string _bg, _replaceIcon, _replaceKey, _earnings;
};

}  // namespace Marovia
