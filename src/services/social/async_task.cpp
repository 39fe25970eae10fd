#include "services/social/async_task.h"

#include <fmt/format.h>

#include "services/social/social_log.h"

namespace kavo::social {
namespace {

std::vector<std::weak_ptr<AsyncTask>> sTaskReferenceList;

}  // namespace

void AsyncTask::Request() {
    sTaskReferenceList.push_back(weak_from_this());
    RequestInternal();
}

void AsyncTask::CancelAll() {
    for (const std::weak_ptr<AsyncTask>& entry : std::exchange(sTaskReferenceList, {}))
        if (const TaskPtr task = entry.lock())
            task->Cancel();
}

void AsyncTask::CallbackInternal(const std::function<bool()>& callback) {
    std::erase_if(sTaskReferenceList, [this](const auto& entry) { return entry.lock().get() == this; });
    bool success = false;
    try {
        success = !mMarkAsCanceled && callback();
    } catch (const ReleasedCallbackError& error) {
        Complain("lua state is destroyed , execute callback failed , exception info : " + Describe(error),
                 console::Level::Warning);
    }
    mCallbackFinishedListener(success);
}

void AsyncTaskExecutor::AddTask(TaskPtr task) {
    if (task)
        mTaskList.push_back(std::move(task));
    else
        Complain("the task add to ConcurrentAsyncTaskExecutor is null");
}

void AsyncTaskExecutor::RequestTask(size_t index) {
    // From here on the task keeps the executor alive and not the other way round, so the two form no cycle.
    const TaskPtr task = std::exchange(mTaskList.at(index), nullptr);
    const auto self = std::static_pointer_cast<AsyncTaskExecutor>(shared_from_this());
    Require(task, "the task").SetCallbackFinishedListener([self](bool result) { self->OnTaskFinished(result); });
    task->Request();
}

void AsyncTaskExecutor::Finish(bool success) {
    CallbackInternal([&] {
        ExecuteFinishedCallback(success);
        return success;
    });
}

void ConcurrentAsyncTaskExecutor::RequestInternal() {
    if (mTaskList.empty()) {
        Complain("task is empty in ConcurrentAsyncTaskExecutor", console::Level::Info);
        return Finish(false);
    }
    for (size_t i = 0; i < mTaskList.size(); ++i)
        RequestTask(i);
}

void ConcurrentAsyncTaskExecutor::OnTaskFinished(bool result) {
    if (!result) {
        Complain(fmt::format("task execute failed in concurrent async task executor , failed task index : {}",
                             mFinishedCount));
        mMarkAsFailed = true;
    }
    if (++mFinishedCount == mTaskList.size())
        Finish(!mMarkAsFailed);
}

void SerialAsyncTaskExecutor::RequestInternal() {
    if (mTaskList.empty()) {
        Complain("task is empty in SerialAsyncTaskExecutor", console::Level::Info);
        return Finish(false);
    }
    RequestTask(0);
}

void SerialAsyncTaskExecutor::OnTaskFinished(bool result) {
    if (!result || ++mFinishedCount == mTaskList.size())
        Finish(result);
    else
        RequestTask(mFinishedCount);
}

}  // namespace kavo::social
