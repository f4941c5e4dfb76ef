#pragma once
// Shared pieces of the core tests: an engine with the core started, a log capture and a
// scratch folder.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "game/core/core_state.hpp"
#include "game/game_types.hpp"

namespace core_test {

// Every log line written while it lives.
class LogCapture {
public:
    LogCapture() : recorder_([] { return 0.0; }) {}

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (auto& e : recorder_.entries()) {
            out.push_back(e.msg);
        }
        return out;
    }
    int count(const std::string& text) const {
        int n = 0;
        for (auto& e : recorder_.entries()) {
            n += e.msg == text ? 1 : 0;
        }
        return n;
    }
    bool contains(const std::string& part) const {
        for (auto& e : recorder_.entries()) {
            if (e.msg.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    engine::log::Recorder recorder_;
};

// A scratch folder, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "ragdrive-core-XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) {
            throw std::runtime_error("mkdtemp failed");
        }
        root_ = buf.data();
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& root() const { return root_; }
    void write(const std::string& file, const std::string& text) const {
        std::filesystem::path p = root_ / file;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

private:
    std::filesystem::path root_;
};

inline engine::EngineConfig configAt(const std::filesystem::path& assets,
                                     const std::filesystem::path& prefs = {}) {
    engine::EngineConfig c;
    c.assetRoot = assets;
    c.prefsFile = prefs;
    return c;
}

// An engine over the shipped assets with the game types known and the core started.
class CoreTest : public ::testing::Test {
protected:
    CoreTest() : engine_(configAt(RAGDRIVE_ASSET_DIR)) {
        game::registerGameTypes(engine_);
        game::startCore(engine_);
    }

    // Switches to a fresh scene built by `build`, then runs one frame of it (destroys asked
    // for while the scene woke happen at the end of that frame).
    void loadScene(const std::string& name, engine::SceneManager::Builder build) {
        engine_.scenes().registerScene(name, std::move(build));
        engine_.scenes().loadScene(name);
        engine_.frame();
        engine_.frame();
    }

    int objectsNamed(const std::string& name) const {
        int n = 0;
        for (auto& o : engine_.objects()) {
            n += o->alive() && o->name() == name ? 1 : 0;
        }
        return n;
    }

    engine::Engine engine_;
};

}  // namespace core_test
