#include "Assets/Kodlar/Yedek.h"

#include "host/ComponentEntry.h"

namespace esma {

void Yedek::Kaydet() { host().backup().save(); }

void Yedek::GeriYukle() { host().backup().restore(); }

// What a design may set and bind on it. A restore asks for a file: in a browser the page
// opens its picker inside the tap on the button.
namespace {
ComponentEntry<Yedek> kEntry("Yedek", [](TypeBuilder<Yedek>& t) {
    t.operation("Kaydet", &Yedek::Kaydet).operation("GeriYukle", &Yedek::GeriYukle).choosesFile("GeriYukle");
});
}  // namespace

}  // namespace esma
