/*
 * Adds the canvas and layout types, and then the widgets, to the registry it is given, which makes
 * this the list to extend for a new widget.
 */
#include "engine/ui/register_widgets.h"

#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/world_canvas.h"

namespace engine {

void RegisterWidgets(Registry& registry) {
    registry.Add<Canvas, WorldCanvas, Box, Group, Mask, Row>();
    registry.Add<Image, RawImage, Text, Button, Slider, ScrollBar, Dropdown, TextField>();
}

}  // namespace engine
