#include "app/StoreNotice.h"

#include "app/Language.h"

namespace esma {

namespace {

// Turkish, English, Arabic, German: the order of "Lang" 1 to 4.
const char* const kTexts[][4] = {
    {"Ayarlar dosyası okunamadı. Bir kenarda saklandı; uygulama yeni ayarlarla başlıyor.",
     "The settings file could not be read. It was kept aside, and the app starts with fresh settings.",
     "تعذّرت قراءة ملف الإعدادات، فحُفظ جانبًا، ويبدأ التطبيق بإعدادات جديدة.",
     "Die Einstellungsdatei war nicht lesbar. Sie wurde aufbewahrt; die App beginnt mit neuen Einstellungen."},
    {"Ayarlar şu an kaydedilemiyor. Değişiklikleriniz tutuluyor ve mümkün olunca kaydedilecek.",
     "Settings cannot be saved right now. Your changes are kept and saved as soon as they can be.",
     "لا يمكن حفظ الإعدادات الآن. تغييراتك محفوظة مؤقتًا وستُحفظ حالما يمكن ذلك.",
     "Einstellungen können gerade nicht gespeichert werden. Ihre Änderungen bleiben und werden gespeichert, sobald es geht."},
    {"Ayarlar bu cihazda saklanamıyor: bu oturumda yapılanlar kaydedilmeyecek.",
     "Settings cannot be kept on this device: nothing from this session will be saved.",
     "لا يمكن حفظ الإعدادات على هذا الجهاز، ولن يُحفظ شيء من هذه الجلسة.",
     "Einstellungen können auf diesem Gerät nicht gespeichert werden: nichts aus dieser Sitzung bleibt erhalten."},
    {"Son değişiklik kaydedilemedi. Tutuluyor ve bir sonrakiyle yeniden denenecek.",
     "Your last change could not be saved. It is kept and tried again with the next one.",
     "تعذّر حفظ آخر تغيير. إنه محفوظ مؤقتًا وسيُعاد حفظه مع التغيير التالي.",
     "Die letzte Änderung konnte nicht gespeichert werden. Sie bleibt erhalten und wird mit der nächsten erneut versucht."},
};

}  // namespace

bool noticeAtOpen(Store::Condition condition, StoreNotice& notice) {
    switch (condition) {
        case Store::Condition::Kept: return false;
        case Store::Condition::SetAside: notice = StoreNotice::SetAside; return true;
        case Store::Condition::NotNow: notice = StoreNotice::NotNow; return true;
        case Store::Condition::MemoryOnly: notice = StoreNotice::MemoryOnly; return true;
    }
    return false;
}

std::string noticeText(StoreNotice notice, std::int64_t lang) {
    const Language* language = languageOf(lang);
    return kTexts[int(notice)][language ? language->code - 1 : 1];
}

}  // namespace esma
