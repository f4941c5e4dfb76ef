/*
 * Hides a row of stars, ribbons and bonus texts at start, then reveals them in turn from a
 * coroutine. setupStarsAndBonus checks the count and starts reveal, which walks the list built by
 * sequence and fills one image after another. A new call stops the running reveal first, so two
 * never fill the same images, and done_ turns true only after the last bonus.
 */
#include "game/level/balls/goal_group.hpp"

#include "engine/engine.hpp"

namespace game {

namespace {
// Null for an index past the end as well as for an unset reference, so a row with fewer entries is
// never read out of range.
template <class T>
T* at(const std::vector<engine::Ref<T>>& v, size_t i) {
    return i < v.size() ? v[i].get() : nullptr;
}
}  // namespace

void GoalGroup::reflect(engine::TypeBuilder& b) {
    b.field("numStars", &GoalGroup::numStars)
        .field("stats", &GoalGroup::stats)
        .field("thangs", &GoalGroup::thangs)
        .field("bonuss", &GoalGroup::bonuss)
        .field("speed", &GoalGroup::speed)
        .method("setupStarsAndBonus", &GoalGroup::setupStarsAndBonus);
}

void GoalGroup::start() {
    for (auto& s : stats) {
        if (s) {
            s->gameObject().setActive(false);
        }
    }
    for (auto& r : thangs) {
        if (r) {
            r->gameObject().setActive(false);
        }
    }
    for (auto& t : bonuss) {
        if (t) {
            t->gameObject().setActive(false);
        }
    }
}

std::vector<GoalGroup::Element> GoalGroup::sequence(int num) const {
    // Star k, then the ribbon to the next star, whose bonus shows as the ribbon begins.
    std::vector<Element> out;
    // For num = 3 this gives star 0, ribbon 0 with bonus 0, star 1, ribbon 1 with bonus 1, star 2.
    // For num = 2 bonus 0 already shows with the first star.
    for (int k = 0; k < num; ++k) {
        out.push_back(
            {at(stats, static_cast<size_t>(k)), k == 0 && num == 2 ? at(bonuss, 0) : nullptr});
        if (k + 1 < num) {
            out.push_back({at(thangs, static_cast<size_t>(k)), at(bonuss, static_cast<size_t>(k))});
        }
    }
    return out;
}

void GoalGroup::setupStarsAndBonus(int num) {
    if (num < 1 || num > 3) {
        return;
    }
    numStars = num;
    if (running_) {
        stopCoroutine(running_);
    }
    done_ = false;
    running_ = startCoroutine(reveal(num));
}

engine::Routine GoalGroup::reveal(int num) {
    for (const Element& e : sequence(num)) {
        // A missing image drops its whole element, so the bonus tied to it is not shown here
        // either.
        if (!e.image) {
            continue;
        }
        if (e.bonus) {
            e.bonus->gameObject().setActive(true);
        }
        e.image->gameObject().setActive(true);
        e.image->fillAmount = 0.0f;
        while (e.image->fillAmount < 1.0f) {
            e.image->fillAmount += engine().time().deltaTime() * speed;
            co_await engine::waitRealtime(kStep);
        }
    }
    // The last star has no ribbon after it, so its bonus is shown here once the star is full. num
    // is at least 1, so the index cannot wrap.
    if (engine::UIText* last = at(bonuss, static_cast<size_t>(num - 1))) {
        last->gameObject().setActive(true);
    }
    done_ = true;
    running_ = {};
}

}  // namespace game
