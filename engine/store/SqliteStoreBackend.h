#pragma once
// The key store's SQLite backend.
//
// File layout: one table, `entries(key TEXT PRIMARY KEY, type INTEGER, value) WITHOUT ROWID`,
// and the header's application_id set to kZedlineApplicationId. Saves written before the mark
// existed (id 0, `entries` the only table) are taken as ours and marked when next opened.
// `type` is the StoreType index (0 int, 1 float, 2 string); `value` has no declared type, so it
// keeps the storage class it was bound with: INTEGER for ints, REAL for floats (float -> double
// is exact, so floats come back bit for bit; SQLite stores NaN as NULL, which reads back as a
// quiet NaN), TEXT for strings. Keys and values are always bound as parameters.
//
// The database runs in WAL mode with synchronous=NORMAL: a commit is one BEGIN IMMEDIATE ...
// COMMIT that survives the process being killed at any moment (a power cut may lose the last
// few commits, never consistency) and does not sync to disk. The log is checkpointed back into
// the file on a thread of its own (WalCheckpointer) once it passes 1000 pages, and when the
// backend closes. The backend itself is used from one thread at a time.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/StoreBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class WalCheckpointer;

/// "ZEDL": the SQLite header's application_id of a Zedline save.
inline constexpr int32_t kZedlineApplicationId = 0x5A45444C;

/// Why a file could not be used.
enum class StoreFileProblem {
    Damaged,   // not a database, fails its integrity check, or holds rows that are not values
    Foreign,   // a sound database of some other program
    Busy,      // another connection holds it locked: in use, not damaged
    ReadOnly,  // it can be read but not written
};

class SqliteStoreBackend final : public StoreBackend {
public:
    struct OpenResult {
        std::unique_ptr<SqliteStoreBackend> backend;  // null when the file could not be used
        std::string error;                            // why, when `backend` is null
        StoreFileProblem problem = StoreFileProblem::Damaged;
    };
    struct ReadResult {
        std::optional<StoreValues> values;  // none when the file could not be read
        std::string error;
        StoreFileProblem problem = StoreFileProblem::Damaged;
    };

    /// Opens or creates `file` (its folder must exist), runs `PRAGMA integrity_check`, checks
    /// the file is a Zedline save, creates the table if absent, reads every row checking its
    /// type, switches to WAL, then marks the file as ours (which creates the log). A file that fails is left as it was
    /// (no write happens before the checks pass), closed, and the error says why.
    static OpenResult open(const std::filesystem::path& file);
    /// Reads every value of an existing save without writing anything to the file or its
    /// folder (which may both be read-only), with the same checks as `open`.
    static ReadResult readOnly(const std::filesystem::path& file);

    ~SqliteStoreBackend() override;
    SqliteStoreBackend(const SqliteStoreBackend&) = delete;
    SqliteStoreBackend& operator=(const SqliteStoreBackend&) = delete;

    /// The first call returns the rows read (and checked) by `open`; later calls read the table
    /// again, skipping rows that do not fit a StoreValue.
    StoreValues loadAll() override;
    std::optional<std::string> commit(bool clearAllFirst, const std::vector<StoreChange>& changes) override;

    /// Blocks until a checkpoint the log has asked for is done.
    void waitForCheckpoints();

private:
    SqliteStoreBackend() = default;
    std::optional<std::string> prepareStatements();
    // Checks run on a freshly opened connection before anything is written: integrity, then
    // whether the file is ours.
    std::optional<std::pair<StoreFileProblem, std::string>> check();
    // Fills `outValues`; returns the first row that does not fit, if any.
    std::optional<std::string> readAll(StoreValues& outValues);
    std::optional<std::string> apply(bool clearAllFirst, const std::vector<StoreChange>& changes);
    std::optional<std::string> run(sqlite3_stmt* statement, const char* what);
    // SQLite's WAL hook: runs after each commit with the log's size in pages.
    static int OnWalCommit(void* self, sqlite3* db, const char* database, int pages);

    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    sqlite3* db_ = nullptr;
    Statement begin_, commit_, rollback_, upsert_, erase_, eraseAll_, selectAll_;
    std::optional<StoreValues> loaded_;
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

}  // namespace engine
