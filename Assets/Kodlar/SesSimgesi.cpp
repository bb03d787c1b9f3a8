#include "Assets/Kodlar/SesSimgesi.h"

#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/SwitchHandler.h"
#include "host/ComponentEntry.h"

namespace esma {

void SesSimgesi::Start() { hoparlorEsitle(host()); }

// What a design may set and bind on it.
namespace {
ComponentEntry<SesSimgesi> kEntry("SesSimgesi");
}  // namespace

}  // namespace esma
