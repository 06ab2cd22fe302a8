/*
 * Picks the starting language, switches it and stores the choice. Init loads the locales, copies
 * their names and then makes its choices through SetLanguage, which updates the engine's
 * selection, the store and the listeners in that order. PreselectStoredLanguage goes around that
 * path and touches only the selection and its font, so it can run before Init and even without a
 * store.
 */
#include "shell/language/LocalizationManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/ui/Localization.h"
#include "shell/language/LocalizedFont.h"
#include "shell/language/SystemLanguage.h"

namespace lf {

void LocalizationManager::OnStart() {
    MonoSingleton::OnStart();
    Owner().KeepAcrossLoads();
}

Task<> LocalizationManager::Init() {
    Localization& localization = Localization::Current();
    if (localization.Locales().empty()) localization.LoadFolder(Localization::DefaultFolder());
    InitLanguages();
    const int stored = StoredLanguage();
    if (stored >= 0) {
        SetLanguage(stored);
    } else {
        // The first language is selected and stored as the fallback, then replaced if the device's
        // language is in the list. With no locales at all, index 0 is already out of range and
        // throws.
        SetLanguage(0);
        if (const int matching = SystemLanguageIndex(); matching >= 0) SetLanguage(matching);
    }
    // Either branch has stored an index by now; this reads it back and announces the language once
    // more.
    SetLanguage(Prefs::Store().GetInt(Key));
    co_return;
}

void LocalizationManager::PreselectStoredLanguage() {
    Localization& localization = Localization::Current();
    if (localization.Locales().empty()) localization.LoadFolder(Localization::DefaultFolder());
    if (!Prefs::HasStore() || !Prefs::Store().HasKey(Key)) return;
    const int index = Prefs::Store().GetInt(Key, -1);
    if (index < 0 || size_t(index) >= localization.Locales().size()) return;
    // Must come before the font is loaded, since Selected() is dereferenced there.
    localization.Select(index);
    LocalizedFont::LoadFor(*localization.Selected());
}

void LocalizationManager::SetLanguage(int index) {
    // Checked before anything changes, so a refused index leaves the selection and the store as
    // they were.
    if (index < 0 || size_t(index) >= Localization::Current().Locales().size())
        throw std::out_of_range("no language at index " + std::to_string(index));
    _currentLanguage = index;
    Localization::Current().Select(index);
    Prefs::Store().SetInt(Key, index);
    // Comes after the selection and the store are updated, so listeners that read either find the
    // new language.
    onLanguageChanged();
    RepeatLanguageChanged().Forget();
}

const std::vector<std::string>& LocalizationManager::Languages() {
    InitLanguages();
    return _languages;
}

void LocalizationManager::InitLanguages() {
    Log::Info("Init language {}", _isInitialized);
    if (_isInitialized) return;
    // The names are copied only once, so the locales must be loaded before the first call; ones
    // added later don't appear.
    _isInitialized = true;
    const std::vector<Locale>& locales = Localization::Current().Locales();
    Log::Info("LocalizationManager: Initializing languages list.{}", locales.size());
    _languages.clear();
    for (const Locale& locale : locales) _languages.push_back(locale.name);
}

int LocalizationManager::StoredLanguage() const {
    KeyValueStore& store = Prefs::Store();
    if (!store.HasKey(Key)) return -1;
    const int index = store.GetInt(Key, -1);
    if (index >= 0 && size_t(index) < Localization::Current().Locales().size()) return index;
    Log::Warning("LocalizationManager: the stored language {} is not in the list; choosing afresh", index);
    return -1;
}

int LocalizationManager::SystemLanguageIndex() const {
    const std::string system = SystemLanguage();
    for (size_t i = 0; i < _languages.size(); ++i)
        if (_languages[i].find(system) != std::string::npos) return int(i);
    return -1;
}

Task<> LocalizationManager::RepeatLanguageChanged() {
    for (int frame = 0; frame < RepeatAfterFrames; ++frame) co_await NextFrame();
    // Tested after the wait, because the manager may be destroyed during those frames.
    if (IsAlive()) onLanguageChanged();
}

}  // namespace lf
