/*
 * Turns the command line into an Options struct. Options are bound to fields of the caller's
 * struct, so cli.parse fills them in place and a field whose option is absent keeps its default.
 * Checks on a single value run during the parse, while the rule that spans two options is tested
 * afterwards. The result is an exit code to stop with, or nothing to go on; on an error the struct
 * may already be partly filled.
 */
#include "app/options.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <iostream>

#include "game/platform/clock_text.hpp"

namespace app {
namespace {

// A clock limit past this is a typo, and the frame count it gives would not fit a long.
constexpr double kMaxSeconds = 1e7;

// NaN and infinity parse as numbers; CLI11's own check would let NaN through as "no limit" and
// name the largest double in its message.
CLI::Validator secondsCheck() {
    // CLI11 takes an empty string from a validator as accepted and other text as the error to
    // show.
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double v = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            // from_chars stops at the first character it cannot use, so comparing `end` refuses
            // "5s", which would otherwise pass as 5. NaN compares false with both bounds, so only
            // isfinite catches it.
            if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) ||
                v < 0 || v > kMaxSeconds) {
                return "must be a number of seconds from 0 to 10000000, got '" + text + "'";
            }
            return {};
        },
        "SECONDS");
}

}  // namespace

std::optional<int> parseOptions(int argc, char** argv, Options& o) {
    CLI::App cli{"ragdrive: drive, crash, fly and break"};
    cli.add_flag("--headless", o.headless, "Run without window or sound, on the virtual clock");
    cli.add_option("--scene", o.scene,
                   "Scene to open first (default: the first of the build list)");
    cli.add_option("--seconds", o.seconds, "Stop after S seconds of the virtual clock")
        ->check(secondsCheck());
    cli.add_option("--input", o.inputFile, "Scripted presses, releases and clicks (JSON)");
    cli.add_option("--record", o.recordFile, "Write the input of this session to FILE");
    cli.add_option("--replay", o.replayFile, "Play back a recorded session");
    cli.add_option("--report", o.reportFile, "Write a JSON report at exit");
    auto* shot =
        cli.add_option("--screenshot", o.screenshotFile, "Write a PNG of the frame at --at S");
    // needs(shot) makes --at without --screenshot a parse error instead of a silently ignored
    // time.
    cli.add_option("--at", o.screenshotAt, "Seconds of the clock at which --screenshot is taken")
        ->check(secondsCheck())
        ->needs(shot);
    // The target is a vector, so the option can be repeated and its values are kept in order.
    cli.add_option("--pref", o.prefs,
                   "Seed the store: KEY=VALUE (VALUE i:7, f:1.5, s:text or untyped)");
    cli.add_option("--data-dir", o.dataDir, "Where progress is stored");
    cli.add_option("--assets", o.assetDir, "Root of the game data");
    cli.add_option("--seed", o.seed, "Seed of the random generator");
    cli.add_option("--log-level", o.logLevel, "debug, info, warn, error or off")
        ->check(CLI::IsMember({"debug", "info", "warn", "warning", "error", "off"}));
    cli.add_option("--ads", o.ads, "Rewarded-video stand-in: ready or none (default none)")
        ->check(CLI::IsMember({"ready", "none"}));
    cli.add_flag("--balance", o.balance,
                 "Play the level over the grid of ordinary inputs and print the distribution");
    cli.add_flag("--balance-sample", o.balanceSample, "With --balance: a handful of inputs only");
    cli.add_option("--vehicle", o.balanceVehicles, "With --balance: only this vehicle id");
    cli.add_option("-j,--jobs", o.jobs, "With --balance: worker processes")
        ->check(CLI::Range(1, 64));
    cli.add_option("--clock", o.clock,
                   "The device's local date and time, YYYY-MM-DDTHH:MM:SS[+hh:mm] (default: "
                   "fixed headless, the system clock in a window)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                // The parse result is only tested here; o.clock keeps the text, so its user has to
                // parse it again.
                if (game::clock_text::parseClockOption(text)) {
                    return {};
                }
                return "must be YYYY-MM-DDTHH:MM:SS with an optional +hh:mm or -hh:mm, got '" +
                       text + "'";
            },
            "TIME"));
    cli.add_flag("--validate", o.validate, "Check every file under the assets root and exit");
    try {
        // CallForHelp derives from ParseError, so it has to be caught first; otherwise --help
        // would be reported as an error and end with 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "ragdrive: " << e.what() << "\n";
        return 2;
    }
    // An empty name counts as not given, since the strings start out empty.
    if (!o.inputFile.empty() && !o.replayFile.empty()) {
        std::cerr << "ragdrive: --input and --replay cannot be used together\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace app
