/*
 * Sets the sprite from a completion callback that holds the image by Ref, so an image destroyed
 * during the load is skipped, as is a failed load.
 */
#include "ui/ports/PortSprites.h"

#include "data/assets/AssetsManager.h"
#include "engine/ui/Image.h"

namespace Marovia {

void PortSprites::SetInvest(AssetsManager& assets, const engine::Ref<engine::Image>& image, const std::string& name) {
  if (name.empty() || !image.Get()) return;
  auto task = assets.GetPortInvestSprite(name);
  engine::Ref<engine::Image> target = image;
  task.OnCompleted([task, target] {
    engine::Image* img = target.Get();
    if (img && task.IsCompletedSuccessfully()) img->SetSprite(task.Result());
  });
}

}  // namespace Marovia
