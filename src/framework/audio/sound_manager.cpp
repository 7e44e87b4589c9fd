/*
 * Plays clips by name through pooled audio sources and caches the clips it loads. A play call
 * makes the manager if there is none, fetches the clip, takes a container from the inactive pool
 * or builds one, and appends it to the active pool. OnLateUpdate steps the active containers, and
 * passes those that have ended to Pool, which runs their completion actions and keeps the
 * container for reuse. The calls that work by channel, name or persistence act on a snapshot of
 * the active pool.
 */
#include "framework/audio/sound_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/util/log.h"
#include "engine/util/time.h"

namespace Ostrand::Audio {
namespace {

constexpr const char* POOLED_NAME = "[ POOLED ]";

}  // namespace

std::string SoundManager::ClipPath(const std::string& soundName) {
    const std::string& directory = configuration.directory;
    return directory + (directory.ends_with('/') ? "" : "/") + soundName;
}

SoundManager& SoundManager::Ensure() {
    if (!I) {
        Node& host = Node::Create("Sound Manager");
        World::Get().KeepAcrossScenes(host);
        host.AddComponent<SoundManager>();
    }
    return *I;
}

void SoundManager::OnCreate() {
    I = this;
    oneShotPlayer = &node().AddComponent<AudioSource>();
    oneShotPlayer->dopplerLevel = 0;
    World::Get().onSceneLoaded.Add(this, &SoundManager::HandleSceneLoaded);
}

void SoundManager::HandleSceneLoaded() {
    if (configuration.stopTransientsOnLevelLoad) StopTransientSounds();
}

void SoundManager::Destroy() {
    if (!I) return;
    for (const auto& [name, clip] : I->clipCache) Resources::Unload(clip.get());
    // The pooled sources sit on child nodes of this one, so they go with it.
    I->node().DestroyImmediate();
}

SoundInterface SoundManager::PlaySoundGeneric(const std::string& soundName, SoundChannel channel) {
    SoundManager& manager = Ensure();
    const std::shared_ptr<AudioClip> clip = manager.Clip(soundName);
    const ContainerPtr container = manager.TakeContainer();
    container->channel = channel;
    container->soundName = soundName;
    // With fadeScalar 0 this is no audible fade: the first Step sets the channel's volume and
    // turns the state to ALIVE.
    container->state = SoundMetaState::FADE_IN_ALIVE;
    // A container from the pool still carries the track, flags and fade of its last sound, so they
    // are reset before the source plays.
    container->track = nullptr;
    container->persistent = container->paused = container->overrideVolume = false;
    container->fadeScalar = container->volumeOverride = 0;
    container->onCompleted.Clear();

    AudioSource& source = *container->audioSource;
    source.node().name = container->soundName;
    source.spatialBlend = 0;
    source.SetEnabled(true);
    source.SetClip(clip);
    source.SetVolume(GetVolume(channel));
    source.SetLoop(false);
    // The source's last sound may have been stopped while it was paused.
    source.UnPause();
    source.Play();

    manager.activePool.push_back(container);
    return SoundInterface(container);
}

SoundInterface SoundManager::PlaySFX(const std::string& soundName) {
    return PlaySoundGeneric(soundName, SoundChannel::SFX);
}

SoundInterface SoundManager::PlaySFX(const std::string& soundName, Node& location) {
    SoundInterface sound = PlaySFX(soundName);
    sound.SetLocation(&location);
    sound.SetSpatialBlend(1);
    return sound;
}

SoundInterface SoundManager::PlaySFXLoop(const std::string& soundName) {
    SoundInterface sound = PlaySFX(soundName);
    sound.SetLooping(true);
    return sound;
}

SoundInterface SoundManager::PlaySFXLoop(const std::string& soundName, Node& location) {
    SoundInterface sound = PlaySFXLoop(soundName);
    sound.SetLocation(&location);
    return sound;
}

SoundInterface SoundManager::PlayBG(const std::string& soundName) {
    SoundInterface sound = PlaySoundGeneric(soundName, SoundChannel::BG);
    sound.SetPersistent(true);
    sound.SetLooping(true);
    return sound;
}

SoundInterface SoundManager::PlayVO(const std::string& soundName) {
    return PlaySoundGeneric(soundName, SoundChannel::VOICE);
}

SoundInterface SoundManager::PlayTest(const std::string& soundName, float volume) {
    SoundInterface sound = PlaySoundGeneric(soundName, SoundChannel::TEST);
    // The override also sets the state to ALIVE, so the first Step does not replace this volume
    // with that of the TEST channel.
    sound.SetVolumeOverride(volume);
    return sound;
}

void SoundManager::PlayOneShot(const std::string& soundName, float volume) {
    PlayOneShot(Ensure().Clip(soundName), volume);
}

void SoundManager::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
    Ensure().oneShotPlayer->PlayOneShot(clip, volume);
}

