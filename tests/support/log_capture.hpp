#pragma once

#include <string>
#include <vector>

#include "engine/base/log.hpp"

namespace test_support {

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
    // How many lines read exactly `text`.
    int count(const std::string& text) const {
        int n = 0;
        for (auto& e : recorder_.entries()) {
            n += e.msg == text ? 1 : 0;
        }
        return n;
    }
    // Whether any line holds `part`.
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

}  // namespace test_support
