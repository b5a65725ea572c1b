#pragma once
// Two views of the tester panel:
// - the content-pack view: one row per downloadable pack with its state ("已下载", "下载中",
//   "未开始") and source, and a check of the configured remote sources that marks for each pack
//   whether its source answers and whether the remote bundle list matches the build's. The check
//   and its column headers show only for the FireBase sources; a second press while a check runs
//   is ignored; closing the panel cancels a running check without marking anything.
// - the online-parameter view: six rows of remote switches and A/B values ("开"/"关").
//
// Template fields of the content-pack view: "Content", "checkBtn", "closeBtn", "itemObj",
// "itemContent", "fileCorrectText", "fileExistsText", sprites "greenSp", "blackSp"; of its row:
// "packNameText", "stateText", "sourceText", "remoteExistsImg", "remoteCorrectImg". Of the
// online-parameter view: "Content", "closeBtn", "itemObj", "itemCon"; of its row: "paramText",
// "valueText".
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "common/collections/ObjPool.h"
#include "common/popup/CommonPopUpView.h"
#include "data/assets/AssetDeliveryType.h"
#include "engine/core/Ref.h"
#include "engine/routine/Task.h"
#include "framework/scope/MonoBase.h"
#include "data/assets/RemoteAssetType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class RemoteAssetPackMgr;

class ModifierAssetPackInfoItem : public Vosk::MonoBase {
  SYS_TYPE(ModifierAssetPackInfoItem, "Marovia.ModifierAssetPackInfoItem", Vosk::MonoBase)
 public:
  ~ModifierAssetPackInfoItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> packNameText;
  engine::Ref<engine::Text> stateText;
  engine::Ref<engine::Text> sourceText;
  engine::Ref<engine::Image> remoteExistsImg;
  engine::Ref<engine::Image> remoteCorrectImg;

  // The name shown for a pack type; empty for a type without one.
  static std::string PackName(AssetDeliveryType type);
  static std::string GetSourceName(RemoteAssetType source);
  void Init(AssetDeliveryType type, RemoteAssetPackMgr* packs);
  void HideUrlCorrect();
  void RefreshUrlCorrect(bool isExists, bool isCorrect);
};

class ModifierAssetPackView : public CommonPopUpView {
  SYS_TYPE(ModifierAssetPackView, "Marovia.ModifierAssetPackView", CommonPopUpView)
 public:
  ~ModifierAssetPackView() override;

  engine::Ref<engine::Button> checkBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::GameObject> itemObj;
  engine::Ref<engine::Transform> itemContent;
  engine::Ref<engine::GameObject> fileCorrectText;
  engine::Ref<engine::GameObject> fileExistsText;
  std::shared_ptr<engine::Sprite> greenSp, blackSp;

  void ReadFields(const engine::ComponentFields& fields);
  void Show(Vosk::ILifeScope* scope);
  void InitItems();
  void RefreshCheckBtnUI();
  void OnCheckBtnClick();
  void OnCloseBtnClick();
  bool IsCheckingUrl() const { return _isCheckingUrl; }
  ModifierAssetPackInfoItem* Item(AssetDeliveryType type) const;

 protected:
  void OnChildDestroy() override;

 private:
  friend engine::Task<void> ModifierCheckPacks(engine::Ref<ModifierAssetPackView> self);
  Vosk::ILifeScope* _scope = nullptr;
  bool _inited = false;
  bool _isCheckingUrl = false;
  std::unique_ptr<ObjPool<ModifierAssetPackInfoItem>> _pool;
  std::map<AssetDeliveryType, engine::Ref<ModifierAssetPackInfoItem>> _items;
  RemoteAssetPackMgr* _packs = nullptr;
  // The running check: cancelled when the view goes.
  engine::TaskHost _check;
};

class ModifierOnlineParamItem : public engine::MonoBehaviour {
  SYS_TYPE(ModifierOnlineParamItem, "Marovia.ModifierOnlineParamItem")
 public:
  engine::Ref<engine::Text> paramText;
  engine::Ref<engine::Text> valueText;
  void Init(const std::string& param, const std::string& value);
};

class ModifierOnlineParamView : public CommonPopUpView {
  SYS_TYPE(ModifierOnlineParamView, "Marovia.ModifierOnlineParamView", CommonPopUpView)
 public:
  ~ModifierOnlineParamView() override;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::GameObject> itemObj;
  engine::Ref<engine::Transform> itemCon;

  static std::string SwitchStr(bool value) { return value ? "开" : "关"; }
  void ReadFields(const engine::ComponentFields& fields);
  void Show(Vosk::ILifeScope* scope);
  const std::vector<engine::Ref<ModifierOnlineParamItem>>& Rows() const { return _rows; }

 private:
  std::vector<engine::Ref<ModifierOnlineParamItem>> _rows;
};

}  // namespace Marovia
