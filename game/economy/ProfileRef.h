#pragma once
// A component's reference to one of the shared profiles (Profiles), held by the profile's key:
// a weapon's id, a zombie's type. Profiles::Load replaces every profile; a reference sees that
// the registry's generation moved on and finds its profile again by key in the new set, or reads
// as none when the new set has no such profile. No component ever reads a freed profile.
//
//   WeaponProfileRef profile = Profiles::Get().weapon("smg");
//   if (profile) damage = profile->GetDamage();
//
// A profile that is not the registry's (a test's own) is used as given until the next load.
#include <cstdint>
#include <optional>
#include <string>

#include "game/economy/EnemyType.h"

namespace game {

struct EnemyProfile;
struct WeaponProfile;
class Profiles;

/// Counts successful Profiles::Load calls.
class ProfilesGeneration {
public:
    static uint64_t current() { return current_; }

private:
    friend class Profiles;
    static inline uint64_t current_ = 0;
};

const std::string& ProfileKey(const WeaponProfile& profile);
EnemyType ProfileKey(const EnemyProfile& profile);
/// The registry's profile with that key; null when it has none.
WeaponProfile* FindProfile(const std::string& id);
EnemyProfile* FindProfile(EnemyType type);

template <class Profile, class Key>
class ProfileRef {
public:
    ProfileRef() = default;
    ProfileRef(std::nullptr_t) {}
    ProfileRef(Profile* profile)
        : key_(profile ? std::optional<Key>(ProfileKey(*profile)) : std::nullopt), profile_(profile) {}

    Profile* get() const {
        if (generation_ != ProfilesGeneration::current()) {
            profile_ = key_ ? FindProfile(*key_) : nullptr;
            generation_ = ProfilesGeneration::current();
        }
        return profile_;
    }
    Profile* operator->() const { return get(); }
    Profile& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const ProfileRef& ref, const Profile* profile) { return ref.get() == profile; }

private:
    std::optional<Key> key_;
    mutable Profile* profile_ = nullptr;
    mutable uint64_t generation_ = ProfilesGeneration::current();
};

using WeaponProfileRef = ProfileRef<WeaponProfile, std::string>;
using EnemyProfileRef = ProfileRef<EnemyProfile, EnemyType>;

}  // namespace game
