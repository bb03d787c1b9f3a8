/*
 * Turns the three slots and the practice progress into JSON text and back, and merges a backup
 * into what the app already holds. Going out, fromStores gathers a Backup and write prints it.
 * Coming in, read checks the size, the format and the version before the content, and the helpers
 * throw Damaged at the first value out of place; readWhole catches it, so callers see a bool, a
 * reason and a Refusal. A Backup is handed over whole or not at all. merge then stores the
 * progress first and the slots after it, stopping once a write is not kept.
 */
#include "app/Backup.h"

#include <climits>
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Assets/Kodlar/Settings.h"
#include "names/Names.h"
#include "progress/Merge.h"

namespace esma::backup {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// A value that is not what this app writes, named by where it is in the file.
struct Damaged {
    std::string where;
};

// Longer than any picture name or caption the app writes.
constexpr size_t kLongestText = 1024;

// The parser stores integers without a minus sign as unsigned, so these are compared as unsigned
// before the cast: 18446744073709551615 would otherwise turn into -1. That needs a most that is
// not negative. A number with a fraction or exponent, even 3.0, is refused.
std::int64_t whole(const json& j, const std::string& where, std::int64_t least, std::int64_t most) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v <= std::uint64_t(most) && std::int64_t(v) >= least) return std::int64_t(v);
    } else if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v >= least && v <= most) return v;
    }
    throw Damaged{where};
}

// The result points into object, which has to outlive it. An empty where means the top level, so
// the path begins with the key itself; a value that is no object has no members and is reported as
// lacking the key.
const json& member(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) throw Damaged{where.empty() ? std::string(key) : where + "." + key};
    return *it;
}

// The limit counts bytes, not letters, so text outside ASCII reaches it sooner.
std::string text(const json& j, const std::string& where) {
    if (!j.is_string() || j.get_ref<const std::string&>().size() > kLongestText) throw Damaged{where};
    return j.get<std::string>();
}

// recordJson picks the word by the phase's value and recordFrom turns the word's place back into
// the phase. A word moved or renamed here would misread or refuse backups already written.
const char* const kPhases[] = {"new", "learning", "review", "relearning"};  // in the order of fsrs::Phase

// A card without memory writes null for both stability and difficulty, the pair recordFrom reads
// back as no memory.
ordered_json recordJson(const progress::NameRecord& r) {
    ordered_json recent = ordered_json::array();
    for (progress::Grade g : r.recent) recent.push_back(progress::nameOf(g));
    const auto& memory = r.card.memory;
    return {{"known", r.known},
            {"missed", r.missed},
            {"recent", recent},
            {"first", r.first},
            {"last", r.last},
            {"met", r.met},
            {"phase", kPhases[int(r.card.phase)]},
            {"step", r.card.step},
            {"stability", memory ? ordered_json(memory->stability) : ordered_json()},
            {"difficulty", memory ? ordered_json(memory->difficulty) : ordered_json()},
            {"due", r.due}};
}

// A number, or null for none.
std::optional<double> real(const json& j, const std::string& where) {
    if (j.is_null()) return std::nullopt;
    if (!j.is_number() || !std::isfinite(j.get<double>())) throw Damaged{where};
    return j.get<double>();
}

// What version 1 and version 2 share: the answers.
template <class R>
void answersFrom(const json& j, const std::string& where, R& r) {
    // INT_MAX as the upper bound is what makes the cast to int exact. The grades below are
    // appended to r.recent, so r has to come in fresh.
    r.known = int(whole(member(j, "known", where), where + ".known", 0, INT_MAX));
    r.missed = int(whole(member(j, "missed", where), where + ".missed", 0, INT_MAX));
    const json& recent = member(j, "recent", where);
    if (!recent.is_array()) throw Damaged{where + ".recent"};
    for (const json& g : recent) {
        auto grade = g.is_string() ? progress::gradeNamed(g.get<std::string>()) : std::nullopt;
        if (!grade) throw Damaged{where + ".recent"};
        r.recent.push_back(*grade);
    }
    r.first = whole(member(j, "first", where), where + ".first", 0, progress::kLatestTime);
    r.last = whole(member(j, "last", where), where + ".last", 0, progress::kLatestTime);
}

