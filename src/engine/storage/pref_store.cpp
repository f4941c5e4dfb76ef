#include "engine/storage/pref_store.hpp"

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <system_error>

#include <unistd.h>

#include "engine/base/log.hpp"
#include "engine/storage/damaged_file.hpp"
#include "engine/storage/pref_schema.hpp"
#include "engine/storage/sqlite_db.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

using Value = PrefStore::Value;
using Check = pref_schema::Check;

constexpr const char* kMemory = ":memory:";
// Short: a write that waits on another process holds up a frame.
constexpr int kBusyTimeoutMs = 100;

// Indexed like the alternatives of Value.
constexpr const char* kTypeNames[] = {"int", "float", "string"};

struct Entry {
    Value value;
    bool saved = false;  // the file holds this value
};

bool same(int a, int b) {
    return a == b;
}
// Bitwise, so a NaN equals itself and -0 differs from 0.
bool same(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
bool same(const std::string& a, std::string_view b) {
    return a == b;
}

void assign(int& to, int v) {
    to = v;
}
void assign(float& to, float v) {
    to = v;
}
void assign(std::string& to, std::string_view v) {
    to.assign(v);
}

void bindValue(sqlite3_stmt* stmt, int index, const Value& v) {
    if (const int* i = std::get_if<int>(&v)) {
        sqlite3_bind_int(stmt, index, *i);
    } else if (const float* f = std::get_if<float>(&v)) {
        if (std::isnan(*f)) {
            sqlite3_bind_null(stmt, index);  // SQLite has no NaN; NULL reads back as one
        } else {
            sqlite3_bind_double(stmt, index, *f);
        }
    } else {
        sqlite::bindText(stmt, index, std::get<std::string>(v));
    }
}

// Reads one row's value; false when the row does not hold what its type says.
bool readValue(sqlite3_stmt* stmt, std::string_view type, int column, Value& out) {
    int storage = sqlite3_column_type(stmt, column);
    if (type == "int" && storage == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(stmt, column);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            return false;
        }
        out.emplace<int>(static_cast<int>(v));
        return true;
    }
    if (type == "float" && storage == SQLITE_NULL) {
        out.emplace<float>(std::numeric_limits<float>::quiet_NaN());
        return true;
    }
    if (type == "float" && storage == SQLITE_FLOAT) {
        double v = sqlite3_column_double(stmt, column);
        if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) {
            return false;
        }
        out.emplace<float>(static_cast<float>(v));
        return true;
    }
    if (type == "string" && storage == SQLITE_TEXT) {
        out.emplace<std::string>(sqlite::columnText(stmt, column));
        return true;
    }
    return false;
}

}  // namespace

struct PrefStore::Impl {
    ~Impl();

    std::string label;  // the file, for messages
    // Set when the run plays on a private copy of a store it cannot write: why not.
    std::string cannotSave;
    fs::path scratch;  // the copy's folder, removed at the end
    sqlite::Db db;
    sqlite::Stmt upsertStmt;
    sqlite::Stmt deleteStmt;
    sqlite::Stmt clearStmt;

    std::map<std::string, Entry, std::less<>> cache;
    // Changes the file still lacks after a failed write; retried with every later write.
    std::set<std::string, std::less<>> unsavedDeletes;
    bool unsavedClear = false;
    bool failing = false;
    // Open transaction depth and whether a write inside it failed.
    int txDepth = 0;
    bool txFailed = false;
    std::vector<std::string> txKeys;
    std::vector<std::string> txDeletes;

    Check connect(const std::string& sqlitePath);
    // Opens a private copy of `file` (and its WAL) so that the stored progress can be played
    // with when the file itself cannot be written. False when even that fails.
    bool connectCopy(const fs::path& file);
    Check load();
    void disconnect(bool leaveFileAsIs);
    void useMemory();

    template <typename T, typename In>
    void set(std::string_view key, In v);
    template <typename T>
    const T* find(std::string_view key) const;
    // Says once per key that the stored value is of another type than the game reads.
    template <typename T>
    void warnWrongType(std::string_view key, const std::string& def) const;
    mutable std::set<std::string, std::less<>> warnedKeys;
    void erase(std::string_view key);
    void eraseAll();

