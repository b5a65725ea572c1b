/*
 * Puts panels on five layered canvases and decides when each may appear and which one gets the
 * back key. On an unqueued layer a show request goes straight to its executor; on a queued layer
 * it waits per sub-layer until the panel before it is hidden, and HidePanel then starts the next
 * one. Both routes await the executor's own ShowPanel and list the executor in panelListWithLayer
 * once it reports success. That list drives layer-wide hides, text refreshes on a language change
 * and the back key. Executors are held weakly, so a stored one is locked and tested before use.
 * OnInit must run before the first show, as it creates the canvases.
 */
#include "framework/ui/UISystem.h"

#include <algorithm>
#include <exception>

#include "common/bridges/Pexo.h"
#include "common/i18n/I18n.h"
#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/loop/LifetimeMonoUtility.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/ui/UIExecutor.h"
#include "runtime/core/StaticState.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"

namespace Vosk {

namespace {

// Process-wide: the input event object and the insets, each computed once.
struct UIStatics {
  engine::Ref<engine::GameObject> EventSystemObj;
  // Negative means not computed yet. A computed inset of 0 is kept too, so a screen without insets
  // is also measured once.
  float tempTOP = -1.0f;
  float tempBottom = -1.0f;
  float tempLeft = -1.0f;
  float tempRight = -1.0f;
};

UIStatics& Statics() { return sys::Singleton<UIStatics>::I(); }

// Order matters: the position here is the index that sets a canvas's sorting order, and the
// reversed list is the order in which layers are offered the back key.
constexpr EUILayer kLayers[] = {EUILayer::bottom, EUILayer::center, EUILayer::top, EUILayer::pop, EUILayer::overlay};

bool Expired(const std::weak_ptr<UIExecutor>& w) { return w.expired(); }

}  // namespace

UISystem::UISystem() = default;
UISystem::~UISystem() = default;

// One key names a sub-layer in the queue, current-executor and ticket maps alike, so all three
// must be addressed through this function.
std::string UISystem::Key(EUILayer layer, int32_t subLayer) {
  return sys::Format(LayerFormat, sys::EnumToString(layer), subLayer);
}

void UISystem::OnInit() {
  safeArea_ = Brisel::Pexo::Pexo::safeArea();
  ILifeScope* scope = ThisScope();
  // Without a scope or a settings model, settings_ keeps the values it already has.
  if (auto* model = scope ? scope->Get<VoskSettingModel>(true) : nullptr) settings_ = model->VoskSettings().UISettings;
  canvasLayerPair.clear();
  canvasLayerFlagPair.clear();
  monoUtility = engine::Ref<LifetimeMonoUtility>(scope ? scope->Get<LifetimeMonoUtility>(false) : nullptr);
  EnsureEventSystem();

  panelQueueWithLayer.clear();
  curExecutorWithLayer.clear();
  panelListWithLayer.clear();
  // Moves whenever the contents of panelListWithLayer change, so code that edits the list has to
  // move it too.
  ++showingChanges_;
  layerQueueFlag_ = settings_.LayerQueueFlag;
  layerList.assign(std::begin(kLayers), std::end(kLayers));
  // Update walks this list front to back, so overlay is asked first and bottom last.
  std::reverse(layerList.begin(), layerList.end());

  for (int32_t i = 0; i < 5; ++i) CreateCanvas(kLayers[i], i);

  allUIExecutorWithLifetime.clear();
  // The language service may outlive this system, so the handler holds a Ref and does nothing once
  // the system is gone.
  StagioSDK::I18n::Instance().OnLanguageChanged = [self = engine::Ref<UISystem>(this)](const StagioSDK::IConfigures&) {
    if (self) self->OnLanguageChanged();
  };

  // Logical canvas size: the standard resolution widened (or heightened) to the screen's aspect.
  realCanvasSize_ = settings_.StandardResolution;
  // Compares aspect ratios and stretches one side only, by a factor rounded to a whole percent.
  // With a 1920x1080 standard on a 2400x1080 screen, a / s is 1.25, so k is 125 and the width
  // becomes 2400 while the height stays 1080. On a 1920x1440 screen s / a is about 1.333, so k is
  // 133 and the height becomes 1436.4. Equal aspects leave the standard resolution as it is.
  const float a = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  const float s = settings_.StandardResolution.x / settings_.StandardResolution.y;
  if (a > s) {
    const int32_t k = sys::RoundToInt(a / s * 100.0f);
    realCanvasSize_.x = settings_.StandardResolution.x * static_cast<float>(k) / 100.0f;
  } else if (a < s) {
    const int32_t k = sys::RoundToInt(s / a * 100.0f);
    realCanvasSize_.y = settings_.StandardResolution.y * static_cast<float>(k) / 100.0f;
  }
}

void UISystem::EnsureEventSystem() {
  UIStatics& st = Statics();
  // The object is shared by the whole process and survives scene loads, so a second UISystem
  // reuses it.
  if (st.EventSystemObj) return;
  auto* go = engine::GameObject::Create("EventSystem");
  engine::Component::DontDestroyOnLoad(go);
  auto* events = go->AddComponent<engine::EventSystem>();
  events->SetSendNavigationEvents(false);
  events->SetPixelDragThreshold(10);
  st.EventSystemObj = engine::Ref<engine::GameObject>(go);
}

void UISystem::CreateCanvas(EUILayer layer, int32_t index) {
  // Indexing creates the layer's empty list, which GetShowingPanel relies on because it looks up
  // with at().
  panelListWithLayer[layer];
  engine::Transform* parent = monoUtility ? monoUtility->transform() : nullptr;
  auto* go = engine::GameObject::Create(sys::Format("Canvas_{0}", sys::EnumToString(layer)), parent);
  go->AddComponent<engine::RectTransform>();
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(static_cast<engine::RenderMode>(settings_.RenderMode));
  canvas->SetPixelPerfect(false);
  // Layers are OrderOffset apart. With a start of 100 and an offset of 50, bottom gets 100, center
  // 150 and overlay (index 4) 300.
  canvas->SetSortingOrder(settings_.OrderStart + index * settings_.OrderOffset);
  canvas->SetAdditionalShaderChannels(0);
  canvas->SetWorldCamera(engine::Camera::main());
  canvas->SetPlaneDistance(static_cast<float>(settings_.PlaneDistance));
  auto* scaler = go->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(settings_.StandardResolution);
  scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
  scaler->SetReferencePixelsPerUnit(settings_.StandardPixelsPerUnit);
  go->AddComponent<engine::GraphicRaycaster>();
  canvasLayerPair[layer] = engine::Ref<engine::Canvas>(canvas);
  canvasLayerFlagPair[layer] = true;
}

// Throws for a layer that has no canvas, as before OnInit or after disposal. The returned Ref can
// still be empty if the canvas object was destroyed, so callers test it before use.
engine::Ref<engine::Canvas> UISystem::CanvasOf(EUILayer layer) const {
  auto it = canvasLayerPair.find(layer);
  if (it == canvasLayerPair.end()) throw std::out_of_range("UISystem: no canvas for layer " + sys::EnumToString(layer));
  return it->second;
}

void UISystem::MarkShown(const std::shared_ptr<UIExecutor>& executor) {
  if (!executor->ThisScope()) return;
  const ILifeScope& scope = *executor->ThisScope();
  // Grouped by the runtime type of the scope, not by instance, so two scopes of one class share a
  // map. The mark is set when a show starts; a hide turns it to false, or removes the entry when
  // the panel is to be destroyed.
  allUIExecutorWithLifetime[std::type_index(typeid(scope))][executor] = true;
}

void UISystem::ShowPanel(UIExecutor* executor, const sys::Args& args) {
  if (!executor || IsDisposed()) return;
  // Requires an executor owned by a shared_ptr; shared_from_this throws otherwise.
  std::shared_ptr<UIExecutor> shared = executor->shared_from_this();
  const EUILayer layer = executor->UILayer();
  if (!IsQueued(layer)) {
    (void)tasks_.Run(ShowUnqueued(shared, args));
    return;
  }
  const std::string key = Key(layer, executor->SubLayer());
  // The request is queued even when the sub-layer is free, so that DequeuePanelByLayer is the one
  // place that starts queued shows and order is kept.
  panelQueueWithLayer[key].push_back(PanelPopData{shared, args});
  auto cur = curExecutorWithLayer.find(key);
  // An executor that died without being hidden leaves an expired pointer here, which counts as
  // free and does not block the sub-layer.
  if (cur != curExecutorWithLayer.end() && !cur->second.expired()) return;  // waits its turn
  (void)tasks_.Run(DequeuePanelByLayer(layer, executor->SubLayer()));
}

engine::Task<void> UISystem::ShowUnqueued(std::weak_ptr<UIExecutor> weak, sys::Args args) {
  std::shared_ptr<UIExecutor> executor = weak.lock();
  if (!executor) co_return;
  const EUILayer layer = executor->UILayer();
  MarkShown(executor);
  bool shown = false;
  bool failed = false;
  try {
    // Looked up inside the try, so a missing canvas is reported to the executor like any other
    // failed show.
    engine::Ref<engine::Canvas> canvas = CanvasOf(layer);
    engine::Task<bool> show = executor->ShowPanel(canvas, std::move(args));
    // The strong pointer is dropped before waiting, so a slow template load does not by itself
    // keep the executor alive. It is locked again afterwards and may then be null.
    executor.reset();
    shown = co_await show;
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
    // A cancelled show is logged but does not count as failed, so OnShowFailCb is not run for it.
    failed = dynamic_cast<const engine::TaskCanceledException*>(&e) == nullptr;
  }
  executor = weak.lock();
  if (failed && executor) executor->ReportShowFailed();
  if (!shown || !executor) co_return;
  // A panel shown again while it shows is listed once, so its one hide unlists it.
  auto& list = panelListWithLayer[layer];
  const bool listed = std::any_of(list.begin(), list.end(), [&](const auto& w) { return w.lock() == executor; });
  if (!listed) {
    list.push_back(executor);
    ++showingChanges_;
  }
}

// Serves one sub-layer: takes requests in order until one is shown, the queue runs dry or a hide
// takes over. On success it ends with the sub-layer still occupied; the hide of that panel starts
// the next run.
engine::Task<void> UISystem::DequeuePanelByLayer(EUILayer layer, int32_t subLayer) {
  const std::string key = Key(layer, subLayer);
  while (true) {
    std::shared_ptr<UIExecutor> executor;
    sys::Args args;
    auto& queue = panelQueueWithLayer[key];
    // Requests whose executor is already gone are discarded here, so one call may pop several
    // entries.
    while (!queue.empty() && !executor) {
      executor = queue.front().Executor.lock();
      args = std::move(queue.front().Args);
      queue.pop_front();
    }
    if (!executor) {
      auto cur = curExecutorWithLayer.find(key);
      if (cur != curExecutorWithLayer.end()) cur->second.reset();  // the sub-layer is free
      co_return;
    }
    // The sub-layer is taken from the start of the show, so later requests wait for it.
    const uint64_t ticket = ++showTicketWithLayer[key];
    curExecutorWithLayer[key] = executor;
    MarkShown(executor);
    std::weak_ptr<UIExecutor> weak = executor;
    bool shown = false;
    bool failed = false;
    try {
      engine::Task<bool> show = executor->ShowPanel(CanvasOf(layer), std::move(args));
      executor.reset();
      shown = co_await show;
    } catch (const std::exception& e) {
      engine::Debug::LogException(e);
      failed = dynamic_cast<const engine::TaskCanceledException*>(&e) == nullptr;
    }
    // Reported before the ticket is compared, so whoever waits for the close is told even if the
    // sub-layer has moved on meanwhile.
    if (failed) {
      if (auto e = weak.lock()) e->ReportShowFailed();
    }
    // Hidden (or given up) while loading: that hide has already moved the sub-layer on.
    if (showTicketWithLayer[key] != ticket) co_return;
    executor = weak.lock();
    if (shown && executor) {
      panelListWithLayer[layer].push_back(executor);
      ++showingChanges_;
      co_return;
    }
    // Nothing was shown: the next request goes.
    curExecutorWithLayer[key].reset();
  }
}

// Compares addresses and removes at most one entry. The result tells the caller whether the list
// really changed, so the change counter moves only then.
bool UISystem::RemoveFirst(ShowingList& list, const UIExecutor* executor) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->lock().get() == executor) {
      list.erase(it);
      return true;
    }
  }
  return false;
}

