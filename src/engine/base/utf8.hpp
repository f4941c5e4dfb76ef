#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF).
bool isValidUtf8(std::string_view text);

// `text` with every byte that is not part of well-formed UTF-8 written as "\xFF", so that
// reports, logs and messages stay readable and the JSON writer never meets a bad byte.
std::string validUtf8(std::string_view text);

}  // namespace engine
