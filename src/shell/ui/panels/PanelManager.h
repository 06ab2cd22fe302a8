#pragma once
// Creates panels from their templates by key, keeps the registered panels and the open stack, and reports every
// push and pop of the stack. It lives in the game scene, as the parent of the panels it creates, and becomes the
// one that panels report to when it starts.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Failures.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "foundation/singletons/TypeName.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

// A creation that cannot be done: no manager, or a template without the panel asked for.
class PanelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The manager went while a panel was loading: the creation is cancelled.
class PanelLoadCanceled : public OperationCanceled {
public:
    const char* what() const noexcept override { return "PanelManager was destroyed while loading a panel."; }
};

class PanelManager : public Component {
public:
    static constexpr const char* UnavailableMessage = "PanelManager is unavailable.";

    // A queued creation waiting for its turn; compared by identity.
    struct CreateTicket {
        bool isReady = false;
        std::string panelID;
    };

    PanelManager();

    // The manager of the loaded game scene once it has started; null before, and after it is destroyed.
    static PanelManager* Instance();
    // Raised when a panel is pushed on the open stack, before its object is activated.
    static Signal<Panel&>& OnPanelShownEvent();
    // Raised when a panel leaves the open stack, after its object was deactivated.
    static Signal<Panel&>& OnPanelHiddenEvent();

    // A new panel of template `type`, hidden, post-initialised, neither registered nor shown. Fails with
    // PanelError or PanelLoadCanceled, leaving no instance behind.
    template <typename T>
    static Task<Ref<T>> CreateAsync(std::string type, bool queue = false, int order = -1);
    // The same, after `order` frames and after every earlier queued panel has closed.
    template <typename T>
    static Task<Ref<T>> Queue(std::string type, int order) {
        return CreateAsync<T>(std::move(type), true, order);
    }

    // The first registered panel whose exact type is T; a subclass of T does not match.
    template <typename T>
    T* GetPanel() const;
    Panel* GetPanel(size_t index) const;
    // Closes every panel on the open stack whose exact type is not excluded; one that fails does not stop the rest.
    void CloseAll(const std::vector<std::type_index>& excludeTypes = {});

    void Register(Panel& panel);
    void DeRegister(Panel& panel);
    void OnShown(Panel& panel);
    void OnHidden(Panel& panel);
    // Lets the next queued creation go on.
    void CheckQueue();
    void Init();

    const std::vector<Ref<Panel>>& Panels() const { return _panels; }
    // Oldest first.
    const std::vector<Ref<Panel>>& Stack() const { return _stack; }
    size_t QueuedCount() const { return _queues.size(); }

private:
    using Finder = Panel* (*)(SceneObject&);

    void Start() override { Init(); }
    void OnDestroy() override;

    template <typename T>
    static Panel* Find(SceneObject& object) {
        return object.Get<T>();
    }
    static Task<Ref<Panel>> Create(std::string key, Finder find, std::string typeName);
    static Task<Ref<Panel>> Enqueue(std::string key, int order, Finder find, std::string typeName);
    static Ref<Panel> Adopt(const Ref<PanelManager>& manager, SceneObject* object, const std::string& key, Finder find,
                            const std::string& typeName);
    void GiveUp(const std::shared_ptr<CreateTicket>& ticket);

    std::vector<Ref<Panel>> _panels;
    std::vector<Ref<Panel>> _stack;
    std::vector<std::shared_ptr<CreateTicket>> _queues;
};

template <typename T>
Task<Ref<T>> PanelManager::CreateAsync(std::string type, bool queue, int order) {
    static_assert(std::is_base_of_v<Panel, T>);
    Ref<Panel> panel = queue ? co_await Enqueue(std::move(type), order, &Find<T>, ShortTypeName<T>())
                             : co_await Create(std::move(type), &Find<T>, ShortTypeName<T>());
    co_return Ref<T>(static_cast<T*>(panel.Get()));
}

template <typename T>
T* PanelManager::GetPanel() const {
    for (const Ref<Panel>& panel : _panels)
        if (Panel* live = panel.Get(); live && typeid(*live) == typeid(T)) return static_cast<T*>(live);
    return nullptr;
}

}  // namespace lf
