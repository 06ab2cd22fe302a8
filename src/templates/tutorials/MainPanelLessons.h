#pragma once
// The lessons that live inside the main game panel: the upgrade lesson over the upgrade row, the endless intro and
// the endless-unlocked hint.
namespace lf {

class MainGamePanel;
class Transform;

// `startView` is the panel's pre-run view, which holds the upgrade row; the lessons go with it at the start.
void BuildMainPanelLessons(MainGamePanel& panel, Transform& startView);

}  // namespace lf
