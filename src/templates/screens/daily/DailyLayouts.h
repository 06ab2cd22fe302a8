#pragma once
// The daily gift's and the daily quests' screens, and their two buttons on the main game panel.
namespace lf {

class MainGamePanel;
class Transform;

// The gift above the quests, on the left of the start view under the level, each with its notice dot.
void PlaceDailyLaunchers(MainGamePanel& panel, Transform& startView);

void RegisterDailyScreens();

}  // namespace lf
