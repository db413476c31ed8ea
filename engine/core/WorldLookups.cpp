// Lookups of live objects by name, path, tag and id; objects pending destruction are gone.
#include "engine/core/World.h"

namespace engine {

// Scans objects_ in order and returns the first live, active match, so with duplicate names the
// earliest entry wins.
GameObject* World::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->destroyPending_ && o->name_ == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

// A leading slash anchors the path at a root object. Without one the whole string is compared with
// object names, so "Rig/Arm" matches only an object whose name contains that slash.
GameObject* World::FindByPath(std::string_view path, bool includeInactive) const {
    if (path.empty()) return nullptr;
    if (path.front() != '/') {
        if (!includeInactive) return Find(path);
        for (const auto& o : objects_)
            if (!o->destroyPending_ && o->name_ == path) return o.get();
        return nullptr;
    }
    path.remove_prefix(1);
    std::size_t slash = path.find('/');
    // For "/Rig/Arm/Hand", rootName is "Rig" and rest is "Arm/Hand". With no second slash rest
    // stays empty and the root itself is the answer; "/Rig/" gives the same result.
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const auto& o : objects_) {
        if (o->destroyPending_ || o->transform_.parent() || o->name_ != rootName) continue;
        // Several roots may share a name, so one that lacks the rest of the path does not end the
        // search.
        Transform* t = rest.empty() ? &o->transform_ : o->transform_.Find(rest);
        if (t && (includeInactive || t->gameObject().activeInHierarchy())) return &t->gameObject();
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    // A list found in tags_ is final: if it holds no usable object the answer is null. The full
    // scan runs only when tags_ has no list for the tag.
    if (const std::vector<GameObject*>* tagged = tags_.Find(tag)) {
        for (GameObject* o : *tagged)
            if (!o->destroyPending_ && o->activeInHierarchy()) return o;
        return nullptr;
    }
    for (const auto& o : objects_)
        if (!o->destroyPending_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    if (const std::vector<GameObject*>* tagged = tags_.Find(tag)) {
        for (GameObject* o : *tagged)
            if (!o->destroyPending_ && o->activeInHierarchy()) out.push_back(o);
        return out;
    }
    for (const auto& o : objects_)
        if (!o->destroyPending_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

// Unlike Find, this also returns inactive objects.
GameObject* World::FindById(uint64_t id) const {
    for (const auto& o : objects_)
        if (o->instanceId() == id && !o->destroyPending_) return o.get();
    return nullptr;
}

// Inactive roots are included. The result is a separate list, so a caller can destroy its entries
// without walking objects_ meanwhile.
std::vector<GameObject*> World::rootObjects(int scene) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyPending_ && !o->transform_.parent() && o->scene_ == scene) out.push_back(o.get());
    return out;
}

}  // namespace engine
