#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace editor {

/// One sheet of a workbook, with each cell as its text.
struct Worksheet {
    std::string name;
    std::vector<std::vector<std::string>> rows;  ///< From the first row and column on; rows may differ in length.
};

using Workbook = std::vector<Worksheet>;

/// Reads an Open XML workbook (.xlsx). Throws `std::runtime_error`, saying where, if it is damaged.
Workbook ReadOpenXmlWorkbook(const std::filesystem::path& path);

/// Reads a legacy binary workbook (.xls). Throws `std::runtime_error`, saying where, if it is damaged.
Workbook ReadLegacyWorkbook(const std::filesystem::path& path);

}  // namespace editor
