#pragma once

namespace platform {

/// The ears of the scene (the main camera's listener). While it is off the mixer outputs silence; sources
/// keep their state and go on playing unheard. On by default; StaticReset::resetAll() turns it back on.
class AudioListener {
public:
    /// Turns hearing on or off from the next mixed block.
    static void setEnabled(bool enabled);
    /// True unless switched off.
    static bool enabled();
};

} // namespace platform
