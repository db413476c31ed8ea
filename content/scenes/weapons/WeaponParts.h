#pragma once
// Small builders the weapon templates share: shapes without colliders, legacy clips, the
// sound library's clips and the pose libraries of the weapon kinds. Content-internal.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/PoseLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class AudioSource;
class GameObject;
class LegacyAnimation;
class World;
}  // namespace engine

namespace content::weaponparts {

/// A shown-only part: a primitive of `scale` at `at` (local), under `parent`.
engine::GameObject& Part(engine::World& world, engine::GameObject& parent, std::string name,
                         engine::PrimitiveShape shape, engine::Vector3 at, engine::Vector3 scale, engine::Color color);
/// An empty local frame under `parent`.
engine::GameObject& Frame(engine::World& world, engine::GameObject& parent, std::string name, engine::Vector3 at);

/// A clip that plays once; `pose` names its pose library entry (empty: the clip's name).
engine::AnimationClipRef Clip(std::string name, float length, std::string pose = {});
/// Adds `clip` to `player` and returns it.
engine::AnimationClipRef Add(engine::LegacyAnimation& player, engine::AnimationClipRef clip);

/// A clip of the shared sound library.
engine::ClipRef Sound(std::string_view name);
/// A 2D source that plays nothing by itself.
engine::AudioSource& Source(engine::GameObject& go);

/// The pose library of the firearms: the standard weapon poses plus the pump, bolt,
/// shell-loading, short-reload and per-gun shot entries.
engine::PoseLibraryRef FirearmPoses();
/// The arms' swing and throw poses (part "arm").
engine::PoseLibraryRef ArmPoses();

}  // namespace content::weaponparts
