#include "engine/slicing/cut_map.h"

#include <algorithm>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture_uploader.h"

namespace engine {
namespace {

/// In cells: how far the smoothing and the dark rim of a new edge reach.
constexpr int kEdgeReach = 3;
constexpr float kEdgeSharpness = 4;
constexpr float kRimDarkness = 1.3F;

/// Calls `visit` for every place of a rectangle.
template <class Visit>
void ForEachIn(const TexelRect& area, Visit&& visit) {
    for (int y = area.bottom; y < area.top; ++y) {
        for (int x = area.left; x < area.right; ++x) visit(Int2{x, y});
    }
}

TexelRect Around(Int2 place, int reach) {
    return {place.x - reach, place.y - reach, place.x + reach + 1, place.y + reach + 1};
}

/// A texel of the smallest copy that the device keeps of a picture.
constexpr int kCoarsestTexel = 1 << (DeviceTexture::kLevels - 1);

/// `taken` with a clear rim of a coarsest texel round it, out to whole coarsest texels from the corner of `whole`, and
/// within it. A piece cut down to that shows on every copy just as it would in all of `whole`, whose rest is clear.
TexelRect Padded(const TexelRect& taken, const TexelRect& whole) {
    const auto down = [](int value, int corner) { return corner + (value - corner) / kCoarsestTexel * kCoarsestTexel; };
    const auto up = [&](int value, int corner) { return down(value + kCoarsestTexel - 1, corner); };
    const TexelRect grown = TexelRect{taken.left - kCoarsestTexel, taken.bottom - kCoarsestTexel,
                                      taken.right + kCoarsestTexel, taken.top + kCoarsestTexel}
                                .Intersection(whole);
    return TexelRect{down(grown.left, whole.left), down(grown.bottom, whole.bottom), up(grown.right, whole.left),
                     up(grown.top, whole.bottom)}
        .Intersection(whole);
}

Vec2 TexelSize(const Bitmap& picture, const Rect& bounds) {
    return bounds.Size() / Vec2(picture.Width(), picture.Height());
}

std::uint8_t Scaled(std::uint8_t value, float factor) {
    return static_cast<std::uint8_t>(static_cast<float>(value) * std::clamp(factor, 0.0F, 1.0F));
}

void ShadeEdge(Texel& texel, float looseShare) {
    const float light = 1 - looseShare * kRimDarkness;
    texel = {Scaled(texel.r, light), Scaled(texel.g, light), Scaled(texel.b, light),
             Scaled(texel.a, (0.5F - looseShare) * kEdgeSharpness + 0.25F)};
}

}  // namespace

CutMap::CutMap(std::span<const PlacedBitmap> stack, std::span<const Vec2> path, const CutRoot& root) {
    if (stack.empty() || path.size() < 2) return;
    Rect all = stack.front().bounds;
    for (const auto& [bitmap, bounds] : stack) all = {glm::min(all.min, bounds.min), glm::max(all.max, bounds.max)};
    origin_ = all.min;
    size_ = CellAt(all.max) + 1;
    cells_.assign(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y), kEmpty);

    for (const PlacedBitmap& placed : stack) Cover(placed);
    for (std::size_t i = 1; i < path.size(); ++i) DrawKerf(path[i - 1], path[i], root);
    Keep(root);
    FindPieces();
    if (!CutsAnything()) return;
    ShareOutKerf();
    CountLooseAround();
}

Int2 CutMap::CellAt(Vec2 point) const {
    return glm::floor((point - origin_) * kTexelsPerUnit);
}

Vec2 CutMap::CentreOf(Int2 cell) const {
    return origin_ + (Vec2(cell) + 0.5F) / kTexelsPerUnit;
}

std::int8_t CutMap::At(Int2 cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= size_.x || cell.y >= size_.y) return kEmpty;
    return cells_[IndexOf(cell)];
}

void CutMap::Set(Int2 cell, std::int8_t mark) {
    cells_[IndexOf(cell)] = mark;
}

