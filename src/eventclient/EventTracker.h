#pragma once
// The engine component that drives the event client from the main thread: one tick each frame, and
// suspension while the application is paused, unfocused, quitting or the component is disabled. It lives on
// its own object kept across scene loads; destroying it closes the client.
#include <functional>
#include <memory>

#include "engine/scene/ApplicationFocus.h"
#include "engine/scene/Component.h"
#include "eventclient/EventClient.h"

namespace lf {

class EventTracker : public Component {
public:
    // Builds the client (its errors pass on before any object exists) and the component that drives it.
    static EventTracker& Create(const EventOptions& options, EventClientSetup setup = {});

    // Whether the application has focus; by default the engine's own record of it, so that a focus change the
    // component missed (or one made before it existed) is picked up at the next frame.
    std::function<bool()> readFocus = [] { return ApplicationFocus::Has(); };

    IEventClient* Client() const { return _client.get(); }
    bool Stopped() const { return _stopped; }

    std::optional<std::string> LastError() const { return _client ? _client->LastError() : std::nullopt; }
    int64_t FirstOpenTimestamp() const { return _client->FirstOpenTimestamp(); }
    WorkTask Ready() const { return _client->Ready(); }
    WorkTask Completion() const { return _client->Completion(); }
    std::optional<std::string> GetDeviceModel() const { return _client->GetDeviceModel(); }
    std::optional<std::string> GetUserPseudoId() const { return _client->GetUserPseudoId(); }
    std::string GetCountry() const { return _client->GetCountry(); }
    void Track(const Json& values) { _client->Track(values); }
    void Track(const EventValues& values) { _client->Track(values); }
    void Track(std::string_view name, const Json& values) { _client->Track(name, values); }
    void Track(std::string_view name, const EventValues& values) { _client->Track(name, values); }
    void SetUserProperties(const Json& values) { _client->SetUserProperties(values); }
    void SetUserProperties(const EventValues& values) { _client->SetUserProperties(values); }
    void AddVariant(const std::string& value) { _client->AddVariant(value); }
    void RemoveVariant(const std::string& value) { _client->RemoveVariant(value); }
    void AddSegment(const std::string& value) { _client->AddSegment(value); }
    void RemoveSegment(const std::string& value) { _client->RemoveSegment(value); }
    void RefreshDeviceProperties() { _client->RefreshDeviceProperties(); }
    void Persist() { _client->Persist(); }
    WorkTask PersistAsync() { return _client->PersistAsync(); }

    void Flush();
    void RefreshFocus();
    void ApplyState();

private:
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnEnable() override { ApplyState(); }
    void OnDisable() override { ApplyState(); }
    void OnDestroy() override;

    std::unique_ptr<IEventClient> _client;
    bool _paused = false;
    bool _focused = true;
    bool _quitting = false;  // never cleared
    bool _stopped = false;
};

}  // namespace lf
