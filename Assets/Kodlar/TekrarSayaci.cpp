#include "Assets/Kodlar/TekrarSayaci.h"

#include "Assets/Kodlar/IsimYazisi.h"
#include "Assets/Kodlar/Ortak.h"
#include "host/ComponentEntry.h"
#include "names/Strings.h"
#include "progress/Queries.h"

namespace esma {

void TekrarSayaci::Start() {
    if (!host().hasLabel(baslik)) return;
    const int due = progress::dueToday(host().progress().read(), host().now());
    if (due == 0) return;
    const std::string format = names::says("AnaMenu.progressDue", IsimYazisi::dil(host()));
    host().setText(baslik, doldur(format, {host().text(baslik), std::to_string(due)}));
}

namespace {
ComponentEntry<TekrarSayaci> kEntry("TekrarSayaci", [](TypeBuilder<TekrarSayaci>& t) {
    t.field("baslik", &TekrarSayaci::baslik);
});
}  // namespace

}  // namespace esma
