#include "Assets/Kodlar/Process.h"

#include "host/Registry.h"

namespace esma {

Process& process() {
    static Process values;
    return values;
}

// The values by their owners' names, and a new process that starts them all afresh.
namespace {
ProcessValue kSes("SwitchHandler.ses", [] { return Json(process().ses); }, [] { process() = Process{}; });
ProcessValue kSlaytEfekti("SwitchHandler.efekt", [] { return Json(process().slaytEfekti); });
ProcessValue kDokunmaEfekti("SwitchHandlerEfekt.efekt", [] { return Json(process().dokunmaEfekti); });
ProcessValue kAktifsatir("SayacDonmeYeni.aktifsatir", [] { return Json(process().aktifsatir); });
ProcessValue kSecmedenmi("EsmaSecmeKodu.secmedenmi", [] { return Json(process().secmedenmi); });
ProcessValue kTekrarListesi("TestCevabi.tekrarListesi", [] { return Json(process().tekrarListesi); });
ProcessValue kAlistirmaTohumu("Alistirma.tohum",
                              [] { return process().alistirmaTohumu ? Json(*process().alistirmaTohumu) : Json(); });
ProcessValue kAlistirmaTestten("Alistirma.testten", [] { return Json(process().alistirmaTestten); });
ProcessValue kEsmaisim("EsmaSecmeKodu.esmaisim",
                       [] { return process().esmaisim ? Json(*process().esmaisim) : Json(); });
}  // namespace

}  // namespace esma
