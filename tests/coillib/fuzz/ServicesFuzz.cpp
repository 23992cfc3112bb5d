// The fuzz harness of the exports beside the calculation entries: texts and
// table look-ups, the coil code and its readers, availability, external
// dimensions, price, fluid properties and the run-around recovery. Texts
// the library hands out must be library texts; the sanitizers report the
// rest.
#include "CodeExamples.h"
#include "EntryFuzz.h"
#include "RecoveryCases.h"
#include "core/Frame.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace coilab::fuzz {

namespace {

using namespace coilab::testing;

// Codes the text inputs start from: the examples and a coil of every mode.
const std::string_view kCodes[] = {
    coiltest::CodeExamples()[0].code,
    coiltest::CodeExamples()[1].code,
    coiltest::CodeExamples()[2].code,
    "6.28.CU.10.AL.20.04.1000.20.W.X.X.010.080.R 1 1/4\" L",
    "F.32.CR.20.ZL.25.06.2000.C0.C.X.X.024.148.R 28 T",
};
const std::string_view kFrames[] = {"", "LZ150", "AISI304.150", "LZ", "AISI304.", "X.150"};
const std::string_view kGeometries[] = {"6.28", "F.32", "7.25", "12.35", "", "6.", "G.40"};

// A text argument: the text, or (rarely) a null pointer.
struct TextArgument {
    std::string text;
    bool null = false;
    const char* get() const { return null ? nullptr : text.c_str(); }
};

TextArgument TextOf(Reader& r, const std::string_view* known, std::size_t count)
{
    TextArgument a;
    a.null = r.Byte() % 16 == 0;
    a.text = Text(r, known, count);
    return a;
}

void TextsAndTables(Reader& r)
{
    char* version = nullptr;
    ::Version(&version);
    ExpectLibraryText(version);
    ::Version(nullptr);
    ::CoilabFree(nullptr);
    ::PressureAMSL(Value(r));
    ::GetTubeStep(IntValue(r));
    const TextArgument name = TextOf(r, kGeometries, std::size(kGeometries));
    ::GetGeometryCodeFromString(name.get());
}

void CoilCode(Reader& r)
{
    const int geometry = IntValue(r), tubesType = IntValue(r), finType = IntValue(r);
    const int ripple = IntValue(r), turbo = IntValue(r), finSpacing = IntValue(r), headers = IntValue(r);
    const double freeFinSpacing = Value(r), height = Value(r), rows = Value(r), length = Value(r);
    const double circuits = Value(r);
    const int notUsed = IntValue(r);
    const TextArgument header = TextOf(r, nullptr, 0);
    const int mode = IntValue(r);
    char* made = ::GetCoilCode(geometry, tubesType, finType, ripple, turbo, finSpacing, headers, freeFinSpacing,
                               height, rows, length, circuits, notUsed, header.get(), mode);
    // The readers on the code made, or on a text.
    TextArgument code;
    if (made != nullptr && r.Byte() % 2 == 0)
        code.text = made;
    else
        code = TextOf(r, kCodes, std::size(kCodes));
    ExpectLibraryText(made);
    const char* c = code.get();
    const int position = IntValue(r), count = IntValue(r);
    char* part = ::GetCodeSubstring(c, position, count);
    ExpectLibraryText(part);
    ::GetCodeChar(c, position);
    ::GetCodeInt(c, position, count);
    ::GetCoilTypeFromCode(c);
    ::GetGeometryFromCode(c);
    ::GetTubeThicknessFromCode(c);
    ::GetTubeThicknessHundredthsFromCode(c);
    ::GetFinThicknessFromCode(c);
    ::GetFinThicknessHundredthsFromCode(c);
    ::GetTubesForRowFromCode(c);
    ::GetRowsFromCode(c);
    ::GetLengthFromCode(c);
    ::GetFinSpacingFromCode(c);
    ::GetFinSpacingTenthsFromCode(c);
    ::GetCircuitsFromCode(c);
    ::GetUtilizedTubesFromCode(c);
}

void AvailabilityOf(Reader& r)
{
    const TextArgument code = TextOf(r, kCodes, std::size(kCodes));
    const int tubes = IntValue(r), rows = IntValue(r);
    const double length = Value(r);
    const int finType = IntValue(r), finSpacing = IntValue(r);
    const double free = Value(r), weight = Value(r);
    ::Calculate(code.get(), tubes, rows, length, finType, finSpacing, free, weight);
    Availability detail{};
    ::CalculateDetail(code.get(), tubes, rows, length, finType, finSpacing, free, weight,
                      r.Byte() % 8 == 0 ? nullptr : &detail);
}

void Dimensions(Reader& r)
{
    double d[40] = {};
    int rounded = 0;
    char* index = nullptr;
    char* header = nullptr;
    const std::uint8_t which = r.Byte() % 6;
    char** indexText = r.Byte() % 8 == 0 ? nullptr : &index;
    if (which < 4) {
        const int mode = IntValue(r), geometry = IntValue(r), tubesType = IntValue(r);
        const int header1 = IntValue(r), header2 = IntValue(r);
        const double fluidInlet = Value(r), length = Value(r), tubes = Value(r), rows = Value(r);
        const double circuits = Value(r);
        const int standard = IntValue(r);
#define COILAB_FUZZ_VALUES mode, geometry, tubesType, header1, header2, fluidInlet, length, tubes, rows, circuits, standard
        switch (which) {
        case 0:
            ::CoilGetExternalDimensions_FromValues(COILAB_FUZZ_VALUES, indexText, &d[0], &d[1], &d[2], &d[3], &d[4],
                                                   &d[5], &d[6], &d[7], &d[8], &d[9], &d[10], &d[11], &d[12],
                                                   &d[13], &d[14], &d[15], &d[16], &d[17], &d[18], &d[19], &d[20]);
            break;
        case 1:
            ::CoilGetExternalDimensions_FromValues_Fast(
                COILAB_FUZZ_VALUES, indexText, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7], &d[8], &d[9],
                &d[10], &d[11], &d[12], &d[13], &d[14], &d[15], &d[16], &d[17], &d[18], &d[19], &d[20], &d[21],
                &d[22], &rounded);
            break;
        case 2:
            ::CoilGetExternalDimensions_FromValues_NoIndex(COILAB_FUZZ_VALUES, &d[0], &d[1], &d[2], &d[3], &d[4],
                                                           &d[5], &d[6], &d[7], &d[8], &d[9], &d[10], &d[11],
                                                           &d[12], &d[13], &d[14], &d[15], &d[16], &d[17], &d[18],
                                                           &d[19], &d[20], &d[21]);
            break;
        default:
            ::CoilGetExternalDimensions_FromValues_NoIndex_Fast(
                COILAB_FUZZ_VALUES, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7], &d[8], &d[9], &d[10],
                &d[11], &d[12], &d[13], &d[14], &d[15], &d[16], &d[17], &d[18], &d[19], &d[20], &d[21], &d[22],
                &d[23], &rounded);
            break;
        }
#undef COILAB_FUZZ_VALUES
    } else {
        const TextArgument code = TextOf(r, kCodes, std::size(kCodes));
        const double fluidInlet = Value(r);
        const int standard = IntValue(r);
        char** headerText = r.Byte() % 8 == 0 ? nullptr : &header;
        if (which == 4) {
            ::CoilGetExternalDimensions_FromString(code.get(), fluidInlet, standard, indexText, &d[0], &d[1], &d[2],
                                                   &d[3], &d[4], &d[5], &d[6], &d[7], &d[8], &d[9], &d[10], &d[11],
                                                   &d[12], &d[13], &d[14], &d[15], &d[16], headerText, &d[17],
                                                   &d[18], &d[19], &d[20]);
        } else {
            ::CoilGetExternalDimensions_FromString_Fast(
                code.get(), fluidInlet, standard, indexText, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7],
                &d[8], &d[9], &d[10], &d[11], &d[12], &d[13], &d[14], &d[15], &d[16], &d[17], headerText, &d[18],
                &d[19], &d[20], &d[21], &d[22], &rounded);
        }
    }
    ExpectLibraryText(index);
    ExpectLibraryText(header);
}

