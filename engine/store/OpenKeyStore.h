#pragma once
// Opening the player's save: the one way the game gets a persistent key store.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyStore.h"

namespace engine {

struct OpenedStore {
    std::unique_ptr<KeyStore> store;  // never null
    /// What the player should be told, when anything went wrong: the log line(s) written,
    /// newline-separated. None when the save opened intact.
    std::optional<std::string> notice;
};

/// Opens (or creates, with its folders) the SQLite save at `file`. Never fails and never
/// deletes anything:
/// - a file that cannot be opened, is not a database, fails `PRAGMA integrity_check` or holds
///   rows that are not store values is renamed to "<name>.damaged-<n>" beside it (the lowest
///   free n, with its -wal and -shm files renamed alike), a warning names the new path, and a
///   fresh save starts in its place;
/// - a file locked by another process is left untouched;
/// - when no usable file can be had (locked, folder unwritable, nothing could be moved aside),
///   an error line says so and the store is the in-memory twin: the session plays, nothing is saved.
OpenedStore OpenKeyStore(const std::filesystem::path& file, Log& log);

}  // namespace engine
