#include "engine/store/OpenKeyStore.h"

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
        if (AnyExists(target)) continue;
        std::error_code ec;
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

struct Opener {
    const std::filesystem::path& file;
    Log& log;
    OpenedStore result;

    void tell(LogLevel level, const std::string& line) {
        log.write(level, line);
        result.notice = result.notice ? *result.notice + "\n" + line : line;
    }

    OpenedStore inMemory(const std::string& why) {
        tell(LogLevel::Error, "Cannot use save file \"" + file.string() + "\" (" + why +
                                  "); progress in this session is kept in memory only and will not be saved.");
        result.store = std::make_unique<KeyStore>();
        return std::move(result);
    }

    OpenedStore withBackend(std::unique_ptr<SqliteStoreBackend> backend) {
        result.store = std::make_unique<KeyStore>(std::move(backend));
        return std::move(result);
    }

    OpenedStore open() {
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) return inMemory("cannot create its folder: " + ec.message());

        SqliteStoreBackend::OpenResult first = SqliteStoreBackend::open(file);
        if (first.backend) return withBackend(std::move(first.backend));
        if (first.busy) return inMemory("it is in use by another process: " + first.error);
        // Nothing there to keep: the file could not even be created.
        if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return inMemory(first.error);

        std::string moveError;
        std::optional<std::filesystem::path> movedTo = MoveAside(file, moveError);
        if (!movedTo) return inMemory(first.error + "; it could not be moved aside: " + moveError);
        tell(LogLevel::Warning, "Save file \"" + file.string() + "\" is damaged (" + first.error +
                                    "); it was moved to \"" + movedTo->string() + "\" and a fresh save was started.");

        SqliteStoreBackend::OpenResult fresh = SqliteStoreBackend::open(file);
        if (fresh.backend) return withBackend(std::move(fresh.backend));
        return inMemory("a fresh save could not be started: " + fresh.error);
    }
};

}  // namespace

OpenedStore OpenKeyStore(const std::filesystem::path& file, Log& log) { return Opener{file, log, {}}.open(); }

}  // namespace engine
