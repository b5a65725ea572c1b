/*
 * Lists the saves kept in the internal store and lets the user download, delete or lock one. Show
 * wires the buttons once and calls GetFileNames, which fills the rows from the store or first runs
 * a request. Requests go through the coroutine ModifierSavedRequest, which raises IsRequseting and
 * the loading panel while it waits, then refills the list or, after a download, restores the save.
 * Download and delete pass through a confirm view that keeps the choice in _selected and
 * _isDownloadSaved; a lock starts directly. Rows come from a pool and go back to it before a
 * refill.
 */
#include "online/tester/ModifierAllSavedView.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "online/cloudsave/InternalGameSavingManager.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/common/NetworkLoadingPanelExecutor.h"
#include "ui/hud/common/RestartPanelExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

namespace {
// Fetch and Refresh make the same call; they differ in who asks. Confirm stands for download or
// delete, told apart by _isDownloadSaved.
enum ModifierSavedRequestKind : int32_t { ModifierFetch = 0, ModifierRefresh = 1, ModifierLock = 2, ModifierConfirm = 3 };

// The restore text of a snapshot answer: Base64 with any white space, then UTF-8.
std::string ModifierSnapshotText(const std::string& base64) {
  // Line breaks in the body are dropped before decoding: "QU", a newline and "JD" become "QUJD",
  // which decodes to "ABC". The cast matters because isspace is undefined for negative char
  // values.
  std::string compact;
  compact.reserve(base64.size());
  for (char c : base64)
    if (!std::isspace(static_cast<unsigned char>(c))) compact.push_back(c);
  return Utils::Base64ToString(compact);
}
}  // namespace

// ---- item ----

ENGINE_COMPONENT_FIELDS(ModifierSavedFileItem, "ModifierSavedFileItem", [](engine::FieldList<ModifierSavedFileItem>& f) {
  f.Link("fileNameText", &ModifierSavedFileItem::fileNameText);
  f.Link("lvText", &ModifierSavedFileItem::lvText);
  f.Link("downloadBtn", &ModifierSavedFileItem::downloadBtn);
  f.Link("deleteBtn", &ModifierSavedFileItem::deleteBtn);
  f.Link("lockBtn", &ModifierSavedFileItem::lockBtn);
  f.Link("lockImg", &ModifierSavedFileItem::lockImg);
  f.Link("lockBtnImg", &ModifierSavedFileItem::lockBtnImg);
  f.Value("lockSprite", &ModifierSavedFileItem::lockSprite);
  f.Value("unlockSprite", &ModifierSavedFileItem::unlockSprite);
  f.Value("yellowBtnSprite", &ModifierSavedFileItem::yellowBtnSprite);
  f.Value("pinkBtnSprite", &ModifierSavedFileItem::pinkBtnSprite);
});

ModifierSavedFileItem::~ModifierSavedFileItem() = default;
std::type_index ModifierSavedFileItem::LifeScopeType() const { return Vosk::GameScopeType(); }

void ModifierSavedFileItem::Init(std::shared_ptr<InternalGameSavingFileInfo> entry, EntryAction onDownload,
                                 EntryAction onDelete, EntryAction onLock) {
  _entry = std::move(entry);
  if (!_entry) return;
  if (engine::Text* name = fileNameText.Get()) name->SetText(_entry->Name);
  if (engine::Text* lv = lvText.Get()) lv->SetText(sys::Format("Lv.{0}", _entry->Lv));
  if (engine::Image* img = lockImg.Get()) img->SetSprite(_entry->IsLocked ? lockSprite : unlockSprite);
  if (engine::Image* img = lockBtnImg.Get()) img->SetSprite(_entry->IsLocked ? pinkBtnSprite : yellowBtnSprite);
  engine::Ref<ModifierSavedFileItem> self(this);
  // The click reads _entry when it happens, so a pooled row acts on the save it was last given.
  // The item is tested since the row may be gone.
  auto bind = [self](engine::Button* button, EntryAction action) {
    Utils::OnClick(button, [self, action = std::move(action)] {
      ModifierSavedFileItem* item = self.Get();
      if (item && action) action(item->_entry);
    });
  };
  bind(downloadBtn.Get(), std::move(onDownload));
  bind(deleteBtn.Get(), std::move(onDelete));
  bind(lockBtn.Get(), std::move(onLock));
}

// ---- list ----

ENGINE_TEMPLATE_COMPONENT(ModifierAllSavedView, "ModifierAllSavedView");

ModifierAllSavedView::~ModifierAllSavedView() = default;

void ModifierAllSavedView::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpView::ReadFields(fields);
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("refreshBtn", refreshBtn);
  fields.Reference("itemObj", itemObj);
  fields.Reference("itemContent", itemContent);
  fields.Reference("savedOperationView", savedOperationView);
  fields.Reference("savedOperationTitleText", savedOperationTitleText);
  fields.Reference("savedOperationCloseBtn", savedOperationCloseBtn);
  fields.Reference("savedOperationConfirmBtn", savedOperationConfirmBtn);
  fields.Reference("unlockToggle", unlockToggle);
  fields.Reference("lockToggle", lockToggle);
}

