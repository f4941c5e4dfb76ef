// An --input / --replay script: refused with a message naming the file and step, or played.
#include <stdexcept>

#include "app/input_script.hpp"
#include "engine/input/virtual_buttons.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        app::InputScript script = app::InputScript::parse(fuzz::text(data, size), "fuzz.json");
        engine::VirtualButtons buttons;
        script.play(1e9, buttons);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
