/*
 * Turns the SVG files under `art/` into sprites, pictures and named places. Files are grouped by
 * folder into sheets, which YAML settings may extend with a style and with files from elsewhere;
 * then the marked elements are listed, and each is baked as a sprite or read as a point. The marks
 * point into the sheets, so the sheets must be complete before marks are sought and must stay
 * unchanged until the last one is done.
 */
#include "editor/art/art.h"

#include <fmt/core.h>

#include <set>

#include "editor/art/isolate.h"
#include "editor/art/sheet.h"
#include "engine/assets/value_codec.h"

namespace editor {
namespace {

using engine::AssetKind;
using engine::Value;
using Numbers = std::vector<double>;

const std::string kArt = "art/";

/// A sprite or a point of a sheet.
struct Mark {
    // The sheet's name, a slash and the element's id, unique among the marks.
    std::string name;
    // Borrowed, like `file`, from the map that `ReadSheets` returns.
    const Sheet* sheet = nullptr;
    const SvgFile* file = nullptr;
    pugi::xml_node element;
};

std::string SheetNameOf(const std::string& file) {
    // `art/tools/wipe.svg` gives `tools`, and a file right inside `art/` gives an empty name. The
    // path must start with `kArt`, whose length is cut off unchecked.
    return std::filesystem::path(file.substr(kArt.size())).parent_path();
}

void ReadSheetSettings(const ContentFolder& content, const Value& settings, Sheet& sheet) {
    for (const auto& [key, value] : settings.AsMap()) {
        if (key == "style") {
            sheet.style = value.AsText();
        } else if (key == "include") {
            for (const Value& name : value.AsList()) {
                // Names in the list are relative to `art/`, not to the folder of the sheet.
                const std::string file = kArt + name.AsText();
                if (!content.Has(file)) name.Fail(fmt::format("there is no file '{}'", file));
                sheet.files.emplace_back(content, file);
            }
        } else {
            value.Fail(fmt::format("a sheet has 'include' and 'style', but no '{}'", key));
        }
    }
}

std::map<std::string, Sheet> ReadSheets(Workshop& workshop, const YamlFiles& yaml) {
    std::map<std::string, Sheet> sheets;
    for (const std::string& file : workshop.content.Files(kArt)) {
        // Any file makes a sheet for its folder, even if it isn't an SVG, so a folder that only
        // includes files from others can have settings too.
        Sheet& sheet = sheets[SheetNameOf(file)];
        sheet.name = SheetNameOf(file);
        if (file.ends_with(".svg"))
            workshop.problems.Collect([&] { sheet.files.emplace_back(workshop.content, file); });
    }
    // Settings are read after the folder's own files, so included files come last in `files`. That
    // order counts where the first match wins, as in `ToUnits`.
    for (auto& entry : sheets) {
        const Value* settings = yaml.Find(kArt + entry.first + "/sheet");
        if (settings != nullptr)
            workshop.problems.Collect([&] { ReadSheetSettings(workshop.content, *settings, entry.second); });
    }
    return sheets;
}

std::vector<Mark> FindMarks(const std::map<std::string, Sheet>& sheets, Problems& problems) {
    std::vector<Mark> marks;
    std::set<std::string> names;
    for (const auto& [sheetName, sheet] : sheets) {
        for (const SvgFile& file : sheet.files) {
            for (const pugi::xml_node element : file.Root().children()) {
                // Only direct children of the root are looked at; a mark nested in a group isn't
                // found.
                if (!element.attribute("data-sprite") && !element.attribute("data-point")) continue;
                const std::string name = sheetName + "/" + element.attribute("id").value();
                // The first element with a name keeps it and later ones are reported. A file
                // included by another sheet gives its marks there as well, under that sheet's
                // name, so the two don't clash.
                if (names.insert(name).second) {
                    marks.push_back({name, &sheet, &file, element});
                } else {
                    problems.Add(fmt::format("{}there is already a '{}'", file.OriginOf(element).Prefix(), name));
                }
            }
        }
    }
    return marks;
}

/// Turns px of the mark's file into units from the origin, which any one file may state for the whole sheet.
engine::Vec2 ToUnits(const Mark& mark, const Numbers& px) {
    const auto originOf = [](const SvgFile& file) { return file.Numbers(file.Root(), "data-origin", 2); };
    // The mark's own file comes first, then the first file of the sheet that states an origin, and
    // (0, 0) if none does.
    std::optional<Numbers> stated = originOf(*mark.file);
    for (const SvgFile& file : mark.sheet->files) {
        if (!stated) stated = originOf(file);
    }
    const Numbers origin = stated.value_or(Numbers{0, 0});
    // The y axis is flipped here: with the origin at (100, 200), the point (150, 120) lies 50 to
    // the right and 80 up, before the division into units.
    return engine::Vec2(px[0] - origin[0], origin[1] - px[1]) / engine::kTexelsPerUnit;
}

Place ReadPoint(const Mark& mark) {
    const auto coordinate = [&](const char* name) {
        // A missing coordinate counts as 0.
        return mark.file->Numbers(mark.element, name, 1).value_or(Numbers{0})[0];
    };
    // Only cx and cy are read, so a transform would be ignored and the point would end up
    // elsewhere than it is drawn.
    if (mark.element.attribute("transform"))
        Fail(mark.file->OriginOf(mark.element), "a point is placed by cx and cy alone");
    return {ToUnits(mark, {coordinate("cx"), coordinate("cy")}), false};
}

Drawing ReadDrawing(const Mark& mark) {
    Drawing drawing = Isolate(*mark.sheet, *mark.file, mark.element);
    if (const auto box = mark.file->Numbers(mark.element, "data-box", 4)) {
        drawing.box = SheetRect{(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
    }
    drawing.density = mark.file->Numbers(mark.element, "data-density", 1).value_or(Numbers{1})[0];
    // The rasteriser divides by the density, and so does `BakeSprite`.
    if (drawing.density <= 0) Fail(mark.file->OriginOf(mark.element), "'data-density' must be above 0");
    return drawing;
}

/// In texels from the picture's edges, which lie a margin further out than the drawing's if it was trimmed.
Value ReadBorder(const Mark& mark, const Drawing& drawing) {
    Value border = Value::List();
    // `Numbers(4)` is four zeros, not a list holding a 4.
    for (const double px : mark.file->Numbers(mark.element, "data-border", 4).value_or(Numbers(4))) {
        // At density 2, a border of 10 px becomes 22 texels if trimmed and 20 if boxed. A zero
        // stays zero, so that a side without a border doesn't gain one from the margin.
        border.AsList().emplace_back(px * drawing.density + (px > 0 && !drawing.box ? kClearMargin : 0));
    }
    return border;
}

Place BakeSprite(Workshop& workshop, const Mark& mark) {
    const engine::Origin origin = mark.file->OriginOf(mark.element);
    const Drawing drawing = ReadDrawing(mark);
    Raster raster;
    // Errors from the rasteriser, such as "draws nothing", don't say which sprite they concern, so
    // the origin and name are passed along.
    Blame(origin, mark.name, [&] { raster = Rasterise(drawing, workshop.cache); });

    const auto [left, top, width, height] = raster.frame;
    const double density = drawing.density;
    // The frame is in texels of the sheet and the pivot in px, hence the division. Left 20 and
    // width 40 at density 2 put the centre at 20 px.
    const Numbers centre = {(left + width / 2.0) / density, (top + height / 2.0) / density};
    const Numbers pivot = mark.file->Numbers(mark.element, "data-pivot", 2).value_or(centre);

    Value sprite = Value::Map();
    sprite.Set("width", width);
    sprite.Set("height", height);
    // Measured in texels from the picture's bottom-left corner. With top 10, height 30 and density
    // 2, a pivot at y = 12.5 px lies 10 + 30 - 25 = 15 texels up.
    sprite.Set("pivot", Value::List({pivot[0] * density - left, top + height - pivot[1] * density}));
    sprite.Set("density", density);
    sprite.Set("border", ReadBorder(mark, drawing));
    workshop.Add(AssetKind::Sprite, mark.name, engine::EncodeValue(sprite), origin);
    workshop.Add(AssetKind::Picture, mark.name, std::move(raster.png), origin);
    return {ToUnits(mark, pivot), true};
}

}  // namespace

Places BakeArt(Workshop& workshop, const YamlFiles& yaml) {
    const std::map<std::string, Sheet> sheets = ReadSheets(workshop, yaml);
    const std::vector<Mark> marks = FindMarks(sheets, workshop.problems);
    Places places;
    // Even one that fails has a place, or every node that shows it would be reported as well.
    for (const Mark& mark : marks) places[mark.name].isSprite = true;
    // Each name is already in the map and belongs to one mark, so a call only overwrites its own
    // entry. An element with both attributes is baked as a sprite.
    workshop.ForEach(marks, [&](const Mark& mark) {
        places.at(mark.name) = mark.element.attribute("data-sprite") ? BakeSprite(workshop, mark) : ReadPoint(mark);
    });
    return places;
}

}  // namespace editor
