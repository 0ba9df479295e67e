#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"

namespace engine {

/// A picture and the upright rectangle that it fills.
struct PlacedBitmap {
    const Bitmap* bitmap = nullptr;
    Rect bounds;
};

/// A disc that no cut enters. Whatever is joined to it stays.
struct CutRoot {
    Vec2 centre{};
    float radius = 0;
};

/// What comes loose when a stack of pictures is cut along a path.
///
/// The stack counts as one thing, so a part of one picture holds on through another that it overlaps. The path is drawn
/// into a grid of what is covered, and the regions that this leaves are flooded; crossings and holes need no more.
class CutMap {
public:
    /// The loose regions are dealt out to at most this many pieces.
    static constexpr int kMostPieces = 6;

    /// The part of one picture that belongs to a piece.
    struct Offcut {
        int piece = 0;
        Bitmap bitmap;
        Rect bounds;
    };

    CutMap(std::span<const PlacedBitmap> stack, std::span<const Vec2> path, const CutRoot& root);

    bool CutsAnything() const { return !pieces_.empty(); }
    /// The texels of a picture of the stack that `Separate` may change.
    TexelRect Reach(const Bitmap& picture, const Rect& bounds) const;
    /// Takes the loose texels out of a picture of the stack, and smooths and darkens the new edge.
    std::vector<Offcut> Separate(Bitmap& picture, const Rect& bounds) const;

private:
    /// A cell is one of these, or the number of its piece.
    enum Cell : std::int8_t { kEmpty = -1, kCovered = -2, kKerf = -3, kKept = -4 };

    std::size_t IndexOf(Int2 cell) const {
        return static_cast<std::size_t>(cell.y) * static_cast<std::size_t>(size_.x) + static_cast<std::size_t>(cell.x);
    }
    void Cover(const PlacedBitmap& placed);
    void DrawKerf(Vec2 from, Vec2 to, const CutRoot& root);
    void Keep(const CutRoot& root);
    void FindPieces();
    void ShareOutKerf();
    /// Gives `mark` to the covered cells that are joined to `start`. True if they border on the kerf.
    bool Flood(Int2 start, std::int8_t mark);
    void Grow(int piece, const TexelRect& cells);
    /// Counts, for every cell that stays, the loose cells around it, which each picture of the stack reads for its
    /// edge.
    void CountLooseAround();
    /// The share of the cells around this one, which stays, that come loose.
    float LooseShare(Int2 cell) const;
    /// The cell of each column and of each row of texels of a picture of the stack.
    struct CellsOfTexels {
        std::vector<int> columns;
        std::vector<int> rows;
    };
    CellsOfTexels CellsOf(const Bitmap& picture, const Rect& bounds) const;
    /// The texels of a picture that lie over the cells of a piece.
    TexelRect TexelsOf(int piece, const Bitmap& picture, const Rect& bounds) const;
    std::optional<Offcut> TakePiece(int piece, Bitmap& picture, const Rect& bounds, const CellsOfTexels& cells) const;

    Int2 CellAt(Vec2 point) const;
    Vec2 CentreOf(Int2 cell) const;
    /// Empty outside the grid.
    std::int8_t At(Int2 cell) const;
    void Set(Int2 cell, std::int8_t mark);

    Vec2 origin_{};
    Int2 size_{};
    std::vector<std::int8_t> cells_;
    /// For each cell that stays, the loose cells within the edge's reach; 0 where the cut is too far to count them.
    std::vector<std::uint8_t> looseAround_;
    /// Whether each row of cells has any that `looseAround_` counts for.
    std::vector<bool> nearCutRows_;
    std::vector<Int2> kerf_;
    /// The cells that a flood has yet to spread from, kept to save allocating for each region.
    std::vector<Int2> open_;
    /// The cells that hold each piece.
    std::vector<TexelRect> pieces_;
};

}  // namespace engine
