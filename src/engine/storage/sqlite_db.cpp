/*
 * Wraps SQLite C calls so that result codes become Status values and statements get an owner. The
 * single-value queries prepare, step once, read column 0 and finalize on return, while run()
 * leaves its statement reusable.
 */
#include "engine/storage/sqlite_db.hpp"

namespace engine::sqlite {

Status status(sqlite3* db, int code) {
    Status s;
    s.code = code;
    if (!s.ok()) {
        // Copied at once, because a later call on the connection can replace its message.
        s.message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    }
    return s;
}

Status exec(sqlite3* db, const char* sql) {
    return status(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

Status prepare(sqlite3* db, std::string_view sql, Stmt& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    return status(db, rc);
}

namespace {

Status stepFirstRow(sqlite3* db, const char* sql, Stmt& stmt) {
    Status s = prepare(db, sql, stmt);
    if (!s.ok()) {
        return s;
    }
    int rc = sqlite3_step(stmt.get());
    // An empty result becomes an error, so callers read column 0 only from a real row.
    if (rc == SQLITE_DONE) {
        return Status{SQLITE_ERROR, std::string("no result from ") + sql};
    }
    return status(db, rc);
}

}  // namespace

Status queryInt(sqlite3* db, const char* sql, long long& out) {
    Stmt stmt;
    Status s = stepFirstRow(db, sql, stmt);
    if (s.ok()) {
        out = sqlite3_column_int64(stmt.get(), 0);
    }
    return s;
}

Status queryText(sqlite3* db, const char* sql, std::string& out) {
    Stmt stmt;
    Status s = stepFirstRow(db, sql, stmt);
    if (s.ok()) {
        // Copies the text, since the view points into the statement finalized on return.
        out = columnText(stmt.get(), 0);
    }
    return s;
}

Status run(sqlite3* db, sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    Status s = status(db, rc == SQLITE_ROW ? SQLITE_DONE : rc);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return s;
}

}  // namespace engine::sqlite
