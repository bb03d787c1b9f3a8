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
    {"Ayarlar dosyası bozulmuştu. Bir kenarda saklandı; okunabilen her şey yeni bir dosyaya taşındı.",
     "The settings file was damaged. It was kept aside, and everything that could be read was moved to a fresh one.",
     "كان ملف الإعدادات تالفًا، فحُفظ جانبًا، ونُقل كل ما أمكن قراءته إلى ملف جديد.",
     "Die Einstellungsdatei war beschädigt. Sie wurde aufbewahrt; alles Lesbare steht jetzt in einer neuen Datei."},
    {"Esma başka bir pencerede açık. Burada yaptığınız değişiklikler kaydedilmez; lütfen o pencereyi kullanın.",
     "Esma is open in another window. Nothing you change here is kept; please use the other window.",
     "التطبيق مفتوح في نافذة أخرى. لن يُحفظ أي تغيير هنا؛ يُرجى استخدام النافذة الأخرى.",
     "Esma ist in einem anderen Fenster geöffnet. Änderungen hier werden nicht gespeichert; bitte nutzen Sie das andere Fenster."},
    {"Esma başka bir sekmede açık. Burada yaptığınız değişiklikler kaydedilmez; o sekmeyi kapatıp bu sayfayı yenileyin.",
     "Esma is open in another tab. Nothing you change here is kept; close that tab and reload this page.",
     "التطبيق مفتوح في علامة تبويب أخرى. لن يُحفظ أي تغيير هنا؛ أغلق علامة التبويب تلك ثم أعد تحميل هذه الصفحة.",
     "Esma ist in einem anderen Tab geöffnet. Änderungen hier werden nicht gespeichert; schließen Sie den anderen Tab und laden Sie diese Seite neu."},
};

}  // namespace

bool noticeAtOpen(Store::Condition condition, StoreNotice& notice) {
    switch (condition) {
        case Store::Condition::Kept: return false;
        case Store::Condition::SetAside: notice = StoreNotice::SetAside; return true;
        case Store::Condition::NotNow: notice = StoreNotice::NotNow; return true;
        case Store::Condition::MemoryOnly: notice = StoreNotice::MemoryOnly; return true;
        case Store::Condition::Rescued: notice = StoreNotice::Rescued; return true;
#if defined(__EMSCRIPTEN__)
        case Store::Condition::Elsewhere: notice = StoreNotice::ElsewhereTab; return true;
#else
        case Store::Condition::Elsewhere: notice = StoreNotice::ElsewhereWindow; return true;
#endif
    }
    return false;
}

std::string noticeText(StoreNotice notice, std::int64_t lang) {
    const Language* language = languageOf(lang);
    return kTexts[int(notice)][language ? language->code - 1 : 1];
}

}  // namespace esma
