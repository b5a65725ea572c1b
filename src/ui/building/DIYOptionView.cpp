#include "ui/building/DIYOptionView.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

DIYOptionView::~DIYOptionView() = default;

void DIYOptionView::Init(MaroviaCommon::BuildingType bType, const std::string& customId, const std::string& diyName,
                         bool isNew) {
  BType = bType;
  CustomId = customId;
  DiyName = diyName;
  IsNew = isNew;
}

ENGINE_COMPONENT_FIELDS(DIYOptionView, "DIYOptionView", [](engine::FieldList<DIYOptionView>&) {});

}  // namespace Marovia
