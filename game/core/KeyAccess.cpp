#include "game/core/KeyAccess.h"

#include <cstdint>
#include <limits>

#include "engine/core/World.h"

namespace game::KeyAccess {

namespace {
engine::KeyStore& store() { return engine::World::require().store(); }
}  // namespace

int GetInt(std::string_view key) { return store().getInt(key, 0); }
void SetInt(std::string_view key, int value) { store().setInt(key, value); }

void AddClampedAtZero(std::string_view key, int delta) {
    int64_t sum = static_cast<int64_t>(GetInt(key)) + delta;
    if (sum <= 0) sum = 0;
    if (sum > std::numeric_limits<int32_t>::max()) sum = std::numeric_limits<int32_t>::max();
    SetInt(key, static_cast<int>(sum));
}

float GetFloat(std::string_view key) { return store().getFloat(key, 0.0f); }
void SetFloat(std::string_view key, float value) { store().setFloat(key, value); }
std::string GetString(std::string_view key) { return store().getString(key, "null"); }
void SetString(std::string_view key, std::string_view value) { store().setString(key, value); }
bool Has(std::string_view key) { return store().hasKey(key); }

}  // namespace game::KeyAccess