void CutMap::Cover(const PlacedBitmap& placed) {
    const Bitmap& picture = *placed.bitmap;
    const Vec2 texelSize = TexelSize(picture, placed.bounds);
    const Int2 first = CellAt(placed.bounds.min);
    const Int2 last = CellAt(placed.bounds.max);
    // A texel's column depends on the cell's column alone, and its row on the cell's row.
    std::vector<int> columns;
    for (int x = first.x; x <= last.x; ++x) {
        const Int2 texel = (CentreOf({x, first.y}) - placed.bounds.min) / texelSize;
        columns.push_back(std::clamp(texel.x, 0, picture.Width() - 1));
    }
    for (int y = first.y; y <= last.y; ++y) {
        const Int2 texel = (CentreOf({first.x, y}) - placed.bounds.min) / texelSize;
        const std::span<const Texel> row = picture.Row(std::clamp(texel.y, 0, picture.Height() - 1));
        std::int8_t* cells = &cells_[IndexOf({first.x, y})];
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (row[static_cast<std::size_t>(columns[i])].a > 0) cells[i] = kCovered;
        }
    }
}

// Steps of less than a cell leave a line that a flood, which never moves diagonally, can't cross.
void CutMap::DrawKerf(Vec2 from, Vec2 to, const CutRoot& root) {
    const int steps = static_cast<int>(Distance(from, to) * kTexelsPerUnit * 2) + 1;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 point = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        const Int2 cell = CellAt(point);
        if (At(cell) != kCovered || Distance(point, root.centre) < root.radius) continue;
        Set(cell, kKerf);
        kerf_.push_back(cell);
    }
}

void CutMap::Keep(const CutRoot& root) {
    ForEachIn(Around(CellAt(root.centre), static_cast<int>(root.radius * kTexelsPerUnit)), [&](Int2 cell) {
        // The rim is left out, since the kerf may run along it.
        const bool isInside = Distance(CentreOf(cell), root.centre) < root.radius - 2 / kTexelsPerUnit;
        if (isInside && At(cell) == kCovered) Flood(cell, kKept);
    });
}

void CutMap::FindPieces() {
    int regions = 0;
    bool anyWasCutOff = false;
    ForEachIn({0, 0, size_.x, size_.y}, [&](Int2 cell) {
        if (At(cell) == kCovered) anyWasCutOff |= Flood(cell, static_cast<std::int8_t>(regions++ % kMostPieces));
    });
    // An island of the drawing is no reason for anything to fall.
    if (!anyWasCutOff) pieces_.clear();
}

// Fills a run of a row at a time, and looks along the rows above and below it for where the next runs start.
bool CutMap::Flood(Int2 start, std::int8_t mark) {
    bool bordersOnKerf = false;
    TexelRect area = Around(start, 0);
    open_.assign(1, start);
    while (!open_.empty()) {
        const Int2 seed = open_.back();
        open_.pop_back();
        std::int8_t* row = &cells_[IndexOf({0, seed.y})];
        if (row[seed.x] != kCovered) continue;
        int left = seed.x;
        int right = seed.x + 1;
        while (left > 0 && row[left - 1] == kCovered) --left;
        while (right < size_.x && row[right] == kCovered) ++right;
        std::fill(row + left, row + right, mark);
        bordersOnKerf |= (left > 0 && row[left - 1] == kKerf) || (right < size_.x && row[right] == kKerf);
        area = {std::min(area.left, left), std::min(area.bottom, seed.y), std::max(area.right, right),
                std::max(area.top, seed.y + 1)};
        for (const int y : {seed.y + 1, seed.y - 1}) {
            if (y < 0 || y >= size_.y) continue;
            const std::int8_t* near = &cells_[IndexOf({0, y})];
            bool wasCovered = false;
            for (int x = left; x < right; ++x) {
                const bool isCovered = near[x] == kCovered;
                bordersOnKerf |= near[x] == kKerf;
                if (isCovered && !wasCovered) open_.push_back({x, y});
                wasCovered = isCovered;
            }
        }
    }
    if (mark != kKept) Grow(mark, area);
    return bordersOnKerf;
}

void CutMap::Grow(int piece, const TexelRect& cells) {
    if (piece == std::ssize(pieces_)) pieces_.push_back(cells);
    TexelRect& area = pieces_[static_cast<std::size_t>(piece)];
    area = area.Union(cells);
}

// Where the path separates nothing it leaves no slit, and where it runs through a piece it leaves no thread.
void CutMap::ShareOutKerf() {
    std::vector<std::int8_t> marks;
    for (const Int2 cell : kerf_) {
        bool isHeld = false;
        std::int8_t piece = 0;
        ForEachIn(Around(cell, 2), [&](Int2 near) {
            isHeld |= At(near) == kKept;
            piece = std::max(piece, At(near));
        });
        marks.push_back(isHeld ? std::int8_t{kKept} : piece);
    }
    for (std::size_t i = 0; i < kerf_.size(); ++i) {
        Set(kerf_[i], marks[i]);
        if (marks[i] != kKept) Grow(marks[i], Around(kerf_[i], 0));
    }
}

