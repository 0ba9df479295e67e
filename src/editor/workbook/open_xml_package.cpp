/*
 * Reads the XML parts of a zipped Open XML workbook. A part is unpacked whole into memory, parsed,
 * and stripped of its namespace prefixes, so that later lookups can use bare names. `LinksOf`
 * builds on `Read` to find which other parts a part refers to, with targets given as paths from
 * the top of the archive.
 */
#include "editor/workbook/open_xml_package.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace editor {
namespace {

// Without the mark, `rfind` gives `npos`, and adding 1 wraps it to 0, so "row" stays whole while
// "x:row" becomes "row".
std::string AfterLast(char mark, std::string_view text) {
    return std::string(text.substr(text.rfind(mark) + 1));
}

// Each file may choose its own prefixes, so they can't be relied on in lookups. Attributes change
// too: `r:id` is found as `id`.
void DropPrefixes(pugi::xml_node element) {
    element.set_name(AfterLast(':', element.name()).c_str());
    for (pugi::xml_attribute attribute : element.attributes()) {
        attribute.set_name(AfterLast(':', attribute.name()).c_str());
    }
    for (const pugi::xml_node child : element.children()) DropPrefixes(child);
}

std::string Unpack(zip_t* archive, const std::string& name) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive, name.c_str(), ZIP_FL_NOCASE),
                                                                  zip_fclose);
    if (!file) throw std::runtime_error(fmt::format("{}: {}", name, zip_strerror(archive)));
    std::string bytes;
    std::array<char, 4096> block{};
    // Only 0, the end of the file, stops the loop. A negative size gets into the body and must be
    // caught before the cast makes it huge.
    while (const zip_int64_t size = zip_fread(file.get(), block.data(), block.size())) {
        if (size < 0) throw std::runtime_error(fmt::format("{}: {}", name, zip_file_strerror(file.get())));
        bytes.append(block.data(), static_cast<size_t>(size));
    }
    return bytes;
}

}  // namespace

OpenXmlPackage::OpenXmlPackage(const std::filesystem::path& path)
    : archive_(zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (!archive_) throw std::runtime_error("the workbook cannot be opened as a zip archive");
}

pugi::xml_document OpenXmlPackage::Read(const std::string& file) const {
    const std::string bytes = Unpack(archive_.get(), file);
    pugi::xml_document document;
    // By default pugixml drops text made only of whitespace. The added flag keeps it where it is
    // an element's sole content, so a text of one space survives.
    const auto parsed =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) throw std::runtime_error(fmt::format("{}: {}", file, parsed.description()));
    DropPrefixes(document.root());
    return document;
}

std::vector<OpenXmlPackage::Link> OpenXmlPackage::LinksOf(const std::filesystem::path& file) const {
    const std::filesystem::path folder = file.parent_path();
    // The links of `xl/workbook.xml` stand in `xl/_rels/workbook.xml.rels`. An empty `file` leads
    // to `_rels/.rels`.
    const pugi::xml_document list = Read(folder / "_rels" / (file.filename().string() + ".rels"));
    std::vector<Link> links;
    for (const pugi::xml_node link : list.document_element().children("Relationship")) {
        // A target is relative to the part's folder: `../media/a.png` seen from `xl/worksheets`
        // becomes `xl/media/a.png`. One that starts with a slash replaces the folder, and
        // `relative_path` then removes the slash, as names in the archive have none.
        links.push_back({.id = link.attribute("Id").value(),
                         .type = AfterLast('/', link.attribute("Type").value()),
                         .target = (folder / link.attribute("Target").value()).lexically_normal().relative_path()});
    }
    return links;
}

}  // namespace editor
