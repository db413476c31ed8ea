#pragma once
// The autoplay bot: plays a level as a player would, through the touch-input layer only.
// It may read anything to decide (where the zombies are, its own health, the ammo text, which
// panel is up); it acts only by writing axes, buttons, keys and touches and by tapping the
// screen.
//
// Fighting: it turns ("Mouse X", "Mouse Y") toward the nearest zombie it sees, the head when
// the head is in sight, and holds "Fire1" while the centre of its view is on a living zombie.
// It presses "Reload" when the magazine is empty (or low with nothing in sight), switches
// weapons ('[') when the carried one has nothing left, taps the shield button when its health
// is low, and sets off the grenade barrel (K) when several zombies are near it and it is not.
// With nothing in sight it turns toward the nearest zombie it knows of.
//
// Results: it opens the loot box with a touch that begins (away from any button), taps the
// collect and claim buttons when they show, and then the panel's home button (or any button
// of a rank-up screen in the way).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/bot/BotSight.h"
#include "app/bot/FramePilot.h"
#include "app/replay/InputWriter.h"

namespace engine {
class Button;
}

namespace app {

struct BotSettings {
    /// Most degrees the look is asked to turn per frame on each axis.
    float maxTurnDegrees = 10;
    /// Targets farther than this (metres) are shot aiming down the sights.
    float aimBeyond = 6;
    /// Health fraction below which the shield is used.
    float shieldBelow = 0.35f;
    /// Zombies near the grenade barrel that make it worth a grenade.
    int barrelCrowd = 3;
    /// Seconds between two taps on the result screens (a player reads them first).
    float tapPause = 0.75f;
};

class AutoplayBot : public FramePilot {
public:
    explicit AutoplayBot(engine::World& world, BotSettings settings = {});

    void beforeFrame(engine::World& world) override;

    /// The writes of the frames so far (a recorder takes them frame by frame).
    InputWriter& writer() { return writer_; }

private:
    void fight(engine::World& world);
    /// Returns whether a result screen took the bot's attention this frame.
    bool collect(engine::World& world);
    void handleAmmo(engine::World& world, bool targetInSight);
    void handleShield(engine::World& world);
    void handleBarrel(engine::World& world);
    /// Holds a button or key for this frame only.
    void pulseButton(const std::string& name);
    void pulseKey(engine::KeyCode key);
    void releasePulses();
    /// Taps the button's middle; false when it is not on screen.
    bool tapButton(engine::World& world, engine::Button& button);
    /// Taps the first interactable button under `panel` whose name holds one of `names`, tried
    /// in order; false when there is none.
    bool tapPanelButton(engine::World& world, const engine::GameObject& panel,
                        std::initializer_list<std::string_view> names);
    void touchAwayFromButtons(engine::World& world);
    bool cooledDown(float& lastAt, float pause) const;

    InputWriter writer_;
    BotSight sight_;
    BotSettings settings_;
    std::vector<std::string> heldButtons_;
    std::vector<engine::KeyCode> heldKeys_;
    /// Real time (unscaled) of the current frame and of the last actions.
    float now_ = 0;
    float lastTap_ = -100, lastShield_ = -100, lastSwitch_ = -100, lastReload_ = -100, lastGrenade_ = -100;
    /// Degrees between the look and its target after the last steering.
    float lastLookError_ = 180;
    /// The loot box touch: 0 none, 1 began written, 2 ended written.
    int touchStage_ = 0;
    /// Largest magazine seen per weapon object name, to tell a low magazine.
    std::vector<std::pair<std::string, int>> fullMagazines_;
};

}  // namespace app
