/*
 * Builds HTTP requests for the backend, sends them through HttpTransport and turns the replies
 * into callback arguments. The asynchronous calls meet in Send, which cleans the headers and
 * refuses what can't go; the blocking upload makes the same checks itself and uses SendAndWait. A
 * reply first passes FailureOf, and then a rule of its own: forms and the asynchronous upload read
 * the JSON code, pictures are decoded, and the blocking upload passes on the raw text. The GUID
 * helpers at the end share NewGuidBytes and send nothing.
 */
#include "sdk/backend/http_utils.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <chrono>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/base/files.h"
#include "engine/graphics/png.h"
#include "engine/graphics/texture.h"
#include "sdk/backend/form.h"
#include "sdk/binding/debug_of_zd.h"

namespace sdk {
namespace {

using nlohmann::json;

// 16 MiB, four times the limit that a request has by default.
constexpr std::size_t kMaxPictureBytes = std::size_t{16} << 20U;

/// The system's time in 100-nanosecond steps: it names boundaries, so it has to move on even between launches.
std::uint64_t Ticks() {
    using Ticks = std::chrono::duration<std::uint64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

/// Hands the request to the host, or answers at once that it can't go. The answer is held by the host while the
/// request runs, and dropped with it.
void Send(HttpRequest request, const std::function<void(const HttpReply&)>& answer) {
    // Names and values both lose their line breaks here, so callers may pass header text as it
    // comes.
    for (auto& [name, value] : request.headers) {
        name = OneLine(name);
        value = OneLine(value);
    }
    if (!IsWebAddress(request.url)) {
        // A refusal is answered inside this call, before it returns, while the transport answers
        // in a later frame. Callers have to be ready for both.
        answer(HttpReply{.error = "not an http or https address: '" + request.url + "'"});
    } else if (!HttpTransport::instance) {
        answer(HttpReply{.error = "there is no connection to send on"});
    } else {
        HttpTransport& transport = *HttpTransport::instance;
        transport.Send(std::move(request), {&transport, answer});
    }
}

/// Why the reply is no answer: a failed connection or an HTTP error.
std::optional<std::string> FailureOf(const HttpReply& reply) {
    if (!reply.error.empty()) return reply.error;
    // A status below 400 is left to the reply rules. A 404 gives "HTTP/1.1 404", and its body is
    // not looked at.
    if (reply.status >= 400) return fmt::format("HTTP/1.1 {}", reply.status);
    return std::nullopt;
}

std::string TextOf(const json* value) {
    // A missing member and a JSON null both become empty text. A string comes without its quotes,
    // anything else as JSON: 12 gives "12".
    if (value == nullptr || value->is_null()) return "";
    return value->is_string() ? value->get<std::string>() : value->dump();
}

const json* Member(const json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

/// The code as a whole number, written as one or as a string of digits.
std::optional<int> CodeOf(const json& reply) {
    const json* code = reply.is_object() ? Member(reply, "code") : nullptr;
    if (code == nullptr || !(code->is_number_integer() || code->is_string())) return std::nullopt;
    const std::string text = TextOf(code);
    int value = 0;
    // The whole text has to be a number that fits an int: "12" gives 12, while "12a" stops early,
    // an empty string has no digits and 99999999999 is out of range, so these give nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void AnswerByReplyRule(const HttpReply& reply, const HttpUtils::Reply& callback) {
    if (const auto failure = FailureOf(reply)) return callback(HttpUtils::kTransportFailure, *failure);
    // With exceptions turned off, a body that is not JSON gives a discarded value. That is no
    // object, so CodeOf finds no code in it.
    const json parsed = json::parse(reply.body, nullptr, false);
    const std::optional<int> code = CodeOf(parsed);
    // At most 200 bytes of the body are quoted, so that a long error page doesn't fill the
    // message.
    if (!code) return callback(HttpUtils::kTransportFailure, "not the backend's reply: " + reply.body.substr(0, 200));
    DebugOfZD::Log("接受消息:" + parsed.dump());
    callback(*code, TextOf(Member(parsed, *code == 0 ? "content" : "msg")));
}

void AnswerByUploadRule(const HttpReply& reply, const HttpUtils::UploadReply& callback) {
    if (const auto failure = FailureOf(reply)) {
        DebugOfZD::LogError(*failure);
        return callback(false, *failure);
    }
    const json parsed = json::parse(reply.body, nullptr, false);
    const std::optional<int> code = CodeOf(parsed);
    // This only asks for a readable code; whether it means success is decided below. "00" gets
    // past here and is then answered with `msg`.
    if (!code) return callback(false, "not the backend's reply: " + reply.body.substr(0, 200));
    // Unlike a form's reply, an upload succeeds only on a code written exactly as 0: "00" or "-0" is a failure.
    const bool stored = TextOf(Member(parsed, "code")) == "0";
    callback(stored, TextOf(Member(parsed, stored ? "content" : "msg")));
}

void SendForm(HttpRequest request, const Pairs& headerDic, HttpUtils::Reply callback) {
    // The caller's headers go last, and a later header replaces an earlier one of the same name,
    // so headerDic can override the default Content-Type.
    request.headers.insert(request.headers.end(), headerDic.begin(), headerDic.end());
    request.timeoutSeconds = HttpUtils::kTimeoutSeconds;
    Send(std::move(request),
         [callback = std::move(callback)](const HttpReply& reply) { AnswerByReplyRule(reply, callback); });
}

std::optional<HttpRequest> UploadRequest(const std::string& url, const std::string& path, const std::string& fileName) {
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    // The file is held in memory as a whole, and once more inside the form. The header has to come
    // from the same form as the body, because it names the boundary that the body uses.
    Multipart form(fileName, *bytes, Ticks());
    return HttpRequest{.method = "POST",
                       .url = url,
                       .headers = {{"Content-Type", form.contentType}},
                       .body = std::move(form.body),
                       .timeoutSeconds = HttpUtils::kTimeoutSeconds};
}

std::array<std::uint8_t, 16> NewGuidBytes() {
    // One source for each thread, so that callers on different threads don't share it.
    thread_local std::random_device source;
    std::array<std::uint8_t, 16> bytes{};
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(source());
    // Keeps the low half of the byte and sets the high half to 4: 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0FU) | 0x40U);  // version 4: random
    // Keeps the low six bits and sets the top two to 10: 0xFF becomes 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3FU) | 0x80U);  // the standard variant
    return bytes;
}

}  // namespace

std::string HttpUtils::GetDicStringFormat(const Pairs& paramsDic) {
    std::string query;
    for (const auto& [key, value] : paramsDic) {
        // Once a pair is written the query holds at least its "=", so this is true for the first
        // pair alone. The pair "a b" and "1&2" gives "a%20b=1%262".
        if (!query.empty()) query += '&';
        query += PercentEncode(key) + "=" + PercentEncode(value);
    }
    return query;
}

void HttpUtils::AsyncHttpGet(const std::string& url, const Pairs& paramsDic, const Pairs& headerDic, Reply callback) {
    std::string address = url;
    if (!paramsDic.empty()) {
        const std::string query = GetDicStringFormat(paramsDic);
        DebugOfZD::Log("发送请求信息:" + query);
        // The "?" is added here, so `url` has to come without a query of its own. With no
        // parameters it is sent unchanged.
        address += "?" + query;
    }
    SendForm({.method = "GET", .url = address, .headers = {{"Content-Type", "text/html;charset=UTF-8"}}}, headerDic,
             std::move(callback));
}

void HttpUtils::AsyncHttpPost(const std::string& url, const Pairs& paramsDic, const Pairs& headerDic, Reply callback) {
    const std::string query = GetDicStringFormat(paramsDic);
    DebugOfZD::Log("发送请求信息:" + query);
    SendForm({.method = "POST",
              .url = url,
              .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
              .body = query},
             headerDic, std::move(callback));
}

void HttpUtils::AsyncUploadFile(const std::string& url, const std::string& path, const std::string& fileName,
                                const UploadReply& callback) {
    // The file is read on the calling thread, before anything is sent; only the sending is
    // asynchronous.
    std::optional<HttpRequest> request = UploadRequest(url, path, fileName);
    if (!request) return callback(false, "the file can't be read: " + path);
    LogInfo("发送:" + url + "?path:" + path);
    Send(std::move(*request), [callback](const HttpReply& reply) { AnswerByUploadRule(reply, callback); });
}

void HttpUtils::AsyncUploadFile(const std::string& url, const std::string& path, const std::string& fileName,
                                const std::function<void(const std::string&)>& callback) {
    // Nothing here goes through Send, so its refusals are repeated below. An unreadable file is
    // reported ahead of a bad address.
    const std::optional<HttpRequest> request = UploadRequest(url, path, fileName);
    HttpReply reply;
    if (!request) {
        reply.error = "the file can't be read: " + path;
    } else if (!IsWebAddress(url)) {
        reply.error = "not an http or https address: '" + url + "'";
    } else if (!HttpTransport::instance) {
        reply.error = "there is no connection to send on";
    } else {
        reply = HttpTransport::instance->SendAndWait(*request);
    }
    // A failure's reason and a reply's body arrive as the same kind of text, and the backend's
    // code is not examined.
    const std::string text = FailureOf(reply).value_or(reply.body);
    LogInfo("上传回调：" + text);
    callback(text);
}

void HttpUtils::DowndloadImage(const std::string& url, const Picture& callback) {
    const auto answer = [callback](const HttpReply& reply) {
        std::optional<std::string> failure = FailureOf(reply);
        std::shared_ptr<Texture> picture;
        if (!failure) {
            // DecodePng reports bytes that it can't decode by throwing. Caught here, that becomes
            // an ordinary failure, and `picture` stays null.
            try {
                picture = std::make_shared<Texture>(DecodePng(reply.body));
            } catch (const std::runtime_error& notPng) {
                failure = notPng.what();
            }
        }
        if (failure) DebugOfZD::LogError(*failure);
        callback(!failure, picture);
    };
    Send({.url = url, .timeoutSeconds = kTimeoutSeconds, .maxReplyBytes = kMaxPictureBytes}, answer);
}

std::string HttpUtils::GetGuid() {
    // Byte 6 opens the third group, so that group starts with 4, and the fourth starts with 8, 9,
    // a or b.
    const auto b = NewGuidBytes();
    return fmt::format(
        "{:02x}{:02x}{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}{:02x}{:02x}{:02x}{:02x}", b[0],
        b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
}

std::int64_t HttpUtils::GuidToLongID() {
    const auto bytes = NewGuidBytes();
    std::uint64_t value = 0;
    // Byte 0 ends up lowest: the bytes 01 02 followed by zeros would give 0x0201, or 513. Byte 7
    // is the top one, so the result is negative when its high bit is set.
    for (int i = 7; i >= 0; --i) value = (value << 8U) | bytes[static_cast<std::size_t>(i)];
    return static_cast<std::int64_t>(value);
}

std::string HttpUtils::GuidTo16String() {
    // Unsigned arithmetic wraps as the signed one is meant to, and prints the same hexadecimal digits.
    std::uint64_t product = 1;
    // The 1 added to each byte keeps a zero byte from wiping out the product.
    for (const std::uint8_t byte : NewGuidBytes()) product *= std::uint64_t{byte} + 1;
    // The digits are not padded, so the text has at most 16 of them and may have fewer.
    return fmt::format("{:x}", product - Ticks());
}

}  // namespace sdk
