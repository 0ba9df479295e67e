/*
 * Follows a picture from a scripted HTTP answer into the cache folder and back out. Each texture
 * handed to the callback adds its width to a list, so the list's length counts the deliveries.
 */
#include <gmock/gmock.h>

#include "core/util/cache_image.h"
#include "engine/base/files.h"
#include "engine/graphics/png.h"
#include "engine/graphics/texture.h"
#include "engine/storage/data_folder.h"
#include "sdk/backend/scripted_http.h"
#include "support/temp_folder.h"

namespace core {
namespace {

struct Cache : support::BackendTest {
    Cache() { Provide(std::make_shared<DataFolder>(DataFolder{folder.Path()})); }

    CacheImage& Start() {
        return CacheImage::Cache(http, {&http, [this](const auto& texture) { widths.push_back(texture->Width()); }});
    }

    support::TempFolder folder;
    std::vector<int> widths;
};

TEST_F(Cache, KeepsWhatItFetchedAndFallsBackOnItWhenTheNetworkFails) {
    CacheImage& cache = Start();
    cache.LoadTexture("http://pictures.test/a.png", "face");
    ASSERT_EQ(http.sent.size(), 1U);
    http.Answer(EncodePng(Bitmap(3, 2)));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "face.png"));

    // The stored file serves both LoadTexture with an address and DownLoad without one, so no
    // second request goes out.
    cache.LoadTexture("http://pictures.test/a.png", "face");
    cache.DownLoad("", "face");
    EXPECT_EQ(http.count, 1) << "both were read from the cache";

    // DownLoad with an address asks the network even though the file exists. The 404 makes it
    // deliver the stored picture, the fourth width of 3.
    cache.DownLoad("http://pictures.test/a.png", "face");
    http.Answer("gone", 404);
    EXPECT_EQ(widths, (std::vector{3, 3, 3, 3}));

    // Nothing is stored under this name, so a failure delivers no texture, and the error text must
    // not be saved as a picture.
    cache.DownLoad("http://pictures.test/b.png", "other");
    http.Answer("gone", 404);
    EXPECT_EQ(widths.size(), 4U);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "other.png"));
}

}  // namespace
}  // namespace core
