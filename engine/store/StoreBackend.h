#pragma once
// Where a key store's committed frames go. One implementation writes SQLite; tests may supply
// their own recording backend.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class StoreType { Int, Float, String };
using StoreValue = std::variant<int32_t, float, std::string>;
inline StoreType TypeOf(const StoreValue& v) { return static_cast<StoreType>(v.index()); }
const char* StoreTypeName(StoreType t);  // "int", "float", "string"
using StoreValues = std::map<std::string, StoreValue, std::less<>>;

struct StoreChange {
    std::string key;
    std::optional<StoreValue> value;  // none: the key was deleted
};

class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    /// Every committed key.
    virtual std::map<std::string, StoreValue, std::less<>> loadAll() = 0;
    /// Applies one frame atomically: all of it or none of it. Returns an error message on failure.
    virtual std::optional<std::string> commit(bool clearAllFirst, const std::vector<StoreChange>& changes) = 0;
};

}  // namespace engine
