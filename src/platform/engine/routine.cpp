/*
 * Runs coroutines across frames. Starting a routine makes a task that owns a stack of nested
 * routines, and a step resumes the innermost until a wait is set or the stack runs out. Awaiting
 * goes through await_transform, which leaves in the task either a wait or a nested routine. Two
 * passes, one for the end of the frame and one for the other pauses, look for tasks that are due.
 * A task that ends in a step wakes its waiters at once and leaves the shared list when a pass is
 * over.
 */
#include "platform/engine/routine.h"

#include "base/console.h"
#include "base/immortal.h"
#include "platform/engine/clock.h"
#include "platform/engine/scheduler.h"

namespace kavo::engine::detail {

/// One started routine: the chain of routines awaiting one another, and what the innermost is waiting for.
struct Task : std::enable_shared_from_this<Task> {
    enum class Wait { None, Frame, EndOfFrame, GameTime, RealTime, Condition, Task };

    Routine::Pause PauseFor(Wait wait, double until = 0);
    Routine::Pause Push(Routine routine);
    Routine::Pause Await(const RoutineHandle& other);
    bool IsDue();
    void Step();
    void End();

    std::string m_name;
    std::vector<Routine> m_stack;
    /// On its way from a routine that ended to the one that awaited it.
    std::exception_ptr m_error;
    bool m_stepping = false;
    bool m_ended = false;

    Wait m_wait = Wait::None;
    /// The frame, or the end-of-frame pass, in which the pause began.
    int64_t m_paused_in = 0;
    double m_until = 0;
    std::function<bool()> m_condition;
    RoutineHandle m_awaited;
    std::vector<std::weak_ptr<Task>> m_waiters;
};

namespace {

int64_t g_end_of_frame_pass = 0;

// Holds the lasting shared_ptr to each task. Handles and waiter lists hold weak ones, so a task
// erased from here reads as not running.
std::vector<std::shared_ptr<Task>>& Tasks() {
    static Immortal<std::vector<std::shared_ptr<Task>>> tasks;
    return *tasks;
}

// A routine that ends wakes those that await it in the same frame. A work list does so, as chains can be long.
void Resume(const std::shared_ptr<Task>& first) {
    first->Step();
    if (!first->m_ended)
        return;
    std::vector<std::weak_ptr<Task>> woken = std::move(first->m_waiters);
    for (size_t i = 0; i < woken.size(); ++i) {
        const std::shared_ptr<Task> task = woken[i].lock();
        // A waiter may have ended or gone on to another wait since it was listed, so it is stepped
        // only when what it awaits now has ended.
        if (!task || task->m_ended || task->m_wait != Task::Wait::Task || task->m_awaited.IsRunning())
            continue;
        task->Step();
        if (task->m_ended)
            woken.insert(woken.end(), task->m_waiters.begin(), task->m_waiters.end());
    }
}

template <class Predicate>
void ResumeThose(Predicate is_due) {
    std::vector<std::shared_ptr<Task>>& tasks = Tasks();
    // The count is taken once, so routines started during the pass are not visited in it, and the
    // copied pointer stays good if the vector grows. IsDue may run a condition that stops the
    // task, hence the second look at m_ended.
    for (size_t i = 0, count = tasks.size(); i < count; ++i)
        if (const std::shared_ptr<Task> task = tasks[i]; !task->m_ended && is_due(*task) && !task->m_ended)
            Resume(task);
    std::erase_if(tasks, [](const std::shared_ptr<Task>& task) { return task->m_ended; });
}

}  // namespace

Routine::Pause Task::PauseFor(Wait wait, double until) {
    m_wait = wait;
    m_until = until;
    m_paused_in = wait == Wait::EndOfFrame ? g_end_of_frame_pass : Time::FrameCount();
    return {this};
}

Routine::Pause Task::Push(Routine routine) {
    // Set before the body first runs, as await_transform reaches the task through it. m_wait stays
    // None, so Step goes straight on into the nested routine in the same frame.
    routine.m_frame.promise().m_task = this;
    m_stack.push_back(std::move(routine));
    return {this};
}

Routine::Pause Task::Await(const RoutineHandle& other) {
    if (!other.IsRunning())
        return {this, true};
    m_awaited = other;
    other.m_task.lock()->m_waiters.push_back(weak_from_this());
    return PauseFor(Wait::Task);
}

bool Task::IsDue() {
    // A pause begun in frame 10 is due in frame 11 at the earliest, even if its time has already
    // come. End-of-frame waits belong to the other pass.
    if (m_wait == Wait::EndOfFrame || m_paused_in >= Time::FrameCount())
        return false;
    switch (m_wait) {
        case Wait::GameTime:
            return Time::PreciseGameTime() >= m_until;
        case Wait::RealTime:
            return Time::PreciseRealTime() >= m_until;
        case Wait::Task:
            return !m_awaited.IsRunning();
        case Wait::Condition:
            try {
                // Taken out meanwhile, as it may stop this very routine.
                std::function<bool()> condition = std::exchange(m_condition, {});
                const bool due = condition();
                if (!due && !m_ended)
                    m_condition = std::move(condition);
                return due;
            } catch (const std::exception&) {
                // Counting as due lets Step resume the routine, whose await_resume then raises the
                // error at its co_await.
                m_error = std::current_exception();
                return true;
            }
        default:
            return true;
    }
}

void Task::Step() {
    m_wait = Wait::None;
    m_stepping = true;
    while (!m_stack.empty() && m_wait == Wait::None) {
        // The handle is copied, because awaiting a nested routine grows m_stack while this one is
        // being resumed.
        const Routine::Frame innermost = m_stack.back().m_frame;
        innermost.resume();
        if (innermost.done())
            m_stack.pop_back();
    }
    m_stepping = false;
    // An error still here has ended the outermost routine, so no caller is left to take it.
    if (m_error)
        console::Guarded([this] { std::rethrow_exception(std::exchange(m_error, {})); });
    if (m_ended || m_stack.empty())
        End();
}

void Task::End() {
    // When a routine stops itself, just the flag is set: destroying a coroutine that is executing
    // is undefined, so Step calls End again once it has paused.
    m_ended = true;
    if (m_stepping)
        return;
    m_condition = {};
    // Innermost first, as an inner routine may refer to the locals of an outer one.
    for (std::vector<Routine> stack = std::move(m_stack); !stack.empty();)
        stack.pop_back();
}

std::weak_ptr<Task> MakeTask(Routine routine, std::string name) {
    const auto task = Tasks().emplace_back(std::make_shared<Task>());
    task->m_name = std::move(name);
    task->Push(std::move(routine));
    return task;
}

void RunFirstStep(const std::weak_ptr<Task>& task) {
    Resume(task.lock());
}

bool TaskHasName(const std::weak_ptr<Task>& task, std::string_view name) {
    const std::shared_ptr<Task> locked = task.lock();
    return locked && locked->m_name == name;
}

void ResumeRoutines() {
    ResumeThose([](Task& task) { return task.IsDue(); });
}

void ResumeEndOfFrameRoutines() {
    // Raised before the check, so a routine that pauses again during pass 6 is marked 6 and waits
    // for pass 7, while one marked 5 runs now.
    ++g_end_of_frame_pass;
    ResumeThose([](const Task& task) {
        return task.m_wait == Task::Wait::EndOfFrame && task.m_paused_in < g_end_of_frame_pass;
    });
}

}  // namespace kavo::engine::detail

