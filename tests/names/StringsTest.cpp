// The interface's texts: one table, every text in every language, and every key a design names
// is in it.

#include "names/Strings.h"

#include <gtest/gtest.h>

#include "Assets/Kodlar/DilMetni.h"
#include "app/StoreNotice.h"
#include "engine/Harness.h"
#include "names/Languages.h"

namespace esma {
namespace {

TEST(Strings, TheTableBuiltInHasEveryTextInEveryLanguage) {
    const names::Strings& table = names::strings();
    ASSERT_FALSE(table.empty());
    for (const auto& [key, texts] : table)
        for (const std::string& t : texts) EXPECT_FALSE(t.empty()) << key;
    EXPECT_EQ(*names::text("Test.Bildim", names::kGerman), "Gewusst");
    EXPECT_EQ(names::text("No.Such.Key", names::kTurkish), nullptr);
}

// Each screen, loaded as the app loads it: every text a DilMetni names by key is in the table.
TEST(Strings, EveryKeyADesignNamesIsInTheTable) {
    test::Harness h;
    int keys = 0;
    for (const auto& name : h.resources().screenNames()) {
        h.open(name);
        for (const ComponentSlot& slot : h.screen().components()) {
            const auto* text = dynamic_cast<const DilMetni*>(slot.component.get());
            if (!text || text->metin.empty()) continue;
            ++keys;
            EXPECT_NE(names::text(text->metin, names::kTurkish), nullptr) << name << ": " << text->metin;
        }
    }
    EXPECT_GT(keys, 50);
}

// The keys the code names itself, each in the table.
TEST(Strings, EveryKeyTheCodeNamesIsInTheTable) {
    for (const char* key : {"switch.on", "switch.off", "due.today", "due.tomorrow", "due.inDays", "progress.notStudied",
                            "notice.setAside", "notice.notNow", "notice.memoryOnly", "notice.writeFailed", "notice.rescued",
                            "notice.elsewhereWindow", "notice.elsewhereTab", "list.separator", "picture.select", "picture.prayer",
                            "picture.twoFingers.1", "picture.twoFingers.2", "picture.rightButton.1", "picture.rightButton.2",
                            "Alistirma.Sayac", "Alistirma.Yedek", "Alistirma.Istem.Anlam", "Alistirma.Istem.Ses",
                            "Alistirma.Istem.Arapca", "Alistirma.Skor", "Alistirma.Yanlislar", "Alistirma.HepsiDogru"})
        EXPECT_NE(names::text(key, names::kArabic), nullptr) << key;
    EXPECT_EQ(names::says("no.such.key", names::kGerman), "no.such.key") << "a key the table lacks shows as itself";
}

TEST(Strings, TheNoticesComeFromTheTableInTheUsersLanguage) {
    EXPECT_EQ(noticeText(StoreNotice::WriteFailed, 4), *names::text("notice.writeFailed", names::kGerman));
    EXPECT_EQ(noticeText(StoreNotice::ElsewhereWindow, 0),
              "Esma is open in another window. Nothing you change here is kept; please use the other window.")
        << "English before a language is chosen";
}

// A line of a table: the key, then a text in each of the first `columns` languages, the given
// ones first (Turkish, English, Arabic, …), the rest a Latin word; and the header the same way.
std::string line(const std::string& key, std::vector<std::string> texts, int columns = names::kTongues) {
    std::string out = key;
    for (int t = 0; t < columns; ++t) {
        out += '\t';
        out += size_t(t) < texts.size() ? texts[size_t(t)] : "Eins";
    }
    return out;
}
std::string row(const std::string& key, std::vector<std::string> texts) { return line(key, std::move(texts)) + "\n"; }
std::string header(int columns = names::kTongues) {
    std::vector<std::string> ids;
    for (const names::Language& l : names::kLanguages) ids.emplace_back(l.id);
    return line("key", ids, columns) + "\n";
}

// A faulty table is refused with the line of its fault, as the build runs it.
TEST(Strings, AFaultyTableIsRefusedNamingItsLine) {
    const std::string header = esma::header();
    const std::string missing = line("a.b", {"Bir", "One", "واحد"}, names::kTongues - 1) + "\n";
    const struct {
        std::string tsv, said;
    } cases[] = {
        {esma::header(names::kTongues - 1), "line 1: the header is not"},
        {header + missing, "line 2 (a.b): not one text for each language"},
        {header + row("a.b", {"Bir", ""}), "line 2 (a.b): no en"},
        {header + row("a b", {"Bir", "One", "واحد"}), "line 2: \"a b\" is no key"},
        {header + row("a.b", {"Bir", "One", "One"}), "line 2 (a.b): the ar text holds Latin letters"},
        {header + "# a comment\n" + row("a.b", {"Bir", "One", "واحد"}) + row("a.b", {"İki", "Two", "اثنان"}),
         "line 4: the key \"a.b\" again"},
        {"", "no header"},
    };
    for (const auto& c : cases) {
        try {
            names::parseStrings(c.tsv, "t.tsv");
            ADD_FAILURE() << "taken: " << c.tsv;
        } catch (const names::StringsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
        }
    }
    const auto table = names::parseStrings(header + line("a.b", {"Bir\\nİki", "One", "واحد"}) + "\r\n", "t.tsv");
    EXPECT_EQ(table.at("a.b")[names::kTurkish], "Bir\nİki") << "\\n is a line break, and a line may end in \\r";
}

}  // namespace
}  // namespace esma
