#pragma once
// The poses of one character or weapon kind, by key. States and clips name their key ("pose" in
// the data, else their own name); a key the library lacks leaves the parts at rest.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/NamedAssetFieldTraits.h"
#include "engine/anim/Pose.h"

namespace engine {

class PoseLibrary {
public:
    std::string name;

    /// Adds or replaces the pose under `key`.
    void add(std::string key, PoseFunction pose);
    /// nullptr when the key is unknown.
    const PoseFunction* find(std::string_view key) const;
    std::size_t size() const { return poses_.size(); }

private:
    std::map<std::string, PoseFunction, std::less<>> poses_;
};

using PoseLibraryRef = std::shared_ptr<const PoseLibrary>;

template <>
struct FieldTraits<PoseLibraryRef> : NamedAssetFieldTraits<PoseLibrary> {};

}  // namespace engine
