/*
 * Builds the text of data errors: the joined message, the JSON pointer that locates the value and
 * a short description of what was found there. Pointers grow by one token per nesting level, so a
 * reader extends its parent's pointer as it descends.
 */
#include "engine/assets/data_error.hpp"

#include "engine/base/utf8.hpp"

namespace engine {

// The text quotes data (keys, names, the parser's last bytes read), which may be any bytes.
DataError::DataError(std::string file, std::string pointer, std::string message)
    : std::runtime_error(validUtf8(formatDataError(file, pointer, message))),
      file_(std::move(file)),
      pointer_(std::move(pointer)),
      message_(std::move(message)) {}

std::string formatDataError(std::string_view file, std::string_view pointer,
                            std::string_view message) {
    std::string out(file);
    out += ": ";
    if (!pointer.empty()) {
        out += pointer;
        out += ": ";
    }
    out += message;
    return out;
}

std::string childPointer(std::string_view pointer, std::string_view key) {
    std::string out(pointer);
    out += '/';
    // Escaping in a single pass keeps the '~' of a written "~1" from being escaped again: key
    // "a/b~c" becomes "/a~1b~0c".
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

// Decimal digits need no escaping, so index 2 under "/keys" is simply "/keys/2".
std::string childPointer(std::string_view pointer, size_t index) {
    return std::string(pointer) + '/' + std::to_string(index);
}

std::string describeJson(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "number " + value.dump();
        case Json::value_t::string: {
            std::string s = value.get<std::string>();
            // Long text is cut by bytes to keep messages short: 45 bytes show as the first 40 and
            // "...".
            if (s.size() > 40) {
                s = s.substr(0, 40) + "...";
            }
            return "string '" + s + "'";
        }
        case Json::value_t::array:
            return "array of " + std::to_string(value.size());
        case Json::value_t::object:
            return "object";
        // Binary and discarded values end up here.
        default:
            return "unreadable value";
    }
}

}  // namespace engine
