#pragma once
// What one kill pays: experience and the four collectables, drawn at the kill from the low,
// middle and high amounts of the zombie type's profile and credited at once to the stored
// balances. The draw also leaves, per kind, the amount under its "earned" key, which the
// ragdoll scatters as drop objects, and adds it to the level's sum shown on the HUD.
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class EnemyRewards : public engine::Component {
    ZED_COMPONENT(EnemyRewards)
public:
    enum class Rewards { Shards = 0, TravelPoints = 1, Fragments = 2, BluePrints = 3, nothing = 4 };

    int xpPerKill = 0;
    int minShards = 0, maxShards = 0, midShards = 0;
    int minTravelPoints = 0, maxTravelPoints = 0, midTravelPoints = 0;
    int minBlueprints = 0, maxBlueprints = 0, midBlueprints = 0;
    int minFragments = 0, maxFragments = 0, midFragments = 0;
    bool hasShards = false;
    /// The HUD counters, taken from the player at the first frame.
    engine::Handle<engine::Text> shardsCounter;
    engine::Handle<engine::Text> travelPointsCounter;
    engine::Handle<engine::Text> blueprintsCounter;
    engine::Handle<engine::Text> fragmentsCounter;

    /// Books one kill: experience (2 … 7 more for a headshot) and one draw per kind, each
    /// added to its balance; then refreshes the HUD counters.
    void RewardSetup(bool headShot);
    /// One draw r in 0 … 100: min, mid or max by the kind's thresholds. Stores 1 under the
    /// kind's flag, the amount under "earned", adds it to "total", and returns it; `nothing`
    /// (or any other value) returns 0 and stores nothing.
    int GetProbabilityValue(Rewards rewardType);
    /// Each HUD counter shows its kind's level sum.
    void SetTexts();

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
