/*
 * Keeps an in-memory list of named events with their string arguments, held by the engine as a
 * module so that each engine has its own. The four event functions go through note(), which writes
 * a debug line and appends to the list. calls() hands the list out by reference, and the report
 * section turns it into JSON when it is asked for.
 */
#include "game/ads/fb_manager.hpp"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"

namespace game::FBManager {

namespace {

struct Record final : public engine::EngineModule {
    std::vector<Call> calls;
};

Record& recordOf(engine::Engine& engine) {
    if (Record* r = engine.module<Record>()) {
        return *r;
    }
    auto made = std::make_unique<Record>();
    // Taken before the move: made is null afterwards, while the object itself stays at the same
    // address under its new owner.
    Record& r = *made;
    engine.addModule(std::move(made));
    return r;
}

void note(engine::Engine& engine, std::string op, std::vector<std::string> args) {
    // Has to come before the push, which moves op away.
    engine::log::debug("analytics: " + op);
    recordOf(engine).calls.push_back({std::move(op), std::move(args)});
}

}  // namespace

void FollowWatchVideo(engine::Engine& engine, const std::string& where) {
    note(engine, "FollowWatchVideo", {where});
}

void FollowChitieu(engine::Engine& engine, const std::string& level, const std::string& item) {
    note(engine, "FollowChitieu", {level, item});
}

void LogLevelUnLockEvent(engine::Engine& engine, const std::string& mapId) {
    note(engine, "LogLevelUnLockEvent", {mapId});
}

void FollowCheckWall(engine::Engine& engine, const std::string& state) {
    note(engine, "FollowCheckWall", {state});
}

const std::vector<Call>& calls(engine::Engine& engine) {
    return recordOf(engine).calls;
}

void registerReport(engine::Engine& engine) {
    engine::Engine* e = &engine;
    // The record is looked up when the section runs, not when it is registered. Using module()
    // rather than recordOf() means a report creates nothing, and with no events yet the section is
    // an empty array.
    engine.setReportSection("analytics", [e](nlohmann::json& out) {
        out = nlohmann::json::array();
        if (const Record* r = e->module<Record>()) {
            for (const Call& c : r->calls) {
                nlohmann::json entry = {{"op", c.op}, {"args", c.args}};
                out.push_back(entry);
            }
        }
    });
}

}  // namespace game::FBManager
