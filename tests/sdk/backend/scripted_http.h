#pragma once

#include <deque>

#include "sdk/backend/http_transport.h"
#include "sdk/backend/qb_thread_loom.h"
#include "sdk/config/service_settings.h"
#include "support/test_world.h"

namespace support {

/// A transport that keeps the requests and answers them when the test says so.
struct ScriptedHttp final : sdk::HttpTransport {
    struct Sent {
        sdk::HttpRequest request;
        engine::Callback<const sdk::HttpReply&> done;
        double time;
    };

    void Send(sdk::HttpRequest request, engine::Callback<const sdk::HttpReply&> done) override {
        sent.push_back({std::move(request), std::move(done), engine::Global<engine::Clock>().now});
        ++count;
    }
    sdk::HttpReply SendAndWait(const sdk::HttpRequest& request) override {
        sent.push_back({request, {}, engine::Global<engine::Clock>().now});
        ++count;
        return {.status = 200, .body = R"({"code": 0})"};
    }

    /// Answers the oldest request still open.
    void Answer(const std::string& body, long status = 200) {
        Sent oldest = std::move(sent.front());
        sent.pop_front();
        oldest.done(sdk::HttpReply{.status = status, .body = body});
    }

    std::deque<Sent> sent;
    int count = 0;
};

/// A world with the backend's settings, a loom and a scripted transport.
class BackendTest : public WorldTest {
protected:
    BackendTest() {
        engine::Provide(std::make_shared<sdk::ServiceSettings>(
            sdk::ServiceSettings{.backendHost = "http://backend.test:8080", .gameCode = "42"}));
        sdk::QBThreadLoom::Initialize();
    }

    ScriptedHttp& http = AddNode("Http").Add<ScriptedHttp>();
};

}  // namespace support