    sqlite::Status writeRow(const std::string& key, const Value& v);
    sqlite::Status deleteRow(std::string_view key);
    void writeFailed(const sqlite::Status& s);
    void retryUnsaved();
    void begin();
    void commit();
    void rollback();
};

Check PrefStore::Impl::connect(const std::string& sqlitePath) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(sqlitePath.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK) {
        return {Check::Kind::unusable, "cannot open it: " + sqlite::status(raw, rc).message};
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // The file is user data: keep its schema from reaching past the database.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);

    if (Check c = pref_schema::prepare(db.get()); !c.ok()) {
        return c;
    }
    // Each write is its own commit; WAL makes that one append, and with WAL a NORMAL sync
    // still keeps every commit across a crash of the game.
    std::string mode;
    sqlite::Status s = sqlite::queryText(db.get(), "PRAGMA journal_mode = WAL", mode);
    if (!s.ok()) {
        return pref_schema::failed(s, "cannot switch to WAL");
    }
    if (mode != "wal") {
        log::warn("prefs: " + label + " stays in journal mode '" + mode + "' (WAL unavailable)");
    }
    s = sqlite::exec(db.get(), "PRAGMA synchronous = NORMAL");
    if (s.ok()) {
        s = sqlite::prepare(db.get(),
                            "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                            "value = excluded.value",
                            upsertStmt);
    }
    if (s.ok()) {
        s = sqlite::prepare(db.get(), "DELETE FROM prefs WHERE key = ?1", deleteStmt);
    }
    if (s.ok()) {
        s = sqlite::prepare(db.get(), "DELETE FROM prefs", clearStmt);
    }
    if (!s.ok()) {
        return pref_schema::failed(s, "cannot prepare its statements");
    }
    return load();
}

PrefStore::Impl::~Impl() {
    upsertStmt.reset();
    deleteStmt.reset();
    clearStmt.reset();
    db.reset();
    if (!scratch.empty()) {
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }
}

bool PrefStore::Impl::connectCopy(const fs::path& file) {
    static int copies = 0;
    std::error_code ec;
    fs::path dir = fs::temp_directory_path(ec) / ("ragdrive-prefs-" + std::to_string(::getpid()) +
                                                  "-" + std::to_string(++copies));
    fs::remove_all(dir, ec);
    if (!fs::create_directories(dir, ec)) {
        return false;
    }
    scratch = dir;
    fs::path copy = dir / file.filename();
    fs::copy_file(file, copy, ec);
    if (!ec && fs::exists(fs::path(file.string() + "-wal"))) {
        fs::copy_file(fs::path(file.string() + "-wal"), fs::path(copy.string() + "-wal"), ec);
    }
    // The copy takes the original's permissions; it must be writable to play on.
    for (const fs::path& f : {copy, fs::path(copy.string() + "-wal")}) {
        std::error_code permEc;
        fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                        permEc);
    }
    if (ec || !connect(copy.string()).ok()) {
        disconnect(false);
        fs::remove_all(dir, ec);
        scratch.clear();
        return false;
    }
    return true;
}

Check PrefStore::Impl::load() {
    sqlite::Stmt stmt;
    sqlite::Status s = sqlite::prepare(db.get(), "SELECT key, type, value FROM prefs", stmt);
    if (!s.ok()) {
        return pref_schema::failed(s, "cannot read its values");
    }
    cache.clear();
    int skipped = 0;
    int rc = SQLITE_OK;
    Value v;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        if (!readValue(stmt.get(), sqlite::columnText(stmt.get(), 1), 2, v)) {
            ++skipped;
            continue;
        }
        cache.emplace(std::string(sqlite::columnText(stmt.get(), 0)), Entry{std::move(v), true});
    }
    if (rc != SQLITE_DONE) {
        cache.clear();
        return pref_schema::failed(sqlite::status(db.get(), rc), "cannot read its values");
    }
    if (skipped > 0) {
        // Left in the file: the rest of it is still good, and a later write replaces them.
        log::warn("prefs: ignored " + std::to_string(skipped) + " unreadable value(s) in " + label);
    }
    return {};
}

