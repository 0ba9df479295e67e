#include "sdk/backend/form.h"

#include <fmt/format.h>

namespace sdk {
namespace {

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~';
}

/// The name as a quoted string that ends where it should: quotes and backslashes are escaped.
std::string QuotedFileName(std::string_view name) {
    std::string quoted;
    for (const char c : OneLine(name)) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        encoded += IsUnreserved(byte) ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string OneLine(std::string_view text) {
    std::string line(text);
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    return line;
}

Multipart::Multipart(std::string_view fileName, std::string_view bytes, std::uint64_t ticks) {
    // The time names the boundary; counting on from it finds one that the file lacks.
    do {
        boundary = fmt::format("{:X}", ticks++);
    } while (bytes.find(boundary) != std::string_view::npos);
    contentType = "multipart/form-data;charset=utf-8;boundary=" + boundary;
    body = "\r\n--" + boundary + "\r\n";
    body += "Content-Disposition:form-data;name=\"file\";filename=\"" + QuotedFileName(fileName) + "\"\r\n";
    body += "Content-Type:application/octet-stream\r\n\r\n";
    body += bytes;
    body += "\r\n--" + boundary + "--\r\n";
}

}  // namespace sdk
