/*
 * Keeps one list per tag, sorted by instance id, so adding and removing find their place by binary
 * search.
 */
#include "engine/core/TagIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
bool CreatedBefore(const GameObject* a, const GameObject* b) { return a->instanceId() < b->instanceId(); }
}  // namespace

const std::vector<GameObject*> TagIndex::kNone;

void TagIndex::Add(GameObject& object, std::string_view tag) {
    if (tag == kUntagged) return;
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) it = byTag_.emplace(std::string(tag), std::vector<GameObject*>{}).first;
    std::vector<GameObject*>& list = it->second;
    // An older object tagged late still lands in creation order: id 7 goes between 5 and 9.
    list.insert(std::upper_bound(list.begin(), list.end(), &object, CreatedBefore), &object);
}

// The tag must be the one the object was added under; otherwise nothing is removed.
void TagIndex::Remove(GameObject& object, std::string_view tag) {
    if (tag == kUntagged) return;
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return;
    std::vector<GameObject*>& list = it->second;
    auto [from, to] = std::equal_range(list.begin(), list.end(), &object, CreatedBefore);
    list.erase(std::remove(from, to, &object), to);
}

const std::vector<GameObject*>* TagIndex::Find(std::string_view tag) const {
    if (tag == kUntagged) return nullptr;
    auto it = byTag_.find(tag);
    // An unknown tag gives an empty list, keeping nullptr for "Untagged" alone.
    return it == byTag_.end() ? &kNone : &it->second;
}

}  // namespace engine
