#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The preference store: typed values by key, every write committed at once. Reads come from
// memory. A write the file refuses (disk full, read-only) is logged once, kept in memory and
// retried with later writes. Use from one thread.
class PrefStore {
public:
    using Value = std::variant<int, float, std::string>;

    // In memory (headless runs without a data folder, tests).
    static std::unique_ptr<PrefStore> inMemory();
    // On disk; a damaged file is moved aside and a fresh store starts. A file that cannot be
    // used right now (locked, unreachable) is left alone and the run keeps its values in memory.
    // Never null.
    static std::unique_ptr<PrefStore> open(const std::filesystem::path& file);
    ~PrefStore();

    // Reading a key stored with another type returns the default (and says so once per key).
    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0.0f) const;
    std::string getString(std::string_view key, std::string_view def = "") const;
    void setInt(std::string_view key, int v);
    void setFloat(std::string_view key, float v);
    void setString(std::string_view key, std::string_view v);
    bool hasKey(std::string_view key) const;
    // Why progress of this run cannot be saved (a read-only or foreign store file), for the
    // screen; empty when it is saved or when the run has no file by design.
    const std::string& cannotSaveReason() const;
    void deleteKey(std::string_view key);
    void deleteAll();
    // Runs `writes` as one commit: the file holds either all of its changes or none of them,
    // even when the process dies half-way. Nested calls join the outer one. A commit the file
    // refuses keeps the changes in memory and retries them, still together, with later writes.
    void transaction(const std::function<void()>& writes);
    // Every key with its typed value, sorted by key (for reports).
    std::vector<std::pair<std::string, Value>> all() const;

private:
    // Only the factories construct a store; the key keeps make_unique usable for them.
    struct Key {
        explicit Key() = default;
    };

public:
    explicit PrefStore(Key);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
