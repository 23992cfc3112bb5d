#include "services/ElementPrice.h"

#include "core/Numbers.h"
#include "geometry/CoilCode.h"
#include "geometry/GeometryTables.h"
#include "services/ElementTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace coilab {

namespace {

constexpr double kPi = std::numbers::pi;

double Square(double x)
{
    return x * x;
}

// ---- Validation ----------------------------------------------------------------

struct Rule {
    bool holds;
    std::string_view message;
};

bool IsCoilType(char type)
{
    return type == 'W' || type == 'E' || type == 'R' || type == 'C';
}

// ---- Bill of materials -----------------------------------------------------------

struct TypeParameters {
    double mainHeaders;       // nH: headers of the main size
    double stubsPerCircuit;   // nS
    int headerSizes;          // nZ: 1 main size only, 2 main and second size
    double jointsPerCircuit;  // j: brazed joints
};

TypeParameters ParametersOf(char type)
{
    switch (type) {
    case 'E':
        return {1, 1, 1, 2};
    case 'C':
        return {1, 2, 2, 2};
    case 'R':
        return {1, 2, 2, 4};
    default:
        return {2, 2, 1, 2};
    }
}

// Labour factor by number of rows 1..12.
constexpr std::array<double, 12> kWaterRowFactors{
    0.58, 0.68, 0.9, 1, 1.22, 1.32, 1.56, 1.64, 1.86, 1.98, 2.24, 2.28,
};
constexpr std::array<double, 12> kRefrigerantRowFactors{
    0.58, 0.68, 0.84, 1, 1.18, 1.32, 1.52, 1.64, 1.82, 1.98, 2.2, 2.28,
};

struct Brazing {
    std::string_view key;
    double multiplier;  // joints per utilized tube
};

Brazing BrazingOf(int geometry, double length)
{
    auto upToTwo = [&](double perMetre, double start) {
        if (length <= 1000)
            return 1.0;
        if (length < start)
            return (length - 1000) / perMetre + 1;
        return 2.0;
    };
    switch (geometry) {
    case 1:
        return {"LEGASALD.5", 1};
    case 2: case 9:
        return {"LEGASALD.6", upToTwo(1000, 2000)};
    case 4:
        return {"LEGASALD.7", 1};
    case 11:
        return {"LEGASALD.B", upToTwo(3000, 4000)};
    case 12:
        return {"LEGASALD.A", upToTwo(3000, 4000)};
    case 20:
        return {"LEGASALD.F", 2};
    case 21:
        return {"LEGASALD.G", 2};
    default:
        return {"LEGASALD.8", 2};
    }
}

std::string Key(std::string_view prefix, int number)
{
    std::string key(prefix);
    AppendZeroPadded(key, number, 3);
    return key;
}

// Reads element values in the order the bill needs them. The first value not
// found is remembered; every later read gives 0, so the bill can be written
// straight on and checked once at the end.
class ElementReader {
public:
    ElementReader(int year, int edition) : year_(year), edition_(edition) {}

    double Density(std::string_view key, KeyMatch match = KeyMatch::Exact)
    {
        return Take(key, [&] { return GetElementDensity(key, match); });
    }
    double Diameter(std::string_view key, KeyMatch match = KeyMatch::Exact)
    {
        return Take(key, [&] { return GetElementDiameter(key, match); });
    }
    double Thickness(std::string_view key, KeyMatch match = KeyMatch::Exact)
    {
        return Take(key, [&] { return GetElementThickness(key, match); });
    }
    double Factor(std::string_view key, KeyMatch match = KeyMatch::Exact)
    {
        return Take(key, [&] { return GetElementFactor(key, match); });
    }
    double Price(std::string_view key, KeyMatch match = KeyMatch::Exact)
    {
        return Take(key, [&] { return GetElementPrice(key, match, year_, edition_); });
    }

    const std::optional<std::string>& MissingKey() const { return missing_; }

private:
    template <class Read>
    double Take(std::string_view key, Read read)
    {
        if (missing_)
            return 0;
        const double value = read();
        if (value < 0) {
            missing_ = std::string(key);
            return 0;
        }
        return value;
    }

