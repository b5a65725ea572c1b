/*
 * Sets up the button over one decoration slot and turns a tap into a SelectDIYItem message for the
 * building panel. Init stores the slot's identity in public fields, picks one of two looks and
 * binds the tap, which reads those fields back.
 */
#include "ui/building/DIYOptionView.h"

#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/core/Args.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/building/ScaleButton2D.h"

namespace Marovia {

DIYOptionView::~DIYOptionView() = default;

std::type_index DIYOptionView::LifeScopeType() const { return Vosk::GameScopeType(); }

void DIYOptionView::Init(MaroviaCommon::BuildingType bType, const std::string& customId, const std::string& diyName,
                         bool isNew) {
  // These fields are what the tap sends, so changing one later also changes the slot that gets
  // selected.
  BType = bType;
  CustomId = customId;
  DiyName = diyName;
  IsNew = isNew;
  // Exactly one look is active when both are linked; each is set explicitly because a reused view
  // may still show the other.
  if (engine::Transform* t = newBtn.Get()) t->gameObject()->SetActive(isNew);
  if (engine::Transform* t = normalBtn.Get()) t->gameObject()->SetActive(!isNew);
  if (ScaleButton2D* b = btn.Get()) {
    engine::Ref<DIYOptionView> self(this);
    // Read at the tap, so a pooled view taken again sends its new slot.
    b->Init([self] {
      DIYOptionView* v = self.Get();
      auto* diy = v && v->ThisScope() ? v->ThisScope()->Get<DiyUIExecutor>(false) : nullptr;
      Send(diy, DiyUIMsg::SelectDIYItem, v->BType, v->CustomId, v->DiyName);
    });
  }
}

ENGINE_COMPONENT_FIELDS(DIYOptionView, "DIYOptionView", [](engine::FieldList<DIYOptionView>& f) {
  f.Link("btn", &DIYOptionView::btn);
  f.Link("normalBtn", &DIYOptionView::normalBtn);
  f.Link("newBtn", &DIYOptionView::newBtn);
  f.Link("TutPoint", &DIYOptionView::TutPoint);
});

}  // namespace Marovia