void UISystem::HidePanel(UIExecutor* executor, bool destroy, bool hard) {
  if (!executor) return;
  // Keeps the executor alive to the end of this function, since closing runs callbacks that may
  // release its other owners.
  std::shared_ptr<UIExecutor> keep = executor->weak_from_this().lock();
  if (executor->ThisScope()) {
    const ILifeScope& scope = *executor->ThisScope();
    auto map = allUIExecutorWithLifetime.find(std::type_index(typeid(scope)));
    if (map != allUIExecutorWithLifetime.end() && keep) {
      auto entry = map->second.find(keep);
      if (entry != map->second.end()) {
        if (destroy) {
          map->second.erase(entry);
        } else {
          entry->second = false;
        }
      }
    }
  }
  executor->HidePanel(destroy, hard);
  // The close callbacks may have disposed this system, in which case its maps are already cleared
  // and there is nothing left to move on.
  if (IsDisposed()) return;

  const EUILayer layer = executor->UILayer();
  if (IsQueued(layer)) {
    const int32_t subLayer = executor->SubLayer();
    const std::string key = Key(layer, subLayer);
    auto queue = panelQueueWithLayer.find(key);
    if (queue != panelQueueWithLayer.end()) {
      // Waiting requests of the same executor are dropped before the next dequeue; otherwise the
      // panel just hidden could come straight back.
      std::erase_if(queue->second, [executor](const PanelPopData& d) {
        auto e = d.Executor.lock();
        return !e || e.get() == executor;
      });
    }
    auto cur = curExecutorWithLayer.find(key);
    if (cur != curExecutorWithLayer.end() && cur->second.lock().get() == executor) {
      // Invalidates a show that is still loading. If that show took ticket 1, this makes it 2 and
      // the dequeue below makes it 3 when another request waits; the old coroutine then resumes
      // with 1, sees the mismatch and leaves the sub-layer alone.
      ++showTicketWithLayer[key];
      cur->second.reset();
      (void)tasks_.Run(DequeuePanelByLayer(layer, subLayer));
    }
  }
  auto list = panelListWithLayer.find(layer);
  if (list != panelListWithLayer.end() && RemoveFirst(list->second, executor)) ++showingChanges_;
}

