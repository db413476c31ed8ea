#pragma once
// The zombie upgrade page: one zombie type on show with its level, description and picture,
// and the upgrade of that type by one level for cash and shards. The price is the profile's
// `enemyLevelCost` entry at its level, the shards its ShardsToUpgrads; a balance equal to a
// price is enough. Charge and level are written in one wallet purchase.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/EnemyProfile.h"
#include "game/economy/ZombieUpgrade.h"

namespace game {

class ZombiePageUI : public engine::Component {
    ZED_COMPONENT(ZombiePageUI)
public:
    EnemyProfile* startProfile = nullptr;
    EnemyProfile* currentProfile = nullptr;
    engine::Handle<engine::Text> zombieName, zombieDescription, shardsText;
    engine::Handle<engine::Image> zombieImage;
    /// By the profiles' zombieIndex.
    std::vector<engine::Handle<ZombieUpgrade>> zombieUpgrades;
    /// The preview of each type, by zombieIndex; only the one on show is active.
    std::vector<engine::Handle<engine::GameObject>> zombiePreviews;

    void SelectZombie(EnemyProfile& profile);
    /// SelectZombie for the shared profile of type `type` (an EnemyType value).
    void SelectZombieType(int type);
    void UpgradeZombie();

    void OnEnable() override;
    void Start() override;
    /// Whenever the key store changed: the cash and shard balances in `shardsText`, and every
    /// panel at its stored level.
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    ZombieUpgrade* PanelOf(const EnemyProfile& profile) const;
    void ShowHeading(const EnemyProfile& profile);
    static void SendEvent(const std::string& name);

    uint64_t seenRevision_ = 0;
    bool balancesShown_ = false;
};

}  // namespace game
