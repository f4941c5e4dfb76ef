/*
 * Links nested routines into a chain: awaiting a child makes it the root's leaf and jumps into it,
 * and its end hands both leaf and control back to the parent.
 */
#include "engine/time/coroutine.hpp"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        p.root.promise().leaf = p.parent;
        return p.parent;
    }
    // No parent: control returns to whoever called resume().
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& c = child.handle().promise();
    Handle root = parent.promise().root ? parent.promise().root : parent;
    c.parent = parent;
    c.root = root;
    root.promise().leaf = child.handle();
    return child.handle();
}

void Routine::NestedAwaiter::await_resume() {
    if (child.handle() && child.handle().promise().error) {
        std::rethrow_exception(child.handle().promise().error);
    }
}

}  // namespace engine
