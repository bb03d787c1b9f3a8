#pragma once
// The tables under names/ are tab-separated text: a header naming the columns, then one row a
// line. Blank lines and lines that start with '#' say nothing; a line may end in "\r".

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace esma::names {

inline std::vector<std::string> splitTabs(std::string_view line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
        out.emplace_back(line.substr(start, tab - start));
    out.emplace_back(line.substr(start));
    return out;
}

// Each line that says something, with its number counted from 1, as its cells.
inline void forEachRow(std::string_view tsv, const std::function<void(int line, const std::vector<std::string>& cells)>& take) {
    int number = 0;
    for (size_t start = 0; start < tsv.size();) {
        size_t end = tsv.find('\n', start);
        if (end == std::string_view::npos) end = tsv.size();
        std::string_view line = tsv.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line[0] != '#') take(number, splitTabs(line));
    }
}

}  // namespace esma::names