// Counting along each row first, and then adding up the rows' counts, takes a few passes over the grid, where counting
// cell by cell took 49 look-ups for every texel of every picture.
void CutMap::CountLooseAround() {
    const auto width = static_cast<std::size_t>(size_.x);
    // For each cell, the loose cells of its row within reach: a mark for each loose cell, with none beyond the grid,
    // added up over the reach.
    std::vector<std::uint8_t> alongRows(cells_.size(), 0);
    constexpr std::size_t kAcross = 2 * kEdgeReach + 1;
    std::vector<std::uint8_t> isLoose(width + kAcross - 1, 0);
    for (int y = 0; y < size_.y; ++y) {
        const std::int8_t* row = &cells_[IndexOf({0, y})];
        for (std::size_t x = 0; x < width; ++x) isLoose[x + kEdgeReach] = row[x] >= 0 ? 1 : 0;
        std::uint8_t* counts = &alongRows[IndexOf({0, y})];
        for (std::size_t shift = 0; shift < kAcross; ++shift) {
            for (std::size_t x = 0; x < width; ++x)
                counts[x] = static_cast<std::uint8_t>(counts[x] + isLoose[x + shift]);
        }
    }
    looseAround_.assign(cells_.size(), 0);
    nearCutRows_.assign(static_cast<std::size_t>(size_.y), false);
    std::vector<std::uint8_t> around(width);
    for (int y = 0; y < size_.y; ++y) {
        std::ranges::fill(around, 0);
        for (int near = std::max(y - kEdgeReach, 0); near <= std::min(y + kEdgeReach, size_.y - 1); ++near) {
            const std::uint8_t* counts = &alongRows[IndexOf({0, near})];
            for (std::size_t x = 0; x < width; ++x) around[x] = static_cast<std::uint8_t>(around[x] + counts[x]);
        }
        for (int x = 0; x < size_.x; ++x) {
            // A loose texel is taken out of its picture, so its cell's count would never be read.
            const std::uint8_t loose = around[static_cast<std::size_t>(x)];
            if (loose == 0 || cells_[IndexOf({x, y})] >= 0) continue;
            // Nearly every cell is far from the cut, and its eight outermost neighbours say so.
            bool isNearCut = false;
            ForEachIn(Around({}, 1), [&](Int2 side) { isNearCut |= At(Int2(x, y) + side * kEdgeReach) >= 0; });
            if (!isNearCut) continue;
            looseAround_[IndexOf({x, y})] = loose;
            nearCutRows_[static_cast<std::size_t>(y)] = true;
        }
    }
}

float CutMap::LooseShare(Int2 cell) const {
    constexpr int kNear = (2 * kEdgeReach + 1) * (2 * kEdgeReach + 1);
    return static_cast<float>(looseAround_[IndexOf(cell)]) / static_cast<float>(kNear);
}

CutMap::CellsOfTexels CutMap::CellsOf(const Bitmap& picture, const Rect& bounds) const {
    const Vec2 texelSize = TexelSize(picture, bounds);
    CellsOfTexels cells;
    // The grid spans every picture of the stack; the clamp only keeps rounding at a rim from leaving it.
    for (int x = 0; x < picture.Width(); ++x)
        cells.columns.push_back(std::clamp(CellAt(bounds.min + (Vec2(x, 0) + 0.5F) * texelSize).x, 0, size_.x - 1));
    for (int y = 0; y < picture.Height(); ++y)
        cells.rows.push_back(std::clamp(CellAt(bounds.min + (Vec2(0, y) + 0.5F) * texelSize).y, 0, size_.y - 1));
    return cells;
}

TexelRect CutMap::TexelsOf(int piece, const Bitmap& picture, const Rect& bounds) const {
    const Vec2 texelSize = TexelSize(picture, bounds);
    const TexelRect& held = pieces_[static_cast<std::size_t>(piece)];
    const Int2 first = (CentreOf({held.left - 1, held.bottom - 1}) - bounds.min) / texelSize;
    const Int2 last = (CentreOf({held.right, held.top}) - bounds.min) / texelSize;
    return TexelRect{first.x, first.y, last.x + 1, last.y + 1}.Intersection(picture.Area());
}

