#pragma once

#include <stdexcept>
#include <string>

namespace sonar {

// Why a computation left its domain. The window turns each into a message.
enum class Causa {
    BandaSegniOpposti,      // F1·F2 < 0: no square root for the centre frequency
    BandaNonCrescente,      // B = F2 − F1 not positive: no logarithm of the bandwidth
    ArgomentoSoglia,        // d·B/(2·RC) not positive: no logarithm for DT
    DimensioniSegniOpposti, // D·H < 0: no logarithm for DI
    DistanzaNonPositiva,    // a range of 0 km or less has no transmission loss
    FuoriIntervallo,        // an input or a result beyond what a double holds
};

class ErroreDominio : public std::domain_error {
public:
    ErroreDominio(Causa causa, std::string grandezza);

    Causa causa() const { return causa_; }
    // The quantity whose step failed ("f", "DT", "FOM", "DI", ...).
    const std::string &grandezza() const { return grandezza_; }

private:
    Causa causa_;
    std::string grandezza_;
};

// Refuses a non-finite result of the step that computed `grandezza`.
double finito(double valore, const char *grandezza);

} // namespace sonar
