#include "ui/building/DIYOptionView.h"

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

std::unique_ptr<engine::Component> DIYOptionView::Clone() const { return std::make_unique<DIYOptionView>(); }

ENGINE_TEMPLATE_COMPONENT(DIYOptionView, "DIYOptionView");

}  // namespace Marovia
