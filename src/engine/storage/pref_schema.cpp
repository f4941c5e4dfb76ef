#include "engine/storage/pref_schema.hpp"

#include <array>
#include <string_view>

#include "engine/storage/sqlite_db.hpp"

namespace engine::pref_schema {
namespace {

using Kind = Check::Kind;

// The value column has no declared type, so SQLite keeps each value in the storage class it
// was bound with (NaN binds as NULL, which reads back as NaN). Rows are checked when they are
// read, not by CHECK constraints: integrity_check reports a constraint failure like damage, and
// one odd row must not cost the player the whole file.
constexpr const char* kCreateV1 = R"sql(
CREATE TABLE IF NOT EXISTS prefs (
    key TEXT PRIMARY KEY NOT NULL,
    type TEXT NOT NULL,
    value
) WITHOUT ROWID;
)sql";

sqlite::Status upgradeTo1(sqlite3* db) {
    return sqlite::exec(db, kCreateV1);
}

using Upgrade = sqlite::Status (*)(sqlite3*);
// upgrades[v] takes a file from version v to v + 1.
constexpr std::array<Upgrade, kVersion> upgrades = {upgradeTo1};

Check checkIntegrity(sqlite3* db) {
    std::string result;
    sqlite::Status s = sqlite::queryText(db, "PRAGMA integrity_check(1)", result);
    if (!s.ok()) {
        return failed(s, "integrity check failed");
    }
    if (result != "ok") {
        return {Kind::damaged, "integrity check failed: " + result};
    }
    return {};
}

Check checkShape(sqlite3* db) {
    sqlite::Stmt stmt;
    sqlite::Status s = sqlite::prepare(db, "PRAGMA table_info(prefs)", stmt);
    if (!s.ok()) {
        return failed(s, "cannot read the table layout");
    }
    struct Column {
        std::string_view name;
        bool primaryKey;
    };
    constexpr std::array<Column, 3> expected = {{{"key", true}, {"type", false}, {"value", false}}};
    size_t n = 0;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        std::string_view name = sqlite::columnText(stmt.get(), 1);
        bool primaryKey = sqlite3_column_int(stmt.get(), 5) != 0;
        if (n >= expected.size() || name != expected[n].name ||
            primaryKey != expected[n].primaryKey) {
            return {Kind::damaged, "table 'prefs' has the wrong columns"};
        }
        ++n;
    }
    if (rc != SQLITE_DONE) {
        return failed(sqlite::status(db, rc), "cannot read the table layout");
    }
    if (n == 0) {
        return {Kind::damaged, "table 'prefs' is missing"};
    }
    if (n != expected.size()) {
        return {Kind::damaged, "table 'prefs' has the wrong columns"};
    }
    return {};
}

// All steps and the shape check share one transaction, so a file that turns out not to be
// ours is left exactly as it was.
Check upgrade(sqlite3* db, int from) {
    // Small pages keep each commit's WAL frame small; this only takes effect on a new file.
    if (from == 0) {
        sqlite::exec(db, "PRAGMA page_size = 1024");
    }
    sqlite::Status s = sqlite::exec(db, "BEGIN IMMEDIATE");
    if (!s.ok()) {
        return failed(s, "cannot start the upgrade");
    }
    const std::string stamp = "PRAGMA application_id = " + std::to_string(kApplicationId);
    s = sqlite::exec(db, stamp.c_str());
    if (!s.ok()) {
        sqlite::exec(db, "ROLLBACK");
        return failed(s, "cannot mark the file as a ragdrive store");
    }
    for (int v = from; v < kVersion; ++v) {
        s = upgrades[v](db);
        if (s.ok()) {
            std::string setVersion = "PRAGMA user_version = " + std::to_string(v + 1);
            s = sqlite::exec(db, setVersion.c_str());
        }
        if (!s.ok()) {
            sqlite::exec(db, "ROLLBACK");
            return failed(s, "upgrade to schema version " + std::to_string(v + 1) + " failed");
        }
    }
    if (Check c = checkShape(db); !c.ok()) {
        sqlite::exec(db, "ROLLBACK");
        return c;
    }
    s = sqlite::exec(db, "COMMIT");
    if (!s.ok()) {
        sqlite::exec(db, "ROLLBACK");
        return failed(s, "cannot commit the upgrade");
    }
    return {};
}

// Ours when it carries our application id. Files from before the id have none: a file with a
// schema version is taken as one of those (and stamped); a database with tables but neither
// is another program's.
Check checkOwner(sqlite3* db, long long version) {
    long long id = 0;
    sqlite::Status s = sqlite::queryInt(db, "PRAGMA application_id", id);
    if (!s.ok()) {
        return failed(s, "cannot read the application id");
    }
    if (id == kApplicationId) {
        return {};
    }
    if (id != 0) {
        return {Kind::foreign,
                "it belongs to another program (application id " + std::to_string(id) + ")"};
    }
    long long tables = 0, ours = 0;
    s = sqlite::queryInt(db, "SELECT count(*) FROM sqlite_master", tables);
    if (s.ok()) {
        s = sqlite::queryInt(db, "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'", ours);
    }
    if (!s.ok()) {
        return failed(s, "cannot list its tables");
    }
    if (version == 0 && tables > 0 && ours == 0) {
        return {Kind::foreign, "it is another program's database (" + std::to_string(tables) +
                                   " schema objects, no ragdrive mark and no prefs table)"};
    }
    return {};
}

// Marks a store of ours written before the mark existed, once it has proved sound. A file we
// cannot write stays usable unmarked.
void markAsOurs(sqlite3* db) {
    long long id = 0;
    if (sqlite::queryInt(db, "PRAGMA application_id", id).ok() && id == 0) {
        const std::string stamp = "PRAGMA application_id = " + std::to_string(kApplicationId);
        sqlite::exec(db, stamp.c_str());
    }
}

}  // namespace

Check failed(const sqlite::Status& s, std::string_view what) {
    Kind kind = s.damaged() ? Kind::damaged : Kind::unusable;
    return {kind, std::string(what) + ": " + s.message};
}

Check prepare(sqlite3* db) {
    // The first read of the header is where a file that is not a database shows.
    long long version = 0;
    sqlite::Status s = sqlite::queryInt(db, "PRAGMA user_version", version);
    if (!s.ok()) {
        return failed(s, "cannot read the schema version");
    }
    if (Check c = checkOwner(db, version); !c.ok()) {
        return c;
    }
    if (Check c = checkIntegrity(db); !c.ok()) {
        return c;
    }
    if (version < 0) {
        return {Kind::damaged, "invalid schema version " + std::to_string(version)};
    }
    if (version > kVersion) {
        // Refuse to downgrade: an older build cannot know what the newer layout means.
        return {Kind::damaged, "schema version " + std::to_string(version) +
                                   " is newer than this build knows (" + std::to_string(kVersion) +
                                   "); written by a newer build"};
    }
    if (version < kVersion) {
        return upgrade(db, static_cast<int>(version));
    }
    Check c = checkShape(db);
    if (c.ok()) {
        markAsOurs(db);
    }
    return c;
}

}  // namespace engine::pref_schema
