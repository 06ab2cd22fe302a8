#pragma once
// Chooses the language at start (the stored one, else the device's, else the first), switches it on request
// and remembers it in the store under "Language". Texts and their font handlers follow the engine's selected
// locale, which this manager sets.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class LocalizationManager : public MonoSingleton<LocalizationManager> {
public:
    static constexpr std::string_view Key = "Language";
    // Frames after a change at which listeners are told again, once texts built in the meantime exist.
    static constexpr int RepeatAfterFrames = 5;

    // On every change of language, and again RepeatAfterFrames frames later.
    Signal<> onLanguageChanged;

    // Loads the locales when none are loaded yet and selects the starting language.
    Task<> Init();
    // Loads the locales and, when a language is stored, selects it quietly (no store write, no announcement), so
    // that the loading screen speaks it before Init has run.
    static void PreselectStoredLanguage();

    // The index of the selected language in Languages().
    int Language() const { return _currentLanguage; }
    // Selects, stores and announces the language; also when it is the selected one. Throws std::out_of_range
    // for an index outside Languages().
    void SetLanguage(int index);
    // The display names of the locales, in the order of the locale list.
    const std::vector<std::string>& Languages();

protected:
    void OnStart() override;

private:
    void InitLanguages();
    // The stored index, or -1 when none is stored or it is outside the list (a list that shrank since).
    int StoredLanguage() const;
    // The first language whose name contains the device's language name, or -1.
    int SystemLanguageIndex() const;
    Task<> RepeatLanguageChanged();

    int _currentLanguage = 0;
    std::vector<std::string> _languages;
    bool _isInitialized = false;
};

}  // namespace lf
