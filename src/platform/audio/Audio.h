#pragma once

// Audio: clips, sources, the listener and the mixer.
//
// A clip (AudioClip) is immutable PCM, held by std::shared_ptr<const AudioClip>; the registry
// (AudioClips) finds clips by name for scenes and the resource folder "Sounds/". An AudioSource is the
// component game code plays a clip with. Its state belongs to the game, not to the sound card: the
// position moves with the engine's game clock (game time x pitch), so whether a clip is playing is the
// same in every run, in tests, headless and windowed. The state is worked out from the game clock when
// asked (the stored position plus the game time since the last change, times the pitch), which is the
// same as advancing every source by Time::deltaTime() x pitch each frame, with no hook to run: a source
// played in a frame is at 0 for the rest of that frame and at dt x pitch after the next one.
//
// Hearing it: the program adds an AudioSystem to the engine. In the render phase of each frame it
// publishes every playing source (clip, volume, pitch, loop, position, generation) to the AudioMixer,
// which SDL's audio thread pulls at 48 kHz float stereo. The hand-over is a lock-free triple buffer; the
// mixer keeps its own cursor per voice and jumps to the published position only when a source restarts
// or seeks (its generation moves on), so frame hitches never reach the sound. Clips are never freed on
// the audio thread: every clip the mixer reads is also held by the publication it reads it from.
// The mixer plays at the sound card's pace: a time scale of 0 freezes the sources' state but not what is
// already sounding, and a restart cuts the old sound at once (the game's clips start and end in silence).
// Level: voices are mixed at AudioMixer::kHeadroom (-3 dB) and the sum passes a look-ahead limiter that
// holds it at AudioMixer::kCeiling (-1 dBFS), ramping its gain down over 2 ms ahead of a loud moment and
// back up with 0.1 s, so overlapping sounds never clip; the mix trails the sources by 2 ms (docs/audio.md).
// Without a sound device the system logs one line and runs silent; AudioOutput::Offline never opens
// one, and mixInto renders the mix into a buffer (tests, benchmarks).
//
//     platform::AudioSystem audio;                 // before the first frame
//     engine.addSubsystem(&audio);
//     auto* source = object->addComponent<platform::AudioSource>();
//     source->setClip(platform::AudioClips::find("selection"));
//     source->play();                              // logs "sound selection"
//
// Everything but the mixing itself is main-thread only.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioLimiter.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
