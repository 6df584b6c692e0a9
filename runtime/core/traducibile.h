// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A text of a table in plain C++ that the window shows translated: it stays
// the Italian text here, and the window translates it in `contesto` when it
// shows it. The translation tools collect it as they collect Qt's
// QT_TRANSLATE_NOOP.
#define TRADUCIBILE(contesto, testo) testo
