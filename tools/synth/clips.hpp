#pragma once

#include <string>
#include <vector>

#include "dsp.hpp"

// Every clip the game plays, by the name it plays it under, and the generators that make them.
namespace synth {

struct Recipe {
    std::string name;
    std::function<Buffer()> make;
    float peak = 0.89f;  // about -1 dBFS
};

// In the order the tool writes them.
std::vector<Recipe> allRecipes();

// vehicles.cpp
Buffer engineHumLoop();  // "jeep": idling four-stroke, seamless 2 s loop
Buffer sportbikeRev();   // "SportbikeMotor": idle, throttle blip, back to idle
Buffer raceCarPassBy();  // "formula+1": high-revving car passing with Doppler shift

// impacts.cpp
Buffer carCrash(uint64_t seed, int hits);
Buffer glassBreak(uint64_t seed);
Buffer boneCrack(uint64_t seed);
struct ImpactTone {
    double thumpHz;   // start of the pitch drop
    double thumpTau;  // seconds
    double slapHz;    // lowpass of the slap noise
    double slapLevel;
    double bounceAt;  // second, smaller hit (0: none)
};
Buffer bodyImpact(uint64_t seed, const ImpactTone& tone);
Buffer explosion(uint64_t seed);
Buffer cannonShot(uint64_t seed);
Buffer waterSplash(uint64_t seed);

// air.cpp
Buffer windGust(uint64_t seed);
Buffer arrowWhoosh(uint64_t seed);

// voices.cpp
struct ScreamVoice {
    double baseHz;  // pitch at the height of the scream
    double seconds;
    int vowelFrom;  // indices into the vowel table
    int vowelTo;
    double vibratoHz;
    double roughness;  // 0..1: growl from a subharmonic
    uint64_t seed;
};
Buffer scream(const ScreamVoice& voice);

// interface_sounds.cpp
Buffer buttonClick();
Buffer purchaseChime();
Buffer noMoneyBuzz();
Buffer winJingle();

// music.cpp
Buffer songBackground();
Buffer songMenu();
Buffer songLevel();

}  // namespace synth