// A record of version 1, scheduled by SM-2: converted as the store converts its table.
progress::NameRecord sm2RecordFrom(const json& j, const std::string& where) {
    progress::Sm2Record r;
    answersFrom(j, where, r);
    r.schedule.repetitions = int(whole(member(j, "repetitions", where), where + ".repetitions", 0, INT_MAX));
    r.schedule.interval = int(whole(member(j, "interval", where), where + ".interval", 0, INT_MAX));
    const json& ease = member(j, "ease", where);
    // Written in hundredths, as SM-2 changes it; read back to the nearest.
    if (!ease.is_number() || !(ease.get<double>() >= 1.3 - 1e-9 && ease.get<double>() <= 1e4)) throw Damaged{where + ".ease"};
    // In doubles 2.3 * 100 is 229.99999999999997, which a plain cast would cut to 229; lround
    // gives 230. The bound of 1e4 above keeps the product within a million, so it fits an int.
    r.schedule.ease = int(std::lround(ease.get<double>() * 100));
    r.due = whole(member(j, "due", where), where + ".due", 0, progress::kLatestTime);
    // The check is made on the SM-2 record, before the conversion, so fromSm2 is not given values
    // that fail it.
    if (!progress::plausible(r)) throw Damaged{where};
    return progress::fromSm2(r);
}

progress::NameRecord recordFrom(const json& j, const std::string& where, std::int64_t version) {
    if (!j.is_object()) throw Damaged{where};
    if (version < 2) return sm2RecordFrom(j, where);
    progress::NameRecord r;
    answersFrom(j, where, r);
    r.met = whole(member(j, "met", where), where + ".met", 0, progress::kLatestTime);
    const json& phase = member(j, "phase", where);
    auto named = std::find(std::begin(kPhases), std::end(kPhases), phase.is_string() ? phase.get<std::string>() : "");
    // A phase that is not one of the four words, a number or null included, ends here. For a known
    // word the place is the value: "review" stands third and becomes Phase(2).
    if (named == std::end(kPhases)) throw Damaged{where + ".phase"};
    r.card.phase = progress::fsrs::Phase(named - std::begin(kPhases));
    r.card.step = int(whole(member(j, "step", where), where + ".step", 0, progress::kMostSteps));
    auto stability = real(member(j, "stability", where), where + ".stability");
    auto difficulty = real(member(j, "difficulty", where), where + ".difficulty");
    // Memory holds both numbers or is absent, so one without the other is refused, and difficulty
    // is named whichever of the two is null.
    if (stability.has_value() != difficulty.has_value()) throw Damaged{where + ".difficulty"};
    if (stability) r.card.memory = progress::fsrs::Memory{*stability, *difficulty};
    r.due = whole(member(j, "due", where), where + ".due", 0, progress::kLatestTime);
    // Fields that each pass their own range can still contradict one another, so the record is
    // judged as a whole at the end. write makes the same check: a failing record is left out of an
    // export, but in an import it refuses the whole file.
    if (!progress::plausible(r)) throw Damaged{where};
    return r;
}

// The JSON keys are the names of the settings themselves, here and in slotFrom, so renaming a
// setting also changes the backup format.
ordered_json slotJson(const settings::Slot& keys, const Slot& s) {
    return {{keys.picture.name, s.picture},
            {keys.caption.name, s.caption},
            {keys.target.name, s.target},
            {keys.count.name, s.count},
            {keys.changed.name, s.changed}};
}

Slot slotFrom(const json& j, const settings::Slot& keys, const std::string& where) {
    if (!j.is_object()) throw Damaged{where};
    Slot s;
    s.picture = text(member(j, keys.picture.name, where), where + "." + keys.picture.name);
    s.caption = text(member(j, keys.caption.name, where), where + "." + keys.caption.name);
    s.target = whole(member(j, keys.target.name, where), where + "." + keys.target.name, 0, INT_MAX);
    s.count = whole(member(j, keys.count.name, where), where + "." + keys.count.name, 0, INT_MAX);
    s.changed = whole(member(j, keys.changed.name, where), where + "." + keys.changed.name, 0, progress::kLatestTime);
    return s;
}

