#pragma once
// The world's objects by tag, so a tag lookup visits the tagged objects only instead of every
// object. Objects keep creation order (their instance ids grow), the order a scan would give.
// "Untagged" is not indexed: it is most objects, and a scan serves it.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

class TagIndex {
public:
    static constexpr std::string_view kUntagged = "Untagged";

    void Add(GameObject& object, std::string_view tag);
    void Remove(GameObject& object, std::string_view tag);
    /// The objects with the tag (destroyed and inactive ones included), or nullptr for "Untagged".
    const std::vector<GameObject*>* Find(std::string_view tag) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, Hash, std::equal_to<>> byTag_;
    static const std::vector<GameObject*> kNone;
};

}  // namespace engine
