/*
 * Builds the object tree that holds the game's sound: the manager's component first, then its
 * sources, then the clips, looked up by name and stored in the component's fields. The caller gets
 * the manager back fully filled, so the clips must be registered before this runs.
 */
#include "scenes/FirstSceneSound.h"

#include "assets/sounds/GameClips.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace slime {
namespace {

using platform::AudioClips;
using platform::AudioSource;

// Each source gets its own object, because clip and loop flag belong to the source; the reference
// lets the caller set both.
AudioSource& makeSource(platform::Scene& scene, platform::GameObject& owner, std::string name) {
    return *scene.createObject(std::move(name), &owner.transform())->addComponent<AudioSource>();
}

} // namespace

SoundManager& buildSoundManager(platform::Scene& scene) {
    platform::GameObject* object = scene.createObject("SoundManager");
    auto* sound = object->addComponent<SoundManager>();

    sound->efxSource = &makeSource(scene, *object, "efxSource");
    // Loops like the music but gets no clip here, so it has nothing to play until one is set.
    AudioSource& background = makeSource(scene, *object, "efxBackgrondSource");
    background.setLoop(true);
    sound->efxBackgrondSource = &background;
    AudioSource& music = makeSource(scene, *object, "BackgroundmusicSource");
    music.setClip(AudioClips::find("music"));
    music.setLoop(true);
    sound->BackgroundmusicSource = &music;

    // The keys are plain strings: a misspelt one still compiles and shows up only when the scene
    // is built.
    sound->paste = AudioClips::find("paste");
    sound->slime = AudioClips::find("slime");
    sound->selection = AudioClips::find("selection");
    sound->popsound = AudioClips::find("popsound");
    sound->spray = AudioClips::find("spray");
    sound->cutting = AudioClips::find("cutting");
    sound->nailpolish = AudioClips::find("nailpolish");
    sound->unicorn1 = AudioClips::find("unicorn1");
    sound->unicorn2 = AudioClips::find("unicorn2");
    sound->unicorn3 = AudioClips::find("unicorn3");
    sound->unicorn4 = AudioClips::find("unicorn4");
    sound->unicorn5 = AudioClips::find("unicorn5");
    sound->unicorn6 = AudioClips::find("unicorn6");
    // A list of clips under one name; "crusher" here and the single clip "crusher1" below fill
    // different fields.
    sound->slimesound = gameClipList("slimesound");
    sound->crusher = gameClipList("crusher");
    sound->poking = AudioClips::find("poking");
    sound->racketupsound = AudioClips::find("racketupsound");
    sound->crusher1 = AudioClips::find("crusher1");
    sound->slimeparticle = gameClipList("slimeparticle");
    return *sound;
}

} // namespace slime
