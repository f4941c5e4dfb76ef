#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { debug = 0, info = 1, warn = 2, error = 3, off = 4 };

struct Entry {
    double t = 0.0;  // unscaled seconds since the run started
    Level level = Level::info;
    std::string msg;
};

void debug(std::string_view msg);
void info(std::string_view msg);
void warn(std::string_view msg);
void error(std::string_view msg);
void write(Level level, std::string_view msg);

// Messages below this level are neither printed nor recorded.
void setLevel(Level level);
Level level();
bool parseLevel(std::string_view name, Level& out);
std::string_view levelName(Level level);

// Keeps every message of a run for the report. The newest live recorder receives messages;
// it stamps them with its clock.
class Recorder {
public:
    explicit Recorder(std::function<double()> clock);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    void add(Level level, std::string_view msg);

private:
    std::function<double()> clock_;
    std::vector<Entry> entries_;
    Recorder* previous_ = nullptr;
};

}  // namespace engine::log
