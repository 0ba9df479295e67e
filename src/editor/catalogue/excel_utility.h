#pragma once

#include <filesystem>
#include <string>

#include "editor/workbook/workbook.h"

/// Finds and opens the workbooks that configuration is imported from.
namespace editor::ExcelUtility {

// The years of the two formats.
inline constexpr int kLegacyCode = 2003;
inline constexpr int kOpenXmlCode = 2007;

/// A workbook's place in the content folder.
std::string FindPath(const std::string& file);

/// Every sheet of a workbook, in the format of the year `excelCode`. Throws `std::runtime_error` if it is damaged.
Workbook GetDataSet(const std::filesystem::path& filepath, int excelCode);

}  // namespace editor::ExcelUtility
