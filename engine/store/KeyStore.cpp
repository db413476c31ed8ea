/*
 * Keeps typed values in memory and hands changes to a backend in batches. Reads come from values_,
 * which a backend fills once at construction. Writes update values_ at once and note the key's
 * latest state in pending_, where an empty optional means deleted. commitFrame() sends that batch
 * and forgets it only on success; without a backend it just drops it.
 */
#include "engine/store/KeyStore.h"

#include <bit>
#include <cassert>
#include <vector>

namespace engine {

namespace {

using Values = std::map<std::string, StoreValue, std::less<>>;

template <class T>
const T* Find(const Values& values, std::string_view key) {
    auto it = values.find(key);
    // Null for a missing key and also for a value of another type, so getInt() on a key holding a
    // float gives the fallback.
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// Floats compare by bits so that writing -0.0 over 0.0 (or one NaN over another) is kept.
bool SameValue(const StoreValue& a, const StoreValue& b) {
    if (a.index() != b.index()) return false;
    // With == a NaN would differ from itself, and rewriting it every frame would count as a change
    // each time.
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

template <class Map, class V>
void Assign(Map& map, std::string_view key, V&& value) {
    auto it = map.find(key);
    if (it == map.end()) map.emplace(std::string(key), std::forward<V>(value));
    else it->second = std::forward<V>(value);
}

}  // namespace

KeyStore::KeyStore() = default;

KeyStore::KeyStore(StoreValues values) : values_(std::move(values)) {}

KeyStore::KeyStore(std::unique_ptr<StoreBackend> backend) : backend_(std::move(backend)) {
    assert(backend_ && "use the default constructor for the in-memory twin");
    values_ = backend_->loadAll();
}

KeyStore::~KeyStore() = default;

int32_t KeyStore::getInt(std::string_view key, int32_t fallback) const {
    const int32_t* v = Find<int32_t>(values_, key);
    return v ? *v : fallback;
}

float KeyStore::getFloat(std::string_view key, float fallback) const {
    const float* v = Find<float>(values_, key);
    return v ? *v : fallback;
}

std::string KeyStore::getString(std::string_view key, std::string_view fallback) const {
    const std::string* v = Find<std::string>(values_, key);
    return v ? *v : std::string(fallback);
}

void KeyStore::setInt(std::string_view key, int32_t value) { set(key, value); }
void KeyStore::setFloat(std::string_view key, float value) { set(key, value); }
void KeyStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

bool KeyStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<StoreType> KeyStore::typeOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return TypeOf(it->second);
}

std::optional<StoreValue> KeyStore::get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void KeyStore::set(std::string_view key, StoreValue value) {
    // A key already holding this exact value is either committed or pending with it, so
    // rewriting it (as many components do every frame) must not cost a transaction.
    auto it = values_.find(key);
    if (it != values_.end() && SameValue(it->second, value)) return;
    // One entry per key, so writing 1, 2 and 3 between commits sends only the 3. The value is
    // copied here because the next line moves it away.
    Assign(pending_, key, std::optional<StoreValue>(value));
    Assign(values_, key, std::move(value));
    ++revision_;
}

void KeyStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    // An absent key is absent from the backend too once the pending changes land.
    if (it == values_.end()) return;
    values_.erase(it);
    // Replaces a pending write of the same key, so a key set and deleted between commits goes out
    // as a deletion.
    Assign(pending_, key, std::optional<StoreValue>());
    ++revision_;
}

void KeyStore::deleteAll() {
    // values_ can be empty while pending_ still holds the deletion of the last key, so both are
    // checked.
    if (values_.empty() && pending_.empty()) return;
    values_.clear();
    // Earlier changes are moot once everything is cleared. Writes made after this gather in
    // pending_ again and go out with the clear flag in the same commit.
    pending_.clear();
    clearAll_ = true;
    ++revision_;
}

std::optional<std::string> KeyStore::commitFrame() {
    if (pending_.empty() && !clearAll_) return std::nullopt;
    if (backend_) {
        std::vector<StoreChange> changes;
        changes.reserve(pending_.size());
        for (const auto& [key, value] : pending_) changes.push_back({key, value});
        // On an error both the changes and the clear flag stay, so the next call sends them again
        // together with newer writes.
        if (auto error = backend_->commit(clearAll_, changes)) return error;
    }
    pending_.clear();
    clearAll_ = false;
    return std::nullopt;
}

}  // namespace engine