void UISystem::HidePanelByType(EUILayer layer, bool destroy, bool hard, bool /*forceClose*/) {
  auto list = panelListWithLayer.find(layer);
  if (list == panelListWithLayer.end() || list->second.empty()) return;
  // Empties the queues of all layers, not just this one. Done before the hides, so the dequeue
  // that a hide starts finds no older request to show. A layer with nothing listed returns above
  // and leaves the queues untouched.
  for (auto& q : panelQueueWithLayer) q.second.clear();
  // HidePanel erases from the live list, so the loop runs over a copy.
  ShowingList copy = list->second;
  for (auto& weak : copy) {
    auto executor = weak.lock();
    if (executor && executor->IsClosePanel()) HidePanel(executor.get(), destroy, hard);
  }
}

void UISystem::HideBesidesBottomAllPanel() {
  for (EUILayer layer : {EUILayer::center, EUILayer::top, EUILayer::pop, EUILayer::overlay}) {
    HidePanelByType(layer, true, true);
  }
}

// Throws for a layer without a list. Entries may have expired, so lock each before use.
const ShowingList& UISystem::GetShowingPanel(EUILayer layer) const { return panelListWithLayer.at(layer); }

void UISystem::CtrlLayerView(EUILayer layer, bool value) {
  if (auto* canvas = CanvasOf(layer).Get()) canvas->SetEnabled(value);
  // The flag also keeps Update from offering the back key to panels of a switched-off layer.
  canvasLayerFlagPair[layer] = value;
}

