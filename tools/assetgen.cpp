// Makes every picture and sound the app loads by name, from the Names table and fonts
// installed from Debian: the calligraphy of each Name on a medallion with its number; each Name
// recited in Arabic by espeak-ng from its reviewed phonemes, trimmed and brought to one loudness;
// and the small pictures of the screens.
//
//   assetgen --names names/Names.tsv --phonemes names/Phonemes.tsv --fonts DIR[:DIR…]
//            --out BUILD/Assets/Resources

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <spawn.h>
#include <sys/wait.h>

#include "app/Artwork.h"
#include "names/Strings.h"
#include "tools/Sound.h"
#include "tools/Speech.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

namespace art = esma::art;
namespace sound = esma::sound;
namespace speech = esma::speech;
using namespace esma::art;

class Maker {
public:
    Maker(Fonts& fonts, std::string out) : fonts_(fonts), out_(std::move(out)) {}

    // The board's large picture: the number above the calligraphy; and its half.
    void boardName(const Name& n) {
        Canvas c = art::boardName(fonts_, n);
        save(c, "Pictures/" + n.name + ".png");
        save(c.half(), "Pictures/Half/" + n.name + ".png");
    }

    // The wheel's and drum's small round picture: the calligraphy large enough to read at a glance.
    void wheelName(const Name& n) {
        Canvas c = art::wheelName(fonts_, n);
        save(c, "Pictures/" + n.name + "_s.png");
        save(c.half(), "Pictures/Half/" + n.name + "_s.png");
    }

    void text(Canvas& c, const std::string& font, const std::string& s, float size, float cx, float cy, float maxW,
              float maxH, Rgba tint, bool arabic) {
        art::text(c, fonts_, font, s, size, cx, cy, maxW, maxH, tint, arabic);
    }

    // The prayer tasbih's formulas on the bead, in Arabic alone: the screen writes how each is
    // read under it, in the reader's language.
    void formula(const std::string& name, const std::string& arabic) {
        const float S = 512, c0 = S / 2, r = S * 0.49f;
        Canvas c{int(S), int(S)};
        medallion(c, c0, c0, r);
        text(c, "Amiri-Bold.ttf", arabic, S * 0.19f, c0, S * 0.44f, S * 0.74f, S * 0.34f, kBrightGold, true);
        save(c, "Pictures/" + name + ".png");
    }

    // The app's icon: the eight-pointed star in gold on the medallion, square for home screens.
    // `reach` is the medallion's radius, a share of the side; the star keeps its size to it.
    void icon(const std::string& name, int size, float reach = 0.46f) {
        const float S = float(size), c0 = S / 2, r = S * reach;
        Canvas c{int(S), int(S)};
        c.roundRect(c0, c0, S, S, 0, solid(kNight));
        medallion(c, c0, c0, r);
        c.star(c0, c0, r * (0.34f / 0.46f), 0, solid(kGold));
        c.star(c0, c0, r * (0.25f / 0.46f), 0, solid(kBrightGold));
        c.disc(c0, c0, r * (0.08f / 0.46f), solid(kNight));
        save(c, "Pictures/" + name + ".png");
    }

    // The night fading to nothing downwards: the soft lower edge of a panel over moving rows.
    void fade(const std::string& name) {
        Canvas c{16, 64};
        c.shape(0, 0, 16, 64, [](float, float) { return -1.0f; },
                [](float, float y) { return Rgba{kNight.r, kNight.g, kNight.b, 1 - y / 64}; });
        save(c, "Pictures/" + name + ".png");
    }

    void question() {
        const float S = 320, c0 = S / 2, r = S * 0.49f;
        Canvas c{int(S), int(S)};
        medallion(c, c0, c0, r);
        text(c, "NotoSerif-Bold.ttf", "?", S * 0.5f, c0, c0 + S * 0.02f, S * 0.6f, S * 0.7f, kBrightGold, false);
        save(c, "Pictures/SoruIsareti.png");
    }

