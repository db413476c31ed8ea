/*
 * Decides which key store a session gets for a save path: one backed by SQLite, one filled from a
 * file that can't be written, or an empty one in memory. The entry point builds a short-lived
 * Opener and runs its open(), which tests folder and file access before SQLite touches anything.
 * Failures then fall through a chain in which readOnly() and a failed first open can end in
 * unusable(), and unusable() in inMemory(). Each path fills the one shared result and moves it
 * out, so an Opener serves a single call.
 */
#include "engine/store/OpenKeyStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include "engine/store/SqliteStoreBackend.h"

namespace engine {

namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path out = file;
    out += suffix;
    return out;
}

const char* const kCompanions[] = {"", "-wal", "-shm"};

// Uses symlink_status so that a dangling link counts as a taken name; plain exists() follows links
// and would report it free.
bool AnyExists(const std::filesystem::path& base) {
    std::error_code ec;
    for (const char* companion : kCompanions)
        if (std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(base, companion), ec))) return true;
    return false;
}

// Renames `file` and its -wal/-shm files to the first "<name>.damaged-<n>" where none of the
// three exists, so the moved set still opens as one database. Returns the new path of `file`.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& outError) {
    constexpr int kMaxAttempts = 10000;
    for (int n = 1; n <= kMaxAttempts; ++n) {
        std::filesystem::path target = WithSuffix(file, ".damaged-" + std::to_string(n));
        // rename() replaces an existing file without asking, so one leftover is enough to skip a
        // number: with only "save.db.damaged-1-wal" present, n = 2 is used.
        if (AnyExists(target)) continue;
        std::error_code ec;
        // The main file goes first: if this rename fails, the function returns with the companions
        // still beside it.
        std::filesystem::rename(file, target, ec);
        if (ec) {
            outError = ec.message();
            return std::nullopt;
        }
        for (const char* companion : {"-wal", "-shm"}) {
            std::filesystem::path from = WithSuffix(file, companion);
            if (std::filesystem::exists(std::filesystem::symlink_status(from, ec)))
                std::filesystem::rename(from, WithSuffix(target, companion), ec);
        }
        return target;
    }
    outError = "no free .damaged-<n> name";
    return std::nullopt;
}

// SQLite's messages (an integrity report, a path) may hold line breaks; the player gets one line.
std::string OneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        const bool space = c == '\n' || c == '\r' || c == '\t';
        // Drops leading breaks and folds a run into one space: "a\r\n\tb" becomes "a b". Ordinary
        // spaces are copied as they are.
        if (space && (line.empty() || line.back() == ' ')) continue;
        line += space ? ' ' : c;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// Root writes anything on a writable file system, so this asks the kernel rather than the mode bits.
bool Writable(const std::filesystem::path& path) { return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

const char* ProblemText(StoreFileProblem problem) {
    return problem == StoreFileProblem::Foreign ? "is not a Zedline save" : "is damaged";
}

struct Opener {
    const std::filesystem::path& file;
    Log& log;
    OpenedStore result;

    // Leaves result.readOnly alone, so a caller must set it before calling this.
    OpenedStore tell(LogLevel level, const std::string& text, std::unique_ptr<KeyStore> store) {
        std::string line = OneLine(text);
        log.write(level, line);
        result.notice = std::move(line);
        result.store = std::move(store);
        return std::move(result);
    }

    OpenedStore inMemory(const std::string& why) {
        return tell(LogLevel::Error,
                    "Cannot use save file \"" + file.string() + "\" (" + why +
                        "); progress in this session is kept in memory only and will not be saved.",
                    std::make_unique<KeyStore>());
    }

    // No notice is set here; its absence tells the caller that the save opened intact.
    OpenedStore withBackend(std::unique_ptr<SqliteStoreBackend> backend) {
        result.store = std::make_unique<KeyStore>(std::move(backend));
        return std::move(result);
    }

    OpenedStore readOnly(const std::string& why) {
        SqliteStoreBackend::ReadResult read = SqliteStoreBackend::readOnly(file);
        if (!read.values) return unusable(read.problem, read.error);
        // Set only after the values were read, so a file that falls through to unusable() is not
        // reported as read-only.
        result.readOnly = true;
        return tell(LogLevel::Warning,
                    "Save file \"" + file.string() + "\" is read-only (" + why +
                        "): your progress is loaded, but nothing from this session can be saved until it is writable.",
                    std::make_unique<KeyStore>(std::move(*read.values)));
    }

    // A file that cannot be opened as a save goes aside, untouched, and a fresh save takes its place.
    OpenedStore unusable(StoreFileProblem problem, const std::string& error) {
        // Must come before the move: renaming a database that another process has open would pull
        // it out from under that process.
        if (problem == StoreFileProblem::Busy) return inMemory("it is in use by another process: " + error);
        std::error_code ec;
        // Nothing there to keep: the file could not even be created.
        if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return inMemory(error);
        const std::string what = std::string(ProblemText(problem)) + " (" + error + ")";
        std::string moveError;
        std::optional<std::filesystem::path> movedTo = MoveAside(file, moveError);
        if (!movedTo) return inMemory(what + " and could not be moved aside: " + moveError);
        const std::string moved = "Save file \"" + file.string() + "\" " + what + "; it was moved to \"" +
                                  movedTo->string() + "\"";

        // The rename freed the path, so this open creates a new database. If it fails, the old
        // save stays under its new name.
        SqliteStoreBackend::OpenResult fresh = SqliteStoreBackend::open(file);
        if (!fresh.backend)
            return tell(LogLevel::Error,
                        moved + ", but a fresh save could not be started (" + fresh.error +
                            "); progress in this session is kept in memory only and will not be saved.",
                        std::make_unique<KeyStore>());
        return tell(LogLevel::Warning, moved + " and a fresh save was started.",
                    std::make_unique<KeyStore>(std::move(fresh.backend)));
    }

    OpenedStore open() {
        std::error_code ec;
        // A bare name such as "save.db" has an empty parent path, which create_directories would
        // reject, so the working folder stands in.
        const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
        std::filesystem::create_directories(folder, ec);
        if (ec) return inMemory("cannot create its folder: " + ec.message());

        const bool exists = std::filesystem::exists(file, ec);
        // The folder is tested before the file because SQLite creates its -wal and -shm files
        // there; a writable file alone is not enough.
        if (!Writable(folder))
            return exists ? readOnly("its folder cannot be written") : inMemory("its folder cannot be written");
        if (exists && !Writable(file)) return readOnly("the file cannot be written");

        SqliteStoreBackend::OpenResult first = SqliteStoreBackend::open(file);
        if (first.backend) return withBackend(std::move(first.backend));
        // SQLite can still find the file read-only after the access checks above passed; its data
        // is loaded rather than moved aside.
        if (first.problem == StoreFileProblem::ReadOnly) return readOnly("the file cannot be written");
        return unusable(first.problem, first.error);
    }
};

}  // namespace

OpenedStore OpenKeyStore(const std::filesystem::path& file, Log& log) { return Opener{file, log, {}}.open(); }

}  // namespace engine
