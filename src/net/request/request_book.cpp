/*
 * Files requests into a queue per type and follows those that await an answer until they end.
 * `File` opens the session, `TakeNext` hands out the head of a free queue, and `Complete` or
 * `Fail` closes the session and then runs the callbacks. Sessions and queues are separate: a
 * request leaves its queue when it is taken, but its session stays open until it is closed.
 */
#include "net/request/request_book.h"

#include "base/console.h"
#include "platform/engine/clock.h"

namespace kavo {
namespace {

// The first flag that is set decides: the whole queue, then the same command, then just the
// requests that may be abandoned.
NetReqQueue::Requests TakeSuperseded(NetReqQueue& queue, const NetReq& newcomer) {
    if (newcomer.m_abandon_other)
        return queue.ClearAllRequest();
    if (newcomer.m_abandon_by_commond)
        return queue.ClearAbandonRequestByCommand(newcomer.m_command);
    return queue.ClearCanAbandonRequest();
}

}  // namespace

NetReqQueue::Requests RequestBook::File(const NetReqPtr& request, bool awaits_answer) {
    Require(request, "the request").m_begin_time = engine::Time::RealTime();
    // Holds the answer back until `ReleaseHeldAnswers` finds the wait time over.
    request->m_can_process_pkg = false;
    // A request filed again, often from its own callback, starts over: an end kept from before would close its
    // session unanswered and keep it from timing out.
    request->m_status = REQUEST_STATUS::WAIT_SEND;
    request->isdone = false;
    request->m_is_time_out = false;
    request->m_err_code = 0;
    if (awaits_answer) {
        m_session_hash.Set(request->m_seq_num, request);
        request->m_script_values.Hold();
    }

    // The first request of a type makes its queue and decides whether that queue waits for
    // answers; later ones join it as it is.
    m_type_to_queue_hash.TryAdd(request->m_request_type, NetReqQueue(awaits_answer));
    NetReqQueue& queue = m_type_to_queue_hash.At(request->m_request_type);
    // Clearing comes before adding. With A abandonable and B not, an abandonable C pushes out A,
    // is then refused because B still waits, and the result is A, C.
    NetReqQueue::Requests dropped = TakeSuperseded(queue, *request);
    if (!queue.AddRequest(request))
        dropped.push_back(request);
    return dropped;
}

NetReqPtr RequestBook::FindFirst(const std::function<bool(const NetReq&)>& matches) const {
    for (const auto& [seq, request] : m_session_hash)
        if (matches(*request))
            return request;
    return nullptr;
}

// A number without a session counts as finished, be it closed or never filed.
bool RequestBook::IsFinished(int32_t seq) const {
    const NetReqPtr request = Find(seq);
    return !request || request->m_status == REQUEST_STATUS::FINISH;
}

bool RequestBook::HasSession(const NetReqPtr& request) const {
    return std::ranges::any_of(m_session_hash, [&](const auto& session) { return session.second == request; });
}

void RequestBook::ForEachSession(const Visitor& visit) {
    for (const NetReqPtr& request : m_session_hash.Values())
        if (HasSession(request))
            visit(request);
}

NetReqPtr RequestBook::TakeNext(int32_t request_type) {
    NetReqQueue* queue = FindQueue(request_type);
    if (!queue || !queue->CanRequest())
        return nullptr;
    NetReqPtr request = queue->GetRequest();
    // Without a session no answer would ever free the queue.
    if (!HasSession(request))
        queue->SetCanRequest();
    return request;
}

void RequestBook::TakeNextOfEach(const Visitor& visit, std::optional<int32_t> skipped_type) {
    // An unset `skipped_type` equals no number, so no queue is skipped.
    for (const auto& entry : m_type_to_queue_hash)
        if (const NetReqPtr request = entry.first == skipped_type ? nullptr : TakeNext(entry.first))
            console::Guarded([&] { visit(request); });
}

void RequestBook::FreeQueue(int32_t request_type) {
    if (NetReqQueue* queue = FindQueue(request_type))
        queue->SetCanRequest();
}

void RequestBook::ReleaseHeldAnswers() {
    // A request filed at 100 with a wait time of 2 is released from 102 on; the default of -1 is
    // over at once.
    for (const auto& [seq, request] : m_session_hash)
        if (engine::Time::RealTime() >= request->m_begin_time + request->m_wait_time)
            request->m_can_process_pkg = true;
}

bool RequestBook::CanComplete(const NetReq& request) {
    return request.m_status == REQUEST_STATUS::RECEIVED && request.m_can_process_pkg;
}

// An answer that is received but still held back can be overdue too. Filed at 100 with 15 seconds,
// a request is overdue only after 115, not at it.
bool RequestBook::IsOverdue(const NetReq& request) {
    return request.m_status != REQUEST_STATUS::FINISH &&
           engine::Time::RealTime() > request.m_begin_time + request.m_time_out;
}

void RequestBook::Close(const NetReqPtr& request) {
    // Found by identity, since a script may have changed the number or the type after filing.
    for (const auto& [seq, open] : m_session_hash)
        if (open == request)
            m_session_hash.Remove(int32_t{seq});
    request->m_script_values.Release();
    for (auto& [type, queue] : m_type_to_queue_hash)
        queue.Withdraw(request);
}

void RequestBook::Complete(const NetReqPtr& request) {
    Close(request);
    request->m_status = REQUEST_STATUS::FINISH;
    // Guarded apart from `Finish`, so an error in a callback does not keep the listeners from
    // hearing of the end.
    console::Guarded([&] { request->SetDone(true); });
    console::Guarded([&] { request->Finish(); });
}

void RequestBook::Fail(const NetReqPtr& request) {
    request->m_err_code = NET_ERR;
    Complete(request);
}

void RequestBook::EndAll(const Visitor& end) {
    // The queues go first, so a request that `end` files again lands in a new queue and survives.
    m_type_to_queue_hash.Clear();
    ForEachSession([&](const NetReqPtr& request) {
        if (request->m_status == REQUEST_STATUS::FINISH)
            Close(request);
        else
            end(request);
    });
}

void RequestBook::Clear() {
    // A script may still own a request after its session is gone, so its held values are released
    // explicitly.
    for (const NetReqPtr& request : m_session_hash.Values())
        request->m_script_values.Release();
    m_type_to_queue_hash.Clear();
    m_session_hash.Clear();
}

}  // namespace kavo