    int year_;
    int edition_;
    std::optional<std::string> missing_;
};

struct HeaderTube {
    double density = 0;
    double diameter = 0;  // mm
    double wall = 0;
    double factor = 0;
    double price = 0;
};

HeaderTube ReadHeaderTube(ElementReader& reader, const std::string& key, double diameterScale)
{
    HeaderTube tube;
    tube.density = reader.Density(key, KeyMatch::Prefix);
    tube.diameter = reader.Diameter(key, KeyMatch::Prefix) * diameterScale;
    tube.wall = reader.Thickness(key, KeyMatch::Prefix);
    tube.factor = reader.Factor(key, KeyMatch::Prefix);
    tube.price = reader.Price(key, KeyMatch::Prefix);
    return tube;
}

std::string CopperHeaderKey(double diameter)
{
    return Key("TUBICU.", MapCopperHeaderSize(TruncToInt(diameter)));
}

}  // namespace

std::optional<ElementCoil> ValidateElementRequest(const PriceRequest& request, const PriceSettings& settings,
                                                  std::string& message)
{
    constexpr std::size_t kMinimumCodeLength = 41;
    constexpr int kMaxRows = 12;
    constexpr int kMaxQtyUnlessAllowed = 10;
    const std::string_view code = request.code;
    if (code.size() < kMinimumCodeLength) {
        message = "Invalid code";
        return std::nullopt;
    }

    ElementCoil coil;
    coil.geometry = GetGeometryFromCode(code);
    coil.tubeWall = GetTubeThicknessFromCode(code);
    coil.finThickness = GetFinThicknessFromCode(code);
    coil.tubesPerRow = GetTubesForRowFromCode(code);
    coil.rows = GetRowsFromCode(code);
    coil.length = GetLengthFromCode(code);
    coil.finSpacing = GetFinSpacingFromCode(code);
    coil.type = GetCoilTypeFromCode(code);
    coil.circuits = GetCircuitsFromCode(code);
    coil.utilizedTubes = GetUtilizedTubesFromCode(code);
    const bool frameGiven = request.frameType && !request.frameType->empty();

    // Tubes per row, rows, length, fin spacing and circuits divide in the bill
    // and the labour time: none of them may be 0.
    const std::array<Rule, 17> rules{{
        {coil.geometry != 0, "Invalid geometry"},
        {coil.tubeWall >= 0, "Invalid tube thickness"},
        {coil.finThickness >= 0, "Invalid fin thickness"},
        {coil.tubesPerRow >= 1, "Invalid number of tubes for row"},
        {coil.rows >= 1, "Invalid number of rows"},
        {coil.length >= 1, "Invalid coil length"},
        {coil.finSpacing > 0, "Invalid fin spacing"},
        {IsCoilType(coil.type), "Invalid coil type"},
        {coil.circuits >= 1, "Invalid number of circuits"},
        {coil.utilizedTubes >= 0, "Invalid number of utilized tubes"},
        {coil.circuits <= coil.utilizedTubes / 2,
         "The number of circuits cannot be greater than half of utilized tubes"},
        {coil.rows <= kMaxRows, "nrOfRows is greater than 12. Please contact technical office"},
        {request.headerMaterial == 1 || request.headerMaterial == 2, "Invalid header material specified"},
        {coil.type == 'W' || request.headerMaterial == 1,
         "Coil type must be cooper for evaporators, condensers and reversibles"},
        {frameGiven, "Frame type not specified"},
        {request.qty >= 1, "Quantity must be greater than zero"},
        {request.qty <= kMaxQtyUnlessAllowed || settings.allowQtyAboveTen != 0,
         "Quantity must be less than or equal to ten"},
    }};
    for (const Rule& rule : rules) {
        if (!rule.holds) {
            message = rule.message;
            return std::nullopt;
        }
    }
    return coil;
}

