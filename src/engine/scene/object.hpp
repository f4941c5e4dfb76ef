#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Base of everything a scene holds (objects, components, transforms). Liveness is a token that
// weak handles watch, so a handle to a destroyed thing reads null instead of dangling.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once destroyed (at the end of the frame that asked for it).
    bool alive() const { return life_ != nullptr; }
    // Creation serial within its engine; orders finds and updates.
    uint64_t serial() const { return serial_; }
    const std::shared_ptr<const char>& lifeToken() const { return life_; }

protected:
    void markDead() { life_.reset(); }
    void setSerial(uint64_t s) { serial_ = s; }

private:
    std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');
    uint64_t serial_ = 0;
};

}  // namespace engine