void SoundManager::PreLoad(const std::string& soundName) { Ensure().Clip(soundName); }

void SoundManager::PreLoadAsync(const std::string& soundName, Action onComplete) {
    if (!Ensure().clipCache.contains(soundName)) {
        I->StartRoutine(PreLoadRoutineAsync(soundName, std::move(onComplete)));
    } else if (onComplete) {
        onComplete();
    }
}

void SoundManager::PreLoadAsync(std::vector<std::string> soundNames, Action onComplete) {
    Ensure().StartRoutine(PreLoadGroupAsyncRoutine(std::move(soundNames), std::move(onComplete)));
}

Routine SoundManager::PreLoadRoutineAsync(std::string soundName, Action onComplete) {
    return PreLoadGroupAsyncRoutine({std::move(soundName)}, std::move(onComplete));
}

// The parameters are taken by value because the coroutine outlives the call that made it, and
// references could dangle after the first wait.
Routine SoundManager::PreLoadGroupAsyncRoutine(std::vector<std::string> soundNames, Action onComplete) {
    // All are queued at once, so that a frame finishes as many as it has time for.
    std::vector<std::shared_ptr<const ResourceRequest<AudioClip>>> requests;
    for (const std::string& name : soundNames) requests.push_back(Resources::LoadAsync<AudioClip>(ClipPath(name)));
    for (size_t i = 0; i < requests.size(); ++i) {
        while (!requests[i]->done) co_await NextFrame();
        // Clips enter the cache in list order, so one that loads early waits for those before it.
        Ensure().Remember(soundNames[i], requests[i]->asset);
    }
    // Missing clips do not hold this back: they have been logged and cached as null, and the
    // action runs all the same.
    if (onComplete) onComplete();
}

// A load that yields nothing is cached as null, so the next call finds the entry and neither loads
// nor logs again. The returned reference points into the map, and holds until that entry is
// removed.
const std::shared_ptr<AudioClip>& SoundManager::Clip(const std::string& soundName) {
    if (!clipCache.contains(soundName)) {
        std::shared_ptr<AudioClip> clip;
        LogExceptions([&] { clip = Resources::Load<AudioClip>(ClipPath(soundName)); });
        Remember(soundName, std::move(clip));
    }
    return clipCache[soundName];
}

void SoundManager::Remember(const std::string& soundName, std::shared_ptr<AudioClip> clip) {
    if (!clip) Log::Error("SoundManager Missing Asset: {}", ClipPath(soundName));
    clipCache[soundName] = std::move(clip);
}

void SoundManager::UnloadClip(const std::string& soundName) {
    // Extracting takes the entry out of the cache while still owning the clip, so the pointer is
    // valid during Unload. A name that is not cached does nothing.
    if (const auto entry = Ensure().clipCache.extract(soundName)) Resources::Unload(entry.mapped().get());
}

void SoundManager::UnloadAllInactiveClips(bool immediate) {
    // A deferred call only sets the flag, and OnLateUpdate calls back with `immediate` true. An
    // immediate call clears the flag, which also cancels a request still waiting.
    Ensure().unloadInactiveNextCycle = !immediate;
    if (!immediate) return;
    // The names are collected first because UnloadClip erases from clipCache, which would
    // invalidate the iterator of a loop over it.
    std::vector<std::string> unused;
    for (const auto& [name, clip] : I->clipCache) {
        if (GetActiveSoundsByName(name).empty()) unused.push_back(name);
    }
    for (const std::string& name : unused) UnloadClip(name);
}

void SoundManager::ClearInactiveSoundPool(bool immediate) {
    Ensure().wipeInactivePoolNextCycle = !immediate;
    if (!immediate) return;
    // The pool is emptied before any node is destroyed, so TakeContainer cannot hand out a
    // container whose source is going away.
    for (const ContainerPtr& container : std::exchange(I->inactivePool, {})) {
        container->audioSource->node().DestroyImmediate();
    }
}

// The channels index the array in their declared order: SFX 0, BG 1, VOICE 2, TEST 3. A value
// outside that range makes `at` throw.
float SoundManager::GetVolume(SoundChannel channel) { return Ensure().channelVolumes.at(static_cast<size_t>(channel)); }

