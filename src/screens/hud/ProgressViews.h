#pragma once
// The small labels of level and distance: the level number, the best and current endless distances, and a
// progress text that a layout may bind.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class Text;

// "Level" in the selected language, a blank and the current level plus `offset`.
class CurrentLevelView : public Component {
public:
    Ref<Text> _text;
    int offset = 0;
    std::string _format = "Level {0}";  // not used by the label

private:
    void OnEnable() override;
};

// The best endless distance with the trophy.
class EndlessBestScoreView : public Component {
public:
    Ref<Text> _text;

    void Refresh();

private:
    void OnEnable() override { Refresh(); }
};

// The current endless distance, with the trophy once it passes the best of before the run.
class EndlessCurrentScoreView : public Component {
public:
    Ref<Text> _text;

    void Refresh();
    void OnScoreChanged(int32_t score);

private:
    void OnEnable() override;
    void OnDisable() override;

    int32_t _shownScore = -1;
};

class LevelProgressView : public Component {
public:
    Ref<Text> progressText;
    int max = 0;  // not read

    void SetText(const std::string& content);
};

// The pictures of the game's themes; one is shown at a time by the map.
class GameTheme : public Component {
public:
    std::vector<Ref<class SceneObject>> themes;
};

// A place on the screen where a resource is shown; it carries no behaviour of its own.
class ResourceView : public Component {};

}  // namespace lf
