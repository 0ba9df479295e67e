/*
 * Looks a result up in a file named by the method and the SHA-256 of the input, and makes and
 * stores it if that file can't be read.
 */
#include "editor/support/cache.h"

#include <glib.h>

#include <memory>

#include "engine/base/files.h"

namespace editor {
namespace {

std::string Digest(std::string_view bytes) {
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
        g_free);
    return digest.get();
}

}  // namespace

std::string Cache::Fetch(std::string_view method, std::string_view input, const std::function<std::string()>& make) {
    const std::filesystem::path path = folder_ / method / Digest(input);
    if (auto entry = engine::ReadFile(path)) return std::move(*entry);
    // If this throws, nothing is counted or stored, and the next call tries again. Threads that
    // miss the same entry together each make it.
    std::string result = make();
    ++misses_;
    engine::ReplaceFile(path, result);
    return result;
}

}  // namespace editor
