/*
 * Computes the air pressure drop of the supply and extract paths for a set of choices. The choices
 * become component codes, each code maps to a fixed position in the record table, and Path clears
 * one path's records and computes the chosen ones again. The two CalculPDCAir methods then add
 * these records to the exchanger's own drop. Flows, model, outdoor conditions and the exchanger's
 * record must be set beforehand, since heater inlet temperatures depend on them too.
 */
#include "catalogue/vertical/config/Components.h"

#include "framework/numbers/Numbers.h"
#include "framework/units/ComponentLaws.h"

#include <algorithm>
#include <vector>

namespace vertical {

namespace {

// The codes of a port's accessory item: 1 MS, 2 CT, 3 CT and MS, 4 ER.
QStringList PortComponents(int item, int port)
{
    // Item 3 at port 2 gives "CT2" and "MS2"; an item outside 1 to 4 gives no code.
    const QString n = QString::number(port);
    switch (item) {
    case 1: return {"MS" + n};
    case 2: return {"CT" + n};
    case 3: return {"CT" + n, "MS" + n};
    case 4: return {"ER" + n};
    }
    return {};
}

// The accessory records of the ports of a path.
QStringList PortRecords(AirPath path, int orientation)
{
    // Lists all six codes of the path's two ports, chosen or not, so that Path can also clear an
    // accessory that has since been deselected.
    QStringList codes;
    for (Opening port : PathPorts(path, orientation))
        for (const char* kind : {"CT", "MS", "ER"})
            codes << kind + QString::number(PortNumber(port));
    return codes;
}

const QStringList& SupplyRecords()
{
    // Holds both voltages of each heater for the same reason: switching from 400 to 230 must not
    // leave the old record in the sum.
    static const QStringList codes{"preFILTREpul", "FILTREpul", "KWin400", "KWin230", "KWout400", "KWout230", "GD"};
    return codes;
}

}  // namespace

const std::array<QString, kSingPositions>& SingCodes()
{
    // The order is the layout of the record table: "FILTREpul" is position 13. Moving a code
    // changes the meaning of records already held by position.
    static const std::array<QString, kSingPositions> codes{
        "CT1", "CT2", "CT3", "CT4", "MS1", "MS2", "MS3", "MS4", "ER1", "ER2", "ER3", "ER4",
        "preFILTREpul", "FILTREpul", "FILTREext", "KWin400", "KWin230", "KWout400", "KWout230", "GD"};
    return codes;
}

int SingPosition(const QString& code)
{
    const auto& codes = SingCodes();
    const auto it = std::find(codes.begin(), codes.end(), code);
    // An empty code is refused first, as it would otherwise match an array entry left empty.
    return code.isEmpty() || it == codes.end() ? -1 : static_cast<int>(it - codes.begin());
}

int PortNumber(Opening port)
{
    switch (port) {
    case catalogue::AAF: return 1;
    case catalogue::PAV: return 2;
    case catalogue::AAV: return 3;
    case catalogue::PAF: return 4;
    }
    return 0;
}

std::array<Opening, 2> PathPorts(AirPath path, int orientation)
{
    // Comparing the two conditions gives the paths opposite port pairs. With orientation 1, supply
    // yields false and takes AAV and AAF, while extract yields true and takes PAV and PAF.
    const bool rightSupply = (path == AirPath::Supply) == (orientation != 1);
    return rightSupply ? std::array{catalogue::PAV, catalogue::PAF} : std::array{catalogue::AAV, catalogue::AAF};
}

const catalogue::ComponentKinds& VerticalComponentKinds()
{
    static const catalogue::ComponentKinds kinds{
        {"CT1", "CT2", "CT3", "CT4", "FILTREext", "FILTREpul", "preFILTREpul", "KWout400", "KWout230", "KWin400",
         "KWin230", "GD"},
        {"FILTREext", "FILTREpul", "preFILTREpul"},
        {"KWout400", "KWout230"},
        {"GD"}};
    return kinds;
}

QStringList SupplyComponents(const Choices& c)
{
    QStringList codes;
    // Only strategies 1 and 2 add a component here; strategy 4 acts through the post-heater's
    // inlet temperature in CalculSING.
    if (c.antifreeze == 1)
        codes << "KWin400";
    else if (c.antifreeze == 2)
        codes << "KWin230";
    if (c.postHeating == 3)
        codes << "KWout400";
    else if (c.postHeating == 4)
        codes << "KWout230";
    if (c.silencer)
        codes << "GD";
    if (c.prefilter)
        codes << "preFILTREpul";
    codes << "FILTREpul";
    for (Opening port : PathPorts(AirPath::Supply, c.orientation))
        codes << PortComponents(c.openings[port], PortNumber(port));
    return codes;
}

QStringList ExtractComponents(const Choices& c)
{
    QStringList codes{"FILTREext"};
    for (Opening port : PathPorts(AirPath::Extract, c.orientation))
        codes << PortComponents(c.openings[port], PortNumber(port));
    return codes;
}

float DesignOutdoorTemperature(int climate) { return climate == 0 ? -10.0f : climate == 1 ? -20.0f : 0.0f; }

// Finds the supply temperature after the by-pass by trying exchanger flows from half of q upwards
// in steps of 10 until the exchanger no longer freezes. With q = 25 the tries are 12, 22 and 25,
// the last one capped. No flow, no exchanger or a failed run gives no value.
std::optional<float> CalculMelangeAirByPassModulant(int q, int climate, const Exchanger& exchanger)
{
    if (q <= 0 || !exchanger)
        return std::nullopt;
    const float td = DesignOutdoorTemperature(climate);
    constexpr float kDryHumidity = 15;
    int f = q / 2;
    std::optional<ExchangerRun> run = exchanger(f, td, kDryHumidity);
    // A freezing exchanger takes more of the flow, never more than all of it.
    while (run && run->status == 2 && f < q) {
        f = std::min(q, f + 10);
        run = exchanger(f, td, kDryHumidity);
    }
    if (!run)
        return std::nullopt;
    constexpr double kGasConstant = 287.05;
    // Volumes are turned into masses by the ideal gas law, because cold air is denser and weighs
    // more in the mix. Equal volumes at 15 and -10 °C give about 1.9 °C, not 2.5.
    const double rhoX = run->pressure / ((run->supplyOutlet + 273.15) * kGasConstant);
    const double rhoD = run->pressure / ((td + 273.15) * kGasConstant);
    const double mx = f * rhoX / 3600, md = (q - f) * rhoD / 3600;
    // Written as a negation so that a NaN mass is rejected as well.
    if (!(mx + md > 0))
        return std::nullopt;
    return static_cast<float>((mx * run->supplyOutlet + md * td) / (mx + md));
}

const MySING& VerticalComponents::Record(const QString& code) const
{
    // Static, because the method returns a reference that must outlive the call.
    static const MySING empty;
    const int position = SingPosition(code);
    return position >= 0 && position < static_cast<int>(records_.size()) ? records_[position] : empty;
}

void VerticalComponents::PreHeater(MySING& r)
{
    // The optimiser starts from the power already in the record and calls back with a trial fresh
    // air temperature; the answer is the exchanger's exhaust outlet at that temperature. Text that
    // is not a number falls back to the outdoor temperature.
    const units::PreHeaterPower power = units::OptimiserKWin(
        r.kw, supplyFlow, outdoorT, antifreezeLimit, [this](const QString& fresh) -> std::optional<float> {
            const std::optional<ExchangerRun> run =
                exchanger ? exchanger(static_cast<int>(supplyFlow), num::StrToFloatDef(fresh, outdoorT), outdoorRH)
                          : std::nullopt;
            if (!run)
                return std::nullopt;
            return static_cast<float>(run->exhaustOutlet);
        });
    r.Tin = outdoorT;
    // Without power or flow the air leaves as it entered, which also keeps a zero flow out of
    // HeatingRise.
    if (power.kw <= 0 || !(supplyFlow > 0)) {
        r.kw = 0;
        r.Tout = outdoorT;
    } else {
        r.kw = power.kw;
        r.Tout = units::HeatingRise(power.kw, supplyFlow) + outdoorT;
    }
}

catalogue::ComponentIssues VerticalComponents::CalculSING(const QString& REC, const QString& SING, AirPath path,
                                                          const Choices& c)
{
    catalogue::ComponentCall call;
    call.program = program;
    call.model = REC;
    call.sing = SING;
    call.flow = path == AirPath::Supply ? supplyFlow : extractFlow;
    // The exchanger's supply outlet is the default inlet and stays in place when the by-pass
    // mixture below cannot be computed.
    call.heaterInlet = static_cast<float>(record.supplyOutlet);
    // After the modulating by-pass the post-heater takes the mixed air.
    if (c.antifreeze == 4 && static_cast<int>(supplyFlow) != 0)
        if (const std::optional<float> mixed =
                CalculMelangeAirByPassModulant(static_cast<int>(supplyFlow), c.climate, exchanger))
            call.heaterInlet = *mixed;
    call.kinds = VerticalComponentKinds();
    MySING scratch;
    // A code without a position is computed into the scratch record: its figures are dropped, but
    // its issues still reach the caller.
    const int position = SingPosition(SING);
    MySING& r = position >= 0 && position < static_cast<int>(records_.size()) ? records_[position] : scratch;
    const catalogue::ComponentIssues issues =
        keptRows ? catalogue::CalculSING(*keptRows, call, r) : catalogue::CalculSING(shared_, call, r);
    // Must follow the kit's calculation, since PreHeater reads the record's kW and then overwrites
    // it.
    if (SING == "KWin400" || SING == "KWin230")
        PreHeater(r);
    return issues;
}

double VerticalComponents::Sum(const QStringList& codes) const
{
    double sum = 0;
    for (const QString& code : codes)
        sum += Record(code).PDC;
    return sum;
}

PathResult VerticalComponents::Path(AirPath path, const Choices& c, const QStringList& codes)
{
    // Only this path's positions are cleared, before anything is computed, so the other path's
    // records survive. The sums run over every possible code and rely on this clearing.
    QStringList cleared = PortRecords(path, c.orientation);
    cleared << (path == AirPath::Supply ? SupplyRecords() : QStringList{"FILTREext"});
    std::vector<int> positions;
    for (const QString& code : cleared)
        positions.push_back(SingPosition(code));
    units::InitSingPath(records_, positions);
    PathResult result;
    for (const QString& code : codes)
        result.issues << CalculSING(model, code, path, c);
    return result;
}

PathResult VerticalComponents::CalculPDCAirNeuf(const Choices& c, bool PourLOT6)
{
    PathResult result = Path(AirPath::Supply, c, SupplyComponents(c));
    const double exchangerDrop = record.supplyDrop;
    // This case counts only the supply filter and the exchanger, although Path has already
    // computed the records of all chosen components.
    if (PourLOT6) {
        result.pdc = Sum({"FILTREpul"}) + exchangerDrop;
        return result;
    }
    // A coil pressure drop that does not parse as a number counts as 0.
    const double coil = num::TryStrToFloat(coilAirPressureDrop).value_or(0);
    result.pdc = Sum(PortRecords(AirPath::Supply, c.orientation)) + Sum(SupplyRecords()) + exchangerDrop + coil;
    return result;
}

PathResult VerticalComponents::CalculPDCAirVicie(const Choices& c, bool PourLOT6)
{
    PathResult result = Path(AirPath::Extract, c, ExtractComponents(c));
    const double exchangerDrop = record.extractDrop;
    // The extract filter and exchanger count in both cases; the port accessories are left out for
    // PourLOT6.
    result.pdc = Sum({"FILTREext"}) + exchangerDrop + (PourLOT6 ? 0 : Sum(PortRecords(AirPath::Extract, c.orientation)));
    return result;
}

}  // namespace vertical
