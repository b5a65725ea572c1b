#pragma once
// Keeps a right-to-left text's alignment right for the language: in Arabic the text is anchored
// by its alignment and mirrored by the right-to-left text; in every other language its alignment
// from before any change comes back.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "runtime/core/Event.h"
#include "utility/ui/RtlTextMesh.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class RightToLeftTextHelper : public engine::MonoBehaviour {
 public:
  ~RightToLeftTextHelper() override;

  bool IgnoreAlignment = false;
  bool Is3d = false;
  engine::Ref<Utility::RtlTextMesh> rtlText;

  // The anchor that stands for an alignment (middle centre for any other).
  static engine::TextAnchor AnchorOf(Utility::TextAlignmentOptions alignment);

  void OnEnable() override;
  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  void ApplyAlignment();

  bool _isInit = false;
  Utility::TextAlignmentOptions _oriAlignmentOptions = Utility::TextAlignmentOptions::TopLeft;
  sys::Subscription _languageChanged;
};

}  // namespace Marovia
