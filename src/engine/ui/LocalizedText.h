#pragma once
// Keeps the text on its object in the selected language: the text of `key` in the main string table, refreshed
// when the language changes.
#include <string>

#include "engine/scene/Component.h"

namespace lf {

class LocalizedText : public Component {
public:
    const std::string& Key() const { return _key; }
    void SetKey(std::string key);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    std::string _key;
};

}  // namespace lf