// Everything after the format and the version: throws Damaged.
void readContent(const json& j, std::int64_t version, Backup& out) {
    const json& slots = member(j, "slots", "");
    if (!slots.is_object()) throw Damaged{"slots"};
    for (auto it = slots.begin(); it != slots.end(); ++it) {
        int index = -1;
        for (int i = 0; i < 3; ++i)
            if (it.key() == settings::kSlots[i].slot) index = i;
        // An unknown slot refuses the file rather than being skipped. A slot the file lacks is
        // fine: it stays empty in out, and merge passes over it.
        if (index < 0) throw Damaged{"slots." + it.key()};
        out.slots[size_t(index)] = slotFrom(it.value(), settings::kSlots[index], "slots." + it.key());
    }
    const json& names = member(j, "names", "");
    if (!names.is_object()) throw Damaged{"names"};
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (names::indexOf(names::board(), it.key()) < 0) throw Damaged{"names." + it.key()};
        out.progress.names[it.key()] = recordFrom(it.value(), "names." + it.key(), version);
    }
    const json& days = member(j, "days", "");
    if (!days.is_object()) throw Damaged{"days"};
    for (auto it = days.begin(); it != days.end(); ++it) {
        auto day = progress::dayNamed(it.key());
        if (!day) throw Damaged{"days." + it.key()};
        // A day that is listed needs at least one answer; 0 is refused.
        out.progress.days[*day] = int(whole(it.value(), "days." + it.key(), 1, INT_MAX));
    }
    // The one member that may be missing: without it the time of export is 0.
    out.exported = j.contains("exported") ? whole(j.at("exported"), "exported", 0, progress::kLatestTime) : 0;
}

}  // namespace

Backup fromStores(const SettingsStore& settings, const progress::Progress& progress, std::int64_t now) {
    Backup b;
    for (int i = 0; i < 3; ++i) {
        const settings::Slot& k = settings::kSlots[i];
        b.slots[size_t(i)] = {settings::get(settings, k.picture), settings::get(settings, k.caption),
                              settings::get(settings, k.target), settings::get(settings, k.count),
                              settings::get(settings, k.changed)};
    }
    b.progress = progress;
    b.exported = now;
    return b;
}

