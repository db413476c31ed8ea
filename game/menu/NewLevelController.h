#pragma once
// The zone map's controller. Zones open by the player's level at the first frame; tapping a
// zone opens its side panel (name, completion, next level, what entry costs); the side panel's
// play control goes straight on for a permanently open or already paid zone and otherwise shows
// the price panel, whose two pay controls take gold, or cash with travel points, through the
// wallet. A paid entry is remembered (ZoneEntryPass) until a stage level of that zone starts;
// only SelectLevel, for an open zone whose entry is settled, stores "current_zone" and goes on
// to weapon selection, from where UIManager::PlayStageLevel starts the zone's next level.
//
// Refusals change nothing stored: a locked zone is never charged or selected, and a short
// balance only shows its warning.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/ZoneEntryTerms.h"
#include "game/menu/ZoneButtons.h"

namespace engine {
class LegacyAnimation;
}

namespace game {

class NewLevelController : public engine::Component {
    ZED_COMPONENT(NewLevelController)
public:
    struct Zones_Levels : ZoneEntryTerms {
        std::string zone_Name;
        engine::Handle<ZoneButtons> zone_Button;
        /// Set at the first frame from the player's level.
        bool isUnlocked = false;
        int zone_Index = 0;
    };

    std::vector<Zones_Levels> levelList;
    int max_Levels = 5;
    /// The zone whose side panel is open; -1 before the first tap.
    int current = -1;
    engine::Vector3 unselectedButtonScale = engine::Vector3::one();
    engine::Vector3 selectedButtonScale{1.1f, 1.1f, 1};

    /// The side panel's player, with "PanelIn" and "PanelOut" (which hides the panel at its end).
    engine::Handle<engine::LegacyAnimation> sidePanel;
    engine::Handle<engine::Text> sidePanelTxt;
    /// Takes taps only while the side panel is open; so does everything on the panel when the
    /// holder carries a canvas group, so nothing is pressed while the panel slides away.
    engine::Handle<engine::Image> sidePanelHolder;
    engine::Handle<engine::Text> sidePanelCompletionText;
    engine::Handle<engine::Image> sidePanelCompletionFill;
    /// "Level 3 of 5" for the level a start plays.
    engine::Handle<engine::Text> nextLevelTxt;
    /// "Free entry", "Entry paid" or the two prices.
    engine::Handle<engine::Text> entryTxt;
    engine::Handle<engine::GameObject> lockedSidePanel;
    engine::Handle<engine::Text> levelRequirement;
    /// The price panel with the two pay controls.
    engine::Handle<engine::GameObject> pricePanel;
    engine::Handle<engine::Text> goldTxt, cashTxt, travelpointTxt, warningTxt;
    engine::Color affordableColor{0.35f, 0.85f, 0.45f, 1};
    engine::Color shortColor{0.95f, 0.3f, 0.25f, 1};

    void OpenSidePanel(int index);
    void CloseSidePanel();
    void OpenLevelPanel();
    void PurchaseTime(bool isGold);
    void SelectLevel();

    /// Whether a stage level of `zone` may start now: the zone exists, the player's level opens
    /// it, and it is permanently open or its entry is paid.
    bool CanStart(int zone) const;
    bool IsOpen(int zone) const;
    /// "current_zone" within the zones there are.
    int StoredZone() const;
    /// The level a start of `zone` plays ("zone" + zone, within 0 … max_Levels − 1).
    int NextLevelOf(int zone) const;
    /// Levels of `zone` completed ("<zone>current_level<level>" = 1).
    int CompletedLevels(int zone) const;
    /// "40% Zone Completion", or "Zone Completed" once every level is done.
    std::string CompletionText(int zone) const;

    /// Opens zones by the player's level and shows each zone's progress on its button.
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    bool Exists(int zone) const { return zone >= 0 && zone < static_cast<int>(levelList.size()); }
    int PlayerLevel() const;
    void ScaleButton(int zone, engine::Vector3 scale);
    /// "upDown" on the zone's button: played while it is the selected zone, else stopped.
    void MarkButton(int zone, bool selected);
    void SetSidePanelClickable(bool clickable);
    void ShowWarning(const std::string& text);
    void ShowPrice(const engine::Handle<engine::Text>& text, const std::string& label, int price,
                   const std::string& balanceKey);
    std::string EntryText(const Zones_Levels& zone) const;
    /// Under a zone's button: the level it needs, or its levels done.
    std::string ButtonProgressText(const Zones_Levels& zone) const;
};

}  // namespace game