const ExecutorShownMap* UISystem::GetAllUIExecutorByLifetime(const ILifeScope* scope) const {
  if (!scope) return nullptr;
  auto it = allUIExecutorWithLifetime.find(std::type_index(typeid(*scope)));
  return it == allUIExecutorWithLifetime.end() ? nullptr : &it->second;
}

void UISystem::Update(float /*deltaTime*/) {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  for (EUILayer layer : layerList) {
    auto flag = canvasLayerFlagPair.find(layer);
    if (flag == canvasLayerFlagPair.end() || !flag->second) continue;
    ShowingList& list = panelListWithLayer[layer];
    // Executors of disposed scopes are gone: they are no longer shown.
    if (std::erase_if(list, Expired) > 0) ++showingChanges_;
    // From the top of the layer down. A panel that is not on screen is passed over; the first one
    // that is takes the key: still opening, it swallows it (nothing below may answer for it),
    // opened, it is asked. Opened is the end of the panel's own opening (`isTweenEnd`) or of the
    // base's enter animation: a panel class that never sets the flag, or whose own entrance cannot
    // end while the game is paused, must still get the key.
    // A panel that declines stays listed: it is still on screen, so a layer hide must still close
    // it and a language change still reach it. A pop-up (top and pop layers) that declines ends the
    // key there, as it covers what lies below; any other panel lets the next one below be asked.
    for (size_t i = list.size(); i-- > 0;) {
      std::shared_ptr<UIExecutor> executor = list[i].lock();
      UIPanel* panel = executor ? executor->GetPanel() : nullptr;
      if (!panel || !panel->gameObject()->activeInHierarchy()) continue;
      if (!panel->isTweenEnd && !panel->if_update) return;
      if (executor->Escape()) return;
      if (executor->IsClosePanel() && (layer == EUILayer::top || layer == EUILayer::pop)) return;
      // The executor may have changed the list (a hide): go on from where it now stands.
      const ShowingList& now = panelListWithLayer[layer];
      auto at = std::find_if(now.begin(), now.end(), [&](const auto& w) { return w.lock() == executor; });
      // The loop then decrements i, so the next one asked lies just below this executor. If i was
      // 2 and a hide below moved it to position 1, i becomes 1 and entry 0 is next. If it is no
      // longer listed, the list size is the limit, which keeps the index in range.
      i = std::min(i, static_cast<size_t>(at - now.begin()));
    }
  }
}

