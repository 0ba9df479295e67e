#include "autoplay/screen_view.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_world.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/world_canvas.h"

namespace autoplay {
namespace {

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

Rect Cut(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::max(glm::max(a.min, b.min), glm::min(a.max, b.max))};
}

bool IsEmpty(const Rect& rect) {
    return rect.Size().x <= 0 || rect.Size().y <= 0;
}

Rect Bounds(const std::vector<Vec2>& points) {
    Rect rect{points.front(), points.front()};
    for (const Vec2 point : points) rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
    return rect;
}

/// Dashes that mark where to work: a frame's, a ring's about a spot, or an oval's about the whole face.
bool IsFrame(std::string_view picture) {
    return picture == "effects/dash" || picture == "effects/target" || picture == "effects/face-target";
}

/// Pictures that a person takes for dirt on the skin or clothes.
bool IsStain(std::string_view picture) {
    return StartsWith(picture, "customers/") && picture.find("/mud-") != std::string_view::npos;
}

/// The texels of a stain that still show, as the eye picks out the specks left: a box around those that are not
/// nearly clear, looked at every few texels as the eye would not tell single ones apart.
std::optional<Rect> ShownPart(Texture& texture, const Sprite& sprite) {
    constexpr int kEvery = 3;
    constexpr std::uint8_t kClear = 40;
    const Bitmap& pixels = texture.Pixels();
    int left = pixels.Width(), bottom = pixels.Height(), right = -1, top = -1;
    for (int y = 0; y < pixels.Height(); y += kEvery) {
        for (int x = 0; x < pixels.Width(); x += kEvery) {
            if (pixels.At(x, y).a <= kClear) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    if (right < 0) return std::nullopt;
    return Rect{sprite.TexelToLocal(Vec2(left, bottom)), sprite.TexelToLocal(Vec2(right + kEvery, top + kEvery))};
}

/// What the frame draws, taken from the drawing's own list, each thing tested as the drawing tests it.
class Walk {
public:
    explicit Walk(const Camera& camera) : view_(camera.GetView()), front_(camera.frontLayer) {}

    std::vector<Drawn> Seen() const {
        const DrawList list;
        std::vector<Drawn> seen;
        for (const DrawList::Item& item : list.Items()) {
            if (item.drawable->layer > front_) break;
            See(seen, *item.drawable, item.tint);
        }
        for (Overlay* overlay : list.overlays) {
            if (dynamic_cast<Canvas*>(overlay) == nullptr) continue;
            SeeWidgets(seen, overlay->GetNode(), Canvas::ScreenPlacement(), SortingLayer::UI, true);
        }
        return seen;
    }

private:
    void See(std::vector<Drawn>& seen, Drawable& drawable, Color tint) const {
        const auto add = [&](Drawn::Kind kind, const Rect& rect, std::string picture, float alpha, Vec2 pin = {}) {
            const Rect onScreen = Cut(rect, view_.pixels);
            if (IsEmpty(onScreen)) return false;
            seen.push_back({.kind = kind,
                            .rect = onScreen,
                            .picture = std::move(picture),
                            .layer = drawable.layer,
                            .alpha = std::min(alpha, 1.0F),
                            .pin = pin});
            return true;
        };
        if (const auto* sprite = dynamic_cast<SpriteRenderer*>(&drawable)) {
            const float alpha = (sprite->color * tint).a;
            if (!sprite->sprite || alpha <= 0) return;
            const Transform toPixels = view_.toPixels * sprite->GetNode().ToWorld();
            const bool added = add(Drawn::Kind::Sprite, toPixels.Cover(sprite->sprite->Bounds()), sprite->sprite->name,
                                   alpha, Vec2(toPixels.Point(Vec2(0))));
            if (added && IsStain(sprite->sprite->name) && sprite->sprite->texture) {
                const std::optional<Rect> shown = ShownPart(*sprite->sprite->texture, *sprite->sprite);
                if (shown) seen.back().shown = Cut(toPixels.Cover(*shown), view_.pixels);
            }
        } else if (const auto* line = dynamic_cast<LineRenderer*>(&drawable)) {
            const float alpha = (line->color * tint).a;
            if (line->points.size() < 2 || line->width <= 0 || alpha <= 0) return;
            std::vector<Vec2> points;
            for (const Vec3& point : line->points) points.push_back(view_.toPixels.Point(Vec2(point)));
            add(Drawn::Kind::Line, Bounds(points), line->sprite ? line->sprite->name : std::string(), alpha);
        } else if (dynamic_cast<WorldCanvas*>(&drawable) != nullptr) {
            Node& node = drawable.GetNode();
            const Transform toScreen =
                view_.toPixels * node.ToWorld() * Transform::Of({.scale = Vec3(1 / kTexelsPerUnit)});
            SeeWidgets(seen, node, Placement{.toScreen = toScreen, .rect = Box::RectOf(node, Vec2(0)), .alpha = tint.a},
                       drawable.layer, false);
        }
    }

    /// As the interface draws its graphics: enabled, not clear, inside the clip that their ancestors impose.
    void SeeWidgets(std::vector<Drawn>& seen, Node& root, const Placement& placement, SortingLayer layer,
                    bool overInterface) const {
        const Rect screen{Vec2(0), Vec2(Global<Screen>().size)};
        placement.Walk(root, [&](const Node& node, const Placement& placed) {
            const Ref<Graphic> graphic = node.Get<Graphic>();
            const float alpha = graphic ? graphic->color.a * placed.alpha : 0;
            if (!graphic || !graphic->IsEnabled() || alpha <= 0) return;
            Drawn drawn{.layer = layer, .overInterface = overInterface, .alpha = std::min(alpha, 1.0F)};
            Rect local = placed.rect;
            if (const auto* image = dynamic_cast<const Image*>(graphic.Get())) {
                drawn.kind = Drawn::Kind::Image;
                drawn.picture = image->sprite ? image->sprite->name : std::string();
                drawn.fill = std::clamp(image->fillAmount, 0.0F, 1.0F);
                local = image->FilledPart(local);
            } else if (const auto* text = dynamic_cast<const Text*>(graphic.Get())) {
                if (text->GetText().empty()) return;
                drawn.kind = Drawn::Kind::Text;
                drawn.picture = text->GetText();
            }
            Rect rect = Cut(placed.OnScreen(local), screen);
            if (placed.clip) rect = Cut(rect, *placed.clip);
            if (IsEmpty(rect)) return;
            drawn.rect = rect;
            seen.push_back(std::move(drawn));
        });
    }

    View view_;
    SortingLayer front_;
};

/// Tools wait in the tray, and a tool lies on the front layer also while it is offered there. One that stands in it,
/// as a tall bottle, may reach a little above its rim; one held out over the rim, as a patch in a hand's fingers,
/// reaches further.
bool StandsIn(const Rect& item, const Rect& tray) {
    constexpr float kAboveRim = 0.2F;
    return item.min.x >= tray.min.x && item.min.y >= tray.min.y && item.max.x <= tray.max.x &&
           item.max.y <= tray.max.y + kAboveRim * item.Size().y;
}

bool IsLifted(const Drawn& drawn, const std::optional<Rect>& tray) {
    if (drawn.kind != Drawn::Kind::Sprite || drawn.overInterface || drawn.layer != SortingLayer::UI) return false;
    return !tray || !StandsIn(drawn.rect, *tray);
}

bool IsHeld(const Drawn& drawn, const std::optional<Rect>& tray) {
    if (!IsLifted(drawn, tray)) return false;
    for (const char* other : {"hint/", "effects/", "hands/", "disc/", "story/"}) {
        if (StartsWith(drawn.picture, other)) return false;
    }
    return true;
}

/// A hand in a pose, out of the tray: it holds the current tool, or is that tool. Its sleeve says nothing of where.
bool IsHoldingHand(const Drawn& drawn, const std::optional<Rect>& tray) {
    return IsLifted(drawn, tray) && StartsWith(drawn.picture, "hands/") && drawn.picture != "hands/sleeve";
}

Rect Join(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Touch(const Rect& a, const Rect& b) {
    return Rect{a.min - 2.0F, a.max + 2.0F}.Overlaps(b);
}

/// Two pictures alike pinned at one spot at their end, as the arms of tweezers turn about where they are joined, work
/// at their other ends, where they meet: the corner of the pair furthest from that spot.
std::optional<Vec2> PairedEnd(const Drawn& largest, const std::vector<const Drawn*>& members) {
    constexpr float kSamePin = 2;
    constexpr float kAlike = 0.8F;
    constexpr float kNearEnd = 0.25F;
    const auto area = [](const Rect& rect) { return rect.Size().x * rect.Size().y; };
    const auto twin = std::ranges::find_if(members, [&](const Drawn* other) {
        return other != &largest && Distance(other->pin, largest.pin) < kSamePin &&
               area(other->rect) >= kAlike * area(largest.rect);
    });
    if (twin == members.end()) return std::nullopt;
    const Rect pair = Join(largest.rect, (*twin)->rect);
    const Vec2 corners[] = {pair.min, pair.max, {pair.min.x, pair.max.y}, {pair.max.x, pair.min.y}};
    const Vec2 near =
        *std::ranges::min_element(corners, {}, [&](Vec2 corner) { return Distance(corner, largest.pin); });
    const Vec2 far = *std::ranges::max_element(corners, {}, [&](Vec2 corner) { return Distance(corner, largest.pin); });
    // Pinned about their middle, as the blades of scissors, they work all along.
    if (Distance(near, largest.pin) > kNearEnd * Distance(near, far)) return std::nullopt;
    return far;
}

/// Sprites that touch make one thing, which works where its largest picture is pinned, as a brush at its bristles; but
/// what two hands hold apart are two things, as a brush taken from the compact in the other hand.
std::vector<SeenHeld> Gather(const std::vector<const Drawn*>& sprites, const std::vector<const Drawn*>& hands) {
    struct Thing {
        Rect rect;
        const Drawn* largest;
        /// The hand that holds it, if one does.
        const Drawn* hand;
        std::vector<const Drawn*> members;
    };
    const auto area = [](const Drawn* drawn) { return drawn->rect.Size().x * drawn->rect.Size().y; };
    const auto holder = [&](const Drawn* sprite) -> const Drawn* {
        const auto holds = [&](const Drawn* hand) { return sprite->rect.Contains(hand->pin); };
        const auto hand = std::ranges::find_if(hands, holds);
        return hand != hands.end() ? *hand : nullptr;
    };
    std::vector<Thing> things;
    for (const Drawn* sprite : sprites) {
        std::vector<Thing> apart;
        Thing thing{sprite->rect, sprite, holder(sprite), {sprite}};
        for (const Thing& other : things) {
            const bool heldApart = thing.hand && other.hand && Distance(thing.hand->pin, other.hand->pin) > 1;
            if (Touch(other.rect, thing.rect) && !heldApart) {
                thing.rect = Join(thing.rect, other.rect);
                thing.members.insert(thing.members.end(), other.members.begin(), other.members.end());
                if (area(other.largest) > area(thing.largest)) thing.largest = other.largest;
                if (!thing.hand) thing.hand = other.hand;
            } else {
                apart.push_back(other);
            }
        }
        apart.push_back(thing);
        things = std::move(apart);
    }
    std::vector<SeenHeld> held;
    for (const Thing& thing : things) {
        const Vec2 pin = thing.largest->pin;
        const std::optional<Vec2> end = PairedEnd(*thing.largest, thing.members);
        held.push_back({thing.rect, end ? *end : thing.rect.Contains(pin) ? pin : thing.rect.Centre()});
    }
    return held;
}

/// A hand that holds nothing between its fingers, and works with them.
bool IsBare(const Drawn& hand) {
    return hand.picture == "hands/point" || hand.picture == "hands/palm" || hand.picture == "hands/open";
}

/// The tools drawn lifted are held where they are. With none of them drawn, a hand is itself the tool, working where it
/// touches, as a finger that rubs cream in or two hands that squeeze. Beside a tool, a hand that grips nothing is on
/// its way or holds a thing in the tray; but a bare hand away from the tools, as a finger that takes a lens from its
/// case, works with its fingers.
std::vector<SeenHeld> HeldThings(const std::vector<const Drawn*>& tools, const std::vector<const Drawn*>& hands,
                                 float width) {
    constexpr float kSameHand = 0.05F;
    constexpr float kTouchSize = 0.04F;
    std::vector<SeenHeld> held = Gather(tools, hands);
    for (SeenHeld& thing : held) {
        const auto holds = [&](const Drawn* hand) { return thing.rect.Contains(hand->pin); };
        if (const auto hand = std::ranges::find_if(hands, holds); hand != hands.end()) thing.grip = (*hand)->pin;
    }
    const std::vector<SeenHeld> lifted = held;
    for (const Drawn* hand : hands) {
        const auto touches = [&](const SeenHeld& thing) { return Touch(thing.rect, hand->rect); };
        if (!lifted.empty() && (!IsBare(*hand) || std::ranges::any_of(lifted, touches))) continue;
        const auto same = [&](const SeenHeld& thing) { return Distance(thing.at, hand->pin) < kSameHand * width; };
        if (std::ranges::any_of(held, same)) continue;
        held.push_back({Rect::Around(hand->pin, Vec2(kTouchSize * width)), hand->pin});
    }
    return held;
}

std::size_t Hash(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6U) + (seed >> 2U));
}

}  // namespace

bool SeenButton::Shows(std::string_view part) const {
    return std::ranges::any_of(shows, [&](const std::string& shown) { return shown.find(part) != std::string::npos; });
}

std::optional<SeenHeld> ScreenView::Held(std::optional<Vec2> near) const {
    if (heldThings.empty()) return std::nullopt;
    const Vec2 from = near ? *near : tray ? tray->Centre() : Vec2(size.x / 2, 0);
    const auto distance = [&](const SeenHeld& thing) {
        return Distance(glm::clamp(from, thing.rect.min, thing.rect.max), from);
    };
    // Of things that lie about it alike, as one over another, the one that works nearest.
    const auto nearness = [&](const SeenHeld& thing) { return std::pair(distance(thing), Distance(thing.at, from)); };
    return near ? *std::ranges::min_element(heldThings, {}, nearness)
                : *std::ranges::max_element(heldThings, {},
                                            [&](const SeenHeld& thing) { return Distance(thing.at, from); });
}

float ScreenView::PictureWidth() const {
    return picture ? picture->Size().x : size.x;
}

const SeenButton* ScreenView::Button(std::string_view part) const {
    const auto found = std::ranges::find_if(buttons, [&](const SeenButton& button) { return button.Shows(part); });
    return found != buttons.end() ? &*found : nullptr;
}

std::size_t ScreenView::Fingerprint(std::optional<Rect> apart) const {
    std::size_t print = 0;
    for (const Drawn& item : drawn) {
        if (StartsWith(item.picture, "hint/") || item.kind == Drawn::Kind::Line) continue;
        const bool lifted = item.kind == Drawn::Kind::Sprite && item.layer == SortingLayer::UI && !item.overInterface;
        if (apart && lifted && apart->Overlaps(item.rect)) continue;
        print = Hash(print, std::hash<std::string>()(item.picture));
        for (const float edge : {item.rect.min.x, item.rect.min.y, item.rect.max.x, item.rect.max.y}) {
            print = Hash(print, static_cast<std::size_t>(std::lround(edge / 4)));
        }
    }
    return print;
}

ScreenView LookAtScreen() {
    ScreenView view;
    view.size = Vec2(Global<Screen>().size);
    if (const Ref<Camera> camera = Camera::Main(); camera && camera->IsRunning() && !camera->target.texture) {
        view.drawn = Walk(*camera).Seen();
    }
    for (const Buttons::Pressable& pressable : Buttons::ListPressable()) {
        SeenButton button{.centre = pressable.centre};
        const std::optional<Placement> placed = Placement::Of(pressable.button->GetNode());
        if (!placed) continue;
        button.rect = placed->OnScreen(placed->rect);
        // What is drawn on the button tells a person what it does.
        placed->Walk(pressable.button->GetNode(), [&](const Node& node, const Placement&) {
            if (const auto image = node.Get<Image>(); image && image->IsEnabled() && image->sprite) {
                button.shows.push_back(image->sprite->name);
            } else if (const auto text = node.Get<Text>(); text && text->IsEnabled()) {
                button.shows.push_back(text->GetText());
            }
        });
        view.buttons.push_back(std::move(button));
    }
    Understand(view);
    return view;
}

void Understand(ScreenView& view) {
    std::vector<float> dots;
    float current = -1;
    float titleHeight = 0;
    std::optional<Rect> tray;
    for (const Drawn& item : view.drawn) {
        if (item.picture.ends_with("/tray")) tray = Rect{item.rect.min - 4.0F, item.rect.max + 4.0F};
    }
    std::vector<const Drawn*> tools;
    std::vector<const Drawn*> hands;
    std::vector<Vec2> tipMarks;
    for (const Drawn& item : view.drawn) {
        const Vec2 centre = item.rect.Centre();
        const bool backdrop = !item.overInterface && item.kind == Drawn::Kind::Sprite &&
                              (!view.picture || item.rect.Size().x > view.picture->Size().x);
        if (backdrop) view.picture = item.rect;
        if (IsHeld(item, tray)) {
            view.heldItem.push_back(item.rect);
            tools.push_back(&item);
        }
        if (IsHoldingHand(item, tray)) hands.push_back(&item);
        if (StartsWith(item.picture, "hint/")) {
            // The hint hand is drawn around its fingertip.
            view.hint = SeenHint{.rect = item.rect, .tip = item.pin, .pressing = item.picture == "hint/press"};
        }
        if (IsFrame(item.picture)) view.frames.push_back(item.rect);
        if (item.picture == "effects/aim-tip") tipMarks.push_back(item.pin);
        if (item.picture == "disc/plate") view.discItems.push_back(item.rect);
        if (item.shown && !IsEmpty(*item.shown)) view.stains.push_back(*item.shown);
        if (item.picture == "ui/bar-fill") view.bar = item.fill;
        if (item.picture == "ui/dot") dots.push_back(centre.x);
        if (item.picture == "ui/dot-current") current = centre.x;
        if (item.picture == "story/dialogue/box") view.bubble = item.rect;
        const bool ofCustomer = !item.overInterface && StartsWith(item.picture, "customers/");
        if (ofCustomer && item.picture.ends_with("/head")) view.face = item.rect;
        if (ofCustomer && (item.picture.ends_with("/head") || item.picture.ends_with("/body"))) {
            view.customer = view.customer ? Rect{glm::min(view.customer->min, item.rect.min),
                                                 glm::max(view.customer->max, item.rect.max)}
                                          : item.rect;
        }
        if (item.overInterface && item.kind == Drawn::Kind::Image && item.rect.Size().x > view.size.x * 0.6F &&
            item.rect.Size().y > view.size.y * 0.3F) {
            view.panel = true;
        }
        const bool number =
            !item.picture.empty() && std::ranges::all_of(item.picture, [](char c) { return std::isdigit(c); });
        if (item.overInterface && item.kind == Drawn::Kind::Text && number) {
            view.numbers.push_back({item.rect, std::stol(item.picture)});
        }
        const bool topMiddle = centre.y > view.size.y * 0.8F && std::abs(centre.x - view.size.x / 2) < view.size.x / 5;
        if (item.overInterface && item.kind == Drawn::Kind::Text && topMiddle && item.rect.Size().y > titleHeight) {
            titleHeight = item.rect.Size().y;
            view.title = item.picture;
        }
    }
    view.tray = tray;
    view.heldThings = HeldThings(tools, hands, view.size.x);
    // A dot drawn on the tool, in the colour of the rings where it has to go, says which point of it goes there.
    for (SeenHeld& thing : view.heldThings) {
        const auto on = std::ranges::find_if(tipMarks, [&](Vec2 mark) { return thing.rect.Contains(mark); });
        if (on == tipMarks.end()) continue;
        thing.at = *on;
        thing.marked = true;
    }
    std::ranges::sort(dots);
    view.stageDots = static_cast<int>(dots.size());
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (std::abs(dots[i] - current) < 1) view.currentStage = static_cast<int>(i);
    }
}

}  // namespace autoplay
