#include "avvio.h"
#include "form16.h"

int main(int argc, char **argv)
{
    return runtime::avvia(argc, argv, [] { return std::make_unique<finestra::Form16>(); });
}
