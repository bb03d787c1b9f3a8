#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>
#include <utility>
#include <vector>

#include "engine/sdl/Browser.h"

namespace esma {

constexpr float kShakeSeconds = 0.25f;
constexpr int kMostChannels = 64;
constexpr std::size_t kSpareSoundBytes = 1u << 20;

// Opening the sound device takes tens of milliseconds (longer where it has to search for
// one): the window opens it after its first frame, or the first sound or vibration does.
void SdlPlatform::openDevices() {
    if (std::exchange(opened_, true)) return;
    // The app's sounds are 22.05 kHz mono: a mixer of that format holds each as it is on disk.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) == 0) {
        audio_ = true;
        Mix_AllocateChannels(channels_);
    } else {
        std::cerr << "esma: no sound (" << SDL_GetError() << ")\n";
    }
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
        haptic_ = SDL_HapticOpen(0);
        if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
            SDL_HapticClose(haptic_);
            haptic_ = nullptr;
        }
    }
}

SdlPlatform::~SdlPlatform() {
    if (audio_) {
        Mix_HaltChannel(-1);
        for (auto& [path, loaded] : chunks_) Mix_FreeChunk(loaded.chunk);
        Mix_CloseAudio();
    }
    if (haptic_) SDL_HapticClose(haptic_);
}

void SdlPlatform::playSound(const Sound& s) {
    openDevices();
    if (!audio_ || !s) return;
    Loaded& loaded = chunks_[s.file->path];
    loaded.used = ++plays_;
    if (!loaded.chunk) {
        SDL_RWops* file = SDL_RWFromFile(s.file->path.c_str(), "rb");
        loaded.chunk = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
        trim();
    }
    Mix_Chunk* chunk = loaded.chunk;
    if (!chunk) return;
    if (Mix_PlayChannel(-1, chunk, 0) >= 0) return;
    // Every channel busy: open more rather than stop a Name still being spoken, up to a
    // number no screen needs; past it the oldest sound gives way.
    if (channels_ < kMostChannels) {
        channels_ = std::min(channels_ * 2, kMostChannels);
        Mix_AllocateChannels(channels_);
        if (Mix_PlayChannel(-1, chunk, 0) >= 0) return;
    }
    int oldest = Mix_GroupOldest(-1);
    if (oldest >= 0) Mix_HaltChannel(oldest);
    Mix_PlayChannel(-1, chunk, 0);
}

// Sounds not playing are kept within a small budget, the least recently played let go first.
void SdlPlatform::trim() {
    std::set<Mix_Chunk*> playing;
    for (int c = 0; c < channels_; ++c)
        if (Mix_Playing(c)) playing.insert(Mix_GetChunk(c));
    std::vector<std::pair<unsigned long long, std::string>> spare;
    std::size_t total = 0;
    for (const auto& [path, loaded] : chunks_)
        if (loaded.chunk && !playing.count(loaded.chunk) && loaded.used != plays_) {
            total += loaded.chunk->alen;
            spare.push_back({loaded.used, path});
        }
    std::sort(spare.begin(), spare.end());
    for (const auto& [used, path] : spare) {
        if (total <= kSpareSoundBytes) break;
        total -= chunks_[path].chunk->alen;
        Mix_FreeChunk(chunks_[path].chunk);
        chunks_.erase(path);
    }
}

void SdlPlatform::vibrate() {
    if (browser::vibrate()) return;  // a phone in the page vibrates; anywhere else the picture shakes
    openDevices();
    if (haptic_) SDL_HapticRumblePlay(haptic_, 0.6f, 200);
    shakeLeft_ = kShakeSeconds;
}

void SdlPlatform::setScreenSleep(bool never) {
    if (never) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
    browser::keepAwake(never);
}

Vec2 SdlPlatform::shake(float dt) {
    if (shakeLeft_ <= 0) return {};
    shakeLeft_ -= dt;
    float k = std::max(0.0f, shakeLeft_) / kShakeSeconds;
    return {std::sin(shakeLeft_ * 90.0f) * 14.0f * k, 0};
}

}  // namespace esma