void SoundManager::SetVolume(SoundChannel channel, float volume) {
    Ensure().channelVolumes.at(static_cast<size_t>(channel)) = volume;
    for (SoundInterface& sound : SoundsOn(channel)) sound.CompleteFade();
}

void SoundManager::SetPausedByChannel(SoundChannel channel, bool paused) {
    for (SoundInterface& sound : SoundsOn(channel)) paused ? sound.Pause() : sound.UnPause();
}

void SoundManager::SetPausedOneShotPlayer(bool paused) {
    paused ? Ensure().oneShotPlayer->Pause() : Ensure().oneShotPlayer->UnPause();
}

void SoundManager::StopSoundsByChannel(SoundChannel channel) {
    for (SoundInterface& sound : SoundsOn(channel)) sound.Stop();
}

void SoundManager::FadeOutStopSoundsByChannel(SoundChannel channel, float fadeSpeed) {
    for (SoundInterface& sound : SoundsOn(channel)) sound.FadeOutStop(fadeSpeed);
}

void SoundManager::StopTransientSounds() {
    for (SoundInterface& sound : TransientSounds()) sound.Stop();
}

void SoundManager::FadeOutStopTransientSounds(float fadeSpeed) {
    for (SoundInterface& sound : TransientSounds()) sound.FadeOutStop(fadeSpeed);
}

// Returns handles in a list of its own, so a caller can start or stop sounds while walking it. A
// sound that was stopped since the last pass is still included, as it leaves the active pool only
// in OnLateUpdate.
SoundManager::Sounds SoundManager::ActiveSounds(const std::function<bool(const SoundInterface&)>& filter) {
    Sounds sounds;
    for (const ContainerPtr& container : Ensure().activePool) {
        if (const SoundInterface sound(container); !filter || filter(sound)) sounds.push_back(sound);
    }
    return sounds;
}

SoundManager::Sounds SoundManager::TransientSounds() {
    return ActiveSounds([](const SoundInterface& sound) { return !sound.persistent(); });
}

SoundManager::Sounds SoundManager::PersistentSounds() { return ActiveSounds(&SoundInterface::persistent); }

SoundManager::Sounds SoundManager::GetActiveSoundsByName(std::string_view name) {
    return ActiveSounds([&](const SoundInterface& sound) { return sound.name() == name; });
}

SoundManager::Sounds SoundManager::SoundsOn(SoundChannel channel) {
    return ActiveSounds([&](const SoundInterface& sound) { return sound.channel() == channel; });
}

void SoundManager::OnLateUpdate() {
    // By position, since a completion action may start another sound.
    for (size_t i = 0; i < activePool.size();) {
        // A copy of the pointer, since the erase below would leave a reference dangling.
        const ContainerPtr container = activePool[i];
        container->Step(GetVolume(container->channel), Time::deltaTime());
        if (container->state != SoundMetaState::DEAD) {
            ++i;
            continue;
        }
        // Erasing moves the next container into position i, so i is not advanced. If the second of
        // three sounds ends, the third is at index 1 on the next turn.
        activePool.erase(activePool.begin() + static_cast<ptrdiff_t>(i));
        Pool(container);
        // A completion action run by Pool may have destroyed this manager, and its members must
        // not be touched after that.
        if (expired()) return;
    }
    // Deferred cleaning comes after the loop, so that sounds which ended in this pass already
    // count as inactive.
    if (unloadInactiveNextCycle) UnloadAllInactiveClips(true);
    if (wipeInactivePoolNextCycle) ClearInactiveSoundPool(true);
}

SoundManager::ContainerPtr SoundManager::TakeContainer() {
    if (inactivePool.empty()) {
        const auto container = std::make_shared<SoundContainer>();
        container->audioSource = &Node::Create(POOLED_NAME, &node()).AddComponent<AudioSource>();
        return container;
    }
    // Containers are reused in the order in which they were pooled, which leaves an old handle the
    // longest time before it acts on a new sound.
    const ContainerPtr oldest = inactivePool.front();
    inactivePool.pop_front();
    return oldest;
}

void SoundManager::Pool(const ContainerPtr& container) {
    if (AudioSource* source = container->audioSource) {
        source->SetEnabled(false);
        source->SetClip(nullptr);
        source->node().name = POOLED_NAME;
    }
    // The actions run before the container goes back to the pool. Otherwise a sound started by one
    // of them could take this container and have its own actions cleared by the next line.
    container->onCompleted.Raise();
    container->onCompleted.Clear();
    // Checked again because an action may have destroyed the source. A container without one must
    // stay out of the pool, since PlaySoundGeneric dereferences it.
    if (container->audioSource) inactivePool.push_back(container);
}

}  // namespace Ostrand::Audio
