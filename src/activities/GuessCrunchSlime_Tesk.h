#pragma once

// The guess-the-slime game (scene 12). Up to four slimes sit on the table, each hidden under a shell of
// loose pieces; a hint shows the slime the child chose. Holding a finger on a shell crunches it: the
// hit piece spins and drops, and after `colorAppearTime` seconds of crunching (counted only in frames
// in which a piece is under the held pointer) the shell vanishes, the slime inside takes a random colour
// from `materialsToAssign`, and 2 s of game time later `colorGuessed` decides. A wrong first guess gives
// one more try on the others (the second reveal never repeats the first reveal's colour); a wrong second
// guess shows `retrybtn`. A right guess freezes the scene's deformer input, cheers (unicorn6), plays
// `confetti` and 2 s of real time later opens the activity panel.
//
// The pieces the child touches are named "Part1Fractures" .. "Part4Fractures"; the name picks slime
// 0 .. 3. Once a slime is chosen in a try, only its pieces (and, in the second try, the two slimes
// involved) keep their colliders. "Guessadloaded" = 1 makes the reloaded scene skip its loading screen
// (retrybutton writes it, RELOADDelayer clears it).
//
// With `singletouch` false only the "Pop" spinning of touches runs; no guessing happens.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routine/Operations.h"

#include <vector>

namespace slime {

/// The loose pieces of one covered slime.
struct Fractures {
    /// Each with a BoxCollider; hidden when the slime is revealed.
    std::vector<platform::Ref<platform::GameObject>> fracture;
};

class GuessCrunchSlime_Tesk final : public platform::Component {
    PLATFORM_OPERATIONS(GuessCrunchSlime_Tesk, PLATFORM_OP(GuessCrunchSlime_Tesk, colorGuessed),
                        PLATFORM_OP(GuessCrunchSlime_Tesk, RELOADDelayer),
                        PLATFORM_OP(GuessCrunchSlime_Tesk, retrybutton))

public:
    /// Carries the Tesk_MeshDeformerInput switched off on a right guess.
    platform::Ref<platform::GameObject> cameradeform;
    /// True: the game runs on the primary pointer; false: touches only spin "Pop" objects.
    bool singletouch = true;
    /// The slimes, index 0..3, each with a MeshRenderer and a MeshCollider.
    std::vector<platform::Ref<platform::GameObject>> slimes;
    /// Per slime, in the same order, its loose pieces.
    std::vector<Fractures> fractures;
    bool isCalled = false;
    bool isTimeElapsed = false;
    /// Seconds of crunching after which the chosen slime is revealed.
    float colorAppearTime = 2.0f;
    float elapsedTime = 0;
    /// The chosen slime's material (test.scenematerial, or `defaultmaterial` when none is set).
    platform::MaterialPtr materialToCompare;
    /// The colours a revealed slime can get (at least two).
    std::vector<platform::MaterialPtr> materialsToAssign;
    /// Played on a right guess.
    platform::Ref<platform::ParticleSystem> confetti;
    /// Shown after the second wrong guess.
    platform::Ref<platform::GameObject> retrybtn;
    /// Hints for slime numbers 1..4.
    std::vector<platform::Ref<platform::GameObject>> HINTS;
    int activeSlimeIndex1 = 0;
    int activeSlimeIndex2 = 0;
    /// Tries left after the current one.
    int life = 1;
    int firstMatIndex = 0;
    /// The slime to find when the game starts with no chosen slime (a fresh install going straight to the
    /// activity panel); its hint is `defaulthint` (0-based).
    platform::MaterialPtr defaultmaterial;
    int defaulthint = 0;

    /// Reloads the active scene, then stores "Guessadloaded" = 1.
    void retrybutton();
    /// The verdict: a right guess wins; a wrong first guess starts the second try; a wrong second shows retry.
    void colorGuessed();
    /// Switches off the colliders of every slime but `index` and of their pieces; remembers `index` for this try.
    void DisableFractures(int index);
    /// Switches the colliders of every slime and every piece back on.
    void ActiveFractures();
    /// Hides every piece of slime `index`.
    void HideFractures(int index);
    /// Switches on the mesh colliders of the two slimes.
    void ActiveSlimes(int index1, int index2);
    /// A random whole number in min..max-1 other than `except`; when the range holds no other number it logs
    /// one line and returns `except`.
    int RandomRangeExcept(int min, int max, int except);

protected:
    void start() override;
    void update() override;

private:
    /// Waits 2 s of real time, opens the activity panel and stores "Guessadloaded" = 0.
    platform::Routine RELOADDelayer();

    void crunchFrame();
    void reveal();
    void spin(platform::GameObject& piece);
    void spinTouches();
    void setSlimeCollider(int index, bool enabled);
    void setPieceColliders(int index, bool enabled);
    void giveMaterial(int slimeIndex, int materialIndex);
    platform::MaterialPtr slimeMaterial(int index) const;
};

} // namespace slime