    // A glossy bead: light from the upper left.
    void bead(const std::string& name, int size, Rgba body) {
        const float S = float(size), c0 = S / 2, r = S * 0.48f;
        Canvas c(size, size);
        Paint shade = [=](float x, float y) {
            float t = std::min(1.0f, std::hypot(x - c0 + r * 0.35f, y - c0 + r * 0.4f) / (r * 1.6f));
            return mix(mix(body, kCream, 0.35f), mix(body, kNight, 0.6f), t);
        };
        c.disc(c0, c0, r, shade);
        c.ring(c0, c0, r - S * 0.01f, S * 0.02f, solid({kGold.r, kGold.g, kGold.b, 0.8f}));
        Paint shine = [=](float x, float y) {
            float t = std::min(1.0f, std::hypot(x - c0 + r * 0.38f, y - c0 + r * 0.42f) / (r * 0.42f));
            return Rgba{1, 1, 1, 0.55f * (1 - t)};
        };
        c.disc(c0 - r * 0.38f, c0 - r * 0.42f, r * 0.42f, shine);
        save(c, "Pictures/" + name + ".png");
    }

    // A pill-shaped button with its text: the tasbih's select and prayer-tasbih buttons.
    void pill(const std::string& name, int w, int h, const std::string& label, bool arabic, Rgba fill, Rgba ink) {
        Canvas c(w, h);
        c.roundRect(w / 2.0f, h / 2.0f, w - 4.0f, h - 4.0f, h / 2.0f - 2, solid(kGold));
        c.roundRect(w / 2.0f, h / 2.0f, w - 12.0f, h - 12.0f, h / 2.0f - 6, solid(fill));
        if (!label.empty())
            text(c, arabic ? "NotoSansArabic-Bold.ttf" : "NotoSans-Bold.ttf", label, h * 0.42f, w / 2.0f, h / 2.0f,
                 w * 0.84f, h * 0.8f, ink, arabic);
        save(c, "Pictures/" + name + ".png");
    }

    // The tasbih's digits: gold on a night-blue tile, like a counter on a wall clock.
    void digit(const std::string& name, const std::string& glyph) {
        const int W = 160, H = 240;
        Canvas c(W, H);
        c.roundRect(W / 2.0f, H / 2.0f, W - 4.0f, H - 4.0f, 24, solid({kGold.r, kGold.g, kGold.b, 0.55f}));
        c.roundRect(W / 2.0f, H / 2.0f, W - 10.0f, H - 10.0f, 21, [=](float, float y) { return mix(kMid, kNight, y / H); });
        if (!glyph.empty()) text(c, "NotoSans-Bold.ttf", glyph, H * 0.62f, W / 2.0f, H / 2.0f, W * 0.8f, H * 0.8f, kBrightGold, false);
        else c.roundRect(W / 2.0f, H / 2.0f, W * 0.3f, H * 0.03f, 3, solid({kGold.r, kGold.g, kGold.b, 0.35f}));
        save(c, "Pictures/" + name + ".png");
    }

    // The round ground of the top bar's icons: a deep disc in a gold ring.
    static void iconDisc(Canvas& c) {
        const float S = float(c.width());
        c.disc(S / 2, S / 2, S * 0.48f, solid(kDeep));
        c.ring(S / 2, S / 2, S * 0.46f, S * 0.03f, solid(kGold));
    }

    void speaker(const std::string& name, bool on) {
        const float S = 160;
        Canvas c{int(S), int(S)};
        iconDisc(c);
        c.roundRect(S * 0.36f, S * 0.5f, S * 0.12f, S * 0.2f, 3, solid(kCream));
        float x0 = S * 0.40f, y0 = S * 0.5f;
        c.shape(x0, y0 - S * 0.2f, x0 + S * 0.16f, y0 + S * 0.2f,
                [=](float x, float y) {
                    float t = (x - x0) / (S * 0.16f);
                    return std::max(std::fabs(y - y0) - (S * 0.1f + t * S * 0.1f), std::max(x0 - x, x - x0 - S * 0.16f));
                },
                solid(kCream));
        if (on) {
            for (int k = 1; k <= 2; ++k) {
                float rr = S * (0.1f + 0.09f * k);
                c.shape(x0, y0 - rr - 6, x0 + S * 0.45f, y0 + rr + 6,
                        [=](float x, float y) {
                            float d = std::fabs(std::hypot(x - x0 - S * 0.08f, y - y0) - rr) - S * 0.016f;
                            return std::max(d, std::fabs(y - y0) - (x - x0 - S * 0.1f));
                        },
                        solid(kGold));
            }
        } else {
            auto bar = [&](float sign) {
                c.shape(S * 0.6f, S * 0.38f, S * 0.8f, S * 0.62f,
                        [=](float x, float y) {
                            float dx = x - S * 0.7f, dy = y - S * 0.5f;
                            float along = (dx + sign * dy) / std::sqrt(2.0f), across = (dx - sign * dy) / std::sqrt(2.0f);
                            return std::max(std::fabs(across) - S * 0.016f, std::fabs(along) - S * 0.1f);
                        },
                        solid(kRose));
            };
            bar(1);
            bar(-1);
        }
        save(c, "Pictures/" + name + ".png");
    }

