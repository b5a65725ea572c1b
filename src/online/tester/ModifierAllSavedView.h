#pragma once
// The snapshot list of the tester panel: the unlocked or the locked snapshots (two toggles), one
// row per snapshot with download, delete and lock buttons, and a refresh. Download and delete ask
// first in the confirmation view; a download restores the whole save through the cloud save and
// ends in the restart notice. Every request runs under the network waiting overlay; a failure is
// a toast with its text and leaves the list as it was.
//
// Template fields: "Content", "closeBtn", "refreshBtn", "itemObj", "itemContent",
// "savedOperationView", "savedOperationTitleText", "savedOperationCloseBtn",
// "savedOperationConfirmBtn", "unlockToggle", "lockToggle". Item fields: "fileNameText", "lvText",
// "downloadBtn", "deleteBtn", "lockBtn", "lockImg", "lockBtnImg", sprites "lockSprite",
// "unlockSprite", "yellowBtnSprite", "pinkBtnSprite".
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "common/collections/ObjPool.h"
#include "common/popup/CommonPopUpView.h"
#include "engine/core/Ref.h"
#include "engine/routine/Task.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class InternalGameSavingManager;
class NetworkLoadingPanelExecutor;
class RemoteGameSavingManager;
class ToastUIExecutor;
struct InternalGameSavingFileInfo;
struct InternalGameSavingResult;

class ModifierSavedFileItem : public Vosk::MonoBase {
  SYS_TYPE(ModifierSavedFileItem, "Marovia.ModifierSavedFileItem", Vosk::MonoBase)
 public:
  using EntryAction = std::function<void(std::shared_ptr<InternalGameSavingFileInfo>)>;
  ~ModifierSavedFileItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> fileNameText;
  engine::Ref<engine::Text> lvText;
  engine::Ref<engine::Button> downloadBtn;
  engine::Ref<engine::Button> deleteBtn;
  engine::Ref<engine::Button> lockBtn;
  engine::Ref<engine::Image> lockImg;
  engine::Ref<engine::Image> lockBtnImg;
  std::shared_ptr<engine::Sprite> lockSprite, unlockSprite, yellowBtnSprite, pinkBtnSprite;

  void Init(std::shared_ptr<InternalGameSavingFileInfo> entry, EntryAction onDownload, EntryAction onDelete,
            EntryAction onLock);
  const std::shared_ptr<InternalGameSavingFileInfo>& Entry() const { return _entry; }

 private:
  std::shared_ptr<InternalGameSavingFileInfo> _entry;
};

class ModifierAllSavedView : public CommonPopUpView {
  SYS_TYPE(ModifierAllSavedView, "Marovia.ModifierAllSavedView", CommonPopUpView)
 public:
  static constexpr const char* DownloadTitle = "同步存档";
  static constexpr const char* DeleteTitle = "删除存档";
  ~ModifierAllSavedView() override;

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> refreshBtn;
  engine::Ref<engine::GameObject> itemObj;
  engine::Ref<engine::Transform> itemContent;
  engine::Ref<engine::GameObject> savedOperationView;
  engine::Ref<engine::Text> savedOperationTitleText;
  engine::Ref<engine::Button> savedOperationCloseBtn;
  engine::Ref<engine::Button> savedOperationConfirmBtn;
  engine::Ref<engine::Toggle> unlockToggle;
  engine::Ref<engine::Toggle> lockToggle;

  void ReadFields(const engine::ComponentFields& fields);
  void Show(Vosk::ILifeScope* scope);
  void GetFileNames();
  void InitFileItems();
  void RecycleAllItems();
  ModifierSavedFileItem* PopItem();
  void PushItem(ModifierSavedFileItem* item);
  void OnDownloadFileItem(std::shared_ptr<InternalGameSavingFileInfo> entry);
  void OnDeleteFileItem(std::shared_ptr<InternalGameSavingFileInfo> entry);
  void OnLockFileItem(std::shared_ptr<InternalGameSavingFileInfo> entry);
  void ShowSavedOperationView(bool isDownload, std::shared_ptr<InternalGameSavingFileInfo> entry);
  void OnRefreshBtnClick();
  void OnSavedOperationCloseBtnClick();
  void OnSavedOperationConfirmBtnClick();
  void OnCloseBtnClick();

  bool IsLockTag() const { return _isLockTag; }
  const std::vector<engine::Ref<ModifierSavedFileItem>>& Items() const { return _items; }
  bool IsRequseting = false;

 private:
  friend engine::Task<void> ModifierSavedRequest(engine::Ref<ModifierAllSavedView> self, int32_t kind,
                                                 std::shared_ptr<InternalGameSavingFileInfo> entry);
  void Begin();
  void End();
  void Toast(const std::string& text);

  Vosk::ILifeScope* _scope = nullptr;
  bool _inited = false;
  bool _isLockTag = false;
  bool _isDownloadSaved = false;
  std::shared_ptr<InternalGameSavingFileInfo> _selected;
  std::unique_ptr<ObjPool<ModifierSavedFileItem>> _pool;
  std::vector<engine::Ref<ModifierSavedFileItem>> _items;
  InternalGameSavingManager* _saving = nullptr;
  NetworkLoadingPanelExecutor* _loading = nullptr;
  ToastUIExecutor* _toast = nullptr;
  RemoteGameSavingManager* _remote = nullptr;
};

}  // namespace Marovia
