/*
 * Carries out HTTP requests with libcurl, either many at once, moved on a little each frame, or
 * one at a time while the caller waits. Both ways use a Transfer, which sets up the curl handle,
 * gathers the reply and turns curl's result into a reply or an error. Send only queues a transfer;
 * OnFrame does the network work, takes out what is finished and then calls back. The list of
 * transfers owns them, and the multi handle merely refers to their curl handles.
 */
#include "host/net/curl_http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace host {

using sdk::HttpReply;
using sdk::HttpRequest;

namespace {

constexpr const char* kProtocols = "http,https";
// The sixth redirect in a row ends the request with an error.
constexpr long kMaxRedirects = 5;

// Header names are the same whatever their case.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

/// One request with everything that curl reads from or writes into while it runs.
struct CurlHttp::Transfer {
    explicit Transfer(HttpRequest given) : request(std::move(given)), easy(curl_easy_init()) { Configure(); }
    // Curl keeps pointers into this object, so it must stay where it was made. The list holds it
    // by unique_ptr, which lets the vector grow without moving it.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes first, since it still refers to the header list.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void Configure() {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        // Redirects are held to the same schemes, so a server can't send the request on to a
        // different kind of address.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for its timeouts, as they would concern the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // 2.5 seconds become 2500. Curl takes 0 as no limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (request.method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // Curl doesn't copy the body, which therefore has to stay unchanged in `request` until
            // the transfer is over. The size is given because the body may contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
        AddHeaders();
    }

    /// A later header replaces an earlier one of the same name. No "Expect", which would cost a round trip.
    void AddHeaders() {
        sdk::Pairs kept;
        for (const auto& header : request.headers) {
            // "Accept" followed by "accept" keeps only the second.
            std::erase_if(kept, [&header](const auto& old) { return SameName(old.first, header.first); });
            kept.push_back(header);
        }
        kept.emplace_back("Expect", "");
        for (const auto& [name, value] : kept) {
            // To curl a name with a bare colon means leaving that header out, even one it would
            // add itself. That is how the empty "Expect" works.
            const std::string line = value.empty() ? name + ":" : name + ": " + value;
            // Curl copies the line, so the local string may go.
            headers = curl_slist_append(headers, line.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    // Curl calls this for each piece of the body, with the pointer set as CURLOPT_WRITEDATA. Any
    // return value other than the number of bytes given counts as a failure.
    static std::size_t Receive(const char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        // With a limit of 100 and 90 bytes stored, a piece of 10 still fits; one of 20 is refused
        // whole.
        if (transfer.reply.body.size() + bytes > transfer.request.maxReplyBytes) {
            transfer.isTooLong = true;
            return 0;  // curl stops the transfer
        }
        transfer.reply.body.append(data, bytes);
        return bytes;
    }

    // Moves the reply out, so it may be called only once. The length is looked at first, because
    // curl knows that case only as a failed write.
    HttpReply Finish(CURLcode result) {
        if (isTooLong) {
            reply.error = fmt::format("the reply is longer than {} bytes", request.maxReplyBytes);
        } else if (result != CURLE_OK) {
            // Curl doesn't fill the buffer for every error; its general text for the code then
            // stands in.
            reply.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
        }
        // A failed request hands over no partial body. A status such as 404 is not a failure here
        // and comes back with its body.
        if (!reply.error.empty()) {
            reply.body.clear();
        } else {
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.status);
        }
        return std::move(reply);
    }

    HttpRequest request;
    CURL* easy;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    HttpReply reply;
    bool isTooLong = false;
    engine::Callback<const HttpReply&> done;
};

// Defined here and not in the header, where Transfer is still incomplete and the list of them
// could not be destroyed.
CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
    DropAll();
}

// If the node went with its scene, OnDestroy would drop the requests under way.
void CurlHttp::OnCreate() {
    engine::World::Current().KeepAcrossScenes(GetNode());
}

void CurlHttp::Send(HttpRequest request, engine::Callback<const HttpReply&> done) {
    // Made at the first request, and again if one follows DropAll.
    if (multi_ == nullptr) multi_ = curl_multi_init();
    auto& transfer = *transfers_.emplace_back(std::make_unique<Transfer>(std::move(request)));
    transfer.done = std::move(done);
    curl_multi_add_handle(static_cast<CURLM*>(multi_), transfer.easy);
}

// Holds up the caller until the reply is there or the time is over. The transfer never joins the
// list, so InFlight doesn't count it.
HttpReply CurlHttp::SendAndWait(const HttpRequest& request) {
    Transfer transfer(request);
    return transfer.Finish(curl_easy_perform(transfer.easy));
}

void CurlHttp::OnFrame() {
    // An empty list may also mean that there is no multi handle yet.
    if (transfers_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);

    // Answered once all are taken in, since an answer may send the next request.
    std::vector<std::pair<engine::Callback<const HttpReply&>, HttpReply>> answers;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found = std::ranges::find(transfers_, message->easy_handle, [](const auto& t) { return t->easy; });
        if (found == transfers_.end()) continue;
        // Copied before the handle is removed, since the message doesn't outlive that.
        const CURLcode result = message->data.result;
        curl_multi_remove_handle(multi, (*found)->easy);
        // Callback and reply are taken out here because the transfer is destroyed on the next
        // line.
        answers.emplace_back((*found)->done, (*found)->Finish(result));
        transfers_.erase(found);
    }
    for (const auto& [done, reply] : answers) done(reply);
}

// Runs from OnDestroy and again from the destructor, where it finds nothing left to do. Handles
// have to leave the multi handle before they are cleaned up, and it goes last.
void CurlHttp::DropAll() {
    for (const auto& transfer : transfers_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
    transfers_.clear();
    if (multi_ != nullptr) curl_multi_cleanup(static_cast<CURLM*>(multi_));
    multi_ = nullptr;
}

}  // namespace host