void UISystem::OnLanguageChanged() {
  for (auto& [layer, list] : panelListWithLayer) {
    // A copy, because refreshing a panel's text may show or hide others and so change the list.
    ShowingList copy = list;
    for (auto& weak : copy) {
      if (auto executor = weak.lock()) executor->UpdateTextForce();
    }
  }
}

float UISystem::GetSafeAreaTop() const {
  UIStatics& st = Statics();
  if (st.tempTOP < 0.0f) {
    const float H = static_cast<float>(engine::Screen::height());
    // Converts screen pixels to canvas units: an inset of 100 on a 2000-pixel-high screen with a
    // canvas height of 1600 gives 80, plus the configured offset. Without an inset the offset is
    // not added either.
    st.tempTOP = safeArea_.y > 0.0f ? realCanvasSize_.y * (safeArea_.y / H) + static_cast<float>(settings_.SafeAreaOffset.top) : 0.0f;
  }
  return st.tempTOP;
}

float UISystem::GetSafeAreaBottom() const {
  UIStatics& st = Statics();
  if (st.tempBottom < 0.0f) {
    const float H = static_cast<float>(engine::Screen::height());
    // The far edge of the safe area; what remains up to the screen height is the inset. With y 100
    // and height 1800 on 2000 pixels, the edge is 1900 and 100 pixels remain.
    const float edge = safeArea_.y + safeArea_.height;
    st.tempBottom =
        edge < H ? realCanvasSize_.y * ((H - edge) / H) + static_cast<float>(settings_.SafeAreaOffset.bottom) : 0.0f;
  }
  return st.tempBottom;
}

float UISystem::GetSafeAreaLeft() const {
  UIStatics& st = Statics();
  if (st.tempLeft < 0.0f) {
    const float W = static_cast<float>(engine::Screen::width());
    st.tempLeft =
        safeArea_.x > 0.0f ? realCanvasSize_.x * (safeArea_.x / W) + static_cast<float>(settings_.SafeAreaOffset.left) : 0.0f;
  }
  return st.tempLeft;
}

float UISystem::GetSafeAreaRight() const {
  UIStatics& st = Statics();
  if (st.tempRight < 0.0f) {
    const float W = static_cast<float>(engine::Screen::width());
    const float edge = safeArea_.x + safeArea_.width;
    st.tempRight =
        edge < W ? realCanvasSize_.x * ((W - edge) / W) + static_cast<float>(settings_.SafeAreaOffset.right) : 0.0f;
  }
  return st.tempRight;
}

// Null when the sub-layer is free or its executor is gone. A panel still loading already counts as
// current.
std::shared_ptr<UIExecutor> UISystem::CurrentExecutor(EUILayer layer, int32_t subLayer) const {
  auto it = curExecutorWithLayer.find(Key(layer, subLayer));
  return it == curExecutorWithLayer.end() ? nullptr : it->second.lock();
}

// Leaves out the current executor, whose request was popped before its show began, but may count
// requests whose executor has since gone.
size_t UISystem::WaitingCount(EUILayer layer, int32_t subLayer) const {
  auto it = panelQueueWithLayer.find(Key(layer, subLayer));
  return it == panelQueueWithLayer.end() ? 0 : it->second.size();
}

void UISystem::Disposeable(bool disposing) {
  if (!disposing) return;
  // Pending shows are cancelled first, before the canvases they were given are destroyed.
  tasks_.CancelAll();
  for (auto& [layer, canvas] : canvasLayerPair) {
    if (auto* c = canvas.Get()) engine::Component::Destroy(c->gameObject());
  }
  canvasLayerPair.clear();
  canvasLayerFlagPair.clear();
  panelQueueWithLayer.clear();
  panelListWithLayer.clear();
  ++showingChanges_;
  allUIExecutorWithLifetime.clear();
  curExecutorWithLayer.clear();
}

}  // namespace Vosk
