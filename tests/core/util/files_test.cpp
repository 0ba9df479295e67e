/*
 * Tests the helpers that write to and read from the data folder: text files, folders, JSON and
 * pictures. The fixture points DataFolder at a temporary folder before each test. A second
 * temporary folder lies outside it and must stay empty, which shows that no name led a write
 * there.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/util/cache_image.h"
#include "core/util/file_opener.h"
#include "core/util/load_utility.h"
#include "core/util/qb_velto_tools.h"
#include "engine/base/files.h"
#include "engine/graphics/png.h"
#include "engine/graphics/sprite.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace core {

// The type's name matters, as WriteJson without a path saves it to Stored.Json. The macro below
// must stand in the same namespace, where argument-dependent lookup finds the JSON functions it
// defines.
struct Stored {
    int level = 0;
    std::string name;
    bool operator==(const Stored&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Stored, level, name)

namespace {

using testing::ElementsAre;
using testing::Pair;

struct Files : support::WorldTest {
    Files() { Provide(std::make_shared<DataFolder>(DataFolder{folder.Path()})); }

    support::TempFolder folder;
    support::TempFolder outside;
};

TEST_F(Files, ATextFileGoesWhereItIsToldAndOpensWithoutAShell) {
    std::vector<std::filesystem::path> opened;
    // Notes the files instead of launching a program. Only the first call below asks for its file
    // to be opened.
    Global<FileOpener>().open = [&opened](const auto& file) { opened.push_back(file); };
    // An empty folder and an empty name stand for texts/text.txt in the data folder.
    QBVeltoTools::GenerateTextFile("一 line", "", "", true);
    // Spaces and semicolons are ordinary characters of a file name and must reach the disk
    // unchanged.
    QBVeltoTools::GenerateTextFile("two", (folder.Path() / "notes").string(), "a b;c.txt", false);
    EXPECT_EQ(ReadFile(folder.Path() / "texts/text.txt"), "一 line");
    EXPECT_EQ(ReadFile(folder.Path() / "notes/a b;c.txt"), "two");
    EXPECT_THAT(opened, ElementsAre(folder.Path() / "texts/text.txt"));
}

TEST_F(Files, NoNameLeadsOutOfItsFolder) {
    // A relative path that really leads from the texts folder to the outside one, so that a
    // missing check would leave a file there for the last line to find.
    const std::string escape = std::filesystem::relative(outside.Path() / "x", folder.Path() / "texts").string();
    for (const std::string& name : {escape, std::string(".."), std::string("a/b"), std::string("a\\b")}) {
        EXPECT_THROW(QBVeltoTools::GenerateTextFile("x", "", name, false), std::invalid_argument) << name;
        EXPECT_THROW(LoadUtility::CreateFolder(folder.Path().string() + "/", name), std::invalid_argument) << name;
    }
    CacheImage& cache = CacheImage::Cache(world.Scene().AddChild("Owner").Add<Component>(), {});
    EXPECT_THROW(cache.DownLoad("", "../../x"), std::invalid_argument);
    // An absolute name is refused too, since joining it to a folder's path would discard the
    // folder.
    EXPECT_THROW(cache.LoadTexture("http://h/a.png", "/x"), std::invalid_argument);
    EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
}

TEST_F(Files, ValuesAndDictionariesComeBackAsTheyWereWritten) {
    // Without a file the read gives a default value and does not fail.
    EXPECT_EQ(LoadUtility::ReadJson<Stored>(), Stored{});
    LoadUtility::WriteJson(Stored{3, "名"});
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Stored.Json"));
    EXPECT_EQ(LoadUtility::ReadJson<Stored>(), (Stored{3, "名"}));

    const auto path = folder.Path() / "pairs.json";
    EXPECT_EQ(LoadUtility::WriteJson(Serialization<std::string, int>({{"a", 1}, {"b", 2}}), path),
              R"({"keys":["a","b"],"values":[1,2]})");
    EXPECT_THAT((*LoadUtility::ReadJson<std::string, int>(path)), ElementsAre(Pair("a", 1), Pair("b", 2)));
    // Keys and values are matched by position. The third key has no value here and is dropped,
    // which leaves two pairs.
    ReplaceFile(path, R"({"keys":["a","b","c"],"values":[1,2]})");
    EXPECT_EQ((LoadUtility::ReadJson<std::string, int>(path))->size(), 2U);
    // Afterwards the path gives no dictionary at all, which is not the same as an empty one.
    LoadUtility::DirectorJson(path);
    EXPECT_FALSE((LoadUtility::ReadJson<std::string, int>(path)).has_value());
}

TEST_F(Files, APictureIsReadOnlyOnceThePictureFolderHoldsOne) {
    const auto picture = folder.Path() / "p.png";
    std::ofstream(picture, std::ios::binary) << EncodePng(Bitmap(4, 2));
    // The picture itself is already there, but ReadSprite gives null until the CusPNG folder holds
    // one. That one need not be the picture asked for, as the name any.png shows.
    EXPECT_EQ(LoadUtility::ReadSprite(picture), nullptr);
    std::filesystem::create_directories(folder.Path() / "CusPNG");
    std::filesystem::copy_file(picture, folder.Path() / "CusPNG/any.png");
    const auto sprite = LoadUtility::ReadSprite(picture);
    ASSERT_NE(sprite, nullptr);
    // The pivot is the centre in texels: half of 4 by 2.
    EXPECT_EQ(sprite->pivot, Vec2(2, 1));
}

}  // namespace
}  // namespace core
