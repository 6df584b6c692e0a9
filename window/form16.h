#pragma once

#include "forma.h"

namespace finestra {

// The program's one window: the layout, the two pictures and the handlers.
class Form16 : public runtime::Forma {
public:
    explicit Form16(QWidget *genitore = nullptr);

private:
    void Form_Paint();
};

} // namespace finestra
