// The command line: words split at NUL and newline bytes, parsed as ragdrive parses argv.
#include <iostream>
#include <sstream>
#include <vector>

#include "app/options.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words{"ragdrive"};
    std::string word;
    for (char c : fuzz::text(data, size)) {
        if (c == '\0' || c == '\n') {
            words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    words.push_back(std::move(word));
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    // Help and error text are not what is tested.
    std::ostringstream sink;
    std::streambuf* out = std::cout.rdbuf(sink.rdbuf());
    std::streambuf* err = std::cerr.rdbuf(sink.rdbuf());
    app::Options o;
    (void)app::parseOptions(static_cast<int>(words.size()), argv.data(), o);
    std::cout.rdbuf(out);
    std::cerr.rdbuf(err);
    return 0;
}
