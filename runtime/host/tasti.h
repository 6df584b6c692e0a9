// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace runtime {

// The character a key press types, as the 16-bit code a box's key filter
// sees: printable characters, backspace (8), Enter (13), Escape (27) and the
// control characters of Ctrl with a letter (Ctrl+V is 22) or with Backspace
// (127). Keys that type nothing (arrows, Delete, Home, End, Tab, function
// keys) have no code.
std::optional<std::uint16_t> codiceDelTasto(const QKeyEvent &evento);

// The standard editing shortcuts of a text box (undo, redo, cut, copy,
// paste, select all, as the desktop binds them): they edit, they type nothing.
bool modificaStandard(const QKeyEvent &evento);

} // namespace runtime