std::optional<ElementBill> CalculatePrice(const ElementCoil& coil, const PriceRequest& request,
                                          std::string& missingKey)
{
    ElementReader reader(request.year, request.edition);
    const TypeParameters type = ParametersOf(coil.type);
    const bool steelHeaders = request.headerMaterial == 2;
    const GeometryData geometry = GetGeometryData(coil.geometry);
    const double D = geometry.tubeOuterDiameter * 1000;
    const double P = geometry.tubePitch * 1000;
    const double t = coil.tubeWall;
    const double n = coil.tubesPerRow;
    const double r = coil.rows;
    const double L = coil.length;
    const double s = coil.finSpacing;
    const double c = coil.circuits;
    const double N = coil.utilizedTubes;
    const bool hasCircuits = c >= 1;

    // 1. Derived geometry.
    const double expandedBore = AddFivePercent(D) - 2 * t;
    const double rowPitch = std::sqrt(3.0) * P / 2;

    // 2. Coil tubes.
    const std::string tubeKey(request.code.substr(0, 7));
    const double tubeDensity = reader.Density(tubeKey);
    const double tubePrice = reader.Price(tubeKey);
    const double tubeFactor = reader.Factor(tubeKey);
    const double tubeMass = kPi / 4 * (Square(D) - Square(D - 2 * t)) * (1.04 * L + 3 * D) * N * tubeDensity / 1e6;

    // 3. Fins.
    const std::string finKey(request.code.substr(kCodeFinThicknessPos, 5));
    const double finDensity = reader.Density(finKey);
    const double finMass = (L / s) * n * P * r * rowPitch * coil.finThickness * finDensity / 1e6;
    const double finPrice = reader.Price(finKey);
    const double finFactor = reader.Factor(finKey);

    // 4, 5. Header tubes.
    const HeaderSizes sizes = ChooseHeaderSizes(coil.geometry, TruncToInt(c), request.headerMaterial);
    HeaderTube main;
    HeaderTube second;
    if (hasCircuits && steelHeaders) {
        constexpr double kMmPerInch = 25.4;
        main = ReadHeaderTube(reader, Key("TUBIFE.", TruncToInt(sizes.main * 100)), kMmPerInch);
    } else if (hasCircuits) {
        main = ReadHeaderTube(reader, CopperHeaderKey(sizes.main), 1);
        if (type.headerSizes == 2)
            second = ReadHeaderTube(reader, CopperHeaderKey(sizes.second), 1);
    }
    const double mainBore = main.diameter - 2 * main.wall;
    const double secondBore = second.diameter - 2 * second.wall;

    // 6. Stubs and return bends: the coil tube with a 1.6-fold wall, per mm.
    const double bendMassPerMm = kPi / 4 * (Square(D) - Square(D - 3.2 * t)) * tubeDensity / 1e6;

    // 7. Headers and stubs: the headers run along the height, or along the
    // depth when there are at least as many circuits as rows.
    const double headerRun = r < c ? n * P : r * rowPitch;
    double mainMass = 0;
    double secondMass = 0;
    double stubMass = 0;
    double connection = main.diameter;
    if (hasCircuits) {
        const double headerLength = type.mainHeaders * (headerRun + 150);
        mainMass = kPi / 4 * (Square(main.diameter) - Square(mainBore)) * headerLength * main.density / 1e6;
        if (type.headerSizes == 2)
            secondMass = kPi / 4 * (Square(second.diameter) - Square(secondBore)) * headerLength * second.density / 1e6;
        if (secondMass > mainMass)
            connection = second.diameter;
        stubMass = type.stubsPerCircuit * c * (0.6 * connection + P) * bendMassPerMm;
    }

    // 8. Return bends.
    const double bendMass = (N / 2 - c) * (P * kPi / 2 + D) * bendMassPerMm;

    // 9. Frame.
    const double frameDepth = std::max((r - 1) * rowPitch + connection + 50, 2 * connection + 55);
    const double flange = (n * P + L) / 200 + 20;
    const std::string frameKey = "LAM." + std::string(request.frameType.value_or(""));
    const double sheetDensity = reader.Density(frameKey);
    const double sheetThickness = reader.Thickness(frameKey, KeyMatch::Prefix);
    const double frameMass =
        (n * P + 4 * flange + L) * 2 * (2 * flange + frameDepth + 20) * sheetThickness * sheetDensity / 1e6;
    const double sheetPrice = reader.Price(frameKey);
    const double sheetFactor = reader.Factor(frameKey);

    // 10. Inner volume (litres), filled with nitrogen for the test.
    const double boreArea = kPi / 4 * Square(D - 3.2 * t) / 1e6;
    double volume = N * kPi / 4 * Square(expandedBore) * (L + expandedBore) / 1e6;
    if (hasCircuits) {
        volume += (headerRun + 150) * 2 * kPi / 4 * Square(mainBore) / 1e6;
        volume += c * 2 * (0.6 * connection + P) * boreArea;
    }
    volume += (N - c) * (P * kPi / 2 + D) * boreArea;

    // 11. Labour hours of one coil.
    const double metres = L / 1000;
    const double K = 4 * n * metres;
    const double base = 0.0294 * K + 0.5 - 6.1633e-6 * K * K;
    const auto& rowFactors = coil.type == 'W' ? kWaterRowFactors : kRefrigerantRowFactors;
    const double rowFactor = rowFactors[static_cast<std::size_t>(std::clamp(coil.rows, 1, 12) - 1)];
    const double a1 = std::pow(n * P / L, 0.05);
    const double a2 = std::pow(N / (r * n), 0.3);
    const double a3 = 0.375 / s + 0.85;
    const double a4 = (coil.type == 'R' ? 0.38 : 0.28) * std::pow(10 / (N * metres / c), 0.3) + 0.72;
    double hours = base * rowFactor * a1 * a2 * a3 * a4;
    if (coil.geometry != 1 && coil.geometry != 2)
        hours *= std::sqrt(P / 25);

    // 12. Labour.
    const double labourFactor = reader.Factor("M.O.");
    const double labourRate = reader.Price("M.O.");

    // 13. Material cost.
    double material = finFactor * finPrice * finMass;
    material += tubeFactor * tubePrice * (tubeMass + stubMass + bendMass);
    material += sheetFactor * sheetPrice * frameMass;
    material += main.factor * main.price * mainMass;
    if (type.headerSizes == 2)
        material += second.factor * second.price * secondMass;
    if (coil.type != 'W') {
        const double nitrogenPrice = reader.Price("AZOTO");
        const double nitrogenFactor = reader.Factor("AZOTO");
        material += nitrogenFactor * nitrogenPrice * volume;
    }
    const Brazing brazing = BrazingOf(coil.geometry, L);
    const double brazingPrice = reader.Price(brazing.key);
    const double brazingFactor = reader.Factor(brazing.key);
    material += brazingFactor * brazingPrice * (type.jointsPerCircuit * c + N * brazing.multiplier);

    // 14. Distributors and capillaries of evaporators and reversible coils.
    if (coil.type == 'E' || coil.type == 'R') {
        const Distributors distributors = DistributorsFor(TruncToInt(c));
        const std::string distributorKey = Key("DISTR.VENT.5.", distributors.outlets);
        const double distributorPrice = reader.Price(distributorKey);
        const double distributorFactor = reader.Factor(distributorKey);
        material += distributorFactor * distributorPrice * distributors.count;

        const bool smallTubes = coil.geometry == 1 || coil.geometry == 2 || coil.geometry == 4 || coil.geometry == 9;
        const std::string_view capillaryKey = smallTubes ? "CAPCU.005" : "CAPCU.006";
        const double capillaryPrice = reader.Price(capillaryKey, KeyMatch::Prefix);
        const double capillaryFactor = reader.Factor(capillaryKey, KeyMatch::Prefix);
        // 0.7 of the coil height per circuit, at 0.0894 kg a metre.
        material += capillaryFactor * capillaryPrice * (n * P * 0.7 * c * 0.0894 / 1000);
    }

    if (reader.MissingKey()) {
        missingKey = *reader.MissingKey();
        return std::nullopt;
    }
    return ElementBill{material, hours, labourFactor, labourRate};
}

