// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tela.h"

#include <string>
#include <vector>

namespace runtime {

enum class TipoControllo { TextBox, ComboBox, Label, CommandButton, PictureBox, Shape };

// How a control looks, where it differs from its kind's defaults.
struct Aspetto {
    bool trasparente = false;       // the form's drawing shows around the caption
    bool dimensionaAlTesto = false; // the label grows to its caption (one line)
    bool bordoSingolo = false;
    bool fontPredefinito = false; // the platform's regular face instead of the bold one
    double punti = 7.8;           // font size
    Colore testo = colori::testoPulsante;
    Colore sfondo = colori::facciaPulsante;
};

// What a screen reader gets of a control, beyond what it shows.
struct Accessibile {
    std::string nome{};         // what it is called, where no caption says it
    std::string descrizione{};  // what it tells on request
    std::string didascaliaDi{}; // a label: the control it captions, named after it
};

// One control of a form: kind, name, place and size in twips, what it shows.
struct Controllo {
    TipoControllo tipo;
    std::string nome;
    int indice = -1; // member of a control array; -1 for a lone control
    int left = 0, top = 0, width = 0, height = 0;
    std::string testo;             // text or caption
    std::vector<std::string> voci; // list items of a combo box, in order
    Aspetto aspetto;
    int tab = -1; // place in the tab order; -1 takes no focus
    Accessibile accessibile;
};

struct DescrizioneForma {
    std::string nome;
    std::string titolo;
    Colore coloreDelTratto = colori::bluScuro;
    Colore backColor = colori::facciaPulsante;
    int larghezza = 0, altezza = 0; // client area when not maximized, twips
    std::vector<Controllo> controlli;
};

} // namespace runtime
