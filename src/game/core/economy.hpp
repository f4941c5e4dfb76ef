#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.hpp"

namespace game {

// The gold balance. Read once from the store ("money", 1000 on a new installation), then the
// cached value is authoritative; every change is written and announced with OnChangeGold.
// Purchases check the price first; the balance itself never goes below zero.
class Economy final : public engine::Component {
    RAGDRIVE_TYPE(Economy, engine::Component)

public:
    static constexpr int kStartMoney = 1000;

    // The live balance holder of `engine`, created (and kept across scene loads) on first use.
    // Null only while the game is closing.
    static Economy* instance(engine::Engine& engine);
    // The live balance holder, never created here.
    static Economy* instanceIfExist(engine::Engine& engine);

    int money();
    // Callers change the balance by reading, computing (with addGold) and writing back. A
    // value below zero is stored as zero.
    void setMoney(int value);

    // The balance with "," separators, followed by one space.
    std::string GetMoneyFormated();
    // Decimal text of `number` with `separator` between groups of three digits.
    static std::string IntToCurrencyString(int number, std::string_view separator);

private:
    std::optional<int> _money;

    static inline engine::Ref<Economy> _instance;
};

}  // namespace game
