#include "Assets/Kodlar/Ortak.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "Assets/Kodlar/Process.h"
#include "Assets/Kodlar/SwitchHandler.h"
#include "names/Strings.h"

namespace esma {

bool parseDecimal(const std::string& text, int& value) {
    size_t i = 0, n = text.size();
    while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    size_t digits = 0;
    for (; i < n && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits) {
        v = v * 10 + (text[i] - '0');
        if (v > 2147483648LL) return false;
    }
    while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (digits == 0 || i != n) return false;
    v = negative ? -v : v;
    if (v > INT_MAX || v < INT_MIN) return false;
    value = static_cast<int>(v);
    return true;
}

void hoparlorEsitle(ScreenHost& host) {
    bool on = process().ses;
    Object* button = host.findWithTag("sesbutonu");
    if (!host.hasImage(button)) return;
    auto* handler = host.component<SwitchHandler>(host.findWithTag("sesbutonu"));
    if (!handler) return;
    host.setPicture(button, on ? handler->sesacik : handler->seskapali);
}

std::string doldur(std::string format, const std::vector<std::string>& values) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        size_t close = format[i] == '{' ? format.find('}', i) : std::string::npos;
        if (close != std::string::npos && close > i + 1 && close - i <= 3) {
            size_t k = 0;
            bool digits = true;
            for (size_t j = i + 1; j < close; ++j) digits = digits && std::isdigit(static_cast<unsigned char>(format[j]));
            if (digits) k = std::stoul(format.substr(i + 1, close - i - 1));
            if (digits && k < values.size()) {
                out += values[k];
                i = close;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

void goster(ScreenHost& host, Object* o, bool shown) {
    if (o) host.setLocalRotation(o, shown ? Vec3{0, 0, 0} : Vec3{0, 90, 0});
}

std::string gunSonra(names::Tongue tongue, std::int64_t days) {
    if (days <= 0) return names::says("due.today", tongue);
    if (days == 1) return names::says("due.tomorrow", tongue);
    return doldur(names::says("due.inDays", tongue), {std::to_string(days)});
}

namespace {

std::int64_t rounded(std::int64_t n, std::int64_t unit) { return (n + unit / 2) / unit; }

}  // namespace

std::string bekleme(names::Tongue tongue, const progress::fsrs::Outcome& outcome) {
    auto say = [tongue](const char* key, std::int64_t n) {
        return doldur(names::says(key, tongue), {std::to_string(std::max<std::int64_t>(1, n))});
    };
    const std::int64_t minutes = std::max(0, outcome.minutes);
    if (outcome.days <= 0 && minutes < 60) return say("wait.minutes", minutes);
    if (outcome.days <= 0 && minutes < 24 * 60) return say("wait.hours", rounded(minutes, 60));
    const std::int64_t days = outcome.days > 0 ? outcome.days : rounded(minutes, 24 * 60);
    if (days < 14) return say("wait.days", days);
    if (days < 60) return say("wait.weeks", rounded(days, 7));
    if (days < 365) return say("wait.months", rounded(days * 12, 365));  // months of a twelfth of a year
    return say("wait.years", rounded(days, 365));
}

}  // namespace esma
