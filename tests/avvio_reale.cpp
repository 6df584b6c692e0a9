// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the real program on the X server of DISPLAY, waits until its window
// is mapped, checks the title and closes the window as a window manager
// would (WM_DELETE_WINDOW). Exits 0 only if the program then ends by itself
// with status 0.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Reads _NET_WM_NAME as UTF8_STRING from offset 0. The length 1024 is counted in 32-bit units, so
// up to 4096 bytes are read. The result is empty when the call fails or returns no data, and the
// caller then sees no title match.
std::string titolo(Display *d, Window w)
{
    Atom tipo;
    int formato;
    unsigned long n, resto;
    unsigned char *dati = nullptr;
    std::string t;
    const Atom nome = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    if (XGetWindowProperty(d, w, nome, 0, 1024, False, utf8, &tipo, &formato, &n, &resto, &dati) == Success && dati) {
        t.assign(reinterpret_cast<char *>(dati), n);
        XFree(dati);
    }
    return t;
}

// Depth-first search from w for the first window whose title equals atteso and which is viewable;
// returns 0 if none is found. Every level is searched, so a window reparented under a window
// manager's frame is still found.
Window cerca(Display *d, Window w, const std::string &atteso)
{
    XWindowAttributes a;
    // The attributes are fetched only after the title matches. IsViewable also requires every
    // ancestor to be mapped, so a titled but unmapped window is skipped.
    if (titolo(d, w) == atteso && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable)
        return w;
    Window radice, genitore, *figli = nullptr;
    unsigned int n = 0;
    Window trovata = 0;
    if (XQueryTree(d, w, &radice, &genitore, &figli, &n)) {
        // The loop stops at the first match, so sibling subtrees after it are not queried.
        for (unsigned int i = 0; i < n && !trovata; ++i)
            trovata = cerca(d, figli[i], atteso);
        if (figli)
            XFree(figli);
    }
    return trovata;
}

// SIGKILL and then waitpid, so no unreaped child is left behind. It returns 1 so main can return
// its result directly.
int fallisci(pid_t figlio, const char *perche)
{
    std::fprintf(stderr, "%s\n", perche);
    kill(figlio, SIGKILL);
    waitpid(figlio, nullptr, 0);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Usage and display problems exit with 2, keeping 1 for a failed check.
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s PROGRAMMA TITOLO\n", argv[0]);
        return 2;
    }
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "nessun server X in DISPLAY\n");
        return 2;
    }
    // The child inherits the environment, and with it DISPLAY. If exec fails, _exit(127) ends it,
    // and the polling loop below reports that as ending before showing a window.
    const pid_t figlio = fork();
    if (figlio == 0) {
        execl(argv[1], argv[1], static_cast<char *>(nullptr));
        _exit(127);
    }

    Window finestra = 0;
    const auto limite = std::chrono::steady_clock::now() + 20s;
    // Polls every 50 ms for at most 20 s. Each round first checks whether the child has already
    // exited.
    while (!finestra && std::chrono::steady_clock::now() < limite) {
        if (waitpid(figlio, nullptr, WNOHANG) == figlio) {
            std::fprintf(stderr, "il programma e' terminato prima di mostrare la finestra\n");
            return 1;
        }
        finestra = cerca(d, DefaultRootWindow(d), argv[2]);
        if (!finestra)
            std::this_thread::sleep_for(50ms);
    }
    if (!finestra)
        return fallisci(figlio, "nessuna finestra mappata con il titolo atteso");
    std::printf("finestra 0x%lx: \"%s\"\n", finestra, titolo(d, finestra).c_str());

    // ICCCM close request: type WM_PROTOCOLS, format 32, data.l[0] the WM_DELETE_WINDOW atom,
    // data.l[1] the timestamp. With an empty event mask, X delivers it to the client that created
    // the window.
    XEvent chiusura{};
    chiusura.xclient.type = ClientMessage;
    chiusura.xclient.window = finestra;
    chiusura.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    chiusura.xclient.format = 32;
    chiusura.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    chiusura.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, finestra, False, NoEventMask, &chiusura);
    // Nothing after this writes to the connection, so the buffered request is flushed explicitly.
    XFlush(d);

    const auto fine = std::chrono::steady_clock::now() + 10s;
    int stato = 0;
    while (waitpid(figlio, &stato, WNOHANG) != figlio) {
        if (std::chrono::steady_clock::now() > fine)
            return fallisci(figlio, "il programma non si e' chiuso");
        std::this_thread::sleep_for(20ms);
    }
    XCloseDisplay(d);
    // A death by signal counts as failure, like a nonzero exit code; the raw wait status is
    // printed.
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
        std::fprintf(stderr, "stato di uscita inatteso: %d\n", stato);
        return 1;
    }
    std::printf("chiuso con stato 0\n");
    return 0;
}
