/*
 * Places workbooks under config/ and picks their reader: codes from 2007 up mean Open XML, lower
 * ones the legacy format.
 */
#include "editor/catalogue/excel_utility.h"

namespace editor::ExcelUtility {

std::string FindPath(const std::string& file) {
    return "config/" + file;
}

Workbook GetDataSet(const std::filesystem::path& filepath, int excelCode) {
    return excelCode >= kOpenXmlCode ? ReadOpenXmlWorkbook(filepath) : ReadLegacyWorkbook(filepath);
}

}  // namespace editor::ExcelUtility
