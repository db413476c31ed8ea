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
    /// What the player should be told when the save could not be used as it was: the one line
    /// written to the log. None when the save opened intact.
    std::optional<std::string> notice;
    /// The save's progress is loaded but nothing will be written (a read-only file or folder).
    bool readOnly = false;
};

/// Opens (or creates, with its folders) the SQLite save at `file`. Never fails, never deletes
/// anything and tells at most one line, with no line breaks in it:
/// - a file or folder that can be read but not written is opened read-only: the session plays
///   with its progress and a warning says that nothing will be saved, and why;
/// - a file that cannot be opened, is not a database, fails `PRAGMA integrity_check`, holds rows
///   that are not store values, or is some other program's database (not marked as a Zedline
///   save, with tables that are not ours) is renamed to "<name>.damaged-<n>" beside it (the
///   lowest free n, with its -wal and -shm files renamed alike), untouched, a warning names the
///   new path, and a fresh save starts in its place;
/// - a file locked by another process is left untouched;
/// - when no usable file can be had (locked, folder unwritable, nothing could be moved aside),
///   an error line says so and the store is the in-memory twin: the session plays, nothing is saved.
OpenedStore OpenKeyStore(const std::filesystem::path& file, Log& log);

}  // namespace engine
