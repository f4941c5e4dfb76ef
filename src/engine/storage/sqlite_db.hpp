#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine::sqlite {

struct DbClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalize {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};

using Db = std::unique_ptr<sqlite3, DbClose>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

// A result code with the connection's message at the time it happened.
struct Status {
    int code = SQLITE_OK;
    std::string message;

    bool ok() const { return code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW; }
    // The file itself is bad, as opposed to being busy, unreachable or out of space.
    bool damaged() const {
        int primary = code & 0xff;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    }
};

Status status(sqlite3* db, int code);

// Runs statements without results.
Status exec(sqlite3* db, const char* sql);

// A statement kept open for the connection's lifetime.
Status prepare(sqlite3* db, std::string_view sql, Stmt& out);

// Runs a single-row query and returns its first column as an integer or as text.
Status queryInt(sqlite3* db, const char* sql, long long& out);
Status queryText(sqlite3* db, const char* sql, std::string& out);

// Binds without copying: the text must outlive the next run() of the statement.
inline void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

inline std::string_view columnText(sqlite3_stmt* stmt, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    int size = sqlite3_column_bytes(stmt, column);
    return text ? std::string_view(text, static_cast<size_t>(size)) : std::string_view();
}

// Steps a statement that returns no rows, then resets it and drops its bindings.
Status run(sqlite3* db, sqlite3_stmt* stmt);

}  // namespace engine::sqlite
