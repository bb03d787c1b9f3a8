#pragma once
// The review: one Name at a time, shown by its picture (the Arabic and the number); "Goster"
// reveals its spelling and meaning in the user's language and speaks it when sound is on, and
// the learner grades it: "Tekrarla" (again), "Zor" (hard), "Iyi" (good) or "Kolay" (easy), each
// button saying when that grade would bring the Name back. A Name not yet met is not asked: it
// is shown whole at once, and "Anladim" meets it. The Names come from the day's review (what is
// due, then a few new ones) or, after a test, from the Names that test missed. "GeriAl" takes
// back this visit's answers and meetings, the last first. A review with nothing left sums up
// the visit and says when the next Name is due.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "host/ScreenHost.h"
#include "names/Catalogue.h"
#include "progress/Grade.h"

namespace esma {

class Tekrar : public Component {
public:
    void Start() override;

    void Goster();
    void Anladim();
    void Tekrarla();
    void Zor();
    void Iyi();
    void Kolay();
    void GeriAl();

    Object* resim = nullptr;  // the Name's picture
    Object* yazilis = nullptr;
    Object* anlam = nullptr;
    Object* aciklama = nullptr;
    Object* kalan = nullptr;       // {0}: Names left in this review
    Object* bos = nullptr;         // the empty review's words; {0}: when the next Name is due
    Object* gosterButonu = nullptr;
    Object* ipucu = nullptr;       // how to review, put away when nothing is left
    Object* tekrarlaButonu = nullptr;  // the four grades, shown once the Name is; each child
    Object* zorButonu = nullptr;       // "Sure" says when its grade brings the Name back
    Object* iyiButonu = nullptr;
    Object* kolayButonu = nullptr;
    Object* yeni = nullptr;           // says that the Name shown is met for the first time
    Object* anladimButonu = nullptr;  // a first meeting's only button
    Object* geriAlButonu = nullptr;   // shown while this visit has something to take back
    Object* ozet = nullptr;           // what this visit did, once nothing is left
    Object* tekrarlanan = nullptr;    // {0}: Names graded this visit
    Object* tanisilan = nullptr;      // {0}: Names met this visit
    Object* bilinen = nullptr;        // {0}: Names known, {1}: of how many

private:
    // One thing this visit did: a grade, or a first meeting (no grade).
    struct Adim {
        std::string name;
        std::optional<progress::Grade> grade;
    };

    void grade(progress::Grade g);
    void refill();
    void next();
    void show();
    void waits();
    void summary();
    bool metYet(const std::string& name) const;

    names::Tongue tongue_ = names::kTurkish;
    bool fromTest_ = false;  // reviewing a test's missed Names, not the day's review
    std::deque<std::string> queue_;
    const names::Entry* current_ = nullptr;
    bool meeting_ = false;   // the Name shown is not met yet
    bool revealed_ = false;  // the Name asked has been shown
    std::vector<Adim> adimlar_;  // this visit's, the last last: what GeriAl may take back
    std::string kalanFormat_, bosFormat_, tekrarlananFormat_, tanisilanFormat_, bilinenFormat_;
};

}  // namespace esma
