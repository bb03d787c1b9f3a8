#pragma once
// Menu transitions: every menu button loads one screen by name, three of them the screen
// of the stored language. The Back key quits; it never goes back. Most operations are rows of
// a table (the source file's), the language's own screens rows of the language table.

#include "host/ScreenHost.h"

namespace esma {

namespace names {
struct Language;
}
using names::Language;

class MenuGecisleri : public Component {
public:
    void Update() override;

    void ac(const char* screen);  // what most of its operations do
    void IlerlemedenTekrar();
    void anamenusecimi();
    void testseceneklerisecimi();
    void ezberlememodullerisecimi();
    // The practice stands in both menus, and goes back to the one it was opened from.
    void EzberlemeModullerindenAlistirma();
    void TestSeceneklerindenAlistirma();
    void AlistirmadanGeri();

private:
    void byLanguage(const char* Language::*screen);
};

}  // namespace esma
