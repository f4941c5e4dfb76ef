/*
 * Sets a damaged database file aside by renaming it, together with its companions, to a
 * UTC-stamped name. moveAside first finds a name that is free for the whole set, then renames the
 * companions and last the main file; a failure on the way makes it rename the companions back.
 */
#include "engine/storage/damaged_file.hpp"

#include <array>
#include <ctime>
#include <system_error>

namespace engine::damaged_file {
namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 2> kCompanions = {"-wal", "-shm"};

fs::path withSuffix(const fs::path& p, const char* suffix) {
    return fs::path(p.string() + suffix);
}

bool present(const fs::path& p) {
    // symlink_status does not follow links, so a dangling link still counts as present.
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// A lone companion also blocks a name, because a POSIX rename silently replaces its target.
bool taken(const fs::path& p) {
    if (present(p)) {
        return true;
    }
    for (const char* c : kCompanions) {
        if (present(withSuffix(p, c))) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string utcStamp(std::chrono::system_clock::time_point t) {
    std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm utc{};
    gmtime_r(&secs, &utc);
    std::array<char, 32> buf{};
    size_t n = std::strftime(buf.data(), buf.size(), "%Y%m%dT%H%M%SZ", &utc);
    return std::string(buf.data(), n);
}

std::optional<fs::path> moveAside(const fs::path& file, std::chrono::system_clock::time_point now,
                                  std::string& error) {
    std::string base = file.string() + ".damaged-" + utcStamp(now);
    fs::path dest(base);
    // Names are tried as base, base-2, base-3 and so on.
    for (int n = 2; taken(dest); ++n) {
        dest = fs::path(base + "-" + std::to_string(n));
    }

    // Companions go first: a -wal left behind next to a fresh file would be replayed into it.
    std::array<bool, kCompanions.size()> moved{};
    std::error_code ec;
    for (size_t i = 0; i < kCompanions.size() && !ec; ++i) {
        fs::path from = withSuffix(file, kCompanions[i]);
        if (present(from)) {
            fs::rename(from, withSuffix(dest, kCompanions[i]), ec);
            // Records only renames that succeeded, so the undo loop touches nothing else.
            moved[i] = !ec;
        }
    }
    if (!ec) {
        fs::rename(file, dest, ec);
    }
    if (!ec) {
        return dest;
    }
    error = ec.message();
    for (size_t i = 0; i < kCompanions.size(); ++i) {
        if (moved[i]) {
            std::error_code ignored;
            fs::rename(withSuffix(dest, kCompanions[i]), withSuffix(file, kCompanions[i]), ignored);
        }
    }
    return std::nullopt;
}

}  // namespace engine::damaged_file
