#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace runtime {

// Starts the application with its start-up form: creates it once the
// application exists, shows it maximized and dispatches its events until it
// is closed. Returns the application's exit status.
int avvia(int &argc, char **argv, const std::function<std::unique_ptr<QWidget>()> &creaFormaIniziale);

} // namespace runtime