Distributors DistributorsFor(int circuits)
{
    constexpr int kMaxOutlets = 30;
    Distributors d;
    d.count = (circuits + kMaxOutlets - 1) / kMaxOutlets;
    d.outlets = kMaxOutlets;
    while (d.outlets > 1 && circuits <= (d.outlets - 1) * d.count)
        --d.outlets;
    return d;
}

PriceResult CalculateElementPrice(const PriceRequest& request, const PriceSettings& settings)
{
    std::string message;
    const auto coil = ValidateElementRequest(request, settings, message);
    if (!coil)
        return PriceFailure(kPriceRefused, message);
    std::string missingKey;
    const auto bill = CalculatePrice(*coil, request, missingKey);
    if (!bill)
        return PriceFailure(kPriceMissing, "Element not found (" + missingKey + ")");

    const double f1 = settings.labourFactor;
    const double f2 = settings.materialFactor;
    const double f3 = settings.totalFactor;
    const double f4 = settings.setupHours;
    const double f5 = settings.fixedCost;
    const double qty = request.qty;
    const double k = bill->labourFactor;
    const double R = bill->labourRate;
    const double labourCost = bill->labourHours * k * R;

    PriceResult result;
    result.value = (f1 * labourCost + f2 * bill->materialCost + f4 * k * R / qty) * f3 + f5 / qty;
    result.hours = bill->labourHours * f1 + f4 * k / qty;
    if (!std::isfinite(result.value) || !std::isfinite(*result.hours))
        return PriceFailure(kPriceMissing, "Cannot calculate price");
    return result;
}

}  // namespace coilab
