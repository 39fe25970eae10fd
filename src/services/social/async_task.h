#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/delegate.h"
#include "base/error.h"

/// Round trips to the social network as objects, which can be grouped and cancelled. Main thread only.
namespace kavo::social {

/// Raised in place of calling a script function whose state has been closed. It ends only that callback.
struct ReleasedCallbackError : Error {
    ReleasedCallbackError() : Error("LuaException", "LuaFunction has been disposed") {}
};

/// One request and its completion. Whoever owes the answer keeps the task alive, so callers need not.
class AsyncTask : public std::enable_shared_from_this<AsyncTask> {
public:
    virtual ~AsyncTask() = default;

    void Request();
    void SetCallbackFinishedListener(Delegate<void(bool)> listener) { mCallbackFinishedListener = std::move(listener); }
    /// The request goes on, but the task ends as failed and its caller hears nothing.
    void Cancel() { mMarkAsCanceled = true; }

    /// Cancels every task that has been requested and has not ended.
    static void CancelAll();

protected:
    virtual void RequestInternal() = 0;
    /// Ends the task. `callback` tells the caller and gives the task's success.
    void CallbackInternal(const std::function<bool()>& callback);

private:
    Delegate<void(bool)> mCallbackFinishedListener;
    bool mMarkAsCanceled = false;
};

using TaskPtr = std::shared_ptr<AsyncTask>;

/// A task made of two functions: one asks the service, and the other takes its answer.
template <class Answer>
class ServiceTask final : public AsyncTask {
public:
    using Handler = std::function<void(const Answer&)>;

    ServiceTask(std::function<void(Handler)> request, std::function<bool(const Answer&)> callback)
        : m_request(std::move(request)), m_callback(std::move(callback)) {}

private:
    void RequestInternal() override {
        m_request([self = std::static_pointer_cast<ServiceTask>(shared_from_this())](const Answer& answer) {
            self->CallbackInternal([&] { return self->m_callback(answer); });
        });
    }

    std::function<void(Handler)> m_request;
    std::function<bool(const Answer&)> m_callback;
};

/// A task made of tasks. It succeeds when all of them do, and fails when it has none.
class AsyncTaskExecutor : public AsyncTask {
public:
    void AddTask(TaskPtr task);
    void Clear() { mTaskList.clear(); }

    Delegate<void(bool)> ExecuteFinishedCallback;

protected:
    virtual void OnTaskFinished(bool result) = 0;
    void RequestTask(size_t index);
    void Finish(bool success);

    std::vector<TaskPtr> mTaskList;
    size_t mFinishedCount = 0;
};

/// Requests all its tasks at once and waits for every one.
class ConcurrentAsyncTaskExecutor final : public AsyncTaskExecutor {
    void RequestInternal() override;
    void OnTaskFinished(bool result) override;

    bool mMarkAsFailed = false;
};

/// Requests its tasks one after another, up to the first that fails.
class SerialAsyncTaskExecutor final : public AsyncTaskExecutor {
    void RequestInternal() override;
    void OnTaskFinished(bool result) override;
};

}  // namespace kavo::social
