/*
 * Shows the picture and, on the download button, hands its texture to the gallery and reports the
 * outcome in a toast. Show must run before a download, as it supplies the scope in which the toast
 * is looked up.
 */
#include "online/settings/QQGroupView.h"

#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/scope/ScopeService.h"
#include "platform/android/Gallery.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(QQGroupView, "QQGroupView");

QQGroupView::~QQGroupView() = default;

void QQGroupView::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpView::ReadFields(fields);
  fields.Reference("downloadBtn", downloadBtn);
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("erweima", erweima);
}

std::string QQGroupView::TextureOf(const engine::Image* image) {
  return image && image->sprite() ? image->sprite()->textureName : std::string();
}

void QQGroupView::Show(Vosk::ILifeScope* lifeScope) {
  _lifeScope = lifeScope;
  gameObject()->SetActive(true);
  engine::Ref<QQGroupView> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (QQGroupView* v = self.Get()) v->gameObject()->SetActive(false);
  });
  Utils::OnClick(downloadBtn.Get(), [self] {
    if (QQGroupView* v = self.Get()) v->OnDownloadBtnClick();
  });
  ShowAnim(nullptr);
}

void QQGroupView::OnDownloadBtnClick() {
  // Set before the save is tried, so it names the picture of the last attempt, even a failed one.
  currentTexture = TextureOf(erweima.Get());
  const bool saved = !currentTexture.empty() &&
                     platform::Gallery::SaveImageToGallery(currentTexture, GalleryAlbum, PictureFileName);
  // The permission is checked only after a failure. An empty texture name skips the save and
  // counts as a failure too, so with the permission granted it gives FailedText.
  const char* text = saved ? SavedText : platform::Gallery::HasWritePermission() ? FailedText : NoPermissionText;
  if (auto* toast = Vosk::Service<ToastUIExecutor>(_lifeScope, true)) toast->Show(sys::MakeArgs(std::string(text)));
}

}  // namespace Marovia
