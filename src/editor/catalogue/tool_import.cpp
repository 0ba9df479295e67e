/*
 * Turns the rows of the tool workbook into ToolInfo records. ReadToolSheet opens the file and
 * throws errors that name no place; ReadExcel_ToolConfig adds the file's name and lets them end
 * the import. Each row is then parsed by itself, so that a bad one is recorded as a problem and
 * the rest are still read.
 */
#include "editor/catalogue/tool_import.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "editor/catalogue/excel_utility.h"
#include "editor/support/text.h"

namespace editor {
namespace {

using core::Attribution;
using core::ToolClassification;
using engine::Value;
using Row = std::vector<std::string>;

constexpr const char* ToolPath = "ToolConfig2.xlsx";
constexpr const char* kLegacyToolPath = "ToolConfig2.xls";
constexpr std::size_t tables = 0;     // The sheet that is read.
constexpr std::size_t startRows = 1;  // Below the heading.

// The order is that of the sheet's columns, and kColumnCount is the width that each row is brought
// to.
enum Column { kId, kName, kAttribution, kClassification, kColumnCount };

const std::map<std::string, Attribution> kAttributions = {
    {"A", Attribution::All}, {"鱼", Attribution::Fish}, {"男", Attribution::Man}, {"女", Attribution::Woman}};
const std::map<std::string, ToolClassification> kClassifications = {{"发型", ToolClassification::hairstyle},
                                                                    {"清洁", ToolClassification::clean},
                                                                    {"化妆", ToolClassification::Makeup},
                                                                    {"配饰/服饰", ToolClassification::dress}};

int ParseId(const std::string& cell) {
    const std::vector<std::string> words = Split(cell, " ");
    // A cell with a single word is read as that word; with none or several, the whole cell goes to
    // AsInt.
    return Value(words.size() == 1 ? words.front() : cell).AsInt();
}

// Needs a row of kColumnCount cells. An empty id, or a word that isn't in the maps, leaves the
// field's default.
core::ToolInfo ReadRow(const Row& row) {
    core::ToolInfo info{._name = row[kName]};
    if (!row[kId].empty()) info.ID = ParseId(row[kId]);
    if (kAttributions.contains(row[kAttribution])) info.type = kAttributions.at(row[kAttribution]);
    if (kClassifications.contains(row[kClassification])) info.toolClass = kClassifications.at(row[kClassification]);
    return info;
}

Worksheet ReadToolSheet(const ContentFolder& content, const std::string& file, int excelCode) {
    if (!content.Has(file)) throw std::runtime_error("the workbook is missing");
    const Workbook sheets = ExcelUtility::GetDataSet(content.PathOf(file), excelCode);
    if (sheets.size() <= tables) throw std::runtime_error("the workbook has no sheet");
    return sheets[tables];
}

}  // namespace

std::vector<core::ToolInfo> ReadExcel_ToolConfig(const ContentFolder& content, Problems& problems) {
    using namespace ExcelUtility;
    // The old format is used only if the new one is absent. With neither file, the error names the
    // .xlsx.
    const bool isLegacy = !content.Has(FindPath(ToolPath)) && content.Has(FindPath(kLegacyToolPath));
    const std::string file = FindPath(isLegacy ? kLegacyToolPath : ToolPath);
    const std::string shownName = *content.OriginOf(file).file;
    Worksheet sheet;
    Blame({}, shownName, [&] { sheet = ReadToolSheet(content, file, isLegacy ? kLegacyCode : kOpenXmlCode); });

    std::vector<core::ToolInfo> tools;
    for (std::size_t index = startRows; index < sheet.rows.size(); ++index) {
        Row& row = sheet.rows[index];
        // Short rows are padded so that ReadRow can index each column. Cells past the fourth are
        // dropped, so a row with notes only out there counts as blank.
        row.resize(kColumnCount);
        if (std::ranges::all_of(row, &std::string::empty)) continue;
        // Index 1, the first row below the heading, is shown as row 2. The id is named because it
        // is the one cell that ReadRow parses as a number.
        const std::string place = fmt::format("{}: sheet '{}', row {}: the id", shownName, sheet.name, index + 1);
        // Blame has to be inside Collect: it adds the place before the problem is recorded.
        problems.Collect([&] { Blame({}, place, [&] { tools.push_back(ReadRow(row)); }); });
    }
    return tools;
}

}  // namespace editor
