#pragma once
// The persistent key store: integers, floats and strings by key.
//
// Every write is visible at once in memory; the writes of a frame are handed to the backend in
// one transaction by `commitFrame()` (the world calls it at the end of each frame and at quit),
// so a crash loses at most the current frame and never leaves a half-written frame behind.
// A key has one type: reading it as another type yields that type's default (0, 0.0, "").
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/store/StoreBackend.h"

namespace engine {

class KeyStore {
public:
    /// The in-memory twin: same behaviour, nothing written anywhere.
    KeyStore();
    /// The in-memory twin starting from `values` (a save that can be read but not written).
    explicit KeyStore(StoreValues values);
    /// Loads every committed key from `backend` and commits future frames to it.
    explicit KeyStore(std::unique_ptr<StoreBackend> backend);
    ~KeyStore();
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;

    int32_t getInt(std::string_view key, int32_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    void setInt(std::string_view key, int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    /// The stored value's type, or none when the key is absent.
    std::optional<StoreType> typeOf(std::string_view key) const;
    std::optional<StoreValue> get(std::string_view key) const;
    void set(std::string_view key, StoreValue value);
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Hands this frame's writes to the backend in one transaction. Cheap when nothing changed.
    /// A backend failure is logged by the caller through the returned message; values stay in
    /// memory and are retried with the next frame.
    [[nodiscard]] std::optional<std::string> commitFrame();
    std::size_t pendingWrites() const { return pending_.size(); }
    std::size_t size() const { return values_.size(); }
    const std::map<std::string, StoreValue, std::less<>>& values() const { return values_; }
    /// Grows with every change of a value (a write of the same value changes nothing), so a
    /// screen that shows stored values can tell cheaply, every frame, whether to refresh.
    uint64_t revision() const { return revision_; }

private:
    std::map<std::string, StoreValue, std::less<>> values_;
    // Key -> new value, or none for a deletion; deleteAll clears it and sets clearAll_.
    std::map<std::string, std::optional<StoreValue>, std::less<>> pending_;
    bool clearAll_ = false;
    uint64_t revision_ = 0;
    std::unique_ptr<StoreBackend> backend_;
};

}  // namespace engine
