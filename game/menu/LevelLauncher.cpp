/*
 * Keeps a zone and level choice, tints the picker buttons to match and, on a start, stores what is
 * to be played and asks UIManager to load it. Selecting changes only the members; the choice
 * reaches the stored keys in PlayStage, so merely browsing leaves them untouched. All three starts
 * end in Play, which writes the level type before the load is requested.
 */
#include "game/menu/LevelLauncher.h"

#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "game/core/GameConfiguration.h"
#include "game/menu/UIManager.h"
#include "game/services/AdsManager.h"

namespace game {

namespace {
// These numbers are stored under the level type key, so renumbering them changes what its readers
// see.
constexpr int kStageLevel = 0;
constexpr int kBonusLevel = 1;
constexpr int kSurvivalLevel = 2;

// Zones count from 0 in the key, while the label counts from 1: the zone shown as 3 is stored
// under "zone2".
std::string ZoneLevelKey(int zone) { return "zone" + std::to_string(zone); }

void Report(const std::string& event) {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->SetEvent(event);
}

// Unset handles are skipped but keep their place, so position i still stands for zone or level i.
// A choice outside the list leaves every image idle.
void Tint(std::vector<engine::Handle<engine::Image>>& images, int chosen, engine::Color idle, engine::Color selected) {
    for (std::size_t i = 0; i < images.size(); ++i)
        if (images[i]) images[i]->color = static_cast<int>(i) == chosen ? selected : idle;
}
}  // namespace

void LevelLauncher::Start() {
    const int stored = GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::currentZone);
    // A stored zone may lie beyond the list: with 3 zones, 7 becomes 2. With no zones the clamp's
    // upper bound would be -1, so the member is left alone.
    if (!zoneNames.empty()) selectedZone = engine::Mathf::Clamp(stored, 0, static_cast<int>(zoneNames.size()) - 1);
    selectedLevel = NextLevelOf(selectedZone);
    ShowSelection();
}

void LevelLauncher::SelectZone(int zone) {
    // The sound comes before the range check, so an ignored choice still clicks.
    GameConfiguration::PlayButtonSound();
    if (zone < 0 || zone >= static_cast<int>(zoneNames.size())) return;
    selectedZone = zone;
    selectedLevel = NextLevelOf(zone);
    Report("Zone_" + std::to_string(zone) + "_Selected");
    ShowSelection();
}

int LevelLauncher::NextLevelOf(int zone) const {
    // Without levels the clamp below would run from 0 to -1. With 5 levels, a stored 5 is brought
    // down to 4.
    if (levelsPerZone <= 0) return 0;
    return engine::Mathf::Clamp(GameConfiguration::GetIntegerGameKeyValue(ZoneLevelKey(zone)), 0, levelsPerZone - 1);
}

void LevelLauncher::SelectLevel(int level) {
    GameConfiguration::PlayButtonSound();
    if (level < 0 || level >= levelsPerZone) return;
    selectedLevel = level;
    Report("Level_" + std::to_string(level));
    ShowSelection();
}

void LevelLauncher::PlayStage() {
    GameConfiguration::PlayButtonSound();
    GameConfiguration::SetIntegerGameKeyValue(GameConfiguration::currentZone, selectedZone);
    // The chosen level replaces the zone's stored one even when it is lower, and NextLevelOf reads
    // this same key.
    GameConfiguration::SetIntegerGameKeyValue(ZoneLevelKey(selectedZone), selectedLevel);
    Report("play_stage_level_num_" +
           std::to_string(GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::gamePlayerLevelKey)));
    Play(kStageLevel);
}

void LevelLauncher::PlayBonus() {
    GameConfiguration::PlayButtonSound();
    Play(kBonusLevel);
}

void LevelLauncher::PlaySurvival() {
    GameConfiguration::PlayButtonSound();
    Play(kSurvivalLevel);
}

void LevelLauncher::Play(int levelType) {
    // Written before the manager check, so the type is stored even if the load cannot start.
    GameConfiguration::SetIntegerGameKeyValue(GameConfiguration::gameLevelTypeKey, levelType);
    if (!UIManager::HasInstance()) {
        log().error("LevelLauncher: no menu manager; the level cannot start");
        return;
    }
    UIManager::Instance()->StartGameplayLoad();
}

void LevelLauncher::ShowSelection() {
    Tint(zoneButtons, selectedZone, idleColor, selectedColor);
    Tint(levelButtons, selectedLevel, idleColor, selectedColor);
    // With no zones, 0 >= 0 returns here before zoneNames is indexed.
    if (!txt_Selection || selectedZone >= static_cast<int>(zoneNames.size())) return;
    // Both numbers are shown from 1: zone 0 with level 2 reads "Zone 1", the zone's name, then
    // "level 3".
    txt_Selection->text = "Zone " + std::to_string(selectedZone + 1) + " " + zoneNames[selectedZone] + ", level " +
                          std::to_string(selectedLevel + 1);
}

void LevelLauncher::Fields(engine::FieldVisitor& v) {
    v.field("zoneNames", zoneNames);
    v.field("levelsPerZone", levelsPerZone);
    v.field("selectedZone", selectedZone);
    v.field("selectedLevel", selectedLevel);
    v.field("zoneButtons", zoneButtons);
    v.field("levelButtons", levelButtons);
    v.field("idleColor", idleColor);
    v.field("selectedColor", selectedColor);
    v.field("txt_Selection", txt_Selection);
    v.op("SelectZone", this, &LevelLauncher::SelectZone);
    v.op("SelectLevel", this, &LevelLauncher::SelectLevel);
    v.op("PlayStage", this, &LevelLauncher::PlayStage);
    v.op("PlayBonus", this, &LevelLauncher::PlayBonus);
    v.op("PlaySurvival", this, &LevelLauncher::PlaySurvival);
}

}  // namespace game
