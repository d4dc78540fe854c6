#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace platform {

/// What went wrong, or nothing.
using Failure = std::optional<std::string>;
using Reply = std::function<void(const Failure&)>;

/// Holds the answers of services until a later frame, so that no caller is answered inside its own call.
class Replies {
public:
    void Post(std::function<void()> answer) { waiting_.push_back(std::move(answer)); }
    void Post(Reply reply, Failure failure) {
        Post([reply = std::move(reply), failure = std::move(failure)] { reply(failure); });
    }

    /// Gives the answers posted so far. Those posted meanwhile wait for the next call.
    void Deliver() {
        for (size_t due = waiting_.size(); due > 0; --due) {
            const auto answer = std::move(waiting_.front());
            waiting_.pop_front();
            answer();
        }
    }

private:
    std::deque<std::function<void()>> waiting_;
};

}  // namespace platform
