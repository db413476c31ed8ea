#include "engine/store/SavePath.h"

#include <cstdlib>
#include <optional>

namespace engine {

namespace {

// An unset or empty variable is absent; relative XDG paths are ignored, as that standard asks.
std::optional<std::filesystem::path> AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

}  // namespace

std::filesystem::path DefaultSavePath() {
    std::filesystem::path dataHome;
    if (auto xdg = AbsoluteEnv("XDG_DATA_HOME")) dataHome = *xdg;
    else if (auto home = AbsoluteEnv("HOME")) dataHome = *home / ".local" / "share";
    return dataHome / "zedline" / "save.db";
}

}  // namespace engine
