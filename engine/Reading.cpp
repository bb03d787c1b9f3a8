// The engine's reading of a screen for a screen reader: what is drawn and can be seen, named
// in the interface's language, in the order a reader reads it.

#include "engine/Reading.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/Engine.h"

namespace esma {

namespace {

constexpr float kSeen = 0.05f;    // an alpha below this draws nothing a user could make out
constexpr float kTitleSize = 64;  // a title is set this large, or larger, in the serif
constexpr const char* kTitleFont = "serif-bold";
constexpr float kLegible = 32;    // design pixels: a picture drawn smaller (a drum's row far round) says nothing
constexpr float kJoined = 0.25f;  // boxes of digits this close (in their height) hold one number

struct Found {
    ReadItem item;
    ScreenRect rect;
    bool numeric = false;  // digits (or a fraction's slash): side by side they read as one number
    float cx() const { return (rect.left + rect.right) / 2; }
    float cy() const { return (rect.bottom + rect.top) / 2; }
};

// A label's text as one line: its breaks and the spaces around it are not words.
std::string oneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool space = c == '\n' || c == '\r' || c == '\t' || c == ' ';
        if (space && (out.empty() || out.back() == ' ')) continue;
        out += space ? ' ' : c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

bool isNumeric(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (!std::isdigit(c) && c != '/') return false;
    return true;
}

// Where an item is, for the page to lay it out and for a tap to press it.
void place(ReadItem& item, const ScreenRect& r) {
    item.left = r.left;
    item.top = kDesignHeight - r.top;
    item.width = r.right - r.left;
    item.height = r.top - r.bottom;
    item.tapX = (r.left + r.right) / 2;
    item.tapY = (r.bottom + r.top) / 2;
}

bool within(const Object& o, const Object* inner) {
    for (; inner; inner = inner->parent())
        if (inner == &o) return true;
    return false;
}

// One pass over the screen as it is now.
class Reader {
public:
    Reader(Engine& engine, Screen& screen) : engine_(engine), screen_(screen), narration_(engine.registry().narration()) {}

    std::vector<ReadItem> read() {
        walk(screen_.canvas());
        walkWorld(screen_.world());
        nameFromNeighbours();
        dropNamedUnder();
        std::vector<std::vector<Found>> rows = inRows();
        std::vector<ReadItem> out;
        for (auto& row : rows)
            for (Found& f : joinDigits(row)) out.push_back(std::move(f.item));
        return out;
    }

private:
    static Registry::Shown shownBy(const Object& o, const Picture& picture) {
        Registry::Shown shown{o.name, picture.name, {}};
        if (o.button)
            for (const BoundOperation& b : o.button->operations) shown.operations.push_back(b.name);
        return shown;
    }

    std::string words(const Object& o, const Picture& picture) {
        return narration_.words ? oneLine(narration_.words(shownBy(o, picture), engine_.store())) : std::string();
    }

    bool fromRight() { return narration_.rightToLeft && narration_.rightToLeft(engine_.store()); }

    static const Picture* pictureOf(const Object& o) {
        if (o.image && o.image->picture && o.image->color.a >= kSeen) return &o.image->picture;
        if (o.sprite && o.sprite->picture && o.sprite->color.a >= kSeen) return &o.sprite->picture;
        return nullptr;
    }

    // A picture's words, where it is drawn large enough to be made out.
    void addPicture(const Object& o, const Picture& p, const ScreenRect& r) {
        if (r.right - r.left < kLegible || r.top - r.bottom < kLegible) return;
        std::string w = words(o, p);
        if (!w.empty()) add(ReadItem::Kind::Text, std::move(w), r);
    }

    void add(ReadItem::Kind kind, std::string words, const ScreenRect& r) {
        const bool numeric = kind == ReadItem::Kind::Text && isNumeric(words);
        ReadItem item;
        item.kind = kind;
        item.words = std::move(words);
        place(item, r);
        found_.push_back({std::move(item), r, numeric});
    }

