/*
 * Writes encoded packs to a temporary folder, opens them again and checks what can be read back.
 * Values keep their source position, parts are cut to the entry's bounds, and damaged packs are
 * refused on opening.
 */
#include "engine/assets/pack.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/assets/value_codec.h"
#include "engine/base/errors.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

class PackTest : public testing::Test {
protected:
    std::shared_ptr<Pack> Open(const std::string& bytes) {
        const auto file = folder_.Path() / "test.pack";
        // The unnamed stream closes at the end of this statement, so the bytes are written out
        // before Pack::Open reads them.
        std::ofstream(file, std::ios::binary) << bytes;
        return Pack::Open(file);
    }

    support::TempFolder folder_;
};

TEST_F(PackTest, DataComesBackKnowingWhereItWasWritten) {
    Value data = Value::Map();
    data.Set("sizes", Value::List({1.5, "wide"})).AsList()[1].origin = {std::make_shared<std::string>("a.yaml"), 7};

    const Assets assets(Open(Pack::Encode({{{AssetKind::Data, "a"}, EncodeValue(data)}})));
    const auto sizes = assets.ReadValue(AssetKind::Data, "a").At("sizes").AsList();

    EXPECT_EQ(sizes[0].AsFloat(), 1.5F);
    // Reading text as a number fails with the origin set above, so the file and line survived
    // encoding.
    EXPECT_THAT([&] { sizes[1].AsFloat(); }, testing::ThrowsMessage<ContentError>(testing::StartsWith("a.yaml:7: ")));
    // The kind is part of the key: a Data entry is not found as a Scene of the same name.
    EXPECT_THROW(assets.ReadValue(AssetKind::Scene, "a"), ContentError);
}

TEST_F(PackTest, PartOfAnEntryIsReadFromTheFileAndFromMemory) {
    const PackEntries entries{{{AssetKind::Text, "a"}, "one"}, {{AssetKind::Text, "b"}, "three"}};
    for (const auto& pack : {Open(Pack::Encode(entries)), Pack::FromEntries(entries)}) {
        EXPECT_EQ(pack->ReadPart(AssetKind::Text, "b", 0, 2), "th");
        EXPECT_EQ(pack->ReadPart(AssetKind::Text, "b", 3, 9), "ee");
        // Nothing of the next entry, and nothing past the end.
        EXPECT_EQ(pack->ReadPart(AssetKind::Text, "a", 1, 9), "ne");
        EXPECT_EQ(pack->ReadPart(AssetKind::Text, "a", 7, 1), "");
        EXPECT_EQ(pack->SizeOf(AssetKind::Text, "b"), 5);
        EXPECT_THROW(pack->ReadPart(AssetKind::Text, "c", 0, 1), ContentError);
        EXPECT_THROW(pack->SizeOf(AssetKind::Text, "c"), ContentError);
    }
}

TEST_F(PackTest, EveryTruncationAndEveryChangedByteIsRefused) {
    const std::string whole = Pack::Encode({{{AssetKind::Text, "a"}, "one"}, {{AssetKind::Sound, "b"}, "two"}});
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string changed = whole;
        // Inverting all bits guarantees a changed byte; the cuts below run from an empty file to
        // one byte short.
        changed[i] = static_cast<char>(~changed[i]);
        EXPECT_THROW(Open(changed), PackError) << i;
        EXPECT_THROW(Open(whole.substr(0, i)), PackError) << i;
    }
    EXPECT_THROW(Pack::Open(folder_.Path() / "absent"), PackError);
}

}  // namespace
}  // namespace engine
