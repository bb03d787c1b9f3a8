/*
 * Holds the two tables of Names and derives picture and sound names from a Name by adding or
 * dropping a suffix. The wheel's table is a copy of the board's with two entries replaced, so any
 * other change to the board reaches both. Each table is built at the first call of its accessor
 * and then shared by reference.
 */
#include "names/Names.h"

namespace esma::names {

namespace {

// The place in the list is the Name's number less one, and other code indexes by it, so the order
// must stay. An entry left out would still compile and leave an empty string at the end.
Table boardTable() {
    return {"1-Allah",          "2-Er-Rahman",   "3-Er-Rahim",     "4-El-Melik",     "5-El-Kuddus",
            "6-Es-Selam",       "7-El-Mumin",    "8-El-Muheymin",  "9-El-Aziz",      "10-El-Cebbar",
            "11-El-Mutekebbir", "12-El-Halik",   "13-El-Bari",     "14-El-Musavvir", "15-El-Gaffar",
            "16-El-Kahhar",     "17-El-Vehhab",  "18-Er-Rezzak",   "19-El-Fettah",   "20-El-Alim",
            "21-El-Kabid",      "22-El-Basit",   "23-El-Hafid",    "24-Er-Rafi",     "25-El-Muizz",
            "26-El-Muzill",     "27-Es-Semi",    "28-El-Basir",    "29-El-Hakem",    "30-El-Adl",
            "31-El-Latif",      "32-El-Habir",   "33-El-Halim",    "34-El-Azim",     "35-El-Gafur",
            "36-Es-Sekur",      "37-El-Aliyy",   "38-El-Kebir",    "39-El-Hafiz",    "40-El-Mukit",
            "41-El-Hasib",      "42-El-Celil",   "43-El-Kerim",    "44-El-Rakib",    "45-El-Mucib",
            "46-El-Vasi",       "47-El-Hakim",   "48-El-Vedud",    "49-El-Mecid",    "50-El-Bais",
            "51-Es-Sehid",      "52-El-Hakk",    "53-El-Vekil",    "54-El-Kaviyy",   "55-El-Metin",
            "56-El-Veliyy",     "57-El-Hamid",   "58-El-Muhsi",    "59-El-Mubdi",    "60-El-Muid",
            "61-El-Muhyi",      "62-El-Mumit",   "63-El-Hayy",     "64-El-Kayyum",   "65-El-Vacid",
            "66-El-Macid",      "67-El-Vahid",   "68-Es-Samed",    "69-El-Kadir",    "70-El-Muktedir",
            "71-El-Mukaddim",   "72-El-Muahhir", "73-El-Evvel",    "74-El-Ahir",     "75-Ez-Zahir",
            "76-El-Batin",      "77-El-Vali",    "78-El-Muteali",  "79-El-Berr",     "80-El-Tevvab",
            "81-El-Muntekim",   "82-El-Afuvv",   "83-Er-Rauf",     "84-Malik-ul-Mulk", "85-Zul-Celal-vel-ikram",
            "86-El-Muksit",     "87-El-Cami",    "88-El-Ganiyy",   "89-El-Mugni",    "90-El-Mani",
            "91-Ed-Darr",       "92-En-Nafi",    "93-En-Nur",      "94-El-Hadi",     "95-El-Bedi",
            "96-El-Baki",       "97-El-Varis",   "98-Er-Resid",    "99-Es-Sabur"};
}

Table wheelTable() {
    Table t = boardTable();
    // Index 18 is Name 19, and index 84 is Name 85.
    t[18] = "19-El-fettah";
    t[84] = "85-Zul-Celal-vel-Ikram";
    return t;
}

}  // namespace

const Table& board() {
    static const Table t = boardTable();
    return t;
}

const Table& wheel() {
    static const Table t = wheelTable();
    return t;
}

int indexOf(const Table& table, std::string_view text) {
    for (int i = 0; i < kCount; ++i)
        if (table[i] == text) return i;
    return -1;
}

std::string wheelPicture(std::string_view name) { return std::string(name) + "_s"; }
std::string boardPicture(std::string_view name) { return std::string(name); }
std::string sound(std::string_view name) { return std::string(name) + "_ses"; }

// The ending is not looked at: "1-Allah_s" gives "1-Allah", but "1-Allah" would give "1-All". Pass
// only names made by wheelPicture(), whose suffix is two units long.
std::string fromPicture(std::string_view picture) { return dropLastUnits(picture, 2); }

// A character beyond U+FFFF is two units; its UTF-8 form is four bytes.
std::string dropLastUnits(std::string_view utf8, int units) {
    // Walks back from the end a whole character at a time, so the cut never falls inside a UTF-8
    // sequence. "â" is two bytes but one unit. Asking for more units than the text has gives an
    // empty text, and zero or fewer leaves it unchanged.
    size_t end = utf8.size();
    while (units > 0 && end > 0) {
        size_t start = end - 1;
        while (start > 0 && (static_cast<unsigned char>(utf8[start]) & 0xC0) == 0x80) --start;
        int width = (end - start == 4) ? 2 : 1;
        if (width > units) break;  // half of a pair: leave it whole
        units -= width;
        end = start;
    }
    return std::string(utf8.substr(0, end));
}

}  // namespace esma::names