    // Interface elements in design order; a button's labels are its own words, not texts of the screen.
    void walk(Object& o) {
        if (!o.active) return;
        if (o.button && !o.button->operations.empty()) {
            button(o);
            return;
        }
        if (auto r = screen_.rectOnScreen(o)) {
            if (o.label) {
                text(*o.label, *r);
            } else if (const Picture* p = pictureOf(o)) {
                addPicture(o, *p, *r);
            }
        }
        for (auto& c : o.children()) walk(*c);
    }

    // The world's pictures that say something (the Names on a wheel or a drum), where they face the user.
    void walkWorld(Object& o) {
        if (!o.active) return;
        if (const Picture* p = pictureOf(o))
            if (auto r = screen_.rectOnScreen(o)) addPicture(o, *p, *r);
        for (auto& c : o.children()) walkWorld(*c);
    }

    void text(const LabelPart& l, const ScreenRect& r) {
        std::string t = oneLine(l.text);
        if (t.empty() || l.color.a < kSeen) return;
        add(l.font == kTitleFont && l.size >= kTitleSize ? ReadItem::Kind::Heading : ReadItem::Kind::Text, t, r);
    }

    // A button a tap on its middle would reach, named by what the app says of it, else by the
    // texts drawn on it, else by the picture it lies over (a drum's box over its Name).
    void button(Object& o) {
        auto r = screen_.rectOnScreen(o);
        if (!r) return;
        const Vec2 middle{(r->left + r->right) / 2, (r->bottom + r->top) / 2};
        if (covered(o, middle) && !within(o, engine_.interfaceAt(middle))) return;  // no one can press it
        const Picture picture = o.image ? o.image->picture : Picture{};
        std::string w = words(o, picture);
        std::string language;
        if (w.empty()) {
            w = ownTexts(o);
            if (narration_.languageOf) language = narration_.languageOf(shownBy(o, picture));
        }
        if (w.empty()) w = pictureUnder(middle, o);
        add(ReadItem::Kind::Button, w, *r);
        found_.back().item.language = language;
    }

    // Whether anything drawn over the button may take a press at that point: only then is the
    // engine's hit test (every element, in depth) needed to tell.
    bool covered(const Object& button, Vec2 p) {
        if (!listed_) listCatchers();
        bool after = false;
        for (const auto& [o, r] : catchers_) {
            if (o == &button) after = true;
            else if (after && !within(button, o) && p.x >= r.left && p.x <= r.right && p.y >= r.bottom && p.y <= r.top)
                return true;
        }
        return false;
    }

    // What takes presses, in the order it is drawn, where it is on the screen.
    void listCatchers() {
        std::function<void(Object&)> walk = [&](Object& o) {
            if (!o.active) return;
            if ((o.image && o.image->catchesPresses) || o.button || o.inputField)
                if (auto r = screen_.rectOnScreen(o)) catchers_.push_back({&o, *r});
            for (auto& c : o.children()) walk(*c);
        };
        walk(screen_.canvas());
        listed_ = true;
    }

    std::string ownTexts(Object& o) {
        std::string all;
        o.visit([&](Object& part) {
            if (!part.label || !part.activeInTree() || !screen_.rectOnScreen(part) || part.label->color.a < kSeen) return;
            std::string t = oneLine(part.label->text);
            if (t.empty()) return;
            if (!all.empty()) all += fromRight() ? "، " : ", ";  // the Arabic comma where rows read from the right
            all += t;
        });
        return all;
    }

    std::string pictureUnder(Vec2 p, const Object& button) {
        std::string best;
        float nearest = 0;
        auto look = [&](Object& o) {
            const Picture* pic = pictureOf(o);
            if (!pic || within(button, &o) || !o.activeInTree()) return;
            auto r = screen_.rectOnScreen(o);
            if (!r || p.x < r->left || p.x > r->right || p.y < r->bottom || p.y > r->top) return;
            const float depth = o.worldPosition().z;
            if (!best.empty() && depth >= nearest) return;
            std::string w = words(o, *pic);
            if (w.empty()) return;
            best = std::move(w);
            nearest = depth;
        };
        screen_.world().visit(look);
        return best;
    }

