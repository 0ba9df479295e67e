/*
 * Reads a workbook through FreeXL and turns every cell into text. The book is opened once, and its
 * sheets are then read one after another through the same handle, which remembers the active
 * sheet. Each FreeXL result passes through `Check`, so the first failure ends the reading with an
 * exception that names the place.
 */
#include <fmt/format.h>
#include <freexl.h>

#include <memory>
#include <stdexcept>

#include "editor/workbook/workbook.h"

namespace editor {
namespace {

void Check(int result, std::string_view what) {
    if (result != FREEXL_OK) throw std::runtime_error(fmt::format("{} cannot be read (error {})", what, result));
}

std::string TextOf(const FreeXL_CellValue& cell) {
    switch (cell.type) {
        case FREEXL_CELL_NULL:
            return "";
        case FREEXL_CELL_INT:
            return std::to_string(cell.value.int_value);
        case FREEXL_CELL_DOUBLE:
            // Gives the shortest text that reads back as the same number, such as "0.1", where
            // `std::to_string` would give "0.100000".
            return fmt::format("{}", cell.value.double_value);
        default:
            return cell.value.text_value ? cell.value.text_value : "";
    }
}

Worksheet ReadSheet(const void* book, unsigned short index) {
    const char* name = nullptr;
    unsigned int rows = 0;
    unsigned short columns = 0;
    // The name isn't known yet, so errors up to the row loop give the sheet's number, counted from
    // 1.
    const std::string what = fmt::format("sheet {}", index + 1);
    Check(freexl_get_worksheet_name(book, index, &name), what);
    // Must come before the size and the cells are asked for, as FreeXL answers both for the active
    // sheet.
    Check(freexl_select_active_worksheet(book, index), what);
    Check(freexl_worksheet_dimensions(book, &rows, &columns), what);

    Worksheet sheet{name ? name : "", {}};
    for (unsigned int row = 0; row < rows; ++row) {
        const std::string place = fmt::format("sheet '{}', row {}", sheet.name, row + 1);
        // Blank rows and cells are kept, so positions in the result match those in the sheet and
        // all its rows are equally long.
        auto& cells = sheet.rows.emplace_back();
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell{};
            Check(freexl_get_cell_value(book, row, column, &cell), place);
            cells.push_back(TextOf(cell));
        }
    }
    return sheet;
}

}  // namespace

Workbook ReadLegacyWorkbook(const std::filesystem::path& path) {
    const void* handle = nullptr;
    const int opened = freexl_open(path.c_str(), &handle);
    // Takes over the handle before the result is checked, so that one left by a failed opening is
    // closed as well. A null handle is not passed to `freexl_close`.
    const std::unique_ptr<const void, decltype(&freexl_close)> book(handle, freexl_close);
    Check(opened, "the workbook");

    unsigned int count = 0;
    Check(freexl_get_info(book.get(), FREEXL_BIFF_SHEET_COUNT, &count), "the list of sheets");
    Workbook sheets;
    for (unsigned int index = 0; index < count; ++index)
        sheets.push_back(ReadSheet(book.get(), static_cast<unsigned short>(index)));
    return sheets;
}

}  // namespace editor
