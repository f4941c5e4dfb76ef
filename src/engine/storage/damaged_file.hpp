#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::damaged_file {

// "20261223T071500Z" for the given instant, in UTC.
std::string utcStamp(std::chrono::system_clock::time_point t);

// Renames a database file and its -wal/-shm companions to "<file>.damaged-<stamp>" (with a
// counter when that name is taken), so they can still be opened together later. Returns the
// new main file name, or nothing (with why in error) when the file could not be moved; then
// everything is left where it was.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::chrono::system_clock::time_point now,
                                               std::string& error);

}  // namespace engine::damaged_file
