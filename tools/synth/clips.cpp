/*
 * Lists the clips as recipes that pair a name with a function and a target peak. No sound is made
 * while the list is built: each function runs only when a holder of the recipe calls it. Seeds and
 * tones are fixed here, so changing one alters just the clips that use it.
 */
#include "clips.hpp"

namespace synth {

std::vector<Recipe> allRecipes() {
    std::vector<Recipe> r;
    // Appends to the list above by reference, so entries keep the order of these calls; a call
    // without a peak gets 0.89.
    auto add = [&](std::string name, std::function<Buffer()> make, float peak = 0.89f) {
        r.push_back({std::move(name), std::move(make), peak});
    };

    // Vehicles.
    add("jeep", engineHumLoop, 0.8f);
    add("SportbikeMotor", sportbikeRev);
    add("formula+1", raceCarPassBy);

    // Hits, breaks and blasts.
    add("crash", [] { return carCrash(0xC0A5, 1); });
    add("crash-1", [] { return carCrash(0xC0A6, 2); });
    add("glass", [] { return glassBreak(0x61A55); });
    add("bone-crack", [] { return boneCrack(0xB0E); });
    add("impact_1", [] { return bodyImpact(0x11, {90.0, 0.10, 1400.0, 0.6, 0.0}); });
    add("impact_3", [] { return bodyImpact(0x13, {120.0, 0.06, 2600.0, 1.0, 0.0}); });
    add("impact_4", [] { return bodyImpact(0x14, {70.0, 0.15, 900.0, 0.5, 0.0}); });
    // The last value adds a second, weaker hit 0.11 s after the first; the other impacts pass 0
    // and have one.
    add("impact_5", [] { return bodyImpact(0x15, {100.0, 0.08, 1800.0, 0.8, 0.11}); });
    add("explosion", [] { return explosion(0xE4); });
    add("Cannon+3", [] { return cannonShot(0xCA3); });
    add("splash", [] { return waterSplash(0x5A1); });

    // Air.
    add(
        "wind01", [] { return windGust(0x3D01); }, 0.7f);
    add("ArrowShoosh2", [] { return arrowWhoosh(0xA2); });

    // Screams: male and female voices, each its own vowels, length and vibrato.
    const std::pair<const char*, ScreamVoice> screams[] = {
        {"scream_0", {230.0, 1.1, 0, 4, 6.0, 0.5, 0x500}},
        {"scream_2", {420.0, 0.9, 1, 0, 7.0, 0.2, 0x502}},
        {"scream_3", {310.0, 1.3, 2, 4, 5.5, 0.4, 0x503}},
        {"9928", {520.0, 0.8, 0, 1, 7.5, 0.15, 0x9928}},
        {"9929", {180.0, 1.2, 4, 2, 5.0, 0.7, 0x9929}},
        {"9930", {360.0, 1.0, 3, 0, 6.5, 0.3, 0x9930}},
        {"9931", {270.0, 0.7, 0, 2, 6.0, 0.6, 0x9931}},
        {"9932", {610.0, 1.1, 1, 3, 8.0, 0.1, 0x9932}},
        {"9937", {200.0, 1.4, 2, 0, 5.2, 0.8, 0x9937}},
        {"9938", {460.0, 1.2, 0, 4, 6.8, 0.25, 0x9938}},
        {"9939", {250.0, 0.9, 3, 1, 5.8, 0.5, 0x9939}},
        {"9940", {390.0, 1.5, 4, 0, 7.2, 0.35, 0x9940}},
    };
    for (const auto& [name, voice] : screams) {
        // The lambda outlives this function's local table, so it must own its voice. Capturing a
        // reference to the table entry would leave it dangling once the list is returned.
        ScreamVoice v = voice;
        add(
            name, [v] { return scream(v); }, 0.85f);
    }

    // Interface.
    add("click", buttonClick, 0.7f);
    add("purchase", purchaseChime, 0.8f);
    add("no_money", noMoneyBuzz, 0.7f);
    add("Win", winJingle, 0.8f);

    // Music loops.
    add("background-music", songBackground, 0.7f);
    add("music-menu", songMenu, 0.7f);
    add("music-level", songLevel, 0.7f);
    return r;
}

}  // namespace synth
