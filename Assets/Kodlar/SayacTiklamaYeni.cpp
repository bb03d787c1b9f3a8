#include "Assets/Kodlar/SayacTiklamaYeni.h"

#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/Process.h"
#include "Assets/Kodlar/SayacDonmeYeni.h"
#include "Assets/Kodlar/SwitchHandler.h"
#include "Assets/Kodlar/resimatama.h"
#include "host/ComponentEntry.h"

namespace esma {

void SayacTiklamaYeni::Start() { hoparlorEsitle(host()); }

void SayacTiklamaYeni::sayactiklama() {
    esma = host().name(host().lastSelected());
    int r = process().aktifsatir, k = 0;
    if (!parseDecimal(esma, k)) return;
    kutuno = k;
    int entry = 3 * (r - 1) + k - 1;
    if (entry < 0 || entry >= names::kCount) return;
    esmaindex = esmalar[entry];
    if (!resim) return;
    host().setPicture(resim, host().loadPicture(names::wheelPicture(esmaindex)));
    if (process().ses) host().playOnce(&object(), host().loadSound(names::sound(esmaindex)));
}

// What a design may set and bind on it.
namespace {
ComponentEntry<SayacTiklamaYeni> kEntry("SayacTiklamaYeni", [](TypeBuilder<SayacTiklamaYeni>& t) {
    t.field("resim", &SayacTiklamaYeni::resim)
        .field("esma", &SayacTiklamaYeni::esma)
        .field("kutuno", &SayacTiklamaYeni::kutuno)
        .field("esmaindex", &SayacTiklamaYeni::esmaindex)
        .operation("sayactiklama", &SayacTiklamaYeni::sayactiklama);
});
}  // namespace

}  // namespace esma
