#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace game {

// Readable name of a C++ type, for messages.
std::string typeNameOf(const std::type_info& type);

// The one optional payload of an event: any copyable value, read back only as its own type.
class EventParam {
public:
    EventParam() = default;
    template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, EventParam>>>
    EventParam(T&& value) : value_(std::forward<T>(value)) {}

    bool empty() const { return !value_.has_value(); }
    // The payload when it is exactly a T, else null.
    template <class T>
    const T* as() const {
        return std::any_cast<T>(&value_);
    }
    const std::type_info& type() const { return value_.type(); }

private:
    std::any value_;
};

}  // namespace game
