/*
 * Maps commands to handlers and logs the requests that arrive, with one mutex over both. A command
 * without a handler gets a default `Answer`, and registering a command again replaces its handler.
 */
#include "tools/devserver/answers.h"

namespace kavo::devserver {

void Answers::On(std::string_view command, Handler handler) {
    const std::lock_guard lock(m_mutex);
    m_handlers[std::string(command)] = std::move(handler);
}

void Answers::On(std::string_view command, Answer answer) {
    On(command, [answer = std::move(answer)](const Request&) { return answer; });
}

std::vector<Request> Answers::Requests(std::string_view command) const {
    const std::lock_guard lock(m_mutex);
    std::vector<Request> requests;
    for (const Request& request : m_requests)
        if (command.empty() || request.m_command == command)
            requests.push_back(request);
    return requests;
}

Answer Answers::AnswerTo(const Request& request) {
    // The handler is copied out under the lock and run after its release, so a slow one holds up
    // no other thread and may itself call `On` or `Requests`.
    Handler handler;
    {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
        if (const auto found = m_handlers.find(request.m_command); found != m_handlers.end())
            handler = found->second;
    }
    return handler ? handler(request) : Answer{};
}

}  // namespace kavo::devserver
