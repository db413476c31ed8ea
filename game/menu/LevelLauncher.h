#pragma once
// The main screen's starts until level selection takes them over: a zone picker, a level picker
// and three starts (stage, bonus, survival). A start writes the keys the gameplay scene reads —
// "LevelType" (0 stage, 1 bonus, 2 survival), and for a stage level "current_zone" and
// "zone" + zone (the level to play) — then the menu's Loading screen loads scene 2.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class LevelLauncher : public engine::Component {
    ZED_COMPONENT(LevelLauncher)
public:
    /// One per zone, in zone order; their count is the number of zones.
    std::vector<std::string> zoneNames;
    int levelsPerZone = 5;
    int selectedZone = 0;
    int selectedLevel = 0;
    /// The picker buttons' images, tinted to show the choice.
    std::vector<engine::Handle<engine::Image>> zoneButtons;
    std::vector<engine::Handle<engine::Image>> levelButtons;
    engine::Color idleColor = engine::Color(0.24f, 0.26f, 0.31f, 1);
    engine::Color selectedColor = engine::Color(0.86f, 0.24f, 0.18f, 1);
    /// Names the chosen stage level.
    engine::Handle<engine::Text> txt_Selection;

    /// Out-of-range choices are ignored. A zone comes with its next level chosen.
    void SelectZone(int zone);
    void SelectLevel(int level);
    void PlayStage();
    void PlayBonus();
    void PlaySurvival();

    /// Starts from the stored zone ("current_zone") and its next level ("zone" + zone).
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    /// The stored next level of the zone, within the levels there are.
    int NextLevelOf(int zone) const;
    void Play(int levelType);
    void ShowSelection();
};

}  // namespace game
