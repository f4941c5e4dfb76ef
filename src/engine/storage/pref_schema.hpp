#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "engine/storage/sqlite_db.hpp"

namespace engine::pref_schema {

// The table layout this build writes. Older files are upgraded step by step; newer ones are
// left alone, since an older build cannot know what their extra data means.
inline constexpr int kVersion = 1;
// Marks the file as this game's store ("RAGD"), so that another program's SQLite file in its
// place is told apart from a damaged or an old one.
inline constexpr int kApplicationId = 0x52414744;

struct Check {
    // foreign: another program's database; like unusable, it is left exactly as it is.
    enum class Kind { ok, damaged, unusable, foreign };
    Kind kind = Kind::ok;
    std::string reason;

    bool ok() const { return kind == Kind::ok; }
};

// A failed SQLite call as a check result: damaged when the code says the file is bad.
Check failed(const sqlite::Status& s, std::string_view what);

// Verifies the file's integrity, upgrades it to kVersion and checks the table shape. A file
// that cannot be trusted comes back damaged; one that cannot be read or written right now
// (locked, unreachable) comes back unusable and must be left as it is.
Check prepare(sqlite3* db);

}  // namespace engine::pref_schema