void PrefStore::Impl::disconnect(bool leaveFileAsIs) {
    upsertStmt.reset();
    deleteStmt.reset();
    clearStmt.reset();
    if (db && leaveFileAsIs) {
        // Closing would checkpoint the WAL into the main file; a file being set aside keeps
        // its bytes as they were.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    db.reset();
    cache.clear();
}

// Reads come from the cache, so a store without a file needs no database behind it: an
// in-memory SQLite would only cost every write a statement (the run writes its distance and
// score each frame of a flight).
void PrefStore::Impl::useMemory() {
    disconnect(true);
}

template <typename T, typename In>
void PrefStore::Impl::set(std::string_view key, In v) {
    auto it = cache.find(key);
    if (it == cache.end()) {
        it = cache.emplace(std::string(key), Entry{Value(std::in_place_type<T>, v), false}).first;
    } else if (T* current = std::get_if<T>(&it->second.value)) {
        if (it->second.saved && same(*current, v)) {
            return;
        }
        assign(*current, v);
        it->second.saved = false;
    } else {
        it->second.value.template emplace<T>(v);
        it->second.saved = false;
    }
    if (auto pending = unsavedDeletes.find(key); pending != unsavedDeletes.end()) {
        unsavedDeletes.erase(pending);
    }
    if (!db) {
        return;
    }
    if (txDepth > 0) {
        txKeys.push_back(it->first);
        if (!txFailed && !failing) {
            sqlite::Status s = writeRow(it->first, it->second.value);
            txFailed = !s.ok();
            if (txFailed) {
                writeFailed(s);
            }
        }
        return;
    }
    if (failing) {
        retryUnsaved();
        return;
    }
    sqlite::Status s = writeRow(it->first, it->second.value);
    if (s.ok()) {
        it->second.saved = true;
    } else {
        writeFailed(s);
    }
}

template <typename T>
const T* PrefStore::Impl::find(std::string_view key) const {
    auto it = cache.find(key);
    return it == cache.end() ? nullptr : std::get_if<T>(&it->second.value);
}

template <typename T>
void PrefStore::Impl::warnWrongType(std::string_view key, const std::string& def) const {
    auto it = cache.find(key);
    if (it == cache.end() || std::holds_alternative<T>(it->second.value) ||
        warnedKeys.contains(key)) {
        return;
    }
    warnedKeys.emplace(key);
    const char* held = kTypeNames[it->second.value.index()];
    const char* wanted = kTypeNames[Value(std::in_place_type<T>).index()];
    log::warn("prefs: '" + std::string(key) + "' holds " + (held[0] == 'i' ? "an " : "a ") + held +
              ", not " + (wanted[0] == 'i' ? "an " : "a ") + wanted + "; using the default " + def);
}

void PrefStore::Impl::erase(std::string_view key) {
    if (auto it = cache.find(key); it != cache.end()) {
        cache.erase(it);
    }
    if (!db) {
        return;
    }
    // Runs even for keys the cache lacks: the file may hold an unreadable row under it.
    if (txDepth > 0) {
        txDeletes.emplace_back(key);
        if (!txFailed && !failing) {
            sqlite::Status s = deleteRow(key);
            txFailed = !s.ok();
            if (txFailed) {
                writeFailed(s);
            }
        }
        return;
    }
    if (failing) {
        unsavedDeletes.emplace(key);
        retryUnsaved();
        return;
    }
    sqlite::Status s = deleteRow(key);
    if (!s.ok()) {
        unsavedDeletes.emplace(key);
        writeFailed(s);
    }
}

void PrefStore::Impl::eraseAll() {
    cache.clear();
    unsavedDeletes.clear();
    if (!db) {
        return;
    }
    if (failing) {
        unsavedClear = true;
        retryUnsaved();
        return;
    }
    sqlite::Status s = sqlite::run(db.get(), clearStmt.get());
    if (!s.ok()) {
        unsavedClear = true;
        writeFailed(s);
    }
}

sqlite::Status PrefStore::Impl::writeRow(const std::string& key, const Value& v) {
    sqlite3_stmt* stmt = upsertStmt.get();
    sqlite::bindText(stmt, 1, key);
    sqlite3_bind_text(stmt, 2, kTypeNames[v.index()], -1, SQLITE_STATIC);
    bindValue(stmt, 3, v);
    return sqlite::run(db.get(), stmt);
}

sqlite::Status PrefStore::Impl::deleteRow(std::string_view key) {
    sqlite::bindText(deleteStmt.get(), 1, key);
    return sqlite::run(db.get(), deleteStmt.get());
}

void PrefStore::Impl::writeFailed(const sqlite::Status& s) {
    failing = true;
    // Logged once: game code writes every frame, and the retries would flood the log.
    log::error("prefs: cannot save to " + label + " (" + s.message +
               "); changes stay in memory for this run and are retried with each write");
}

void PrefStore::Impl::retryUnsaved() {
    sqlite3* d = db.get();
    sqlite::Status s = sqlite::exec(d, "BEGIN IMMEDIATE");
    if (s.ok() && unsavedClear) {
        s = sqlite::run(d, clearStmt.get());
    }
    for (auto it = unsavedDeletes.begin(); s.ok() && it != unsavedDeletes.end(); ++it) {
        s = deleteRow(*it);
    }
    size_t written = unsavedDeletes.size() + (unsavedClear ? 1 : 0);
    for (auto it = cache.begin(); s.ok() && it != cache.end(); ++it) {
        if (!it->second.saved) {
            s = writeRow(it->first, it->second.value);
            ++written;
        }
    }
    if (s.ok()) {
        s = sqlite::exec(d, "COMMIT");
    }
    if (!s.ok()) {
        if (!sqlite3_get_autocommit(d)) {
            sqlite::exec(d, "ROLLBACK");
        }
        return;
    }
    for (auto& [key, entry] : cache) {
        entry.saved = true;
    }
    unsavedDeletes.clear();
    unsavedClear = false;
    failing = false;
    log::info("prefs: saving to " + label + " works again; wrote " + std::to_string(written) +
              " pending change(s)");
}

void PrefStore::Impl::begin() {
    txFailed = false;
    txKeys.clear();
    txDeletes.clear();
    if (!db || failing) {
        // Nothing reaches the file now; the changes join the pending ones, which are retried
        // in one transaction.
        return;
    }
    sqlite::Status s = sqlite::exec(db.get(), "BEGIN IMMEDIATE");
    if (!s.ok()) {
        txFailed = true;
        writeFailed(s);
    }
}

void PrefStore::Impl::commit() {
    if (!db) {
        return;
    }
    if (!txFailed && !failing) {
        sqlite::Status s = sqlite::exec(db.get(), "COMMIT");
        if (s.ok()) {
            for (const std::string& key : txKeys) {
                if (auto it = cache.find(key); it != cache.end()) {
                    it->second.saved = true;
                }
            }
            txKeys.clear();
            txDeletes.clear();
            return;
        }
        writeFailed(s);
    }
    rollback();
    retryUnsaved();
}

void PrefStore::Impl::rollback() {
    if (db && !sqlite3_get_autocommit(db.get())) {
        sqlite::exec(db.get(), "ROLLBACK");
    }
    // The file has none of the transaction's changes: all of them wait for the retry.
    for (const std::string& key : txKeys) {
        if (auto it = cache.find(key); it != cache.end()) {
            it->second.saved = false;
        }
    }
    for (std::string& key : txDeletes) {
        unsavedDeletes.insert(std::move(key));
    }
    txKeys.clear();
    txDeletes.clear();
    failing = true;
}

PrefStore::PrefStore(Key) : impl_(std::make_unique<Impl>()) {}

PrefStore::~PrefStore() = default;

std::unique_ptr<PrefStore> PrefStore::inMemory() {
    auto store = std::make_unique<PrefStore>(Key{});
    store->impl_->label = kMemory;
    store->impl_->useMemory();
    return store;
}

std::unique_ptr<PrefStore> PrefStore::open(const fs::path& file) {
    auto store = std::make_unique<PrefStore>(Key{});
    Impl& impl = *store->impl_;
    // Absolute, so that a relative name such as ":memory:" still means a file.
    std::error_code ec;
    fs::path path = fs::absolute(file, ec);
    if (ec) {
        path = file;
    }
    impl.label = path.string();

    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        log::error("prefs: cannot create the folder of " + impl.label + " (" + ec.message() +
                   "); preferences of this run stay in memory");
        impl.useMemory();
        return store;
    }

    // A file we may read but not write (a read-only folder or file) is played from a copy:
    // writing to it would fail, and SQLite cannot even read a WAL file without its folder.
    bool readOnly = fs::exists(path, ec) && (::access(path.c_str(), W_OK) != 0 ||
                                             ::access(path.parent_path().c_str(), W_OK) != 0);
    Check c = readOnly ? Check{Check::Kind::unusable, "it or its folder is read-only"}
                       : impl.connect(impl.label);
    if (c.kind == Check::Kind::damaged) {
        impl.disconnect(true);
        std::string why;
        auto moved = damaged_file::moveAside(path, std::chrono::system_clock::now(), why);
        if (!moved) {
            log::error("prefs: " + impl.label + " is damaged (" + c.reason +
                       ") and cannot be moved aside (" + why +
                       "); preferences of this run stay in memory");
            impl.useMemory();
            return store;
        }
        log::error("prefs: " + impl.label + " is damaged (" + c.reason + "); moved it to " +
                   moved->string() + " and started with empty preferences");
        c = impl.connect(impl.label);
    }
    if (c.kind == Check::Kind::foreign) {
        impl.disconnect(true);
        impl.cannotSave = impl.label + " is not a ragdrive store: " + c.reason;
        log::error("prefs: " + impl.cannotSave +
                   "; it is left as it is, and progress of this run cannot be saved");
        impl.useMemory();
        return store;
    }
    if (!c.ok()) {
        // Possibly a good file we merely cannot reach or write now: leave it untouched, and
        // play with what it holds.
        impl.disconnect(true);
        impl.cannotSave = "cannot save to " + impl.label + " (" + c.reason + ")";
        if (impl.connectCopy(path)) {
            log::error("prefs: " + impl.cannotSave +
                       "; playing with the progress it holds, which this run cannot save");
            return store;
        }
        log::error("prefs: cannot use " + impl.label + " (" + c.reason +
                   "); preferences of this run stay in memory");
        impl.useMemory();
    }
    return store;
}

