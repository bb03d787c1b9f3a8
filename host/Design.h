#pragma once
// The design's measures: every screen is drawn at 1080 × 1920 design pixels, and the main
// camera sees a world 6.3969 units wide, so one swipe page is one screen.

namespace esma {

constexpr float kDesignWidth = 1080, kDesignHeight = 1920;
constexpr float kWorldWidth = 6.3969f;
constexpr float kPixelsPerUnit = kDesignWidth / kWorldWidth;

}  // namespace esma