namespace kavo::engine {

using Wait = detail::Task::Wait;

bool RoutineHandle::IsRunning() const {
    const auto task = m_task.lock();
    return task && !task->m_ended;
}

void RoutineHandle::Stop() const {
    if (const auto task = m_task.lock())
        task->End();
}

void Routine::Pause::await_resume() const {
    if (m_task->m_error)
        std::rethrow_exception(std::exchange(m_task->m_error, {}));
}

void Routine::promise_type::unhandled_exception() {
    m_task->m_error = std::current_exception();
}

Routine::Pause Routine::promise_type::await_transform(NextFrame) {
    return m_task->PauseFor(Wait::Frame);
}

Routine::Pause Routine::promise_type::await_transform(EndOfFrame) {
    return m_task->PauseFor(Wait::EndOfFrame);
}

Routine::Pause Routine::promise_type::await_transform(Seconds pause) {
    return m_task->PauseFor(Wait::GameTime, Time::PreciseGameTime() + (pause.m_seconds > 0 ? pause.m_seconds : 0));
}

Routine::Pause Routine::promise_type::await_transform(RealSeconds pause) {
    return m_task->PauseFor(Wait::RealTime, Time::PreciseRealTime() + (pause.m_seconds > 0 ? pause.m_seconds : 0));
}

Routine::Pause Routine::promise_type::await_transform(Until pause) {
    // A condition that already holds costs no frame, as a ready Pause does not suspend.
    if (pause.m_condition())
        return {m_task, true};
    m_task->m_condition = std::move(pause.m_condition);
    return m_task->PauseFor(Wait::Condition);
}

Routine::Pause Routine::promise_type::await_transform(Routine nested) {
    return m_task->Push(std::move(nested));
}

Routine::Pause Routine::promise_type::await_transform(const RoutineHandle& other) {
    return m_task->Await(other);
}

}  // namespace kavo::engine
