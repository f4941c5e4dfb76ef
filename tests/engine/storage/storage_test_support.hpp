#pragma once

#include "support/temp_dir.hpp"

#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/base/log.hpp"

namespace storage_test {

// A scratch folder named for this suite.
class TempDir : public test_support::TempDir {
public:
    TempDir() : test_support::TempDir("ragdrive-prefs") {}
};

inline std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Main files set aside for `file` ("<name>.damaged-..."), without their -wal/-shm companions.
inline std::vector<std::filesystem::path> damagedCopies(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> out;
    std::string prefix = file.filename().string() + ".damaged-";
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path())) {
        std::string name = e.path().filename().string();
        bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.starts_with(prefix) && !companion) {
            out.push_back(e.path());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Records log messages for the lifetime of the object.
class LogCapture {
public:
    LogCapture() : recorder_(nullptr) {}

    int count(engine::log::Level level, std::string_view contains = "") const {
        return static_cast<int>(std::count_if(
            recorder_.entries().begin(), recorder_.entries().end(), [&](const auto& e) {
                return e.level == level && e.msg.find(contains) != std::string::npos;
            }));
    }
    int errors(std::string_view contains = "") const {
        return count(engine::log::Level::error, contains);
    }

private:
    engine::log::Recorder recorder_;
};

// A raw SQLite connection, for writing files by hand and checking them from outside the store.
class RawDb {
public:
    explicit RawDb(const std::filesystem::path& p) {
        if (sqlite3_open(p.c_str(), &db_) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + p.string());
        }
    }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    sqlite3* get() const { return db_; }

    // Runs statements; returns the error message, empty on success.
    std::string exec(const std::string& sql) const {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) == SQLITE_OK) {
            return "";
        }
        std::string msg = err ? err : "error";
        sqlite3_free(err);
        return msg;
    }

    // First column of every row, as text ("NULL" for NULL); the error message on failure.
    std::vector<std::string> column(const std::string& sql) const {
        std::vector<std::string> out;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            return {std::string("error: ") + sqlite3_errmsg(db_)};
        }
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            out.emplace_back(text ? text : "NULL");
        }
        if (rc != SQLITE_DONE) {
            out.push_back(std::string("error: ") + sqlite3_errmsg(db_));
        }
        sqlite3_finalize(stmt);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace storage_test
