#pragma once
// A label in the user's language on a screen that all languages share: its text is chosen by
// the stored "Lang" when the screen starts, from the interface's texts (names/Strings.tsv) by
// its key; and for Arabic the element can stand mirrored,
// where a reader of right-to-left text looks for it. On an input field the text is its
// placeholder, the hint an empty field shows.

#include "host/ScreenHost.h"

namespace esma {

class DilMetni : public Component {
public:
    void Start() override;
    void Update() override;

    std::string metin;    // the key of its text in names/Strings.tsv
    std::string dokunmatik;  // the key of its text on a touch screen, where it differs (no keyboard to speak of)
    bool aynala = false;  // for Arabic, mirror the element about the screen's middle, and its text's alignment
    Picture resimAr;      // the element's picture for Arabic, when it differs (an arrow that points the other way)

private:
    void word();
    bool touch_ = false;  // what the text was chosen for: a browser knows of a touch screen at its first touch
};

}  // namespace esma
