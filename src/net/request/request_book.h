#pragma once

#include <functional>

#include "base/ordered_map.h"
#include "net/request/net_req_queue.h"

namespace kavo {

/// What the socket and HTTP layers each keep: a queue for every request type, and a session for every request that
/// awaits its answer. A session is closed before its request's callbacks run, so that a request ends once whatever
/// they do, and they may file it again.
class RequestBook {
public:
    RequestBook() = default;
    RequestBook(const RequestBook&) = delete;
    RequestBook& operator=(const RequestBook&) = delete;
    ~RequestBook() { Clear(); }

    using Visitor = std::function<void(const NetReqPtr&)>;

    /// Starts the request's clock and queues it. Gives the requests that it pushes out of the queue, itself last if
    /// it was refused; their sessions are still open.
    NetReqQueue::Requests File(const NetReqPtr& request, bool awaits_answer);

    /// The request of a session, or null.
    NetReqPtr Find(int32_t seq) const { return m_session_hash.Get(seq); }
    NetReqPtr FindFirst(const std::function<bool(const NetReq&)>& matches) const;
    bool IsFinished(int32_t seq) const;
    /// Visits the sessions that are open now and still are when their turn comes.
    void ForEachSession(const Visitor& visit);

    /// The next request of a queue, or null while it is empty or busy.
    NetReqPtr TakeNext(int32_t request_type);
    /// Visits the next request of every queue but `skipped_type`, in the order in which the queues were made.
    void TakeNextOfEach(const Visitor& visit, std::optional<int32_t> skipped_type = {});
    NetReqQueue* FindQueue(int32_t request_type) { return m_type_to_queue_hash.Find(request_type); }
    void FreeQueue(int32_t request_type);

    /// Marks the sessions whose wait time has passed.
    void ReleaseHeldAnswers();
    static bool CanComplete(const NetReq& request);
    static bool IsOverdue(const NetReq& request);

    /// Forgets the request's session and its place in its queue.
    void Close(const NetReqPtr& request);
    /// Closes the request and tells its callbacks and listeners, whose errors are logged.
    void Complete(const NetReqPtr& request);
    /// The same with `NET_ERR`.
    void Fail(const NetReqPtr& request);

    /// Drops the queues and hands every unfinished request to `end`. What is filed meanwhile stays.
    void EndAll(const Visitor& end);
    /// Forgets everything and tells nobody.
    void Clear();

private:
    bool HasSession(const NetReqPtr& request) const;

    OrderedMap<int32_t, NetReqQueue> m_type_to_queue_hash;
    OrderedMap<int32_t, NetReqPtr> m_session_hash;
};

}  // namespace kavo
