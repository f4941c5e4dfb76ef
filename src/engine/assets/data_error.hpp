#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Parsed data files keep their key order so that messages and written files follow the source.
using Json = nlohmann::ordered_json;

// Bad data in an asset file. `file` is relative to the assets root, `pointer` a JSON pointer
// (RFC 6901) into that file, empty for the file as a whole.
class DataError : public std::runtime_error {
public:
    DataError(std::string file, std::string pointer, std::string message);

    const std::string& file() const { return file_; }
    const std::string& pointer() const { return pointer_; }
    const std::string& message() const { return message_; }

private:
    std::string file_;
    std::string pointer_;
    std::string message_;
};

// Where data errors go: loading throws the first; validation collects them all and goes on.
class ErrorSink {
public:
    ErrorSink() = default;
    explicit ErrorSink(std::vector<DataError>& collected) : collected_(&collected) {}

    void report(DataError error) {
        if (!collected_) {
            throw error;
        }
        collected_->push_back(std::move(error));
    }
    void report(std::string file, std::string pointer, std::string message) {
        report(DataError(std::move(file), std::move(pointer), std::move(message)));
    }
    bool collecting() const { return collected_ != nullptr; }
    size_t count() const { return collected_ ? collected_->size() : 0; }

private:
    std::vector<DataError>* collected_ = nullptr;
};

// "file: pointer: message", or "file: message" for the file as a whole.
std::string formatDataError(std::string_view file, std::string_view pointer,
                            std::string_view message);

// Appends one reference token, escaped ("~" as "~0", "/" as "~1").
std::string childPointer(std::string_view pointer, std::string_view key);
std::string childPointer(std::string_view pointer, size_t index);

// What a value is, for messages: "number", "string 'abc'", "array of 2"...
std::string describeJson(const Json& value);

}  // namespace engine
