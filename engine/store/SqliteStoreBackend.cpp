#include "engine/store/SqliteStoreBackend.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdint>
#include <limits>

#include "engine/store/WalCheckpointer.h"

namespace engine {

namespace {

constexpr int kBusyTimeoutMs = 250;
constexpr int kCheckpointPages = 1000;  // SQLite's own auto-checkpoint size

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

constexpr const char* kTableCount = "SELECT count(*) FROM sqlite_schema WHERE type = 'table'";
// The names of tables that are not ours, quoted and comma-separated (no row when there are none).
constexpr const char* kOtherTables =
    "SELECT group_concat(quote(name), ', ') FROM sqlite_schema "
    "WHERE type = 'table' AND name <> 'entries' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' HAVING count(*) > 0";
const std::string kMarkAsOurs = "PRAGMA application_id = " + std::to_string(kZedlineApplicationId);

// A file: URI for a connection that never writes. A save closed cleanly has no -wal or
// -journal beside it, and then it is opened immutable, which needs no -shm either (its folder
// may be read-only). Otherwise SQLite reads it through its log.
std::string ReadOnlyUri(const std::filesystem::path& file) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    uri += "?mode=ro";
    std::error_code ec;
    bool hasLog = false;
    for (const char* suffix : {"-wal", "-journal"}) {
        std::filesystem::path companion = file;
        companion += suffix;
        hasLog = hasLog || std::filesystem::exists(companion, ec);
    }
    if (!hasLog) uri += "&immutable=1";
    return uri;
}

bool IsBusy(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string Describe(sqlite3* db, const char* what) { return std::string(what) + ": " + sqlite3_errmsg(db); }

// Runs a pragma and returns its first result column (empty when it gives no row).
std::optional<std::string> Pragma(sqlite3* db, const char* sql, std::string& outText) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return Describe(db, sql);
    int rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(raw, 0);
        outText = text ? reinterpret_cast<const char*>(text) : "";
    } else {
        outText.clear();
    }
    std::optional<std::string> error;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) error = Describe(db, sql);
    sqlite3_finalize(raw);
    return error;
}

std::string ColumnString(sqlite3_stmt* statement, int column) {
    const void* bytes = sqlite3_column_text(statement, column);
    auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    return bytes ? std::string(static_cast<const char*>(bytes), size) : std::string();
}

// The row's value as the type its `type` column names, or none when the two do not agree.
std::optional<StoreValue> ColumnValue(sqlite3_stmt* statement) {
    // Storage classes are read before any value, since reading a column may convert it.
    if (sqlite3_column_type(statement, 1) != SQLITE_INTEGER) return std::nullopt;
    int storage = sqlite3_column_type(statement, 2);
    sqlite3_int64 type = sqlite3_column_int64(statement, 1);
    if (type == static_cast<int>(StoreType::Int) && storage == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(statement, 2);
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
        return StoreValue(static_cast<int32_t>(v));
    }
    if (type == static_cast<int>(StoreType::Float) && storage == SQLITE_FLOAT)
        return StoreValue(static_cast<float>(sqlite3_column_double(statement, 2)));
    if (type == static_cast<int>(StoreType::Float) && storage == SQLITE_NULL)
        return StoreValue(std::numeric_limits<float>::quiet_NaN());
    if (type == static_cast<int>(StoreType::String) && storage == SQLITE_TEXT)
        return StoreValue(ColumnString(statement, 2));
    return std::nullopt;
}

