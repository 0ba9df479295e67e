#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/vocabulary.h"

namespace sdk {

/// Names and values in the order in which they are sent.
using Pairs = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// "GET" or "POST".
    std::string method = "GET";
    std::string url;
    /// A later header of the same name replaces an earlier one.
    Pairs headers;
    std::string body;
    float timeoutSeconds = 100;
    /// A longer reply fails instead of filling the memory.
    std::size_t maxReplyBytes = std::size_t{4} << 20U;
};

struct HttpReply {
    /// The HTTP status, or 0 when no answer came.
    long status = 0;
    std::string body;
    /// Why no answer came: empty when one did, whatever its status.
    std::string error;
};

/// The host's HTTP. It speaks only http and https, verifies certificates and keeps to the request's limits.
class HttpTransport : public Component {
public:
    static inline Ref<HttpTransport> instance;

    /// Answers on the main thread, in a later frame, without holding up any frame in between.
    virtual void Send(HttpRequest request, Callback<const HttpReply&> done) = 0;
    /// Blocks the calling thread until the answer is there.
    virtual HttpReply SendAndWait(const HttpRequest& request) = 0;

private:
    void OnEnable() final { instance = this; }
};

}  // namespace sdk