void ModifierAllSavedView::Show(Vosk::ILifeScope* scope) {
  _scope = scope;
  // The wiring is done once per view: AddListener adds to what is there, so a repeat on each Show
  // would refill the list several times per toggle.
  if (!_inited) {
    _inited = true;
    _saving = Vosk::Service<InternalGameSavingManager>(scope, true);
    _loading = Vosk::Service<NetworkLoadingPanelExecutor>(scope, true);
    _toast = Vosk::Service<ToastUIExecutor>(scope, true);
    _remote = Vosk::Service<RemoteGameSavingManager>(scope, true);
    _pool = std::make_unique<ObjPool<ModifierSavedFileItem>>(itemObj.Get());
    engine::Ref<ModifierAllSavedView> self(this);
    Utils::OnClick(closeBtn.Get(), [self] {
      if (auto* v = self.Get()) v->OnCloseBtnClick();
    });
    Utils::OnClick(refreshBtn.Get(), [self] {
      if (auto* v = self.Get()) v->OnRefreshBtnClick();
    });
    Utils::OnClick(savedOperationCloseBtn.Get(), [self] {
      if (auto* v = self.Get()) v->OnSavedOperationCloseBtnClick();
    });
    Utils::OnClick(savedOperationConfirmBtn.Get(), [self] {
      if (auto* v = self.Get()) v->OnSavedOperationConfirmBtnClick();
    });
    _isLockTag = false;
    if (engine::Toggle* t = unlockToggle.Get())
      t->onValueChanged().AddListener([self](bool on) {
        auto* v = self.Get();
        // Only the toggle that goes on acts; the one going off in the same switch would refill the
        // list for the tab being left.
        if (!v || !on) return;
        v->_isLockTag = false;
        v->InitFileItems();
      });
    if (engine::Toggle* t = lockToggle.Get())
      t->onValueChanged().AddListener([self](bool on) {
        auto* v = self.Get();
        if (!v || !on) return;
        v->_isLockTag = true;
        v->InitFileItems();
      });
  }
  gameObject()->SetActive(true);
  ShowAnim(nullptr);
  GetFileNames();
}

// Begin and End bracket the awaited call; IsRequseting is what the button handlers test before
// they start another.
void ModifierAllSavedView::Begin() {
  IsRequseting = true;
  if (_loading) _loading->Show({});
}

void ModifierAllSavedView::End() {
  IsRequseting = false;
  if (_loading) _loading->Hide();
}

void ModifierAllSavedView::Toast(const std::string& text) {
  if (_toast) _toast->Show(sys::MakeArgs(text));
}

engine::Task<void> ModifierSavedRequest(engine::Ref<ModifierAllSavedView> self, int32_t kind,
                                        std::shared_ptr<InternalGameSavingFileInfo> entry) {
  ModifierAllSavedView* v = self.Get();
  if (!v || !v->_saving) co_return;
  InternalGameSavingManager* saving = v->_saving;
  // Read before the wait: a tap on another row meanwhile can change _isDownloadSaved through
  // ShowSavedOperationView, which doesn't look at IsRequseting.
  const bool download = v->_isDownloadSaved;
  v->Begin();
  // A named copy: a temporary handed to an awaited call would be destroyed twice by the compiler.
  const std::string name = entry ? entry->Name : std::string();
  InternalGameSavingResult result;
  if (kind == ModifierFetch || kind == ModifierRefresh)
    result = co_await saving->ReqFileNames();
  else if (kind == ModifierLock)
    result = co_await saving->SetLockFile(entry);
  else if (download)
    result = co_await saving->DownloadSaveFile(name);
  else
    result = co_await saving->DeleteSaveFile(entry);
  // Fetched again because the view may have been destroyed during the wait; the old pointer must
  // not be used.
  v = self.Get();
  if (!v) co_return;
  // Must come before the steps below: GetFileNames starts no request while IsRequseting is set, so
  // one needed after a delete would be dropped.
  v->End();
  // A failure returns before the confirm view is hidden, so the user can confirm again.
  if (!result.Result) {
    v->Toast(result.ShowMsg());
    co_return;
  }
  if (kind != ModifierConfirm) {
    v->InitFileItems();
    co_return;
  }
  if (engine::GameObject* confirm = v->savedOperationView.Get()) confirm->SetActive(false);
  if (!download) {
    v->GetFileNames();
    co_return;
  }
  const std::optional<std::string> content = result.Content();
  if (!content) co_return;  // no snapshot under that name: nothing to restore
  // A body that does not restore is a failure, never the restart notice.
  if (!v->_remote || !v->_remote->InternalGameSavedDataSyncToLocal(ModifierSnapshotText(*content))) {
    v->Toast("失败:");
    co_return;
  }
  if (auto* restart = Vosk::Service<RestartPanelExecutor>(v->_scope, true))
    restart->Show(sys::MakeArgs(std::string("Setting_des_downloadsuccessful"), std::string("Setting_des_downloadconfirmation")));
}

