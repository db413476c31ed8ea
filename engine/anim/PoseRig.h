#pragma once
// Shows what the animation does: each frame, after evaluation, it asks the Animator (or else
// the LegacyAnimation) on its object which states or clips play, runs their pose functions from
// `library` and sets the local rotation and position of the named descendant parts.
//
// Parts are found by name among the descendants the first time a pose moves them; their local
// pose at that moment is their rest pose. A frame's pose starts from rest: parts no playing pose
// moves return to rest. Later samples blend over earlier ones by their weight (a crossfade),
// and upper animator layers override the parts their poses move.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Pose.h"
#include "engine/anim/PoseLibrary.h"
#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"

namespace engine {

class PoseRig : public Component {
    ZED_COMPONENT(PoseRig)
public:
    PoseLibraryRef library;

    /// Poses the parts now; the AnimationSystem calls it once per frame.
    void ApplyPose();
    /// Puts every part found so far back to rest and forgets them (after rebuilding the model).
    void Rebind();

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Part {
        std::string name;
        Handle<GameObject> object;  // none when no descendant has the name
        Vector3 restPosition;
        Quaternion restRotation;
        Quaternion rotation;
        Vector3 offset;
    };
    Part& part(std::string_view name);

    std::vector<Part> parts_;
    std::vector<PoseSample> samples_;
    Pose scratch_;
};

}  // namespace engine
