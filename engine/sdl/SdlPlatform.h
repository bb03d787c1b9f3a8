#pragma once
// The device in a window: sound through SDL_mixer (a new play takes a free channel and
// never cuts one still playing), vibration as haptics or a short shake, screen sleep.

#include <map>
#include <string>

#include "engine/Engine.h"

struct Mix_Chunk;
struct _SDL_Haptic;

namespace esma {

class SdlPlatform : public Platform {
public:
    ~SdlPlatform() override;

    // The sound device and haptics; opened once, on first need at the latest.
    void openDevices();

    void playSound(const Sound& s) override;
    void vibrate() override;
    void setScreenSleep(bool never) override;

    // How far the picture is shaken now, in design pixels; `dt` moves the shake on.
    Vec2 shake(float dt);
    bool shaking() const { return shakeLeft_ > 0; }

private:
    bool opened_ = false, audio_ = false;
    int channels_ = 16;
    struct Loaded {
        Mix_Chunk* chunk = nullptr;
        unsigned long long used = 0;  // the play that last asked for it
    };
    void trim();
    std::map<std::string, Loaded> chunks_;
    unsigned long long plays_ = 0;
    _SDL_Haptic* haptic_ = nullptr;
    float shakeLeft_ = 0;
};

}  // namespace esma
