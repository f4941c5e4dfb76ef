#pragma once

namespace game {

// What a pooled object does when it goes into and comes out of its pool.
template <class K>
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    // The pool group it belongs to.
    virtual K Group() const = 0;
    // Taken out of the pool.
    virtual void Create() = 0;
    // Put into the pool.
    virtual void OnPush() = 0;
    // The pool refused it.
    virtual void FailedPush() = 0;
};

}  // namespace game