    // A button the app has no words for and that draws none is named by the text beside it in
    // its row (a switch by the setting it turns).
    void nameFromNeighbours() {
        for (Found& b : found_) {
            if (b.item.kind != ReadItem::Kind::Button || !b.item.words.empty()) continue;
            const Found* nearest = nullptr;
            for (const Found& t : found_) {
                if (t.item.kind == ReadItem::Kind::Button || t.cy() < b.rect.bottom || t.cy() > b.rect.top) continue;
                if (!nearest || std::fabs(t.cy() - b.cy()) < std::fabs(nearest->cy() - b.cy())) nearest = &t;
            }
            if (nearest) b.item.words = nearest->item.words;
        }
    }

    // Each one's middle within the other's height: the two stand side by side.
    static bool beside(const Found& a, const Found& b) {
        return a.cy() >= b.rect.bottom && a.cy() <= b.rect.top && b.cy() >= a.rect.bottom && b.cy() <= a.rect.top;
    }

    // A picture a button lies over and is named by (a drum's box over its Name) is said once, by the button.
    void dropNamedUnder() {
        auto saidByButton = [&](const Found& t) {
            if (t.item.kind == ReadItem::Kind::Button) return false;
            for (const Found& b : found_)
                if (b.item.kind == ReadItem::Kind::Button && b.item.words == t.item.words && t.cx() >= b.rect.left &&
                    t.cx() <= b.rect.right && t.cy() >= b.rect.bottom && t.cy() <= b.rect.top)
                    return true;
            return false;
        };
        found_.erase(std::remove_if(found_.begin(), found_.end(), saidByButton), found_.end());
    }

    // Top to bottom; what stands beside the first of a row is in the row, read from the left, or
    // from the right where the language reads so.
    std::vector<std::vector<Found>> inRows() {
        std::stable_sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) { return a.cy() > b.cy(); });
        const bool fromRight = this->fromRight();
        std::vector<std::vector<Found>> rows;
        for (Found& f : found_) {
            if (rows.empty() || !beside(rows.back().front(), f)) rows.emplace_back();
            rows.back().push_back(std::move(f));
        }
        for (auto& row : rows)
            std::stable_sort(row.begin(), row.end(),
                             [fromRight](const Found& a, const Found& b) { return fromRight ? a.cx() > b.cx() : a.cx() < b.cx(); });
        return rows;
    }

    // Digits drawn side by side, each in a box of its own (a counter, "12 / 33"), are one
    // number, written from the left in every language.
    static bool touching(const Found& a, const Found& b) {
        const float gap = std::max(a.rect.left, b.rect.left) - std::min(a.rect.right, b.rect.right);
        return gap <= kJoined * std::max(a.rect.top - a.rect.bottom, b.rect.top - b.rect.bottom);
    }

    static std::vector<Found> joinDigits(std::vector<Found>& row) {
        std::vector<Found> out;
        for (size_t i = 0; i < row.size();) {
            size_t end = i + 1;
            while (row[i].numeric && end < row.size() && row[end].numeric && touching(row[end - 1], row[end])) ++end;
            std::vector<Found> run(row.begin() + long(i), row.begin() + long(end));
            i = end;
            if (run.size() == 1) {
                out.push_back(std::move(run.front()));
                continue;
            }
            std::sort(run.begin(), run.end(), [](const Found& a, const Found& b) { return a.cx() < b.cx(); });
            Found number = run.front();
            for (size_t k = 1; k < run.size(); ++k) {
                number.item.words += run[k].item.words;
                number.rect = {std::min(number.rect.left, run[k].rect.left), std::min(number.rect.bottom, run[k].rect.bottom),
                               std::max(number.rect.right, run[k].rect.right), std::max(number.rect.top, run[k].rect.top)};
            }
            place(number.item, number.rect);
            out.push_back(std::move(number));
        }
        return out;
    }

    Engine& engine_;
    Screen& screen_;
    const Registry::Narration& narration_;
    std::vector<Found> found_;
    std::vector<std::pair<const Object*, ScreenRect>> catchers_;
    bool listed_ = false;
};

}  // namespace

std::vector<ReadItem> Engine::readingList() {
    if (!screen_) return {};
    return Reader(*this, *screen_).read();
}

}  // namespace esma
