#pragma once
// For Arabic, the layout of a row or a strip of pages read from the right: a strip's pages
// stand in the reverse order, page 1 at the right and each next page to its left, with the
// strip's swipe starting on page 1 from that end; a plain row of children is mirrored about
// its middle (or the objects of a tag, when they have no parent of their own), its texts aligned
// the other way when asked. In the other languages it does nothing.

#include "host/ScreenHost.h"

namespace esma {

class SagdanSola : public Component {
public:
    void Start() override;

    float sayfa = 0;        // the width of a page in the strip's own units; 0: not a strip
    bool sayfaIci = false;  // a strip's pages are mirrored inside too (a grid of Names)
    float merkez = 0;       // not a strip: the children's x is mirrored about this one
    std::string etiket;     // when set, the objects with this tag are mirrored, not the children
    bool hizala = false;    // not a strip: the mirrored texts are aligned the other way too (a mark beside its text)

private:
    void sayfalariCevir();
    void aynala();
};

}  // namespace esma
