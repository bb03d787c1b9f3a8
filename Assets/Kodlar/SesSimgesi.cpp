#include "Assets/Kodlar/SesSimgesi.h"

#include "Assets/Kodlar/SwitchHandler.h"

namespace esma {

void SesSimgesi::Start() { hoparlorEsitle(host()); }

}  // namespace esma