int PrefStore::getInt(std::string_view key, int def) const {
    const int* v = impl_->find<int>(key);
    if (!v) {
        impl_->warnWrongType<int>(key, std::to_string(def));
    }
    return v ? *v : def;
}

float PrefStore::getFloat(std::string_view key, float def) const {
    const float* v = impl_->find<float>(key);
    if (!v) {
        impl_->warnWrongType<float>(key, std::to_string(def));
    }
    return v ? *v : def;
}

std::string PrefStore::getString(std::string_view key, std::string_view def) const {
    const std::string* v = impl_->find<std::string>(key);
    if (!v) {
        std::string quoted = "'";
        quoted.append(def).push_back('\'');
        impl_->warnWrongType<std::string>(key, quoted);
    }
    return v ? *v : std::string(def);
}

void PrefStore::setInt(std::string_view key, int v) {
    impl_->set<int>(key, v);
}
void PrefStore::setFloat(std::string_view key, float v) {
    impl_->set<float>(key, v);
}
void PrefStore::setString(std::string_view key, std::string_view v) {
    impl_->set<std::string>(key, v);
}

const std::string& PrefStore::cannotSaveReason() const {
    return impl_->cannotSave;
}

bool PrefStore::hasKey(std::string_view key) const {
    return impl_->cache.contains(key);
}

void PrefStore::deleteKey(std::string_view key) {
    impl_->erase(key);
}

void PrefStore::deleteAll() {
    impl_->eraseAll();
}

void PrefStore::transaction(const std::function<void()>& writes) {
    Impl& impl = *impl_;
    if (impl.txDepth > 0) {
        writes();
        return;
    }
    impl.begin();
    impl.txDepth = 1;
    try {
        writes();
    } catch (...) {
        impl.txDepth = 0;
        impl.commit();
        throw;
    }
    impl.txDepth = 0;
    impl.commit();
}

std::vector<std::pair<std::string, PrefStore::Value>> PrefStore::all() const {
    std::vector<std::pair<std::string, Value>> out;
    out.reserve(impl_->cache.size());
    for (const auto& [key, entry] : impl_->cache) {
        out.emplace_back(key, entry.value);
    }
    return out;
}

}  // namespace engine
