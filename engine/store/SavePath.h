#pragma once
// Where the save lives when `--save PATH` does not say otherwise.
#include <filesystem>

namespace engine {

/// $XDG_DATA_HOME/zedline/save.db when XDG_DATA_HOME is an absolute path, else
/// $HOME/.local/share/zedline/save.db; with neither, "zedline/save.db" under the working folder.
/// Reads the environment on every call and creates nothing.
std::filesystem::path DefaultSavePath();

}  // namespace engine
