#pragma once
// Routines: C++20 coroutines that a screen's scheduler resumes on the main thread.
// The first step runs at once, when the routine is called; each co_await on a
// wait hands control back to the frame loop until the wait has elapsed.

#if __has_include(<coroutine>)
#include <coroutine>
namespace esma::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace esma::co
#else
#include <experimental/coroutine>
namespace esma::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace esma::co
#endif

#include <exception>
#include <utility>

namespace esma {

// When a suspended routine may run again: an app time, or a frame number.
struct WakeCondition {
    double atTime = 0;
    long long atFrame = 0;
};

class Routine {
public:
    struct promise_type {
        WakeCondition wake;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        co::suspend_never initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    const WakeCondition& wake() const { return handle_.promise().wake; }
    void resume() { handle_.resume(); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// co_await Wait{...}: the scheduler fills in the wake condition from the clock.
struct Wait {
    WakeCondition wake;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wake = wake; }
    void await_resume() const noexcept {}
};

}  // namespace esma
