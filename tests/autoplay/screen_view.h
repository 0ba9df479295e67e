#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/vocabulary.h"

namespace autoplay {

using namespace engine;

/// One thing that the frame draws, as a person sees it: where it is and what it shows.
struct Drawn {
    enum class Kind { Sprite, Line, Image, Text };

    Kind kind = Kind::Sprite;
    /// In screen pixels, y up, cut to the screen and to any clip.
    Rect rect;
    /// The picture's name, as a person recognises a picture; the string, for a text.
    std::string picture;
    /// World things are drawn by layer; the interface over them all, which this says.
    SortingLayer layer = SortingLayer::Default;
    bool overInterface = false;
    /// How opaque it is drawn, from 0 to 1: a stain fades as it is wiped.
    float alpha = 1;
    /// For an image: the share of its box that it fills, from the left.
    float fill = 1;
    /// For a sprite: the spot that its picture is drawn around, which for a hand is where it touches or points.
    Vec2 pin{};
    /// For a stain on her: the box around what is still drawn of it, as a wiped stain goes speck by speck. Empty once
    /// nothing of it shows.
    std::optional<Rect> shown;
};

/// A thing that the game shows as the current tool.
struct SeenHeld {
    Rect rect;
    /// Where it works: where the tool's picture is pinned, as a brush at its bristles, or where a hand that holds
    /// nothing drawn apart touches.
    Vec2 at;
    /// Where a hand drawn on it holds it, as a hanger by its hook.
    std::optional<Vec2> grip;
    /// A dot drawn on it marks where it works, and `at` is that dot.
    bool marked = false;
};

/// A button that a finger could press now, and the pictures and texts drawn on it.
struct SeenButton {
    Rect rect;
    Vec2 centre;
    std::vector<std::string> shows;

    bool Shows(std::string_view part) const;
};

/// The hint hand as drawn now.
struct SeenHint {
    Rect rect;
    /// Where its fingertip points.
    Vec2 tip;
    bool pressing = false;
};

/// A whole number written over the interface, as a countdown or a count of stars.
struct SeenNumber {
    Rect rect;
    long value = 0;
};

/// What the screen shows in one frame, built only from what is drawn: no game state, no hidden target. The newcomer
/// decides by this alone.
struct ScreenView {
    /// In drawing order: the world by layer, order and depth, then the interface.
    std::vector<Drawn> drawn;
    std::vector<SeenButton> buttons;
    Vec2 size;
    /// The game's picture: the widest thing that the world draws, as the wall she sits against. In a wide window it is
    /// a column, with the room's edges or nothing beside it. Empty when nothing of the world is drawn.
    std::optional<Rect> picture;

    /// The tool that the game shows as current: drawn lifted over the customer and the tray, on the front layer, and
    /// not the hint hand, a hand or an effect.
    std::vector<Rect> heldItem;
    /// The same sprites gathered into things, those that touch making one, and the hands that hold nothing else.
    std::vector<SeenHeld> heldThings;
    std::optional<Rect> tray;
    std::optional<SeenHint> hint;
    /// The dashed frames and rings that mark where to work.
    std::vector<Rect> frames;
    /// What is still drawn of the dirt on her, each stain apart.
    std::vector<Rect> stains;
    /// The fill of the progress bar, while it is drawn.
    std::optional<float> bar;
    /// The big name at the top middle.
    std::string title;
    int stageDots = 0;
    /// From 0; -1 when none is lit.
    int currentStage = -1;
    /// The plates of a disc of choices, while it is open.
    std::vector<Rect> discItems;
    /// A panel or card lies over the game: a large interface picture.
    bool panel = false;
    std::vector<SeenNumber> numbers;
    /// A speech bubble of the story.
    std::optional<Rect> bubble;
    /// Something like a face to work on, when nothing marks a spot.
    std::optional<Rect> face;
    /// Her head and body.
    std::optional<Rect> customer;

    /// The held thing nearest to `near`; without it, the one lifted furthest from the tray.
    std::optional<SeenHeld> Held(std::optional<Vec2> near = std::nullopt) const;
    const SeenButton* Button(std::string_view part) const;
    /// The width of the game's picture, or of the screen while nothing of the world shows: what a person judges a
    /// share of the screen by.
    float PictureWidth() const;
    /// A fingerprint of everything drawn, to tell whether a press changed anything. What is lifted over `apart`, as the
    /// tool that the finger carries and the hand that holds it, is left out: it moves because the finger does.
    std::size_t Fingerprint(std::optional<Rect> apart = std::nullopt) const;
};

/// Walks what the running world draws this frame, in the same order and by the same tests as the drawing does.
ScreenView LookAtScreen();

/// Reduces the drawn list to what a person makes of it. Apart so that a test can feed it a made-up list.
void Understand(ScreenView& view);

}  // namespace autoplay