int BindValue(sqlite3_stmt* statement, int index, const StoreValue& value) {
    switch (TypeOf(value)) {
        case StoreType::Int: return sqlite3_bind_int64(statement, index, std::get<int32_t>(value));
        case StoreType::Float: return sqlite3_bind_double(statement, index, std::get<float>(value));
        case StoreType::String: {
            const std::string& s = std::get<std::string>(value);
            return sqlite3_bind_text64(statement, index, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
    }
    return SQLITE_MISUSE;
}

// Keys can be any length; messages name at most the start of one.
std::string Quoted(const std::string& key) {
    constexpr std::size_t kShown = 60;
    std::string quoted = "'";
    quoted.append(key, 0, kShown);
    if (key.size() > kShown) quoted += "...";
    return quoted += "'";
}

int BindKey(sqlite3_stmt* statement, const std::string& key) {
    return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void SqliteStoreBackend::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStoreBackend::OpenResult SqliteStoreBackend::open(const std::filesystem::path& file) {
    std::unique_ptr<SqliteStoreBackend> self(new SqliteStoreBackend());
    auto fail = [&](std::string error, StoreFileProblem problem = StoreFileProblem::Damaged) {
        OpenResult result;
        result.error = std::move(error);
        result.problem = self->db_ && IsBusy(sqlite3_extended_errcode(self->db_)) ? StoreFileProblem::Busy : problem;
        return result;
    };

    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &self->db_, flags, nullptr) != SQLITE_OK)
        return fail(self->db_ ? Describe(self->db_, "opening") : "opening: out of memory");
    sqlite3_extended_result_codes(self->db_, 1);
    sqlite3_busy_timeout(self->db_, kBusyTimeoutMs);
    // Closing would otherwise checkpoint a -wal into the main file and delete it, changing a
    // damaged file before it is moved aside. Turned back on once the file is known good.
    sqlite3_db_config(self->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // The checks run before anything is written (the table is only created where none exists),
    // so a file found damaged or foreign is moved aside byte for byte as it was.
    std::string text;
    if (sqlite3_db_readonly(self->db_, "main") == 1)
        return fail("opening: the file is read-only", StoreFileProblem::ReadOnly);
    if (auto problem = self->check()) return fail(problem->second, problem->first);
    if (sqlite3_exec(self->db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(Describe(self->db_, "creating the table"));
    if (auto error = self->prepareStatements()) return fail(*error);
    StoreValues values;
    if (auto error = self->readAll(values)) return fail(*error);
    self->loaded_ = std::move(values);

    if (auto error = Pragma(self->db_, "PRAGMA journal_mode=WAL", text)) return fail(*error);
    if (text != "wal") return fail("PRAGMA journal_mode=WAL: the file stayed in mode '" + text + "'");
    if (auto error = Pragma(self->db_, "PRAGMA synchronous=NORMAL", text)) return fail(*error);
    // The first write in WAL mode creates the log and its index (files, mappings, page faults:
    // about 10 ms); marking the file makes it here rather than in the first frame's commit.
    if (auto error = Pragma(self->db_, kMarkAsOurs.c_str(), text)) return fail(*error);
    sqlite3_db_config(self->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // The hook replaces SQLite's auto-checkpoint, which would run inside the committing frame.
    self->checkpointer_ = std::make_unique<WalCheckpointer>(file);
    sqlite3_wal_hook(self->db_, &SqliteStoreBackend::OnWalCommit, self.get());

    OpenResult result;
    result.backend = std::move(self);
    return result;
}

SqliteStoreBackend::ReadResult SqliteStoreBackend::readOnly(const std::filesystem::path& file) {
    std::unique_ptr<SqliteStoreBackend> self(new SqliteStoreBackend());
    auto fail = [&](std::string error, StoreFileProblem problem = StoreFileProblem::Damaged) {
        ReadResult result;
        result.error = std::move(error);
        result.problem = self->db_ && IsBusy(sqlite3_extended_errcode(self->db_)) ? StoreFileProblem::Busy : problem;
        return result;
    };
    if (sqlite3_open_v2(ReadOnlyUri(file).c_str(), &self->db_,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return fail(self->db_ ? Describe(self->db_, "opening") : "opening: out of memory");
    sqlite3_extended_result_codes(self->db_, 1);
    sqlite3_busy_timeout(self->db_, kBusyTimeoutMs);
    sqlite3_db_config(self->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (auto problem = self->check()) return fail(problem->second, problem->first);
    ReadResult result;
    result.values.emplace();
    std::string tables;
    if (auto error = Pragma(self->db_, kTableCount, tables)) return fail(*error);
    if (tables == "0") return result;  // an empty file: a save with nothing in it yet
    if (auto error = self->prepareStatements()) return fail(*error);
    if (auto error = self->readAll(*result.values)) return fail(*error);
    return result;
}

std::optional<std::pair<StoreFileProblem, std::string>> SqliteStoreBackend::check() {
    std::string text;
    if (auto error = Pragma(db_, "PRAGMA integrity_check(1)", text)) return {{StoreFileProblem::Damaged, *error}};
    if (text != "ok") return {{StoreFileProblem::Damaged, "PRAGMA integrity_check: " + text}};
    if (auto error = Pragma(db_, "PRAGMA application_id", text)) return {{StoreFileProblem::Damaged, *error}};
    if (text == std::to_string(kZedlineApplicationId)) return std::nullopt;
    if (text != "0") return {{StoreFileProblem::Foreign, "it is not a Zedline save: its application id is " + text}};
    // Unmarked: a save from before the mark, or a fresh file, holds no table but ours.
    if (auto error = Pragma(db_, kOtherTables, text)) return {{StoreFileProblem::Damaged, *error}};
    if (!text.empty()) return {{StoreFileProblem::Foreign, "it is not a Zedline save: it holds the tables " + text}};
    return std::nullopt;
}

SqliteStoreBackend::~SqliteStoreBackend() {
    checkpointer_.reset();
    for (Statement* s : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &eraseAll_, &selectAll_}) s->reset();
    sqlite3_close_v2(db_);
}

std::optional<std::string> SqliteStoreBackend::prepareStatements() {
    struct Entry {
        Statement* statement;
        const char* sql;
    };
    const Entry entries[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_,
         "INSERT INTO entries(key, type, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&erase_, "DELETE FROM entries WHERE key = ?1"},
        {&eraseAll_, "DELETE FROM entries"},
        {&selectAll_, "SELECT key, type, value FROM entries"},
    };
    for (const Entry& e : entries) {
        sqlite3_stmt* raw = nullptr;
        // Persistent: these statements live as long as the connection.
        if (sqlite3_prepare_v3(db_, e.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
            return Describe(db_, e.sql);
        e.statement->reset(raw);
    }
    return std::nullopt;
}

std::optional<std::string> SqliteStoreBackend::readAll(StoreValues& outValues) {
    sqlite3_stmt* select = selectAll_.get();
    std::optional<std::string> problem;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::optional<StoreValue> value = ColumnValue(select);
        if (sqlite3_column_type(select, 0) != SQLITE_TEXT || !value) {
            if (!problem)
                problem = "reading the table: the row for key " + Quoted(ColumnString(select, 0)) +
                          " does not hold a valid value";
            continue;
        }
        outValues.emplace(ColumnString(select, 0), std::move(*value));
    }
    if (rc != SQLITE_DONE && !problem) problem = Describe(db_, "reading the table");
    sqlite3_reset(select);
    return problem;
}

StoreValues SqliteStoreBackend::loadAll() {
    StoreValues values;
    if (loaded_) {
        values = std::move(*loaded_);
        loaded_.reset();
    } else {
        (void)readAll(values);
    }
    return values;
}

int SqliteStoreBackend::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
    if (pages >= kCheckpointPages) static_cast<SqliteStoreBackend*>(self)->checkpointer_->request();
    return SQLITE_OK;
}

void SqliteStoreBackend::waitForCheckpoints() { checkpointer_->waitIdle(); }

std::optional<std::string> SqliteStoreBackend::run(sqlite3_stmt* statement, const char* what) {
    int rc = sqlite3_step(statement);
    std::optional<std::string> error;
    if (rc != SQLITE_DONE) error = Describe(db_, what);
    sqlite3_reset(statement);
    return error;
}

std::optional<std::string> SqliteStoreBackend::apply(bool clearAllFirst, const std::vector<StoreChange>& changes) {
    if (clearAllFirst)
        if (auto error = run(eraseAll_.get(), "deleting all keys")) return error;
    for (const StoreChange& change : changes) {
        sqlite3_stmt* statement = change.value ? upsert_.get() : erase_.get();
        int rc = BindKey(statement, change.key);
        if (rc == SQLITE_OK && change.value) {
            rc = sqlite3_bind_int(statement, 2, static_cast<int>(TypeOf(*change.value)));
            if (rc == SQLITE_OK) rc = BindValue(statement, 3, *change.value);
        }
        if (rc != SQLITE_OK) {
            sqlite3_clear_bindings(statement);
            return "binding key " + Quoted(change.key) + ": " + sqlite3_errstr(rc);
        }
        auto error = run(statement, change.value ? "writing a key" : "deleting a key");
        // The bindings point into `changes`, which the caller may free after this call.
        sqlite3_clear_bindings(statement);
        if (error) return *error + " (key " + Quoted(change.key) + ")";
    }
    return std::nullopt;
}

std::optional<std::string> SqliteStoreBackend::commit(bool clearAllFirst, const std::vector<StoreChange>& changes) {
    if (auto error = run(begin_.get(), "BEGIN IMMEDIATE")) return "save commit failed: " + *error;
    std::optional<std::string> error = apply(clearAllFirst, changes);
    if (!error) error = run(commit_.get(), "COMMIT");
    if (!error) return std::nullopt;
    // A failed statement or COMMIT may leave the transaction open; end it so nothing half-applied stays.
    if (!sqlite3_get_autocommit(db_)) (void)run(rollback_.get(), "ROLLBACK");
    return "save commit failed: " + *error;
}

}  // namespace engine