TexelRect CutMap::Reach(const Bitmap& picture, const Rect& bounds) const {
    TexelRect reach;
    for (int piece = 0; piece < std::ssize(pieces_); ++piece) reach = reach.Union(TexelsOf(piece, picture, bounds));
    const CellsOfTexels cells = CellsOf(picture, bounds);
    for (int y = 0; y < picture.Height(); ++y) {
        if (nearCutRows_[static_cast<std::size_t>(cells.rows[static_cast<std::size_t>(y)])]) {
            reach = reach.Union({0, y, picture.Width(), y + 1});
        }
    }
    return reach;
}

std::optional<CutMap::Offcut> CutMap::TakePiece(int piece, Bitmap& picture, const Rect& bounds,
                                                const CellsOfTexels& cells) const {
    const Vec2 texelSize = TexelSize(picture, bounds);
    const TexelRect whole = TexelsOf(piece, picture, bounds);
    if (whole.Empty()) return std::nullopt;
    const auto cellRowOf = [&](int y) { return &cells_[IndexOf({0, cells.rows[static_cast<std::size_t>(y)]})]; };
    const auto belongs = [&](const std::int8_t* cellRow, int x) {
        return cellRow[cells.columns[static_cast<std::size_t>(x)]] == piece;
    };
    // Looked for before anything is made, since most pictures of a stack have nothing of most pieces.
    TexelRect taken{whole.right, whole.top, whole.left, whole.bottom};
    for (int y = whole.bottom; y < whole.top; ++y) {
        const std::int8_t* cellRow = cellRowOf(y);
        const std::span<const Texel> row = picture.Row(y);
        const auto isTaken = [&](int x) { return row[static_cast<std::size_t>(x)].a > 0 && belongs(cellRow, x); };
        int left = whole.left;
        while (left < whole.right && !isTaken(left)) ++left;
        if (left == whole.right) continue;
        int right = whole.right;
        while (!isTaken(right - 1)) --right;
        taken = {std::min(taken.left, left), std::min(taken.bottom, y), std::max(taken.right, right), y + 1};
    }
    if (taken.Empty()) return std::nullopt;

    const TexelRect area = Padded(taken, whole);
    const Rect place{bounds.min + Vec2(area.left, area.bottom) * texelSize,
                     bounds.min + Vec2(area.right, area.top) * texelSize};
    Offcut offcut{piece, Bitmap(area.Width(), area.Height()), place};
    for (int y = area.bottom; y < area.top; ++y) {
        const std::int8_t* cellRow = cellRowOf(y);
        const std::span<Texel> row = picture.Row(y);
        const std::span<Texel> takenRow = offcut.bitmap.Row(y - area.bottom);
        for (int x = area.left; x < area.right; ++x) {
            // The colour goes along everywhere, so that filtering blends no black into the piece's edge.
            Texel& texel = row[static_cast<std::size_t>(x)];
            Texel& copy = takenRow[static_cast<std::size_t>(x - area.left)] = texel;
            (belongs(cellRow, x) ? texel : copy).a = 0;
        }
    }
    return offcut;
}

std::vector<CutMap::Offcut> CutMap::Separate(Bitmap& picture, const Rect& bounds) const {
    std::vector<Offcut> offcuts;
    if (!CutsAnything()) return offcuts;
    const CellsOfTexels cells = CellsOf(picture, bounds);
    for (int piece = 0; piece < std::ssize(pieces_); ++piece) {
        if (auto offcut = TakePiece(piece, picture, bounds, cells)) offcuts.push_back(std::move(*offcut));
    }
    for (int y = 0; y < picture.Height(); ++y) {
        const int cellRow = cells.rows[static_cast<std::size_t>(y)];
        if (!nearCutRows_[static_cast<std::size_t>(cellRow)]) continue;
        const std::span<Texel> row = picture.Row(y);
        for (int x = 0; x < picture.Width(); ++x) {
            Texel& texel = row[static_cast<std::size_t>(x)];
            if (texel.a == 0) continue;
            const float share = LooseShare({cells.columns[static_cast<std::size_t>(x)], cellRow});
            if (share > 0) ShadeEdge(texel, share);
        }
    }
    return offcuts;
}

}  // namespace engine
