#include "shell/ui/panels/AddressablePanelLifetime.h"

#include <utility>

namespace lf {

// An object that was never active gets no destruction hook, so its hold goes when its memory does.
AddressablePanelLifetime::~AddressablePanelLifetime() { LetGo(); }

void AddressablePanelLifetime::Initialize(PanelAssetHandle handle) {
    _handle = std::move(handle);
    _ownsHandle = true;
}

void AddressablePanelLifetime::OnDestroy() { LetGo(); }

void AddressablePanelLifetime::LetGo() {
    if (!_ownsHandle) return;
    _ownsHandle = false;
    if (_handle.IsValid()) _handle.Release();
}

}  // namespace lf
