// The Velmora fan sound library (see VelmoraFanSound.h).
#include "VelmoraFanSound.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kBands = 8;
using Spectrum = std::array<double, kBands>;

// A-weighting at the octave centre frequencies, 63 to 8000 Hz.
constexpr Spectrum kAWeighting = {-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1};

struct Point {
    double flow = 0;      // m³/h
    double pressure = 0;  // Pa
    Spectrum inlet{}, outlet{};
};

using Table = std::map<std::string, std::vector<Point>, std::less<>>;

std::mutex& lock()
{
    static std::mutex m;
    return m;
}

// The data of the last SET_XML_PATH; empty when it failed.
Table& table()
{
    static Table t;
    return t;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A number with a decimal comma or point, nothing around it; independent of
// the process locale.
std::optional<double> number(std::string_view text)
{
    std::string s(trimmed(text));
    std::replace(s.begin(), s.end(), ',', '.');
    if (s.empty() || s.front() == '+')
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<Table> readTable(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string line;
    if (!std::getline(in, line))
        return std::nullopt;
    const std::vector<std::string_view> header = split(trimmed(line), '\t');
    if (header.size() != 3 + 2 * kBands || header[0] != "MOTOR")
        return std::nullopt;
    Table t;
    while (std::getline(in, line)) {
        const std::string_view row = trimmed(line);
        if (row.empty() || row.front() == '#')
            continue;
        const std::vector<std::string_view> f = split(row, '\t');
        if (f.size() != header.size())
            return std::nullopt;
        Point p;
        std::array<double*, 2 + 2 * kBands> targets{};
        targets[0] = &p.flow;
        targets[1] = &p.pressure;
        for (int j = 0; j < kBands; ++j) {
            targets[static_cast<size_t>(2 + j)] = &p.inlet[static_cast<size_t>(j)];
            targets[static_cast<size_t>(2 + kBands + j)] = &p.outlet[static_cast<size_t>(j)];
        }
        for (size_t i = 0; i < targets.size(); ++i) {
            const std::optional<double> v = number(f[i + 1]);
            if (!v)
                return std::nullopt;
            *targets[i] = *v;
        }
        if (p.flow <= 0 || p.pressure <= 0)
            return std::nullopt;
        t[std::string(trimmed(f[0]))].push_back(p);
    }
    if (t.empty())
        return std::nullopt;
    for (auto& [motor, points] : t) {
        std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.flow < b.flow; });
        // Two points at one flow would make the interpolation undefined.
        for (size_t i = 1; i < points.size(); ++i)
            if (points[i].flow == points[i - 1].flow)
                return std::nullopt;
    }
    return t;
}

// The reference point for flow q: interpolated between the measured points
// that enclose it, else the nearest measured point.
Point reference(const std::vector<Point>& points, double q)
{
    if (q <= points.front().flow)
        return points.front();
    if (q >= points.back().flow)
        return points.back();
    size_t k = 1;
    while (points[k].flow < q)
        ++k;
    const Point& a = points[k - 1];
    const Point& b = points[k];
    const double t = (q - a.flow) / (b.flow - a.flow);
    Point r;
    r.flow = q;
    r.pressure = a.pressure + t * (b.pressure - a.pressure);
    for (size_t j = 0; j < kBands; ++j) {
        r.inlet[j] = a.inlet[j] + t * (b.inlet[j] - a.inlet[j]);
        r.outlet[j] = a.outlet[j] + t * (b.outlet[j] - a.outlet[j]);
    }
    return r;
}

double energySum(const Spectrum& s, bool aWeighted)
{
    double sum = 0;
    for (size_t j = 0; j < kBands; ++j)
        sum += std::pow(10.0, (s[j] + (aWeighted ? kAWeighting[j] : 0)) / 10);
    return 10 * std::log10(sum);
}

// Appends a number with a decimal point and `decimals` decimals (locale
// independent), then ";".
void append(std::string& out, double value, int decimals)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    out.append(buffer, error == std::errc() ? end : buffer);
    out += ';';
}

}  // namespace

extern "C" VELMORA_FANSOUND_API SET_XML_PATH(const char* const* path)
{
    const std::lock_guard<std::mutex> guard(lock());
    table().clear();
    if (!path || !*path || !**path)
        return FANSOUND_BAD_ARGUMENT;
    std::string file = *path;
    if (file.back() != '/' && file.back() != '\\')
        file += '/';
    file += VELMORA_FANSOUND_DATA_FILE;
    std::optional<Table> t = readTable(file);
    if (!t)
        return FANSOUND_NO_DATA;
    table() = std::move(*t);
    return FANSOUND_OK;
}

extern "C" VELMORA_FANSOUND_API GET_CALCULATION_FAN_ALONE_PC(const char* request, char** reply)
{
    const std::lock_guard<std::mutex> guard(lock());
    if (!request || !reply || !*reply)
        return FANSOUND_BAD_ARGUMENT;
    char* const buffer = *reply;
    buffer[0] = '\0';
    if (table().empty())
        return FANSOUND_NOT_READY;

    const std::vector<std::string_view> f = split(request, ';');
    if (f.size() != 11)
        return FANSOUND_BAD_REQUEST;
    const std::string_view motor = trimmed(f[0]);
    const std::optional<double> density = number(f[3]);
    const std::optional<double> temperature = number(f[5]);
    const std::optional<double> pressure = number(f[6]);
    const std::optional<double> flow = number(f[7]);
    if (motor.empty() || !density || !temperature || !pressure || !flow)
        return FANSOUND_BAD_REQUEST;
    const auto found = table().find(motor);
    if (found == table().end())
        return FANSOUND_UNKNOWN_MOTOR;
    if (*flow <= 0 || *pressure <= 0 || *density < 0.5 || *density > 2 || *temperature < -60 ||
        *temperature > 120)
        return FANSOUND_OUT_OF_RANGE;

    const double q = *flow * 3600;
    const Point ref = reference(found->second, q);
    const double shift = 10 * std::log10(q / ref.flow) + 20 * std::log10(*pressure / ref.pressure);
    Spectrum inlet{}, outlet{};
    for (size_t j = 0; j < kBands; ++j) {
        inlet[j] = std::max(0.0, ref.inlet[j] + shift);
        outlet[j] = std::max(0.0, ref.outlet[j] + shift);
    }
    const double inletA = energySum(inlet, true);
    const double outletA = energySum(outlet, true);

    std::string out(motor);
    out += ';';
    append(out, *flow, 6);
    append(out, *pressure, 0);
    append(out, *density, 3);
    append(out, *temperature, 2);
    append(out, ref.flow, 1);
    append(out, ref.pressure, 1);
    append(out, energySum(inlet, false), 1);
    append(out, energySum(outlet, false), 1);
    append(out, 10 * std::log10(std::pow(10.0, inletA / 10) + std::pow(10.0, outletA / 10)), 1);
    for (double level : inlet)
        append(out, level, 1);
    for (double level : outlet)
        append(out, level, 1);
    append(out, inletA, 1);
    append(out, outletA, 1);
    if (out.size() >= VELMORA_FANSOUND_REPLY_SIZE)
        return FANSOUND_BAD_REQUEST;  // a motor key of several kilobytes
    std::memcpy(buffer, out.c_str(), out.size() + 1);
    return FANSOUND_OK;
}
