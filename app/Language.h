#pragma once
// The interface languages and everything that follows from one: its code in the store, the
// screens it has, the tags its texts carry and the pictures drawn for it. One row a language,
// in the order of the codes; tools/hint-bubbles reads the rows too, so each stays on one line.

#include <cstdint>

namespace esma {

struct Language {
    int code;                  // the stored "Lang"
    const char* id;            // the field of a text in this language (DilMetni.tr …)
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
    bool rightToLeft;           // its screens are mirrored
};

// clang-format off
inline constexpr Language kLanguages[] = {
    {.code = 1, .id = "tr", .hintTag = "TR", .twoFingers = "ikiparmak_tr", .rightButton = "sagtus_tr", .pageButton = "Turkce", .pageTag = "TrRes", .mainMenu = "AnaMenuTurkce", .memorizing = "EzberlemeModulleriTurkce", .tests = "TestSecenekleriTurkce", .introduction = "TurkceTanitimSahnesi", .toMainMenu = "AnaMenuturkce", .toMemorizing = "ezberlememodullerituuurkce", .toTests = "Testturkce", .toIntroduction = "DildenTurkceye", .selectPicture = "sec_turkce", .prayerPicture = "namaztesbihi_dis_turkce", .rightToLeft = false},
    {.code = 2, .id = "en", .hintTag = "EN", .twoFingers = "ikiparmak_en", .rightButton = "sagtus_en", .pageButton = "Ingilizce", .pageTag = "EnRes", .mainMenu = "AnaMenuIngilizce", .memorizing = "EzberlemeModulleriIngilizce", .tests = "TestSecenekleriIngilizce", .introduction = "IngilizceTanitimSahnesi", .toMainMenu = "anamenuingilizce", .toMemorizing = "ezberlememodulleriingilizce", .toTests = "testingilicze", .toIntroduction = "DildenIngilizceye", .selectPicture = "sec_ingilizce", .prayerPicture = "namaztesbihi_dis_ingilizce", .rightToLeft = false},
    {.code = 3, .id = "ar", .hintTag = "AR", .twoFingers = "ikiparmak_ar", .rightButton = "sagtus_ar", .pageButton = "Arapca", .pageTag = "ArRes", .mainMenu = "AnaMenuArapca", .memorizing = "EzberlemeModulleriArapca", .tests = "TestSecenekleriArapca", .introduction = "ArapcaTanitimSahnesi", .toMainMenu = "anamenuarapca", .toMemorizing = "ezberlememodulleriarapca", .toTests = "testarapca", .toIntroduction = "DildenArapcaya", .selectPicture = "sec_arapca", .prayerPicture = "namaztesbihi_dis_arapca", .rightToLeft = true},
    {.code = 4, .id = "de", .hintTag = "AL", .twoFingers = "ikiparmak_de", .rightButton = "sagtus_de", .pageButton = "Almanca", .pageTag = "DeRes", .mainMenu = "AnaMenuAlmanca", .memorizing = "EzberlemeModulleriAlmanca", .tests = "TestSecenekleriAlmanca", .introduction = "AlmancaTanitimSahnesi", .toMainMenu = "anamenualmanca", .toMemorizing = "ezberlememodullerialmanca", .toTests = "testalmanca", .toIntroduction = "DildenAlmancaya", .selectPicture = "sec_almanca", .prayerPicture = "namaztesbihi_dis_almanca", .rightToLeft = false},
};
// clang-format on

// The language of a stored code; none for a code that names no language.
inline const Language* languageOf(std::int64_t code) {
    for (const Language& l : kLanguages)
        if (l.code == code) return &l;
    return nullptr;
}

}  // namespace esma
