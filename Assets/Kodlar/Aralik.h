#pragma once
// Which Names a round asks: the first ten, a third of the 99, all of them, or those the learner
// has met. The practice offers these and keeps the one picked in the settings; the recall tests
// can ask by the same ranges. A learner who picks the Names met before meeting any is given the
// first ten instead, and told so.

#include <cstdint>
#include <optional>
#include <vector>

#include "host/ScreenHost.h"
#include "host/SettingsStore.h"
#include "names/Catalogue.h"
#include "progress/Record.h"

namespace esma::aralik {

// The stored codes: they stay as they are once written.
enum class Aralik : int { Ilk10 = 1, Ilk33 = 2, Orta33 = 3, Son33 = 4, Hepsi = 5, Tanistiklarim = 6 };

// In the order a choice lists them.
inline constexpr Aralik kAraliklar[] = {Aralik::Ilk10, Aralik::Ilk33, Aralik::Orta33,
                                        Aralik::Son33, Aralik::Hepsi,  Aralik::Tanistiklarim};

// Its name and a line that says what it holds, as keys of names/Strings.tsv. The Names met
// have two lines, one with their count ({0}) and one for a learner who has met none yet.
const char* baslik(Aralik a);
const char* aciklama(Aralik a);
inline constexpr const char* kHicTanismadim = "Aralik.Tanistiklarim.Yok";

// The range of a stored code; none for a code of no range.
std::optional<Aralik> kodundan(std::int64_t code);

// The range kept in the settings: all 99 when none is kept, or the value is none of the codes.
Aralik kayitli(const SettingsStore& store);
bool kaydet(SettingsStore& store, Aralik a);

// A Name the learner has met: shown whole in the review, or answered in a test or a practice.
bool tanistim(const progress::Progress& progress, const std::string& name);
int tanistiklarim(const progress::Progress& progress);

struct Isimler {
    std::vector<const names::Entry*> liste;  // in the table's order
    bool yedek = false;                      // the Names met were asked for and there were none: the first ten
};
Isimler isimleri(Aralik a, const progress::Progress& progress);

// A screen's six range buttons, in the order of kAraliklar, each with its Baslik and Aciklama
// labels and its Isaret: their words in the reader's language, and the one picked marked by
// its picture and its mark, not by colour alone.
void dugmeleriYaz(ScreenHost& host, const std::vector<Object*>& dugmeler, names::Tongue tongue);
void isaretle(ScreenHost& host, const std::vector<Object*>& dugmeler, Aralik secili, const Picture& dugme,
              const Picture& seciliDugme);

}  // namespace esma::aralik
