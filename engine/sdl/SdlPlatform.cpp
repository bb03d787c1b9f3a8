#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace esma {

constexpr float kShakeSeconds = 0.25f;
constexpr int kMostChannels = 64;

SdlPlatform::SdlPlatform() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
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
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    if (haptic_) SDL_HapticClose(haptic_);
}

void SdlPlatform::playSound(const Sound& s) {
    if (!audio_ || !s) return;
    Mix_Chunk*& chunk = chunks_[s.file->path];
    if (!chunk) chunk = Mix_LoadWAV_RW(SDL_RWFromFile(s.file->path.c_str(), "rb"), 1);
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

void SdlPlatform::vibrate() {
    if (haptic_) SDL_HapticRumblePlay(haptic_, 0.6f, 200);
    shakeLeft_ = kShakeSeconds;
}

void SdlPlatform::setScreenSleep(bool never) {
    if (never) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

Vec2 SdlPlatform::shake(float dt) {
    if (shakeLeft_ <= 0) return {};
    shakeLeft_ -= dt;
    float k = std::max(0.0f, shakeLeft_) / kShakeSeconds;
    return {std::sin(shakeLeft_ * 90.0f) * 14.0f * k, 0};
}

}  // namespace esma
