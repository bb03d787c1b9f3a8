#include "Assets/Kodlar/OgrenmeAyarlari.h"

#include "Assets/Kodlar/Settings.h"
#include "progress/Calendar.h"

namespace esma {

progress::Rules OgrenmeAyarlari::kurallar(const SettingsStore& store) {
    progress::Rules rules;
    const std::int64_t retention = settings::get(store, settings::kRetention);
    if (retention >= std::int64_t(progress::fsrs::kLeastRetention * 100 + 0.5) &&
        retention <= std::int64_t(progress::fsrs::kMostRetention * 100 + 0.5))
        rules.fsrs.retention = double(retention) / 100;
    const std::int64_t perDay = settings::get(store, settings::kNewPerDay);
    if (perDay >= 1 && perDay <= progress::kMostNewPerDay) rules.newPerDay = int(perDay);
    return rules;
}

int OgrenmeAyarlari::gunBasi(const SettingsStore& store) {
    return progress::clockNamed(settings::get(store, settings::kDayStart)).value_or(progress::kDefaultDayStart);
}

void OgrenmeAyarlari::uygula(const SettingsStore& store, ProgressStore& progress) {
    progress::setDayStart(gunBasi(store));
    progress.setRules(kurallar(store));
}

}  // namespace esma
