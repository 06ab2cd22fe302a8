/*
 * Creates panels from templates, records which are registered and which are shown, and lets queued
 * panels take turns. Create instantiates below the manager and passes the object to Adopt, which
 * ties the template hold to it or cleans up. Enqueue puts a ticket in line, waits until it is at
 * the front, then creates its panel; the ticket stays there until that panel raises onClosed. The
 * current manager, the two events and the working copy for CloseAll are engine statics, while the
 * list, stack and queue belong to the instance.
 */
#include "shell/ui/panels/PanelManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Templates.h"
#include "shell/ui/panels/AddressablePanelLifetime.h"
#include "shell/ui/panels/PanelAssetHandle.h"

namespace lf {
namespace {

// Room reserved in advance, not limits: the vectors still grow beyond these sizes.
constexpr size_t kPanelCapacity = 100;
constexpr size_t kQueueCapacity = 10;

struct PanelManagerStatics {
    Ref<PanelManager> instance;
    Signal<Panel&> shown, hidden;
    std::vector<Ref<Panel>> closing;  // the copy of the open stack that CloseAll walks
    PanelManagerStatics() { closing.reserve(kPanelCapacity); }
};

PanelManagerStatics& Statics() { return Engine::Current().Static<PanelManagerStatics>(); }

template <typename List>
bool Contains(const List& list, const Panel& panel) {
    return std::find(list.begin(), list.end(), &panel) != list.end();
}

}  // namespace

PanelManager::PanelManager() {
    _panels.reserve(kPanelCapacity);
    _stack.reserve(kPanelCapacity);
    _queues.reserve(kQueueCapacity);
}

// Null without an engine or before Init, so callers must test the result.
PanelManager* PanelManager::Instance() { return Engine::HasCurrent() ? Statics().instance.Get() : nullptr; }
Signal<Panel&>& PanelManager::OnPanelShownEvent() { return Statics().shown; }
Signal<Panel&>& PanelManager::OnPanelHiddenEvent() { return Statics().hidden; }

void PanelManager::Init() {
    Statics().instance = Ref<PanelManager>(this);
    // Walked by index because a PostInit may register further panels, and a growing vector would
    // invalidate iterators.
    for (size_t i = 0; i < _panels.size(); ++i)
        if (Panel* panel = _panels[i].Get()) panel->PostInit();
    for (size_t i = 0; i < Owner().ChildCount(); ++i) {
        Panel* panel = Owner().ChildAt(i).Get<Panel>();
        if (!panel) continue;
        try {
            panel->PostInit();
        } catch (...) {
            continue;  // a panel that cannot initialise stays unregistered
        }
        _panels.emplace_back(panel);
    }
}

void PanelManager::OnDestroy() {
    _panels.clear();
    _queues.clear();
}

// Null both for an index past the end and for a panel that has since been destroyed.
Panel* PanelManager::GetPanel(size_t index) const { return index < _panels.size() ? _panels[index].Get() : nullptr; }

void PanelManager::Register(Panel& panel) {
    // Active registers a panel at every showing, so one that is already listed must not be added
    // twice.
    if (!Contains(_panels, panel)) _panels.emplace_back(panel);
}

void PanelManager::DeRegister(Panel& panel) {
    auto it = std::find(_panels.begin(), _panels.end(), &panel);
    if (it != _panels.end()) _panels.erase(it);
}

void PanelManager::OnShown(Panel& panel) {
    // A panel is on the stack at most once, and the shown event is raised only when it enters.
    if (Contains(_stack, panel)) return;
    _stack.emplace_back(panel);
    OnPanelShownEvent().Invoke(panel);
}

void PanelManager::OnHidden(Panel& panel) {
    auto it = std::find(_stack.begin(), _stack.end(), &panel);
    if (it == _stack.end()) return;
    // Erased before the event, so listeners find the stack without the panel. One that was not on
    // the stack raises nothing.
    _stack.erase(it);
    OnPanelHiddenEvent().Invoke(panel);
}

void PanelManager::CloseAll(const std::vector<std::type_index>& excludeTypes) {
    std::vector<Ref<Panel>>& copy = Statics().closing;
    copy.clear();
    // Closing a panel can take it off the stack at once through OnHidden, which would upset a walk
    // over the stack itself.
    copy.insert(copy.end(), _stack.begin(), _stack.end());
    // By index and size: a panel's closing may start another CloseAll, which empties the copy.
    for (size_t i = 0; i < copy.size(); ++i) {
        Panel* panel = copy[i].Get();
        // An earlier closing in this walk may have destroyed this panel as well.
        if (!panel) continue;
        // The exact dynamic type is compared, so excluding a base class does not spare the panels
        // derived from it.
        const std::type_index type(typeid(*panel));
        if (std::find(excludeTypes.begin(), excludeTypes.end(), type) != excludeTypes.end()) continue;
        try {
            panel->Close();
        } catch (...) {
            Failures::ReportCurrent("PanelManager.CloseAll");
        }
    }
    copy.clear();
}

void PanelManager::CheckQueue() {
    // Drops the front ticket, which lets the next waiting Enqueue go ahead when it next looks.
    if (!_queues.empty()) _queues.erase(_queues.begin());
}

void PanelManager::GiveUp(const std::shared_ptr<CreateTicket>& ticket) {
    // Tickets are compared by pointer, so two requests for the same key remain distinct. The
    // ticket may already be gone if the queue was cleared.
    auto it = std::find(_queues.begin(), _queues.end(), ticket);
    if (it != _queues.end()) _queues.erase(it);
}

// The key and type name are taken by value because they are needed again after the wait, when the
// caller's strings may no longer exist.
Task<Ref<Panel>> PanelManager::Create(std::string key, Finder find, std::string typeName) {
    Ref<PanelManager> manager(Instance());
    if (!manager) throw PanelError(UnavailableMessage);
    SceneObject* object = co_await Templates::InstantiateAsync(key, &manager->Tf());
    // The manager may have been destroyed during the wait; Adopt tests the Ref again and then
    // removes the new instance.
    co_return Adopt(manager, object, key, find, typeName);
}

Ref<Panel> PanelManager::Adopt(const Ref<PanelManager>& manager, SceneObject* object, const std::string& key,
                               Finder find, const std::string& typeName) {
    // Takes the hold before anything can fail, so each failure below has a handle to release. With
    // no object the handle stays invalid and there is nothing to undo.
    PanelAssetHandle handle = object ? PanelAssetHandle(key, *object) : PanelAssetHandle();
    bool owned = false;
    try {
        if (!manager || !object) throw PanelLoadCanceled();
        Panel* panel = find(*object);
        if (!panel) throw PanelError("Addressable " + key + " does not contain " + typeName + ".");
        object->Add<AddressablePanelLifetime>().Initialize(std::move(handle));
        // Set only after the handover: from here the local handle is moved from, and a failing
        // PostInit has to go through the object instead.
        owned = true;
        panel->PostInit();
        return Ref<Panel>(panel);
    } catch (...) {
        // The instance goes with its hold: through its lifetime once that owns it, else through the handle.
        if (owned) {
            SceneObject::Destroy(object);
        } else if (handle.IsValid()) {
            handle.Release();
        }
        throw;
    }
}

Task<Ref<Panel>> PanelManager::Enqueue(std::string key, int order, Finder find, std::string typeName) {
    // Delays joining the line by that many frames: of two requests made in the same frame with
    // orders 0 and 2, the first joins two frames ahead.
    for (int frame = 0; frame < order; ++frame) co_await NextFrame();
    Ref<PanelManager> manager(Instance());
    if (!manager) throw PanelError(UnavailableMessage);
    auto ticket = std::make_shared<CreateTicket>(CreateTicket{false, key});
    manager->_queues.push_back(ticket);
    while (manager && !manager->_queues.empty() && manager->_queues.front() != ticket) co_await NextFrame();
    Ref<Panel> panel;
    try {
        // The wait also ends when the manager goes or its queue is cleared; Create then looks up
        // the current manager itself and throws if there is none.
        panel = co_await Create(key, find, typeName);
    } catch (...) {
        // A creation that failed gives its turn up, or every later queued panel would wait for ever.
        if (manager) manager->GiveUp(ticket);
        Log::Warning("PanelManager: the queued panel {} could not be created", key);
        throw;
    }
    // Connected only after success, so a ticket leaves the line either here, when its panel
    // closes, or through GiveUp.
    panel->onClosed.Connect(manager.Get(), &PanelManager::CheckQueue);
    co_return panel;
}

}  // namespace lf
