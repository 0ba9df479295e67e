#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// Where a routine stands and what it waits for.
struct Suspension {
    enum class Kind : std::uint8_t { Frame, FixedStep, EndOfFrame };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
    std::coroutine_handle<> at;
};

/// A coroutine that a component runs with `Start`, or that another routine awaits to its end.
///
/// Take parameters by value, and don't make a capturing lambda a routine: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        static std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().caller; }
    };

    struct promise_type {
        Suspension* suspension = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    static bool await_ready() { return false; }
    Handle await_suspend(Handle caller) const {
        handle_.promise().suspension = caller.promise().suspension;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What the functions below hand to `co_await`.
class [[nodiscard]] Wait : public std::suspend_always {
public:
    Wait(Suspension::Kind kind, float seconds, std::function<bool()> condition)
        : what_{kind, seconds, std::move(condition), {}} {}

    void await_suspend(Routine::Handle routine) {
        what_.at = routine;
        *routine.promise().suspension = std::move(what_);
    }

private:
    Suspension what_;
};

/// Until the first later frame in which this much game time has passed.
inline Wait Seconds(float seconds) {
    return {Suspension::Kind::Frame, seconds, nullptr};
}

inline Wait NextFrame() {
    return Seconds(0);
}

inline Wait FixedStep() {
    return {Suspension::Kind::FixedStep, 0, nullptr};
}

/// Until the frame has been drawn.
inline Wait EndOfFrame() {
    return {Suspension::Kind::EndOfFrame, 0, nullptr};
}

/// Until the first later frame in which the condition holds. Capture by reference, or only plain values and `Ref`s:
/// GCC 12 destroys a lambda's other captures twice inside `co_await`.
template <class Condition>
Wait Until(Condition condition) {
    static_assert(std::is_trivially_copyable_v<Condition>);
    return {Suspension::Kind::Frame, 0, condition};
}

}  // namespace engine
