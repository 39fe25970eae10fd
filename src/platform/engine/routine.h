#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/fwd.h"

namespace kavo::engine {

/// Pauses of a routine: `co_await NextFrame();`
struct NextFrame {};
/// After drawing; in the same frame unless that moment has already come.
struct EndOfFrame {};
/// Scaled seconds. Even 0 takes a frame.
struct Seconds {
    explicit Seconds(float seconds) : m_seconds(seconds) {}
    float m_seconds;
};
struct RealSeconds {
    explicit RealSeconds(float seconds) : m_seconds(seconds) {}
    float m_seconds;
};
/// Asks at once, and then once a frame.
struct Until {
    explicit Until(std::function<bool()> condition) : m_condition(std::move(condition)) {}
    std::function<bool()> m_condition;
};

namespace detail {
struct Task;
}

/// A started routine. Awaiting it pauses until it has ended or been stopped, and costs no frame if it already has.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Task> task) : m_task(std::move(task)) {}

    bool IsRunning() const;
    /// The step in progress, if any, runs on to its next pause.
    void Stop() const;

private:
    friend struct detail::Task;
    friend class Component;

    std::weak_ptr<detail::Task> m_task;
};

/// Work that spans frames, written as a coroutine. It does nothing until a component starts it (`StartRoutine`) or
/// another routine awaits it. Parameters go by value, and a capturing lambda is never itself a coroutine.
///
/// A routine can await the pauses above, a `RoutineHandle`, a shared request with `IsDone()`, and another `Routine`.
/// An awaited `Routine` runs as a part of its caller: it stops with it, and its errors reach it. So await only your
/// own object's routines, and start those of another component on that component.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Pause {
        bool await_ready() const { return m_ready; }
        void await_suspend(Frame) const {}
        void await_resume() const;

        detail::Task* m_task;
        bool m_ready = false;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Pause await_transform(NextFrame);
        Pause await_transform(EndOfFrame);
        Pause await_transform(Seconds pause);
        Pause await_transform(RealSeconds pause);
        Pause await_transform(Until pause);
        Pause await_transform(Routine nested);
        Pause await_transform(const RoutineHandle& other);

        template <class Request>
        Pause await_transform(std::shared_ptr<Request> request) {
            return await_transform(Until([request] { return !request || request->IsDone(); }));
        }

        detail::Task* m_task = nullptr;
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame)
            m_frame.destroy();
    }

private:
    friend struct detail::Task;

    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

}  // namespace kavo::engine

namespace kavo {
using engine::EndOfFrame;
using engine::NextFrame;
using engine::RealSeconds;
using engine::RoutineHandle;
using engine::Seconds;
using engine::Until;
}  // namespace kavo
