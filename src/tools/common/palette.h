#pragma once

#include "engine/vocabulary.h"

namespace tools {

// The game panel's palette and done button, as the tools that paint freely use them.

void OpenPalette(Callback<Color> chosen, bool eraser);
void ClosePalette();
void ShowDoneButton(Callback<> done);
void HideDoneButton();

}  // namespace tools