void PriceOf(Reader& r)
{
    PriceSettings saved{};
    ::GetPriceSettings(&saved);
    if (r.Byte() % 2 == 0) {
        PriceSettings s = saved;
        s.priceMethod = IntValue(r);
        s.allowQtyAboveTen = IntValue(r);
        s.labourFactor = Value(r);
        s.materialFactor = Value(r);
        s.totalFactor = Value(r);
        s.setupHours = Value(r);
        s.fixedCost = Value(r);
        s.extraSheet = IntValue(r);
        s.productionSite = IntValue(r);
        s.hourSurcharge = Value(r);
        ::SetPriceSettings(&s);
    }
    ::SetPriceSettings(nullptr);
    ::GetPriceSettings(nullptr);
    const TextArgument code = TextOf(r, kCodes, std::size(kCodes));
    const int material = IntValue(r);
    const TextArgument frame = TextOf(r, kFrames, std::size(kFrames));
    const int qty = IntValue(r), year = IntValue(r), edition = IntValue(r);
    char* message = nullptr;
    double hours = 0;
    const std::uint8_t nulls = r.Byte();
    ::Price(code.get(), material, frame.get(), qty, year, edition, nulls & 1 ? nullptr : &message,
            nulls & 2 ? nullptr : &hours);
    ExpectLibraryText(message);
    ::SetPriceSettings(&saved);
}

