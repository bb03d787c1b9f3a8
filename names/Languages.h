#pragma once
// The interface's languages: the one list of them. A row a language, in the order of the codes
// the store keeps ("Lang"), with everything that follows from one: the column of its texts in
// names/Strings.tsv and of its meanings in names/Names.tsv (its id), which spelling and
// vocative of a Name its reader reads, its direction, and the app's screens, tags and pictures
// for it. tools/hint-bubbles reads the rows too, so each stays on one line.

#include <cstdint>
#include <iterator>

namespace esma::names {

struct Language {
    int code;                  // the stored "Lang"
    const char* id;            // its column in the tables: "meaning_<id>", "sentence_<id>", Strings.tsv's "<id>"
    const char* hintTag;       // the tag of its help bubbles
    const char* twoFingers;    // the picture of its two-finger hint
    const char* rightButton;   // the same hint for a mouse: hold the right button
    const char* pageButton;    // its button on the language page, and that button's tag
    const char* pageTag;
    const char* mainMenu;      // its screens
    const char* memorizing;
    const char* tests;
    const char* introduction;
    const char* toMainMenu;  // the operations of MenuGecisleri that open those screens
    const char* toMemorizing;
    const char* toTests;
    const char* toIntroduction;
    const char* selectPicture;  // the tasbih's "select" buttons and its prayer-tasbih button
    const char* prayerPicture;
    const char* spelling;       // names/Names.tsv's column of the spelling it shows (none: the Arabic is read as it stands)
    const char* caption;        // and of the vocative of dhikr it shows, "Yâ Rahmân"
    bool rightToLeft;           // its screens are mirrored
};

// clang-format off
inline constexpr Language kLanguages[] = {
    {.code = 1, .id = "tr", .hintTag = "TR", .twoFingers = "ikiparmak_tr", .rightButton = "sagtus_tr", .pageButton = "Turkce", .pageTag = "TrRes", .mainMenu = "AnaMenuTurkce", .memorizing = "EzberlemeModulleriTurkce", .tests = "TestSecenekleriTurkce", .introduction = "TurkceTanitimSahnesi", .toMainMenu = "AnaMenuturkce", .toMemorizing = "ezberlememodullerituuurkce", .toTests = "Testturkce", .toIntroduction = "DildenTurkceye", .selectPicture = "sec_turkce", .prayerPicture = "namaztesbihi_dis_turkce", .spelling = "spelling_tr", .caption = "caption_tr", .rightToLeft = false},
    {.code = 2, .id = "en", .hintTag = "EN", .twoFingers = "ikiparmak_en", .rightButton = "sagtus_en", .pageButton = "Ingilizce", .pageTag = "EnRes", .mainMenu = "AnaMenuIngilizce", .memorizing = "EzberlemeModulleriIngilizce", .tests = "TestSecenekleriIngilizce", .introduction = "IngilizceTanitimSahnesi", .toMainMenu = "anamenuingilizce", .toMemorizing = "ezberlememodulleriingilizce", .toTests = "testingilicze", .toIntroduction = "DildenIngilizceye", .selectPicture = "sec_ingilizce", .prayerPicture = "namaztesbihi_dis_ingilizce", .spelling = "spelling_latin", .caption = "caption_latin", .rightToLeft = false},
    {.code = 3, .id = "ar", .hintTag = "AR", .twoFingers = "ikiparmak_ar", .rightButton = "sagtus_ar", .pageButton = "Arapca", .pageTag = "ArRes", .mainMenu = "AnaMenuArapca", .memorizing = "EzberlemeModulleriArapca", .tests = "TestSecenekleriArapca", .introduction = "ArapcaTanitimSahnesi", .toMainMenu = "anamenuarapca", .toMemorizing = "ezberlememodulleriarapca", .toTests = "testarapca", .toIntroduction = "DildenArapcaya", .selectPicture = "sec_arapca", .prayerPicture = "namaztesbihi_dis_arapca", .spelling = nullptr, .caption = "caption_ar", .rightToLeft = true},
    {.code = 4, .id = "de", .hintTag = "AL", .twoFingers = "ikiparmak_de", .rightButton = "sagtus_de", .pageButton = "Almanca", .pageTag = "DeRes", .mainMenu = "AnaMenuAlmanca", .memorizing = "EzberlemeModulleriAlmanca", .tests = "TestSecenekleriAlmanca", .introduction = "AlmancaTanitimSahnesi", .toMainMenu = "anamenualmanca", .toMemorizing = "ezberlememodullerialmanca", .toTests = "testalmanca", .toIntroduction = "DildenAlmancaya", .selectPicture = "sec_almanca", .prayerPicture = "namaztesbihi_dis_almanca", .spelling = "spelling_latin", .caption = "caption_latin", .rightToLeft = false},
    {.code = 5, .id = "id", .hintTag = "ID", .twoFingers = "ikiparmak_id", .rightButton = "sagtus_id", .pageButton = "Endonezce", .pageTag = "IdRes", .mainMenu = "AnaMenuEndonezce", .memorizing = "EzberlemeModulleriEndonezce", .tests = "TestSecenekleriEndonezce", .introduction = "EndonezceTanitimSahnesi", .toMainMenu = "anamenuendonezce", .toMemorizing = "ezberlememodulleriendonezce", .toTests = "testendonezce", .toIntroduction = "DildenEndonezceye", .selectPicture = "sec_endonezce", .prayerPicture = "namaztesbihi_dis_endonezce", .spelling = "spelling_id", .caption = "caption_id", .rightToLeft = false},
};
// clang-format on

// The languages by their place in kLanguages: the code names the four it treats apart.
enum Tongue : int { kTurkish, kEnglish, kArabic, kGerman };
inline constexpr int kTongues = int(std::size(kLanguages));
static_assert(kLanguages[kTurkish].code == 1 && kLanguages[kEnglish].code == 2 && kLanguages[kArabic].code == 3 &&
              kLanguages[kGerman].code == 4);

// The language of a stored code; none for a code that names no language.
inline const Language* languageOf(std::int64_t code) {
    for (const Language& l : kLanguages)
        if (l.code == code) return &l;
    return nullptr;
}

// Its place in kLanguages; Turkish for a code that names none, as the screens do.
inline Tongue tongueOf(long long code) {
    const Language* l = languageOf(code);
    return l ? Tongue(l - kLanguages) : kTurkish;
}

}  // namespace esma::names
