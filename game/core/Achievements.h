/*
 * Gathers the store keys of the achievement counters with the component that seeds them. Values
 * are read and written through the inherited accessors, so no counter is held in the object
 * itself. Start runs the default check, which calls AssignDefaultValues only while the marker key
 * reads 0.
 */
#pragma once
// The achievement counters, their first-run defaults and the same typed accessors as
// GameConfiguration. Lives beside it on the surviving start-up object.
#include <string>

#include "engine/core/Component.h"
#include "game/core/KeyAccess.h"

namespace game {

class Achievements : public engine::Component, public KeyStoreAccessors {
    ZED_COMPONENT(Achievements)
public:
    static inline engine::Handle<Achievements> instance;

    static constexpr int achievementCount = 33;
    // Prefix only: the achievement's index is appended, so index 5 is stored under AchTaken5.
    static inline const std::string achievementAvailedKey = "AchTaken";
    static inline const std::string headshotCountKey = "headCount";
    static inline const std::string zombiesKilledKey = "zmbiekilled";
    static inline const std::string upgradedGunCountKey = "upgradeees";
    static inline const std::string upgradedsCountKey = "upgradesCount";
    static inline const std::string weaponBoughtyKey = "weaponBought";
    static inline const std::string bonusRoundKey = "bonus";
    static inline const std::string surviaclKey = "surv";
    static inline const std::string simpleLevelCountKey = "simpleCont";
    static inline const std::string grenadeCountKey = "grenadeee";
    static inline const std::string barrelCountKey = "barrelCount";
    static inline const std::string rankReachedKey = "rankReachKey";
    static inline const std::string defaultAchKey = "defaultAch";

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    void CheckForDefaultValues();
    // Overwrites whatever counts are stored; CheckForDefaultValues is the guarded way in.
    void AssignDefaultValues();
};

}  // namespace game
