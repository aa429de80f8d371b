/*
 * Hands the page address to the parental gate and opens nothing itself.
 */
#include "shell/URLButton.h"

#include "shell/ParentalGate.h"

namespace slime {

void URLButton::Click() {
    ParentalGate::openBehindGate(url);
}

} // namespace slime
