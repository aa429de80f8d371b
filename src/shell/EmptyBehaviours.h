#pragma once

// Components that scenes of the game carry but that do nothing: left-overs of earlier layouts, kept so
// that scenes can still name them. Each has no field and no hook.

#include "platform/core/Component.h"

namespace slime {

/// Once hid the banner; now does nothing.
class BannerHide : public platform::Component {};
/// An editor placeholder.
class NewBehaviourScript : public platform::Component {};
/// An editor placeholder.
class test1 : public platform::Component {};
/// An editor placeholder.
class test2 : public platform::Component {};

} // namespace slime
