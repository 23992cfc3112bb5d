#include "SaturationTable.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace refit {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream s(line);
    std::string cell;
    while (std::getline(s, cell, ','))
        cells.push_back(cell);
    if (!line.empty() && line.back() == ',')
        cells.emplace_back();
    return cells;
}

double Number(const std::string& text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (end > begin && (end[-1] == '\r' || end[-1] == ' '))
        --end;
    if (end == begin)
        return kNaN;
    double v = kNaN;
    const auto r = std::from_chars(begin, end, v);
    if (r.ec != std::errc() || r.ptr != end)
        throw std::runtime_error("not a number: " + text);
    return v;
}

}  // namespace

std::optional<Table> Table::Load(const std::filesystem::path& folder, int number)
{
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d_", number);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && entry.path().extension() == ".csv")
            return Table(entry.path());
    }
    return std::nullopt;
}

Table::Table(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> names = Split(line);
    for (const auto& n : names)
        columns_[n];
    while (std::getline(in, line)) {
        if (line.empty() || line == "\r")
            continue;
        const std::vector<std::string> cells = Split(line);
        for (std::size_t k = 0; k < names.size(); ++k)
            columns_[names[k]].push_back(k < cells.size() ? Number(cells[k]) : kNaN);
        ++rows_;
    }
}

double Table::At(const std::string& column, std::size_t i) const
{
    const auto it = columns_.find(column);
    return it == columns_.end() ? kNaN : it->second.at(i);
}

bool Table::HasValues(const std::string& column) const
{
    for (std::size_t i = 0; i < rows_; ++i)
        if (!std::isnan(At(column, i)))
            return true;
    return false;
}

std::optional<std::size_t> Table::RowOf(double tC) const
{
    for (std::size_t i = 0; i < rows_; ++i)
        if (At("T_C", i) == tC)
            return i;
    return std::nullopt;
}

}  // namespace refit
