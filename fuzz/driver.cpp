// A small stand-in for libFuzzer where only GCC is at hand: runs every input of the corpus,
// then random mutations of them (no coverage feedback) for a time or a number of runs. Takes
// libFuzzer's options of the same names, so the CTest lines work with either.
//
//   fuzz_<target> [-runs=N] [-max_total_time=S] [-seed=N] [-artifact_prefix=P] CORPUS...
//
// An input that crashes the target or lets an exception escape is written to
// <artifact_prefix>crash-<hash> and the driver exits 1.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

// Feeds byte strings to this target function: first the corpus inputs as they are, then mutated
// copies while the limits allow. `main` reads options and corpus, then hands each input to
// `runOne`, which publishes it in `gCurrent` during the call. Through that pointer the signal
// handler and the sanitizer callback, which receive no input, can still save the bytes being run.
// The mutator holds the corpus by reference, so it must outlive the mutator.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

// Joined to the file name as it is, so a folder needs its trailing slash: `out/` gives
// `out/crash-...`, but `out` gives `outcrash-...`.
std::string gArtifactPrefix = "./";
const std::string* gCurrent = nullptr;

// Folds each byte in by xor and a multiplication that wraps at 64 bits. Equal inputs get equal
// names, so finding the same bytes again overwrites one file.
std::string hashName(const std::string& input) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : input) {
        h = (h ^ c) * 1099511628211ull;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// Async-signal-safe enough for a dying process: open, write, close.
void saveCurrent() {
    if (!gCurrent) {
        return;
    }
    std::string path = gArtifactPrefix + "crash-" + hashName(*gCurrent);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fwrite(gCurrent->data(), 1, gCurrent->size(), f);
        std::fclose(f);
        std::fprintf(stderr, "fuzz driver: the input is in %s\n", path.c_str());
    }
}

void onSignal(int sig) {
    std::fprintf(stderr, "fuzz driver: signal %d\n", sig);
    saveCurrent();
    // Leaves without running destructors or exit handlers, which could touch broken state.
    // Returning instead could run a faulting instruction again.
    _exit(1);
}

// Matches only `name=`: `-runs=500` gives `500`, while `-runs` alone fails and leaves `value`
// untouched. Equality over the first n characters also proves that `arg[n]` can be read.
bool option(const char* arg, const char* name, std::string& value) {
    size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) == 0 && arg[n] == '=') {
        value = arg + n + 1;
        return true;
    }
    return false;
}

void addInputs(const fs::path& p, std::vector<std::string>& out) {
    std::error_code ec;
    auto read = [&](const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        out.push_back(s.str());
    };
    if (fs::is_regular_file(p, ec)) {
        read(p);
        return;
    }
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(p, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() != ".svg" &&
            it->path().extension() != ".wav" && it->path().extension() != ".ttf") {
            files.push_back(it->path());
        }
    }
    // Mutations pick corpus entries by index, so the order must not depend on the file system if a
    // seed is to repeat a run.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        read(f);
    }
}

// Bytes and words that tend to matter to JSON readers and their checks.
const char* const kTokens[] = {
    "{",
    "}",
    "[",
    "]",
    "\"",
    ",",
    ":",
    "null",
    "true",
    "false",
    "0",
    "-1",
    "1e400",
    "-1e400",
    "1e38",
    "3e38",
    "1e-45",
    "2147483648",
    "-2147483649",
    "18446744073709551616",
    "0.0",
    "\"Infinity\"",
    "\"-Infinity\"",
    "NaN",
    "\"\"",
    "\"\\u0000\"",
    "\"\\ud800\"",
    "\xff",
    "\xc0\x80",
    "\"format\": 1",
    "\"type\": ",
    "\"fields\": {",
    "\"objects\": [",
    "\"ref\": ",
    "\"prefab\": ",
    "\"components\": [",
    "\"steps\": [",
    "\"at\": ",
    "\"press\": \"gas\"",
    "\"click\": ",
    "[[[[[[[[[[[[[[[[",
    "{\"a\":{\"a\":{\"a\":",
    "--seconds",
    "--pref",
    "money=",
    "i:",
    "f:",
    "s:",
    "--data-dir",
    "--input",
    "--at",
    "--scene",
    "nan",
    "inf",
    "\n",
    std::string_view("\0", 1).data(),
};

class Mutator {
public:
    Mutator(uint32_t seed, const std::vector<std::string>& corpus) : rng_(seed), corpus_(corpus) {}

