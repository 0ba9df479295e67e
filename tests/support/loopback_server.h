#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace support {

/// An HTTP server on 127.0.0.1 that keeps what arrives and answers each path as it is told.
class LoopbackServer {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    struct Arrival {
        std::string method;
        std::string path;
        /// The query's or the form's pairs, decoded, in the order in which they were sent.
        Pairs params;
        std::string contentType;
        std::string body;
        /// The parts of a multipart form, by field name: file name and content.
        std::map<std::string, std::pair<std::string, std::string>> files;
    };

    struct Reply {
        std::string body;
        int status = 200;
        /// How long the server waits before it answers.
        int delayMs = 0;
        std::string location;
    };

    LoopbackServer() {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            Reply reply = Take(request);
            if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
            response.status = reply.status;
            if (!reply.location.empty()) response.set_header("Location", reply.location);
            response.set_content(reply.body, "application/json");
        };
        // One request a connection, so that stopping never waits for an idle client.
        server_.set_keep_alive_max_count(1);
        server_.Get(".*", handle);
        server_.Post(".*", handle);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    /// The reply for requests to this path from now on.
    void Answer(const std::string& path, Reply reply) {
        const std::scoped_lock lock(mutex_);
        replies_[path] = std::move(reply);
    }

    std::vector<Arrival> Arrivals() const {
        const std::scoped_lock lock(mutex_);
        return arrivals_;
    }

    static Pairs Decode(const std::string& text) {
        Pairs pairs;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = std::min(text.find('&', start), text.size());
            const std::string pair = text.substr(start, end - start);
            const std::size_t equals = std::min(pair.find('='), pair.size());
            pairs.emplace_back(httplib::detail::decode_url(pair.substr(0, equals), false),
                               equals < pair.size() ? httplib::detail::decode_url(pair.substr(equals + 1), false) : "");
            start = end + 1;
        }
        return pairs;
    }

private:
    Reply Take(const httplib::Request& request) {
        Arrival arrival{request.method, request.path, {}, request.get_header_value("Content-Type"), request.body, {}};
        const std::size_t query = request.target.find('?');
        if (query != std::string::npos) arrival.params = Decode(request.target.substr(query + 1));
        if (arrival.contentType.starts_with("application/x-www-form-urlencoded")) arrival.params = Decode(request.body);
        for (const auto& [name, file] : request.files) arrival.files[name] = {file.filename, file.content};
        const std::scoped_lock lock(mutex_);
        arrivals_.push_back(std::move(arrival));
        const auto found = replies_.find(request.path);
        return found == replies_.end() ? Reply{.body = "no such path", .status = 404} : found->second;
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<Arrival> arrivals_;
};

}  // namespace support
