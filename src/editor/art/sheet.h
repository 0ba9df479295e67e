#pragma once

#include <list>
#include <string>

#include "editor/art/svg_file.h"

namespace editor {

/// One folder of art, with the drawings that it borrows.
struct Sheet {
    std::string name;
    std::list<SvgFile> files;  ///< A list, since handles point into each file.
    std::string style;         ///< Applies after each file's own styles.
};

}  // namespace editor
