#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sdk/backend/http_transport.h"

namespace engine {
class Texture;
}

namespace sdk {

/// The backend's requests: form-encoded GET and POST, an upload of one file and a picture's download. Every answer
/// comes on the main thread, once.
///
/// The backend answers a JSON object of `code` (0 for success), `msg` and `content`. The callbacks get the code and
/// the text of `content` or of `msg`: a JSON text, or the string itself when the value is a string. Anything else, a
/// failed connection or an HTTP error is code `kTransportFailure` with a reason.
struct HttpUtils {
    using Reply = Callback<int, const std::string&>;
    using UploadReply = Callback<bool, const std::string&>;
    using Picture = Callback<bool, const std::shared_ptr<engine::Texture>&>;

    static constexpr int kTransportFailure = 4000;
    static constexpr float kTimeoutSeconds = 100;

    /// The pairs as a query, each name and value percent-encoded.
    static std::string GetDicStringFormat(const Pairs& paramsDic);

    static void AsyncHttpGet(const std::string& url, const Pairs& paramsDic, const Pairs& headerDic, Reply callback);
    static void AsyncHttpPost(const std::string& url, const Pairs& paramsDic, const Pairs& headerDic, Reply callback);
    /// Sends the file at `path` as a form's "file", named `fileName`.
    static void AsyncUploadFile(const std::string& url, const std::string& path, const std::string& fileName,
                                const UploadReply& callback);
    /// The same, waiting on the calling thread; `callback` gets the reply's text.
    static void AsyncUploadFile(const std::string& url, const std::string& path, const std::string& fileName,
                                const std::function<void(const std::string&)>& callback);
    static void DowndloadImage(const std::string& url, const Picture& callback);

    static std::string GetGuid();
    static std::int64_t GuidToLongID();
    static std::string GuidTo16String();
};

}  // namespace sdk
