/*
 * Feeds workbooks to the tool importer and compares the tools and problems it returns as lines of
 * text. WriteWorkbook zips a hand-made .xlsx around the given rows, and Import reads whatever
 * workbook lies in the config folder. The legacy .xls comes from the test data instead. No bake
 * runs here.
 */
#include "editor/catalogue/tool_import.h"

#include <fmt/core.h>
#include <zip.h>

#include "editor/bake_fixture.h"

namespace editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ToolImport : public BakeFixture {
protected:
    /// A workbook as an unusual program might save it: prefixed names, files of its own naming, sheets out of order.
    void WriteWorkbook(const std::string& rows) {
        // The reader has to follow the relationships to find its way: Tools is listed first but is
        // `two`, whose target, taken from b/, is c/2.xml. Shared text 0 is 鱼; text 1 joins its
        // runs to "Dye comb" and leaves out the phonetic hint. The row with 9 stands in for the
        // heading and yields no tool.
        const Files files = {
            {"_rels/.rels",
             "<Relationships><Relationship Type='a/officeDocument' Target='/b/main.xml'/></Relationships>"},
            {"b/main.xml",
             "<x:workbook><x:sheets><x:sheet name='Tools' q:id='two'/><x:sheet name='Notes' q:id='one'/>"
             "</x:sheets></x:workbook>"},
            {"b/_rels/main.xml.rels",
             "<Relationships><Relationship Id='one' Target='1.xml'/><Relationship Id='two' Target='../c/2.xml'/>"
             "<Relationship Type='a/sharedStrings' Target='/texts.xml'/></Relationships>"},
            {"texts.xml",
             "<sst><si><t>鱼</t></si><si><r><t>Dye</t></r><r><t> </t></r><r><t>comb</t></r>"
             "<rPh><t>hint</t></rPh></si></sst>"},
            {"b/1.xml", "<worksheet/>"},
            {"c/2.xml", "<x:worksheet><x:sheetData><x:row><x:c><x:v>9</x:v></x:c></x:row>" + rows +
                            "</x:sheetData></x:worksheet>"},
        };
        std::filesystem::create_directories(options.content / "config");
        // ZIP_TRUNCATE lets a test call this again and start from an empty archive.
        zip_t* archive = zip_open(Workbook().c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, text] : files) {
            // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so
            // `files` must live until then.
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0), 0);
        }
        ASSERT_EQ(zip_close(archive), 0);
    }

    std::filesystem::path Workbook() const { return options.content / "config/ToolConfig2.xlsx"; }

    /// Each tool as "id name attribution class", then the problems.
    std::vector<std::string> Import() const {
        std::vector<std::string> lines;
        Problems problems;
        // Collect also turns a failure that ends the import, such as a workbook that cannot be
        // opened, into a line of the result.
        problems.Collect([&] {
            for (const core::ToolInfo& tool : ReadExcel_ToolConfig(ContentFolder(options.content), problems)) {
                lines.push_back(fmt::format("{} {} {} {}", tool.ID, tool._name, static_cast<int>(tool.type),
                                            static_cast<int>(tool.toolClass)));
            }
        });
        for (const std::string& problem : problems.Lines()) lines.push_back(problem);
        return lines;
    }
};

TEST_F(ToolImport, ReadsEveryWayOfStoringACell) {
    // Rows and cells may lack references, in which case they follow on from the last. With D7
    // given, the class is read from the fourth column although B and C are absent.
    WriteWorkbook(R"(
        <row><c><v>1.003E3</v></c><c t='s'><v>1</v></c><c t='s'><v>0</v></c><c t='str'><f>A1</f><v>化妆</v></c></row>
        <row r='7'><c r='A7' t='inlineStr'><is><t> 30066</t></is></c><c r='D7' t='inlineStr'><is><t>清洁</t></is></c></row>
        <row r='8'><c r='A8' s='3'/><c r='AB8'><v>1</v></c></row>)");
    // 1.003E3 is the whole number 1003. The second tool has no name, hence the two spaces, and its
    // id loses the leading blank. Row 8 has no id and gives no tool.
    EXPECT_THAT(Import(), ElementsAre("1003 Dye comb 4 2", "30066  0 1"));
}

TEST_F(ToolImport, ReadsTheLegacyFormat) {
    const std::string book = engine::ReadFile(LUMORA_TEST_DATA "/legacy.xls").value();
    engine::ReplaceFile(options.content / "config/ToolConfig2.xls", book);
    EXPECT_THAT(Import(), ElementsAre("4001 洁面湿巾 1 1", "1008 理发剪 2 0", "30066 气垫 0 3"));

    // A quarter of the file keeps its beginning but not the rest of its contents.
    engine::ReplaceFile(options.content / "config/ToolConfig2.xls", book.substr(0, book.size() / 4));
    EXPECT_THAT(Import(), ElementsAre(HasSubstr("ToolConfig2.xls: the workbook cannot be read")));
}

TEST_F(ToolImport, MistakesNameTheSheetAndTheRow) {
    // The second row has no number of its own and counts on from 3, so it is reported as row 4.
    WriteWorkbook("<row r='3'><c t='s'><v>0</v></c></row><row><c><v>1.5</v></c></row>");
    EXPECT_THAT(Import(), ElementsAre(HasSubstr("sheet 'Tools', row 3: the id: expected a whole number, not '鱼'"),
                                      HasSubstr("sheet 'Tools', row 4: the id: expected a whole number, not '1.5'")));
    // The shared texts are numbered from 0 and there are two, so 2 is the first that does not
    // exist.
    WriteWorkbook("<row r='5'><c t='s'><v>2</v></c></row>");
    EXPECT_THAT(Import(), ElementsAre(HasSubstr("sheet 'Tools', row 5: there is no shared text '2'")));
    // The row is never closed, so the sheet is not valid XML and the message names the part inside
    // the archive.
    WriteWorkbook("<row>");
    EXPECT_THAT(Import(), ElementsAre(HasSubstr("sheet 'Tools': c/2.xml: Start-end tags mismatch")));
    engine::ReplaceFile(Workbook(), "PK");
    EXPECT_THAT(Import(), ElementsAre(HasSubstr("content/config/ToolConfig2.xlsx: the workbook cannot be opened")));
}

}  // namespace
}  // namespace editor