void Fluids(Reader& r)
{
    double v[11] = {};
    const int fluid = IntValue(r);
    const double concentration = Value(r), temperature = Value(r);
    v[7] = Value(r);
    v[8] = Value(r);
    v[9] = Value(r);
    v[10] = Value(r);
    ::FHCProperties(fluid, concentration, temperature, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[7], &v[8],
                    &v[9], &v[10]);
    double glide = 0;
    const int refrigerant = IntValue(r);
    const double liquid = Value(r), saturation = Value(r);
    const int oil = IntValue(r);
    const double oilFraction = Value(r);
    ::GLD(refrigerant, liquid, saturation, oil, oilFraction, r.Byte() % 8 == 0 ? nullptr : &glide);
}

// A run-around loop of two or four coils with any of its inputs replaced;
// time limits of 1 to 64 ms for each coil and for the whole run.
RecoveryRun LoopOf(Reader& r)
{
    const std::uint8_t base = r.Byte();
    RecoveryRun run = base & 1 ? FourCoilLoop(base / 2 % 5) : TwoCoilLoop(base / 2 % 5);
    run.timeoutMilliseconds = 1 + r.Byte() % 64;
    run.recoveryTimeout = 1 + r.Byte() % 64;
    for (int changes = r.Byte() % 8; changes > 0; --changes) {
        const std::uint8_t field = r.Byte();
        RecoveryCoil& coil = run.coils[r.Byte() % run.coils.size()];
        switch (field % 22) {
        case 0: run.group1Heats = IntValue(r); break;
        case 1: run.recoveryType = IntValue(r); break;
        case 2: run.fluid = IntValue(r); break;
        case 3: run.fluidSpecification = Value(r); break;
        case 4: run.amsl = Value(r); break;
        case 5: run.loopFlowRate = Value(r); break;
        case 6: run.lengthIsOverall = IntValue(r); break;
        case 7: run.maxAllowFluidPressureDrop = Value(r); break;
        case 8: run.airProperties = Value(r); break;
        case 9: run.userFluid = {Value(r), Value(r), Value(r), Value(r)}; break;
        case 10: coil.coilGroup = IntValue(r); break;
        case 11: coil.geometry = IntValue(r); break;
        case 12: coil.finSpacing = IntValue(r); break;
        case 13: coil.nCircuits = IntValue(r); break;
        case 14: coil.foulingFactor = Value(r); break;
        case 15: coil.safetyFactor = Value(r); break;
        case 16: coil.airFlowRate = Value(r); break;
        case 17: coil.airInletTemperature = Value(r); break;
        case 18: coil.airInletHumidity = Value(r); break;
        case 19: coil.length = Value(r); break;
        case 20: coil.height = Value(r); break;
        default: coil.nRows = IntValue(r); break;
        }
    }
    return run;
}