    std::string next() {
        std::string s = corpus_.empty() ? std::string() : corpus_[pick(corpus_.size())];
        int steps = 1 + static_cast<int>(pick(4));
        for (int i = 0; i < steps; ++i) {
            mutate(s);
        }
        if (s.size() > (1u << 20)) {
            s.resize(1u << 20);
        }
        return s;
    }

private:
    // A value in 0..n-1. Zero is handled apart because n - 1 would wrap to the largest `size_t`.
    size_t pick(size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_);
    }

    void mutate(std::string& s) {
        // May equal the size, so that an insert can append; the erase and copy below then get a
        // length of zero.
        size_t at = pick(s.size() + 1);
        switch (pick(7)) {
            case 0:
                if (!s.empty()) {
                    s[pick(s.size())] ^= static_cast<char>(1u << pick(8));
                }
                break;
            case 1:
                if (!s.empty()) {
                    // The literal has 23 characters; the 24th choice is its closing NUL.
                    s[pick(s.size())] = "{}[]\",:0123456789.e-+ \\"[pick(24)];
                }
                break;
            case 2: {
                const char* t = kTokens[pick(std::size(kTokens))];
                // The NUL token reads as an empty C string, so its one byte has to be built
                // explicitly.
                s.insert(at, *t ? std::string(t) : std::string(1, '\0'));
                break;
            }
            case 3:
                // Removes at most 64 bytes and stays within the string: with 10 bytes and `at` 7
                // it takes 0 to 3.
                s.erase(at, pick(std::min<size_t>(s.size() - std::min(at, s.size()), 64) + 1));
                break;
            case 4: {
                size_t len = pick(std::min<size_t>(s.size() - std::min(at, s.size()), 256) + 1);
                std::string chunk = s.substr(std::min(at, s.size()), len);
                s.insert(pick(s.size() + 1), chunk);
                break;
            }
            case 5: {
                if (corpus_.empty()) {
                    break;
                }
                const std::string& other = corpus_[pick(corpus_.size())];
                size_t from = pick(other.size() + 1);
                // `substr` and `replace` cut their lengths at the end of the string, so up to 511
                // bytes of a corpus input can replace up to 511 here.
                std::string chunk = other.substr(from, pick(512));
                s.replace(std::min(at, s.size()), pick(512), chunk);
                break;
            }
            default: {
                // A number in the text becomes an awkward one.
                size_t digit = s.find_first_of("0123456789", at);
                if (digit != std::string::npos) {
                    // The match starts on a digit, so a leading minus stays: `-12.5,` can become
                    // `-3e38,`. If `at` falls inside a number, only its tail changes.
                    size_t end = s.find_first_not_of("0123456789.e+-", digit);
                    const char* odd[] = {"1e400",   "-0",         "3e38",   "-1",
                                         "0",       "2147483647", "1e-400", "99999999999999999999",
                                         "0.000001"};
                    s.replace(digit, (end == std::string::npos ? s.size() : end) - digit,
                              odd[pick(std::size(odd))]);
                }
                break;
            }
        }
    }

    std::mt19937 rng_;
    const std::vector<std::string>& corpus_;
};

// Runs one input; an exception that escapes the target is a finding.
bool runOne(const std::string& input) {
    gCurrent = &input;
    try {
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz driver: uncaught exception: %s\n", e.what());
        saveCurrent();
        return false;
    } catch (...) {
        std::fprintf(stderr, "fuzz driver: uncaught exception of unknown type\n");
        saveCurrent();
        return false;
    }
    // The string may be gone after this call, as a mutated input is a temporary in `main`, so the
    // pointer must not outlast it.
    gCurrent = nullptr;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long long runs = -1;
    double maxSeconds = 0;
    uint32_t seed = 1;
    std::vector<std::string> corpus;
    for (int i = 1; i < argc; ++i) {
        std::string v;
        if (option(argv[i], "-runs", v)) {
            runs = std::stoll(v);
        } else if (option(argv[i], "-max_total_time", v)) {
            maxSeconds = std::stod(v);
        } else if (option(argv[i], "-seed", v)) {
            seed = static_cast<uint32_t>(std::stoul(v));
        } else if (option(argv[i], "-artifact_prefix", v)) {
            gArtifactPrefix = v;
        } else if (argv[i][0] == '-') {
            // Other libFuzzer options (-max_len, -jobs...) mean nothing here.
        } else {
            addInputs(argv[i], corpus);
        }
    }
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) {
        std::signal(sig, onSignal);
    }
#if defined(__SANITIZE_ADDRESS__)
    // A sanitizer report ends the process without an exception reaching `runOne`, so the input is
    // saved from this callback.
    __sanitizer_set_death_callback(saveCurrent);
#endif
    auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    long long done = 0;
    // The corpus runs in full whatever the limits, yet counts towards both: 40 inputs with
    // `-runs=100` leave 60 mutations, with `-runs=10` none.
    for (const std::string& input : corpus) {
        if (!runOne(input)) {
            return 1;
        }
        ++done;
    }
    Mutator mutator(seed, corpus);
    // Both limits must hold. Without a time limit a run count is required, so giving neither stops
    // after the corpus; with only a time, `runs` stays negative and the clock decides.
    while ((runs < 0 || done < runs) && (maxSeconds <= 0 ? runs >= 0 : elapsed() < maxSeconds)) {
        if (!runOne(mutator.next())) {
            return 1;
        }
        ++done;
    }
    std::fprintf(stderr, "fuzz driver: %lld runs (%zu corpus inputs) in %.0f s, no crash\n", done,
                 corpus.size(), elapsed());
    return 0;
}
