/*
 * Keeps the gold balance in memory, backed by the preference store. The first `money()` loads it
 * and later calls return the cached value; `setMoney` updates cache and store together, then posts
 * the change. The holder is found through a static reference and made on demand.
 */
#include "game/core/economy.hpp"

#include <algorithm>

#include "engine/storage/pref_store.hpp"
#include "game/core/core_state.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/gold_math.hpp"
#include "game/core/storage_local.hpp"

namespace game {

Economy* Economy::instanceIfExist(engine::Engine& engine) {
    Economy* live = _instance.get();
    // `_instance` is shared by the whole process, so a holder belonging to another engine counts
    // as absent.
    return live && &live->engine() == &engine ? live : nullptr;
}

Economy* Economy::instance(engine::Engine& engine) {
    if (Economy* live = instanceIfExist(engine)) {
        return live;
    }
    if (CoreState::of(engine).closing()) {
        return nullptr;
    }
    engine::GameObject& object = engine.createObject("Economy");
    Economy* live = &object.addComponent<Economy>();
    _instance = live;
    engine.dontDestroyOnLoad(object);
    return live;
}

int Economy::money() {
    if (!_money) {
        // A balance below zero (an old build, an edited store) counts as none.
        _money = clampGold(engine().prefs().getInt(storage_keys::money, kStartMoney));
        CoreState::of(engine()).noteMoneyAtStart(*_money);
    }
    return *_money;
}

void Economy::setMoney(int value) {
    value = clampGold(value);
    // The best and the balance agree in the file, whatever stops the game between them.
    engine().prefs().transaction([&] {
        // `money()` also loads the old balance when a write comes first, so the start value is
        // noted before it is replaced.
        if (money() < value) {
            if (StorageLocal* storage = StorageLocal::instance(engine())) {
                storage->setBestGold(value);
            }
        }
        _money = value;
        engine().prefs().setInt(storage_keys::money, value);
    });
    // Posted after the transaction, so handlers that ask for the balance get the new one; it goes
    // out even if the value did not change.
    PostEvent(*this, EventID::OnChangeGold);
}

std::string Economy::GetMoneyFormated() {
    return IntToCurrencyString(money(), ",") + " ";
}

std::string Economy::IntToCurrencyString(int number, std::string_view separator) {
    std::string text = std::to_string(number);
    // Group the digits only: a sign is not a digit to count.
    size_t signs = number < 0 ? 1 : 0;
    size_t digits = text.size() - signs;
    std::string out;
    for (size_t i = 1; i <= digits; ++i) {
        out.push_back(text[text.size() - i]);
        // Digits are collected from the right, so the separator goes in reversed and the final
        // reverse restores it; `i < digits` keeps one from leading. With ",", -1234567 gives
        // -1,234,567 and 123 stays 123.
        if (i % 3 == 0 && i < digits) {
            out.append(separator.rbegin(), separator.rend());
        }
    }
    out.append(text.rbegin() + static_cast<std::ptrdiff_t>(digits), text.rend());
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace game