// Returns the time limit of the run, ms.
double Recovery(Reader& r)
{
    const RecoveryRun run = LoopOf(r);
    const std::uint8_t how = r.Byte();
    if (how % 2 == 0)
        CallRecovery(run, std::nullopt);
    else
        CallRecovery(run, Value(r));
    return run.recoveryTimeout + run.timeoutMilliseconds;
}

// One group of a loop rated as the run rates it, and the dimensions of a
// recovery coil. Returns the time limit of the coil calculations, ms.
double RecoveryGroup(Reader& r)
{
    const RecoveryRun run = LoopOf(r);
    const std::size_t n = run.coils.size();
    const RecoveryArrays c(run);
    std::vector<int> identical;
    std::vector<double> inlet, flow;
    for (std::size_t i = 0; i < n; ++i) {
        inlet.push_back(Value(r));
        flow.push_back(Value(r));
        identical.push_back(IntValue(r));
    }
    std::array<std::vector<double>, 32> a;
    for (std::vector<double>& values : a)
        values.assign(n, 0);
    std::vector<std::array<char, kTextSize>> codes(n), names(n);
    std::vector<char*> codePointers, namePointers;
    for (std::size_t i = 0; i < n; ++i) {
        codePointers.push_back(codes[i].data());
        namePointers.push_back(names[i].data());
    }
    const int which = IntValue(r);
    const int fast = r.Byte() % 2;
    int warnings = 0;
    ::RecoveryCallToCoilab(
        run.group1Heats, which, static_cast<int>(n), run.recoveryType, run.fluid, run.fluidSpecification, run.amsl,
        c.group.data(), c.geometry.data(), c.finSpacing.data(), c.circuits.data(), c.fouling.data(),
        c.safety.data(), c.airFlow.data(), c.airTemperature.data(), c.humidity.data(), inlet.data(), flow.data(),
        c.length.data(), c.height.data(), c.rows.data(), run.airProperties, 0, run.userFluid.specificHeat, run.userFluid.density,
        run.userFluid.viscosity, run.userFluid.conductivity, run.timeoutMilliseconds, a[0].data(), a[1].data(),
        a[2].data(), a[3].data(), a[4].data(), a[5].data(), a[6].data(), a[7].data(), a[8].data(), a[9].data(),
        a[10].data(), a[11].data(), a[12].data(), a[13].data(), a[14].data(), a[15].data(), a[16].data(),
        a[17].data(), a[18].data(), a[19].data(), a[20].data(), a[21].data(), a[22].data(), a[23].data(),
        a[24].data(), a[25].data(), a[26].data(), a[27].data(), a[28].data(), a[29].data(), a[30].data(),
        a[31].data(), identical.data(), codePointers.data(), namePointers.data(), fast, &warnings);
    for (std::size_t i = 0; i < n; ++i) {
        if (std::memchr(codes[i].data(), '\0', kTextSize) == nullptr
            || std::memchr(names[i].data(), '\0', kTextSize) == nullptr)
            std::abort();
    }
    double overall[3] = {};
    const int dimensionGeometry = IntValue(r);
    const double coilLength = Value(r), tubes = Value(r), coilRows = Value(r), coilCircuits = Value(r);
    ::RecoveryExternalDimensions(dimensionGeometry, coilLength, tubes, coilRows, coilCircuits, &overall[0],
                                 &overall[1], r.Byte() % 8 == 0 ? nullptr : &overall[2]);
    // Each coil of the group has its own time limit.
    return static_cast<double>(n) * run.timeoutMilliseconds;
}

}  // namespace

double CallService(int which, Reader& r)
{
    switch (which) {
    case kServiceTexts:
        TextsAndTables(r);
        return 0;
    case kServiceCoilCode:
        CoilCode(r);
        return 0;
    case kServiceAvailability:
        AvailabilityOf(r);
        return 0;
    case kServiceDimensions:
        Dimensions(r);
        return 0;
    case kServicePrice:
        PriceOf(r);
        return 0;
    case kServiceFluids:
        Fluids(r);
        return 0;
    case kServiceRecovery:
        return Recovery(r);
    default:
        return RecoveryGroup(r);
    }
}

}  // namespace coilab::fuzz