    void slideshow(const std::string& name, bool play) {
        const float S = 160;
        Canvas c{int(S), int(S)};
        iconDisc(c);
        if (play) {
            float x0 = S * 0.40f;
            c.shape(x0, S * 0.3f, S * 0.72f, S * 0.7f,
                    [=](float x, float y) {
                        float t = (x - x0) / (S * 0.32f);
                        return std::max(std::fabs(y - S * 0.5f) - S * 0.2f * (1 - t), x0 - x);
                    },
                    solid(kCream));
        } else {
            c.roundRect(S * 0.41f, S * 0.5f, S * 0.09f, S * 0.36f, 3, solid(kCream));
            c.roundRect(S * 0.59f, S * 0.5f, S * 0.09f, S * 0.36f, 3, solid(kCream));
        }
        save(c, "Pictures/" + name + ".png");
    }

    // A round back button; the mirrored one points right, for right-to-left screens.
    void back(const std::string& name, bool right) {
        const float S = 140;
        Canvas c{int(S), int(S)};
        iconDisc(c);
        float sign = right ? -1.0f : 1.0f, tipX = S / 2 - sign * S * 0.13f, w = S * 0.035f;
        auto stroke = [&](float dir) {
            // From the tip, up or down and back, as one rounded bar.
            float ex = tipX + sign * S * 0.2f, ey = S / 2 + dir * S * 0.2f;
            c.shape(std::min(tipX, ex) - w, std::min(S / 2, ey) - w, std::max(tipX, ex) + w, std::max(S / 2, ey) + w,
                    [=](float x, float y) {
                        float vx = ex - tipX, vy = ey - S / 2, px = x - tipX, py = y - S / 2;
                        float t = std::clamp((px * vx + py * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
                        return std::hypot(px - vx * t, py - vy * t) - w;
                    },
                    solid(kCream));
        };
        stroke(1);
        stroke(-1);
        save(c, "Pictures/" + name + ".png");
    }

    void plain(const std::string& name, int w, int h, Rgba fill, Rgba edge, float radius) {
        Canvas c(w, h);
        c.roundRect(w / 2.0f, h / 2.0f, w - 2.0f, h - 2.0f, radius, solid(edge));
        c.roundRect(w / 2.0f, h / 2.0f, w - 10.0f, h - 10.0f, std::max(1.0f, radius - 4), solid(fill));
        save(c, "Pictures/" + name + ".png");
    }

    // The marks of a choice: a gold ring round a picked Name or the slot being counted, a gold
    // outline round the mode in use, and a badge with a tick on a slot that reached its target.
    void pickRing(const std::string& name, int size) {
        const float S = float(size);
        Canvas c(size, size);
        c.ring(S / 2, S / 2, S * 0.47f, S * 0.035f, solid(kBrightGold));
        c.ring(S / 2, S / 2, S * 0.43f, S * 0.012f, solid({kGold.r, kGold.g, kGold.b, 0.7f}));
        save(c, "Pictures/" + name + ".png");
    }

    void pickOutline(const std::string& name, int w, int h, float radius) {
        Canvas c(w, h);
        c.roundRectOutline(w / 2.0f, h / 2.0f, w - 2.0f, h - 2.0f, radius, 10, solid(kBrightGold));
        save(c, "Pictures/" + name + ".png");
    }

    void doneBadge(const std::string& name, int size) { badge(name, size, kBrightGold, kNight, Mark::Tick); }

    // A mark on a disc: a tick, a cross, an exclamation or a dot. Answers and the map's states are
    // told by the mark as well as by the colour.
    enum class Mark { Tick, Cross, Bang, Dot };
    void badge(const std::string& name, int size, Rgba disc, Rgba ink, Mark mark) {
        const float S = float(size);
        Canvas c(size, size);
        c.disc(S / 2, S / 2, S * 0.47f, solid(disc));
        c.ring(S / 2, S / 2, S * 0.44f, S * 0.03f, solid(ink));
        auto stroke = [&](float ax, float ay, float bx, float by) {
            float w = S * 0.055f;
            c.shape(std::min(ax, bx) - w, std::min(ay, by) - w, std::max(ax, bx) + w, std::max(ay, by) + w,
                    [=](float x, float y) {
                        float vx = bx - ax, vy = by - ay, px = x - ax, py = y - ay;
                        float t = std::clamp((px * vx + py * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
                        return std::hypot(px - vx * t, py - vy * t) - w;
                    },
                    solid(ink));
        };
        switch (mark) {
            case Mark::Tick:
                stroke(S * 0.28f, S * 0.52f, S * 0.44f, S * 0.68f);
                stroke(S * 0.44f, S * 0.68f, S * 0.74f, S * 0.34f);
                break;
            case Mark::Cross:
                stroke(S * 0.32f, S * 0.32f, S * 0.68f, S * 0.68f);
                stroke(S * 0.68f, S * 0.32f, S * 0.32f, S * 0.68f);
                break;
            case Mark::Bang:
                stroke(S * 0.5f, S * 0.24f, S * 0.5f, S * 0.56f);
                c.disc(S / 2, S * 0.74f, S * 0.07f, solid(ink));
                break;
            case Mark::Dot: c.disc(S / 2, S / 2, S * 0.16f, solid(ink)); break;
        }
        save(c, "Pictures/" + name + ".png");
    }

    // The practice's marks on a choice: a tick on green for the right one, a cross on rose for a
    // wrong one, so that neither is told by its colour alone.
    void answerBadge(const std::string& name, int size, bool right) {
        badge(name, size, right ? kGreen : kRose, kCream, right ? Mark::Tick : Mark::Cross);
    }

    // The board's mark over the cell last shown: a bright rim and a light wash, the number
    // still readable through it.
    void hexagonMark(const std::string& name, int width) {
        const float W = float(width), H = W * 2 / std::sqrt(3.0f), cx = W / 2, cy = H / 2, k = std::sqrt(3.0f) / 2;
        Canvas c{int(W), int(std::ceil(H))};
        auto hex = [=](float inset) {
            return [=](float x, float y) {
                float px = std::fabs(x - cx), py = std::fabs(y - cy), r = H / 2 - inset;
                return std::max(px - r * k, px * 0.5f + py * k - r * k);
            };
        };
        auto rim = [=](float x, float y) { return std::max(hex(1)(x, y), -hex(14)(x, y)); };
        c.shape(0, 0, W, H, hex(14), solid({kGold.r, kGold.g, kGold.b, 0.38f}));
        c.shape(0, 0, W, H, rim, solid(kBrightGold));
        save(c, "Pictures/" + name + ".png");
    }

    // A cell of the board: a hexagon standing on a point, transparent around it.
    void hexagon(const std::string& name, int width, Rgba fill, Rgba edge) {
        const float W = float(width), H = W * 2 / std::sqrt(3.0f), cx = W / 2, cy = H / 2;
        Canvas c{int(W), int(std::ceil(H))};
        auto hex = [=](float inset) {
            return [=](float x, float y) {
                float px = std::fabs(x - cx), py = std::fabs(y - cy), r = H / 2 - inset;
                // A pointy-top hexagon of circumradius r: |x| ≤ r·√3/2 and |x|·½ + |y|·√3/2 ≤ r·√3/2.
                float k = std::sqrt(3.0f) / 2;
                return std::max(px - r * k, px * 0.5f + py * k - r * k);
            };
        };
        c.shape(0, 0, W, H, hex(2), solid(edge));
        c.shape(0, 0, W, H, hex(7), [=](float, float y) { return mix(fill, kNight, 0.6f * y / H); });
        save(c, "Pictures/" + name + ".png");
    }

    // The wheel the nine slots ride on: a dark disc, a gold rim, a rosette at the hub.
    void wheel() {
        const float S = 1024, c0 = S / 2, r = S * 0.49f;
        Canvas c{int(S), int(S)};
        c.disc(c0, c0, r, [=](float x, float y) {
            float t = std::min(1.0f, std::hypot(x - c0, y - c0) / r);
            return mix(kDeep, kNight, t);
        });
        c.ring(c0, c0, r - 6, 8, solid(kGold));
        c.ring(c0, c0, r * 0.74f, 3, solid({kGold.r, kGold.g, kGold.b, 0.45f}));
        c.ring(c0, c0, r * 0.30f, 3, solid({kGold.r, kGold.g, kGold.b, 0.45f}));
        c.star(c0, c0, r * 0.26f, 0, solid({kGold.r, kGold.g, kGold.b, 0.18f}));
        c.star(c0, c0, r * 0.26f, 4, solid(kGold));
        c.disc(c0, c0, r * 0.05f, solid(kGold));
        save(c, "Pictures/cark.png");
    }

    // A soft gold glow behind the slot at the front.
    void halo() {
        const float S = 320, c0 = S / 2;
        Canvas c{int(S), int(S)};
        c.disc(c0, c0, S * 0.5f, [=](float x, float y) {
            float t = std::min(1.0f, std::hypot(x - c0, y - c0) / (S * 0.5f));
            return Rgba{kBrightGold.r, kBrightGold.g, kBrightGold.b, 0.85f * (1 - t) * (1 - t)};
        });
        c.ring(c0, c0, S * 0.40f, 5, solid(kBrightGold));
        save(c, "Pictures/hale.png");
    }

    // The two-finger hint: two fingertips and what they do, in one language.
    void twoFingers(const std::string& name, const std::vector<std::string>& lines, bool arabic) {
        const int W = 760, H = 250;
        Canvas c{W, H};
        c.roundRect(W / 2.0f, H / 2.0f, W - 4.0f, H - 4.0f, 36, solid(kGold));
        c.roundRect(W / 2.0f, H / 2.0f, W - 12.0f, H - 12.0f, 32, solid(kDeep));
        float fx = arabic ? W - 130.0f : 130.0f;
        for (float dx : {-34.0f, 34.0f}) {
            c.roundRect(fx + dx, H * 0.58f, 52, 120, 26, solid(kCream));
            c.disc(fx + dx, H * 0.58f - 34, 16, solid(hex(0xE8DCC0)));
        }
        c.ring(fx - 34, H * 0.58f - 70, 30, 4, solid({kGold.r, kGold.g, kGold.b, 0.8f}));
        c.ring(fx + 34, H * 0.58f - 70, 30, 4, solid({kGold.r, kGold.g, kGold.b, 0.8f}));
        float tx = arabic ? (W - 250) / 2.0f + 10 : 250 + (W - 250) / 2.0f - 10;
        const char* font = arabic ? "NotoSansArabic-Bold.ttf" : "NotoSans-Bold.ttf";
        for (size_t i = 0; i < lines.size(); ++i)
            text(c, font, lines[i], 38, tx, H / 2.0f + (float(i) - (lines.size() - 1) / 2.0f) * 54, W - 300.0f, 56, kCream, arabic);
        save(c, "Pictures/" + name + ".png");
    }

    // The end of a help bubble's leader line, on the thing the bubble explains.
    void leaderDot(const std::string& name) {
        const float S = 40;
        Canvas c{int(S), int(S)};
        c.disc(S / 2, S / 2, S / 2 - 1, solid({kGold.r, kGold.g, kGold.b, 0.35f}));
        c.disc(S / 2, S / 2, S / 4, solid(kGold));
        c.disc(S / 2, S / 2, S / 8, solid(kCream));
        save(c, "Pictures/" + name + ".png");
    }

    // The warning mark: an exclamation point in a rose disc.
    void warning() {
        const float S = 140;
        Canvas c{int(S), int(S)};
        c.disc(S / 2, S / 2, S * 0.47f, solid(kRose));
        c.ring(S / 2, S / 2, S * 0.45f, S * 0.03f, solid(kCream));
        c.roundRect(S / 2, S * 0.42f, S * 0.1f, S * 0.36f, S * 0.05f, solid(kCream));
        c.disc(S / 2, S * 0.74f, S * 0.06f, solid(kCream));
        save(c, "Pictures/unlem.png");
    }

    // A gold frame, empty inside: a box over whatever lies beneath.
    void frame(const std::string& name, int w, int h) {
        Canvas c(w, h);
        c.roundRectOutline(w / 2.0f, h / 2.0f, w - 2.0f, h - 2.0f, 30, 6, solid(kGold));
        save(c, "Pictures/" + name + ".png");
    }

    void knob() {
        const float S = 120;
        Canvas c{int(S), int(S)};
        c.disc(S / 2, S / 2 + 3, S * 0.44f, solid({0, 0, 0, 0.3f}));
        c.disc(S / 2, S / 2, S * 0.44f, [=](float x, float y) {
            return mix(kCream, hex(0xD8CCB0), std::min(1.0f, std::hypot(x - S * 0.4f, y - S * 0.35f) / (S * 0.6f)));
        });
        save(c, "Pictures/dugme.png");
    }

    int made() const { return made_; }

private:
    void save(const Canvas& c, const std::string& rel) {
        if (!c.save(out_ + "/" + rel)) throw std::runtime_error("cannot write " + out_ + "/" + rel + ": " + IMG_GetError());
        ++made_;
    }
    Fonts& fonts_;
    std::string out_;
    int made_ = 0;
};

int run(const std::vector<std::string>& argv) {
    pid_t pid = 0;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Recited by espeak-ng from the reviewed phonemes, then without the silence around it, at the
// loudness every Name shares.
void speak(const Name& n, const speech::Reading& r, const std::string& out) {
    if (r.name != n.name)
        throw std::runtime_error("the phoneme table's Name " + std::to_string(n.number) + " is " + r.name + ", not " +
                                 n.name);
    std::string raw = out + "/Sounds/" + n.name + ".raw.wav", wav = out + "/Sounds/" + n.name + "_ses.wav";
    if (run(speech::espeakCommand(r, {"-w", raw})) != 0) throw std::runtime_error("espeak-ng failed for " + n.name);
    try {
        sound::writeWav(wav, sound::finish(sound::readWav(raw)));
    } catch (const std::exception& e) {
        throw std::runtime_error(n.name + ": " + e.what());
    }
    fs::remove(raw);
}

std::vector<std::string> splitDirs(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string d; std::getline(in, d, ':');)
        if (!d.empty()) out.push_back(d);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string namesFile, phonemesFile, fontDirs, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--names") namesFile = argv[i + 1];
        else if (a == "--phonemes") phonemesFile = argv[i + 1];
        else if (a == "--fonts") fontDirs = argv[i + 1];
        else if (a == "--out") out = argv[i + 1];
    }
    if (namesFile.empty() || phonemesFile.empty() || fontDirs.empty() || out.empty()) {
        std::cerr << "usage: assetgen --names FILE --phonemes FILE --fonts DIR[:DIR…] --out DIR\n";
        return 2;
    }
    try {
        auto names = readNames(namesFile);
        auto readings = speech::readReadings(phonemesFile);
        fs::create_directories(out + "/Pictures/Half");  // the Names at half size, for screens that show many
        fs::create_directories(out + "/Sounds");

        // Sounds are other programs' work: two at a time while the pictures are drawn here.
        std::atomic<size_t> next{0};
        std::atomic<bool> failed{false};
        std::vector<std::thread> voices;
        for (int t = 0; t < 2; ++t)
            voices.emplace_back([&] {
                for (size_t i; !failed && (i = next++) < names.size();) try {
                        speak(names[i], readings[i], out);
                    } catch (const std::exception& e) {
                        std::cerr << "assetgen: " << e.what() << "\n";
                        failed = true;
                    }
            });

        // The bead's click: short, soft and woody.
        if (run({"sox", "-n", "-r", "22050", "-c", "1", "-b", "16", out + "/Sounds/tik.wav", "synth", "0.045", "pluck", "1400",
                 "fade", "0", "0.045", "0.035", "vol", "0.6"}) != 0)
            throw std::runtime_error("sox could not make the click");
        if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
        int made = 0;
        {
            // The Names' pictures are most of the work: one drawer a core, each with fonts of its own.
            const unsigned drawers = std::max(1u, std::thread::hardware_concurrency());
            std::vector<std::unique_ptr<Fonts>> faces;
            std::vector<std::unique_ptr<Maker>> makers;
            for (unsigned d = 0; d < drawers; ++d) {
                faces.push_back(std::make_unique<Fonts>(splitDirs(fontDirs)));
                makers.push_back(std::make_unique<Maker>(*faces.back(), out));
            }
            std::atomic<size_t> nextName{0};
            std::vector<std::thread> drawing;
            for (unsigned d = 0; d < drawers; ++d)
                drawing.emplace_back([&, d] {
                    for (size_t i; !failed && (i = nextName++) < names.size();) try {
                            makers[d]->boardName(names[i]);
                            makers[d]->wheelName(names[i]);
                        } catch (const std::exception& e) {
                            std::cerr << "assetgen: " << e.what() << "\n";
                            failed = true;
                        }
                });
            for (auto& t : drawing) t.join();
            for (unsigned d = 1; d < drawers; ++d) made += makers[d]->made();
            Maker& m = *makers[0];
            m.question();
            m.fade("golge");
            m.icon("ikon", 512);  // the window's; then the sizes of the desktop's and the page's icons
            for (int size : {48, 64, 128, 192, 256}) m.icon("ikon_" + std::to_string(size), size);
            // A phone's launcher may cut the page's icon to any shape that keeps the central circle
            // of 80%: the medallion's gold ring (at 98% of its radius) drawn inside that circle.
            m.icon("ikon_maskable", 512, 0.39f);
            m.bead("Boslacivert1", 512, kMid);
            m.bead("tane", 256, kMid);
            m.formula("Subhanallah", "سُبْحَانَ اللَّه");
            m.formula("Elhamdulillah", "الْحَمْدُ لِلَّه");
            m.formula("Allahuekber", "اللَّهُ أَكْبَر");
            // The pictures with words, for each language of the table, in its words.
            for (int t = 0; t < esma::names::kTongues; ++t) {
                const esma::names::Language& l = esma::names::kLanguages[t];
                auto says = [t](const char* key) { return esma::names::says(key, esma::names::Tongue(t)); };
                // Plain, in the buttons' shape: the screen writes their words over them as text.
                m.pill(l.selectPicture, 360, 216, "", l.rightToLeft, kDeep, kCream);
                m.pill(l.prayerPicture, 660, 216, "", l.rightToLeft, kDeep, kCream);
                m.twoFingers(l.twoFingers, {says("picture.twoFingers.1"), says("picture.twoFingers.2")}, l.rightToLeft);
                m.twoFingers(l.rightButton, {says("picture.rightButton.1"), says("picture.rightButton.2")}, l.rightToLeft);
            }
            for (int d = 0; d <= 9; ++d) m.digit("rakam" + std::to_string(d), std::to_string(d));
            m.digit("rakambos", "");
            m.speaker("hoparlor_acik", true);
            m.speaker("hoparlor_kapali", false);
            m.slideshow("slayt_baslat", true);
            m.slideshow("slayt_durdur", false);
            m.knob();
            m.hexagon("petek", 220, kMid, kGold);
            m.hexagonMark("petek_secili", 220);
            m.pickRing("secim_halkasi", 320);
            m.pickOutline("secim_cercevesi", 760, 150, 40);
            m.doneBadge("tamam_isareti", 120);
            m.badge("dogru_isareti", 120, kCream, hex(0x1E6B4C), Maker::Mark::Tick);
            m.badge("yanlis_isareti", 120, kCream, hex(0x9A4A22), Maker::Mark::Cross);
            m.badge("unlem_isareti", 120, kCream, hex(0x9A4A22), Maker::Mark::Bang);
            m.badge("nokta_isareti", 120, kCream, kNight, Maker::Mark::Dot);
            m.hexagon("petek_acik", 220, {1, 1, 1, 1}, {1, 1, 1, 1});  // white, for the map to colour
            m.wheel();
            m.warning();
            // Help bubbles in three proportions, so that none is stretched far out of shape.
            m.plain("balon", 520, 160, kCream, kGold, 36);
            m.plain("balon_kare", 400, 240, kCream, kGold, 36);
            m.plain("balon_genis", 900, 110, kCream, kGold, 36);
            m.leaderDot("nokta");
            m.halo();
            m.back("geri", false);
            m.back("geri_sag", true);
            m.plain("ray", 220, 110, kNight, kGold, 55);
            m.plain("buton", 760, 150, kDeep, hex(0x2A3B73), 28);
            m.plain("buton_secili", 760, 150, kMid, kGold, 28);
            m.plain("buton_dogru", 760, 150, mix(kDeep, kGreen, 0.3f), kGreen, 28);
            m.plain("buton_yanlis", 760, 150, mix(kDeep, kRose, 0.3f), kRose, 28);
            m.answerBadge("dogru_isareti", 120, true);
            m.answerBadge("yanlis_isareti", 120, false);
            m.plain("satir", 720, 200, kDeep, hex(0x2A3B73), 24);
            m.frame("kutu", 300, 300);
            made += m.made();
        }
        TTF_Quit();
        for (auto& v : voices) v.join();
        if (failed) return 1;
        std::cout << "assetgen: " << made << " pictures and " << names.size() + 1 << " sounds in " << out << "\n";
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
