/*
 * Turns the XML files of an .xlsx archive into rows of cell texts. The package's own links lead to
 * the workbook's index, and the links of that index lead on to the shared texts and to each sheet.
 * The shared texts are read before the sheets, because a cell may hold only a position in their
 * table. An error within a sheet is thrown again with the sheet's name and the number of rows
 * reached.
 */
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "editor/support/text.h"
#include "editor/workbook/open_xml_package.h"
#include "editor/workbook/workbook.h"

namespace editor {
namespace {

using Link = OpenXmlPackage::Link;
using Texts = std::vector<std::string>;

// The limits of the format.
constexpr size_t kMostRows = 1 << 20;
constexpr size_t kMostColumns = 1 << 14;

/// Plain text or runs of styled text, without the phonetic hints that may stand beside them.
std::string RichText(pugi::xml_node holder) {
    std::string text = holder.child("t").text().get();
    for (const pugi::xml_node run : holder.children("r")) text += run.child("t").text().get();
    return text;
}

// A workbook without such a link gives an empty table, and a cell that still points into it makes
// `CellText` throw.
Texts ReadSharedTexts(const OpenXmlPackage& package, const std::vector<Link>& links) {
    const auto link = std::ranges::find(links, "sharedStrings", &Link::type);
    if (link == links.end()) return {};
    const pugi::xml_document table = package.Read(link->target);
    Texts texts;
    // Empty items are kept too, since cells refer to an item by its position, counted from 0.
    for (const pugi::xml_node item : table.document_element().children("si")) texts.push_back(RichText(item));
    return texts;
}

std::string CellText(pugi::xml_node cell, const Texts& shared) {
    const std::string_view type = cell.attribute("t").as_string("n");
    if (type == "inlineStr") return RichText(cell.child("is"));
    std::string value = cell.child("v").text().get();
    const std::optional<double> number = ParseNumber(value);
    // 4001 may be stored as 4001.0 or 4.001E3.
    if (type == "n" && number) return fmt::format("{}", *number);
    // The remaining types keep their value as stored. An `s` cell without a value is an empty
    // text, not an error.
    if (type != "s" || value.empty()) return value;
    // Tested as a double, before the cast: converting a negative or oversized double to `size_t`
    // is undefined.
    if (!number || *number < 0 || *number >= static_cast<double>(shared.size())) {
        throw std::runtime_error(fmt::format("there is no shared text '{}'", value));
    }
    return shared[static_cast<size_t>(*number)];
}

/// The column of a reference such as `AB12`, counted from 1; 0 if it names none.
size_t ColumnOf(std::string_view reference) {
    size_t column = 0;
    for (const char letter : reference) {
        if (letter < 'A' || letter > 'Z') break;
        // For `AB12`, `A` gives 1, `B` gives 1 * 26 + 2 = 28, and the digit ends the loop.
        column = column * ('Z' - 'A' + 1) + static_cast<size_t>(letter - 'A' + 1);
    }
    return column;
}

/// The slot with that number, or the next one for 0: empty rows and cells are left out, and numbers may be too.
template <class T>
T& Slot(std::vector<T>& slots, size_t number, size_t limit) {
    if (number == 0) number = slots.size() + 1;
    // Tested before the resize, so that a damaged number cannot demand a huge vector.
    if (number > limit) throw std::runtime_error("a cell lies outside the sheet");
    // Only ever grows. It may move the slots, so a reference from an earlier call on the same
    // vector must not be used afterwards.
    slots.resize(std::max(slots.size(), number));
    return slots[number - 1];
}

Worksheet ReadSheet(const OpenXmlPackage& package, const std::string& file, const std::string& name,
                    const Texts& shared) {
    Worksheet sheet{name, {}};
    try {
        const pugi::xml_document document = package.Read(file);
        for (const pugi::xml_node row : document.document_element().child("sheetData").children("row")) {
            Texts& cells = Slot(sheet.rows, row.attribute("r").as_uint(), kMostRows);
            for (const pugi::xml_node cell : row.children("c")) {
                Slot(cells, ColumnOf(cell.attribute("r").value()), kMostColumns) = CellText(cell, shared);
            }
        }
    } catch (const std::runtime_error& error) {
        // `sheet` is declared outside the `try` so that the rows read so far can still be counted
        // here.
        const std::string row = sheet.rows.empty() ? "" : fmt::format(", row {}", sheet.rows.size());
        throw std::runtime_error(fmt::format("sheet '{}'{}: {}", name, row, error.what()));
    }
    return sheet;
}

}  // namespace

Workbook ReadOpenXmlWorkbook(const std::filesystem::path& path) {
    const OpenXmlPackage package(path);
    const std::vector<Link> documents = package.LinksOf("");
    const auto main = std::ranges::find(documents, "officeDocument", &Link::type);
    if (main == documents.end()) throw std::runtime_error("the archive holds no workbook");

    const pugi::xml_document index = package.Read(main->target);
    const std::vector<Link> links = package.LinksOf(main->target);
    const Texts shared = ReadSharedTexts(package, links);
    Workbook sheets;
    for (const pugi::xml_node entry : index.document_element().child("sheets").children("sheet")) {
        const std::string name = entry.attribute("name").value();
        // The index writes this attribute as `r:id`; `Read` has taken off the prefix.
        const auto link = std::ranges::find(links, entry.attribute("id").value(), &Link::id);
        if (link == links.end()) throw std::runtime_error(fmt::format("sheet '{}' is missing", name));
        sheets.push_back(ReadSheet(package, link->target, name, shared));
    }
    return sheets;
}

}  // namespace editor
