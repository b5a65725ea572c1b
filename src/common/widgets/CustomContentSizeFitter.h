#pragma once
// A content-size fitter that lays its rectangle out once more at the end of the frame it was
// enabled in, after everything else of that frame has had its say about the content.
#include "engine/routine/Routine.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/ContentSizeFitter.h"

namespace Marovia {

class CustomContentSizeFitter : public engine::ContentSizeFitter {
 public:
  void OnEnable() override;

 private:
  engine::Routine RebuildAtEndOfFrame();
};

}  // namespace Marovia