std::string write(const Backup& b) {
    ordered_json slots = ordered_json::object(), names = ordered_json::object(), days = ordered_json::object();
    for (int i = 0; i < 3; ++i)
        if (!b.slots[size_t(i)].empty()) slots[settings::kSlots[i].slot] = slotJson(settings::kSlots[i], b.slots[size_t(i)]);
    // Going by the board also leaves out any stored name that is not on it, which readContent
    // would refuse.
    for (const std::string& name : names::board())  // in the order of the board, for a reader
        if (auto it = b.progress.names.find(name); it != b.progress.names.end() && progress::plausible(it->second))
            names[name] = recordJson(it->second);
    for (const auto& [day, answers] : b.progress.days) days[progress::dateText(day)] = answers;
    // ordered_json keeps this order, so the format stands at the top of the text. A copy cut off
    // further down still holds it, and that is how readWhole tells a shortened backup from a
    // foreign file.
    ordered_json j = {{"format", kFormat}, {"version", kVersion}, {"exported", b.exported},
                      {"slots", slots},    {"names", names},      {"days", days}};
    // A slot's text comes from the store as it was written, by any version or by hand: bytes
    // that are not UTF-8 go out as U+FFFD rather than end the export.
    return j.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

const char* nameOf(Refusal r) {
    switch (r) {
        case Refusal::None: return "";
        case Refusal::NotOurs: return "not-ours";
        case Refusal::TooLarge: return "too-large";
        case Refusal::CutShort: return "cut-short";
        case Refusal::Damaged: return "damaged";
        case Refusal::Newer: return "newer";
    }
    return "";
}

namespace {

bool readWhole(const std::string& text, Backup& out, std::string& why, Refusal& refusal) {
    // Asked before parsing, so an oversized text costs no parse; exactly kLargest bytes still
    // pass.
    if (text.size() > kLargest) {
        why = "it is not an Esma backup (too large)";
        refusal = Refusal::TooLarge;
        return false;
    }
    json j;
    try {
        j = json::parse(text);
    } catch (const json::parse_error& e) {
        // One of ours that ends early fails at its end; anything else is somebody else's.
        const bool ours = text.find(std::string("\"") + kFormat + "\"") != std::string::npos;
        // The parser counts bytes from 1 and reports the end of input as one past the last. For a
        // text of 500 bytes, an error at 501 means cut short and one at 200 means damaged.
        if (ours && e.byte >= text.size()) why = "it is cut short", refusal = Refusal::CutShort;
        else if (ours) why = "it is damaged: not JSON at byte " + std::to_string(e.byte), refusal = Refusal::Damaged;
        else why = "it is not an Esma backup", refusal = Refusal::NotOurs;
        return false;
    } catch (const json::exception&) {
        // JSON, but not a number this app could have written (1e400, say).
        why = "it is damaged: a number out of range";
        refusal = Refusal::Damaged;
        return false;
    }
    // is_object() has to come first: value() throws on anything but an object, and no try
    // surrounds this line. A missing format reads as null and so counts as not ours.
    if (!j.is_object() || j.value("format", json()) != kFormat) {
        why = "it is not an Esma backup";
        refusal = Refusal::NotOurs;
        return false;
    }
    const json version = j.value("version", json());
    if (!version.is_number_integer() || version.get<std::int64_t>() < 1) {
        why = "it is damaged: version";
        refusal = Refusal::Damaged;
        return false;
    }
    // Asked before the content is read, so that a layout this code does not know is refused as
    // newer and not as damaged.
    if (version.get<std::int64_t>() > kVersion) {
        why = "it was written by a newer Esma (backup version " + std::to_string(version.get<std::int64_t>()) +
              "; this one reads version " + std::to_string(kVersion) + ")";
        refusal = Refusal::Newer;
        return false;
    }
    Backup b;
    try {
        readContent(j, version.get<std::int64_t>(), b);
    } catch (const Damaged& d) {
        why = "it is damaged: " + d.where;
        refusal = Refusal::Damaged;
        return false;
    } catch (const json::exception&) {
        why = "it is damaged";
        refusal = Refusal::Damaged;
        return false;
    }
    // The content was read into b, so every refusal above leaves the caller's out as it was.
    out = std::move(b);
    return true;
}

}  // namespace

// On success why is left untouched and the refusal, if asked for, is None.
bool read(const std::string& text, Backup& out, std::string& why, Refusal* refusal) {
    Refusal said = Refusal::None;
    const bool ok = readWhole(text, out, why, said);
    if (refusal) *refusal = said;
    return ok;
}


// On equal times ours stays, so merging the same backup twice takes nothing the second time. An
// empty slot of theirs does not win, and an empty one of ours gives way whatever the times.
bool newer(const Slot& theirs, const Slot& ours) {
    return !theirs.empty() && (ours.empty() || theirs.changed > ours.changed);
}

void writeSlot(SettingsStore& settings, int index, const Slot& s, bool& kept) {
    const settings::Slot& k = settings::kSlots[index];
    WritesTogether together(settings);
    settings::set(settings, k.picture, s.picture);
    settings::set(settings, k.caption, s.caption);
    settings::set(settings, k.target, s.target);
    settings::set(settings, k.count, s.count);
    // The time stored is the one the slot came with, not the time of the merge; later comparisons
    // in newer depend on it.
    settings::set(settings, k.changed, s.changed);
    // commit() stands on the left so that it runs even when kept is already false; the other way
    // round, && would skip it. A failure from before is carried on.
    kept = together.commit() && kept;
}

int slotsIn(const Backup& b) {
    return int(std::count_if(b.slots.begin(), b.slots.end(), [](const Slot& s) { return !s.empty(); }));
}

int namesIn(const Backup& b) {
    int n = 0;
    for (const auto& entry : b.progress.names) n += entry.second.answered();
    return n;
}

// The slot counts are added to, so merged has to start at zero. They include a slot whose write
// then failed, and the name counts are set even if put fails, so the numbers describe what was
// stored only when the result is true.
bool merge(SettingsStore& settings, const progress::Progress& here,
           const std::function<bool(const progress::Progress&)>& put, const Backup& incoming, Merged& merged) {
    // Taken before anything is written, so each comparison is with the state before the merge. The
    // export time of 0 plays no part in it.
    const Backup ours = fromStores(settings, here, 0);
    progress::MergeCount names;
    bool kept = put(progress::newerPart(ours.progress, incoming.progress, names));
    merged.namesTaken = names.taken;
    merged.namesKept = names.kept;
    for (int i = 0; i < 3 && kept; ++i) {
        const Slot& theirs = incoming.slots[size_t(i)];
        // A slot missing from the backup counts neither as taken nor as kept.
        if (theirs.empty()) continue;
        if (!newer(theirs, ours.slots[size_t(i)])) {
            ++merged.slotsKept;
            continue;
        }
        writeSlot(settings, i, theirs, kept);
        ++merged.slotsTaken;
    }
    return kept;
}

}  // namespace esma::backup