void ModifierAllSavedView::GetFileNames() {
  if (!_saving) return;
  // Once the names are there no request is made; Refresh is the way to force one.
  if (_saving->IsDownloadFileNames) {
    InitFileItems();
    return;
  }
  if (IsRequseting) return;
  (void)tasks().Run(ModifierSavedRequest(engine::Ref<ModifierAllSavedView>(this), ModifierFetch, nullptr));
}

void ModifierAllSavedView::RecycleAllItems() {
  // Rows destroyed in the meantime are skipped. Clearing the list afterwards keeps a row from
  // being returned to the pool twice.
  for (const auto& item : _items)
    if (ModifierSavedFileItem* live = item.Get()) PushItem(live);
  _items.clear();
}

ModifierSavedFileItem* ModifierAllSavedView::PopItem() {
  ModifierSavedFileItem* item = _pool ? _pool->PopInto(itemContent.Get()) : nullptr;
  // Recorded so that RecycleAllItems can give it back; a row missing from _items would stay on
  // screen beside the next list.
  if (item) _items.emplace_back(item);
  return item;
}

void ModifierAllSavedView::PushItem(ModifierSavedFileItem* item) {
  if (_pool) _pool->Return(item);
}

void ModifierAllSavedView::InitFileItems() {
  // Old rows go back first, so they can be used again below, and the list is emptied even without
  // a store.
  RecycleAllItems();
  if (!_saving) return;
  // A copy: the store refills its list on every call.
  const std::vector<std::shared_ptr<InternalGameSavingFileInfo>> entries = _saving->GetFileNames(_isLockTag);
  engine::Ref<ModifierAllSavedView> self(this);
  for (const auto& entry : entries) {
    ModifierSavedFileItem* item = PopItem();
    // No row from the pool means the remaining saves are not shown.
    if (!item) break;
    item->Init(
        entry,
        [self](std::shared_ptr<InternalGameSavingFileInfo> e) {
          if (auto* v = self.Get()) v->OnDownloadFileItem(std::move(e));
        },
        [self](std::shared_ptr<InternalGameSavingFileInfo> e) {
          if (auto* v = self.Get()) v->OnDeleteFileItem(std::move(e));
        },
        [self](std::shared_ptr<InternalGameSavingFileInfo> e) {
          if (auto* v = self.Get()) v->OnLockFileItem(std::move(e));
        });
  }
}

void ModifierAllSavedView::OnDownloadFileItem(std::shared_ptr<InternalGameSavingFileInfo> entry) {
  ShowSavedOperationView(true, std::move(entry));
}

void ModifierAllSavedView::OnDeleteFileItem(std::shared_ptr<InternalGameSavingFileInfo> entry) {
  ShowSavedOperationView(false, std::move(entry));
}

void ModifierAllSavedView::ShowSavedOperationView(bool isDownload, std::shared_ptr<InternalGameSavingFileInfo> entry) {
  // Both values wait here for the confirm tap; another row's button simply replaces them.
  _selected = std::move(entry);
  _isDownloadSaved = isDownload;
  if (engine::Text* title = savedOperationTitleText.Get()) title->SetText(isDownload ? DownloadTitle : DeleteTitle);
  if (engine::GameObject* view = savedOperationView.Get()) view->SetActive(true);
}

void ModifierAllSavedView::OnLockFileItem(std::shared_ptr<InternalGameSavingFileInfo> entry) {
  // Unlike download and delete, this runs with no confirm step, so the busy check sits here; the
  // other two are checked at the confirm tap.
  if (IsRequseting || !entry) return;
  (void)tasks().Run(ModifierSavedRequest(engine::Ref<ModifierAllSavedView>(this), ModifierLock, std::move(entry)));
}

void ModifierAllSavedView::OnRefreshBtnClick() {
  // Bypasses GetFileNames and its IsDownloadFileNames shortcut, so names already loaded are asked
  // for again.
  if (IsRequseting) return;
  (void)tasks().Run(ModifierSavedRequest(engine::Ref<ModifierAllSavedView>(this), ModifierRefresh, nullptr));
}

void ModifierAllSavedView::OnSavedOperationCloseBtnClick() {
  // _selected keeps its entry until another row's button replaces it.
  if (engine::GameObject* view = savedOperationView.Get()) view->SetActive(false);
}

void ModifierAllSavedView::OnSavedOperationConfirmBtnClick() {
  // The request gets its own share of the entry, so a refill or a new choice during the wait can't
  // free it.
  if (IsRequseting || !_selected) return;
  (void)tasks().Run(ModifierSavedRequest(engine::Ref<ModifierAllSavedView>(this), ModifierConfirm, _selected));
}

// Hides the view without stopping a running request, which still goes on to its result steps when
// it ends.
void ModifierAllSavedView::OnCloseBtnClick() { gameObject()->SetActive(false); }

}  // namespace Marovia
