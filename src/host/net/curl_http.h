#pragma once

#include <memory>
#include <vector>

#include "sdk/backend/http_transport.h"

namespace host {

/// HTTP through libcurl. Requests run side by side while the frames go on; each frame takes in what arrived and
/// answers it. Whatever is still under way when this goes is dropped unanswered.
class CurlHttp final : public sdk::HttpTransport {
public:
    CurlHttp();
    ~CurlHttp() override;

    void Send(sdk::HttpRequest request, engine::Callback<const sdk::HttpReply&> done) override;
    sdk::HttpReply SendAndWait(const sdk::HttpRequest& request) override;

    /// Requests sent and not answered yet.
    std::size_t InFlight() const { return transfers_.size(); }

private:
    struct Transfer;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { DropAll(); }
    void DropAll();

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace host
