/*
 * Builds the request text, hands it to the fan-sound library through two replaceable entries and
 * turns the reply into a fan's sound figures. CallFanSoundLibrary sets the data path before it
 * asks for the calculation, then splits and checks the reply; EcFanSound takes the resulting
 * spectra further to the panel texts. The entries in use are shared state behind installed(),
 * which SetFanSoundLibrary replaces.
 */
#include "series/plafo/calc/FanLibrary.h"

#include "VelmoraFanSound.h"

#include "framework/LibraryOnDemand.h"
#include "framework/numbers/Numbers.h"

#include <cmath>
#include <vector>

namespace plafo {

namespace {

// Request positions the library does not use.
constexpr const char* kUnused = "0";
// Reply fields of the two spectra (numbered from 1).
constexpr int kFirstSpectrum = 11;
constexpr int kSecondSpectrum = 19;

FanSoundLibrary& installed()
{
    static FanSoundLibrary library = LinkedFanSoundLibrary();
    return library;
}

}  // namespace

// Building the pair opens nothing. Each entry looks its function up when it is called, so a
// library that cannot be opened throws from the call itself, where CallFanSoundLibrary catches it.
FanSoundLibrary LinkedFanSoundLibrary()
{
    return {[](const char* const* path) {
                return static_cast<int>(
                    ondemand::Function<decltype(SET_XML_PATH)>(QStringLiteral(VELMORA_FANSOUND_LIBRARY),
                                                               "SET_XML_PATH")(path));
            },
            [](const char* request, char** reply) {
                return static_cast<int>(ondemand::Function<decltype(GET_CALCULATION_FAN_ALONE_PC)>(
                    QStringLiteral(VELMORA_FANSOUND_LIBRARY), "GET_CALCULATION_FAN_ALONE_PC")(request, reply));
            }};
}

FanSoundLibrary SetFanSoundLibrary(FanSoundLibrary library)
{
    const FanSoundLibrary linked = LinkedFanSoundLibrary();
    // Empty members are filled before the swap, so the installed pair has both entries callable.
    // Calling an empty std::function would throw a type that CallFanSoundLibrary does not catch.
    // Passing the returned value back in restores the earlier state.
    if (!library.setXmlPath)
        library.setXmlPath = linked.setXmlPath;
    if (!library.calculate)
        library.calculate = linked.calculate;
    return std::exchange(installed(), std::move(library));
}

QString FanLibraryRequest(const QString& motor, double patm, double airTemp, const QString& paTot, float internePdc,
                          const QString& flow)
{
    // patm × 100 turns hPa into Pa. At 1013.25 hPa and 20 °C: 101325 / (293.15 × 287.05) = 1.204,
    // sent with two decimals.
    const double density = patm * 100 / ((airTemp + 273.15) * 287.05);
    // The internal resistance is rounded before it is added: 250 and 87.6 give 250 + 88 = 338. A
    // total or a flow that is no number counts as 0.
    const double pressure = num::StrToFloatDef(paTot, 0) + static_cast<double>(num::Round(internePdc));
    const QStringList fields = {motor,
                                kUnused,
                                kUnused,
                                num::Fixed(density, 5, 2),
                                kUnused,
                                num::Fixed(airTemp, 5, 2),
                                num::IntToStr(num::Round(pressure)),
                                num::FloatToStr(num::StrToFloatDef(flow, 0) / 3600),
                                kUnused,
                                kUnused,
                                kUnused};
    return fields.join(';');
}

QStringList FanLibraryReplyFields(const QByteArray& reply)
{
    QStringList fields = QString::fromLocal8Bit(reply).replace('.', ',').split(';');
    // split returns at least one element, so removeLast also holds for an empty reply, which then
    // yields no fields. A reply that does not end in ";" loses its last field here.
    fields.removeLast();  // the text after the last ";"
    if (fields.size() > kFanLibraryFields)
        fields.erase(fields.begin() + kFanLibraryFields, fields.end());
    return fields;
}

std::optional<FanLibrarySpectra> FanLibrarySpectraOf(const QStringList& fields)
{
    FanLibrarySpectra s;
    const auto read = [&fields](int firstField, std::array<float, kBands>& bands) {
        for (int j = 0; j < kBands; ++j) {
            // Field numbers start at 1 and list indexes at 0, so band 0 of the second spectrum is
            // read at index 18.
            const int index = firstField - 1 + j;
            if (index >= fields.size())
                return false;
            const std::optional<double> v = num::TryStrToFloat(fields[index]);
            if (!v)
                return false;
            bands[static_cast<size_t>(j)] = num::AsSingle(*v);
        }
        return true;
    };
    // All bands of both spectra must be read; one gap discards the whole result.
    if (!read(kFirstSpectrum, s.first) || !read(kSecondSpectrum, s.second))
        return std::nullopt;
    return s;
}

std::array<float, kBands> FanLibraryPower(const FanLibrarySpectra& spectra)
{
    std::array<float, kBands> Lw{};
    // Levels add as energies: 60 and 60 dB give 63.0 dB, 60 and 50 dB give 60.4 dB.
    for (size_t j = 0; j < kBands; ++j)
        Lw[j] = 10 * std::log10(std::pow(10.0f, spectra.first[j] / 10) + std::pow(10.0f, spectra.second[j] / 10));
    return Lw;
}

FanSound EcFanSound(const FanLibrarySpectra& spectra, float z)
{
    return SoundTexts(SpectraFromPower(FanLibraryPower(spectra), z));
}

std::optional<FanLibrarySpectra> CallFanSoundLibrary(const QString& folder, const QString& request,
                                                     const QString& motor, CalcIssues& issues)
{
    const FanSoundLibrary library = installed();
    const auto failed = [&](const QString& why) {
        issues << CalcIssue{CalcIssue::Kind::NoSoundData, motor + " (" + why + ")"};
        return std::nullopt;
    };
    // The texts stay alive until the calls that receive them have returned.
    const QByteArray path = folder.toLocal8Bit();
    // The entry takes the address of a text pointer, so the pointer needs a variable of its own.
    const char* pathText = path.constData();
    const QByteArray requestText = request.toLocal8Bit();
    std::vector<char> buffer(kFanLibraryReplySize, '\0');
    char* reply = buffer.data();
    try {
        if (const int rc = library.setXmlPath(&pathText); rc != 0)
            return failed("SET_XML_PATH " + num::IntToStr(rc));
        if (const int rc = library.calculate(requestText.constData(), &reply); rc != 0)
            return failed("GET_CALCULATION_FAN_ALONE_PC " + num::IntToStr(rc));
    } catch (const ondemand::LibraryError& e) {
        return failed(e.message());
    }
    // Read only our own buffer, and never beyond it.
    if (reply != buffer.data())
        return failed("GET_CALCULATION_FAN_ALONE_PC reply");
    // QByteArray reads up to the first zero byte, so the last byte is forced to zero to keep that
    // reading inside the buffer even when the reply fills it.
    buffer.back() = '\0';
    const std::optional<FanLibrarySpectra> spectra =
        FanLibrarySpectraOf(FanLibraryReplyFields(QByteArray(buffer.data())));
    if (!spectra)
        return failed("GET_CALCULATION_FAN_ALONE_PC reply");
    return spectra;
}

}  // namespace plafo
