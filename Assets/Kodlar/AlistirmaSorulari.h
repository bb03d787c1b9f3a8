#pragma once
// The practice's questions, with nothing on a screen to read: a round of up to ten Names drawn
// from a range, each asked once, in one of three ways mixed through the round, with four choices
// of which one is right. The wrong choices are first the Names easily taken for the answer
// (names/Confusables.h), then any others of the 99. Everything is drawn from one seed, so a
// round can be played again exactly: a script's, a test's, or a bug report's.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "names/Catalogue.h"

namespace esma::alistirma {

constexpr int kSoruSayisi = 10;  // questions in a round, when the range has as many Names
constexpr int kSecenek = 4;

// How a question asks for its Name.
enum class Tur {
    Anlam,   // its meaning and sentence: which Name is it?
    Ses,     // its recitation: which Name is it?
    Arapca,  // its vowelled Arabic: which spelling is it? (an Arabic reader: which meaning?)
};
const char* adi(Tur t);  // "anlam", "ses", "arapca": what a script reads

// The numbers one seed gives, the same on every machine: a round must not change with the
// standard library it was built with.
class Zar {
public:
    explicit Zar(std::uint64_t tohum) : durum_(tohum) {}
    std::uint64_t sonraki();
    int alti(int n);  // 0 to n − 1
    template <class T>
    void karistir(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[size_t(alti(int(i)))]);
    }

private:
    std::uint64_t durum_;
};

// What a choice shows of a Name for that kind of question, in the reader's language: the Name
// as its reader writes it (its Arabic with the spelling), or for an Arabic question the
// spelling (for an Arabic reader, the meaning). Two choices never show the same words.
std::string yazisi(const names::Entry& e, Tur tur, names::Tongue dil);

struct Soru {
    const names::Entry* isim = nullptr;  // the answer
    Tur tur = Tur::Anlam;
    std::array<const names::Entry*, kSecenek> secenekler{};
    int dogru = 0;  // the answer's place among the choices, 0 to 3
};

// The answer and three others, in an order of the die's.
Soru soru(const names::Entry& isim, Tur tur, names::Tongue dil, Zar& zar);

// A seed as the command line (--seed) and the scripts (`seed`) write it: a whole number from 0
// to kEnBuyukTohum in decimal digits; none for anything else.
constexpr std::uint64_t kEnBuyukTohum = 4294967295;
std::optional<std::uint64_t> tohumu(const std::string& text);

// A round over a range: as many of its Names as a round asks (all, for a smaller range), each
// once, in an order of the seed's; the three kinds as evenly as the count allows.
std::vector<Soru> yeniTur(const std::vector<const names::Entry*>& aralik, std::uint64_t tohum, names::Tongue dil);

}  // namespace esma::alistirma
