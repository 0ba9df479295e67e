#pragma once

#include <string_view>

namespace editor {

/// How many seconds a standard MIDI file lasts, to the nearest eighth note: players end each track a few ticks late.
/// Throws `std::runtime_error` if it is malformed.
double MidiSeconds(std::string_view file);

}  // namespace editor
