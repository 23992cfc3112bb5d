#include "series/plafo/calc/Components.h"

#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/units/MoistAir.h"

#include <QSqlQuery>

#include <cmath>
#include <stdexcept>

namespace plafo {

namespace {

// Elements of the exchanger result read here.
constexpr int kSupplyOutletT = 13;
constexpr int kSupplyPdc = 22;
constexpr int kExhaustOutletT = 26;
constexpr int kExhaustPdc = 35;

// Components whose face velocity and pressure drop are computed; the others
// carry dimensions and texts only.
bool bearsPressureDrop(const QString& sing)
{
    static const QStringList codes = {"CT", "AUCT", "FILTREext", "FILTREpul", "INTERNE", "KWin", "KWout"};
    return codes.contains(sing);
}

// Their free section counts the parallel elements.
bool hasParallelElements(const QString& sing)
{
    return sing == "FILTREext" || sing == "FILTREpul" || sing == "INTERNE";
}

bool isFilter(const QString& sing) { return sing == "FILTREext" || sing == "FILTREpul"; }

QString general(float value) { return num::FloatToStrF(value, num::FloatFormat::General, 7, 0); }

// A number of the inlet or the settings; a bad text is a data error.
bool readNumber(const QString& text, const QString& what, float& value, CalcIssues& issues)
{
    const std::optional<double> v = num::TryStrToFloat(text);
    if (!v) {
        issues << CalcIssue{CalcIssue::Kind::BadNumber, what + " = '" + text + "'"};
        return false;
    }
    value = num::AsSingle(*v);
    return true;
}

// One read transaction on the shared database for a path's component rows:
// the engine takes and checks its file lock once, not once per row. Nothing
// happens when a transaction is already open on the connection.
class ReadTogether {
public:
    explicit ReadTogether(QSqlDatabase db) : db_(std::move(db)), open_(db_.transaction()) {}
    ~ReadTogether()
    {
        if (open_)
            db_.commit();
    }
    ReadTogether(const ReadTogether&) = delete;
    ReadTogether& operator=(const ReadTogether&) = delete;

private:
    QSqlDatabase db_;
    bool open_;
};

}  // namespace

Components::Components(QSqlDatabase shared, const ProgramProfile& profile, SingRecords& singTab,
                       const TJKV_OUTPUT& jkvOutput, Exchanger exchanger, const ComponentLayout& layout)
    : shared_(std::move(shared)),
      program_(profile.program),
      defaultValues_(profile.Section("DefaultValues")),
      singTab_(singTab),
      jkv_(jkvOutput),
      exchanger_(std::move(exchanger)),
      layout_(layout)
{
    if (!exchanger_)
        throw std::invalid_argument("Components need the exchanger calculation");
    if (singTab_.size() < layout_.records)
        throw std::invalid_argument("Components need the records of every component slot");
}

int Components::RecordIndex(const QString& SING, const QString& air)
{
    const std::optional<Slot> slot = SlotOf(SING, air);
    return slot ? static_cast<int>(*slot) : -1;
}

QString Components::HeatedHumidity(const QString& freshTemperature) const
{
    const std::optional<double> t0 = num::TryStrToFloat(inlet.tempPulsion);
    const std::optional<double> rh = num::TryStrToFloat(inlet.hrPulsion);
    const std::optional<double> t1 = num::TryStrToFloat(freshTemperature);
    // A bad text goes on as it is: the exchanger calculation reports it.
    if (!t0 || !rh || !t1)
        return inlet.hrPulsion;
    return num::FloatToStr(units::HeatedRelativeHumidity(*t0, *rh, *t1));
}

void Components::runExchanger(const QString& freshTemperature)
{
    exchanger_(inlet.debitPulsion, freshTemperature, HeatedHumidity(freshTemperature), inlet.debitExtraction,
               inlet.tempExtraction, inlet.hrExtraction);
}

CalcIssues Components::CalculSING(const QString& REC, const QString& SING, const QString& air)
{
    CalcIssues issues;
    const std::optional<int> record = layout_.recordOf(SING, air);
    if (!record)
        return issues;
    MySING& r = singTab_.at(static_cast<size_t>(*record));
    const QString subject = SING + " (" + REC + ")";

    QSqlQuery* row = componentRow();
    if (row) {
        row->bindValue(":pgm", program_);
        row->bindValue(":modele", REC);
        row->bindValue(":obstacle", SING);
    }
    const bool executed = row && row->exec();
    if (!executed || !row->next()) {
        // Without its row the component is absent; one that carries a
        // pressure drop leaves the path's figure incomplete.
        InitSingul(r);
        if (!executed || bearsPressureDrop(SING))
            issues << CalcIssue{CalcIssue::Kind::MissingRow, "singularites " + subject};
        return issues;
    }
    QSqlQuery& q = *row;
    const auto real = [&q](int i) { return q.value(i).isNull() ? 0.0f : num::AsSingle(q.value(i).toDouble()); };
    const auto whole = [&q](int i, int fallback) { return q.value(i).isNull() ? fallback : q.value(i).toInt(); };
    const float a = real(0), b = real(1), c = real(2), d = real(3);
    const int H = whole(4, 0), L = whole(5, 0), P = whole(6, 0), qty = whole(7, 1), dia = whole(8, 0);
    const float kwColumn = real(13);

    float flow = 0;
    const QString flowText = air == AirNeuf ? inlet.debitPulsion : inlet.debitExtraction;
    const bool flowRead = readNumber(flowText, air == AirNeuf ? "DebitPulsion" : "DebitExtraction", flow, issues);

    float v = 0, dp = 0;
    bool evaluated = false;
    if (bearsPressureDrop(SING) && flowRead) {
        const float section = hasParallelElements(SING) ? (H / 1000.0f) * qty * (L / 1000.0f)
                                                        : (H / 1000.0f) * (L / 1000.0f);
        if (flow <= 0)
            issues << CalcIssue{CalcIssue::Kind::ZeroFlow, subject};
        else if (section <= 0)
            issues << CalcIssue{CalcIssue::Kind::ZeroSection, subject};
        else if (b <= 0)
            issues << CalcIssue{CalcIssue::Kind::BadCoefficient, subject + " b = " + general(b)};
        else {
            v = flow / (section * 3600.0f);
            dp = a * std::exp(c * std::log(v / b));
            evaluated = true;
        }
    }

    InitSingul(r);
    r.sing = SING;
    r.A = general(a);
    r.B = general(b);
    r.C = general(c);
    if (isFilter(SING))
        r.D = evaluated ? num::Fixed(dp + FilterAllowance(v), 7, 0) : QString();
    else
        r.D = general(d);
    std::array<QString, 8> cotes;
    for (int i = 0; i < 8; ++i)
        cotes[i] = q.value(14 + i).toString();
    units::SetComponentDimensions(r, H, L, P, dia, qty, cotes);
    r.Dim_ext = q.value(12).toString();
    r.txt1 = q.value(9).toString();
    r.txt2 = q.value(10).toString();
    r.txt3 = q.value(11).toString();
    r.debit = flow;
    r.Vitesse = v;
    r.PDC = dp;
    r.kw = kwColumn;
    q.finish();

    if (SING == "KWin" && flowRead && flow > 0) {
        float t0 = 0;
        if (readNumber(inlet.tempPulsion, "TempPulsion", t0, issues)) {
            const float power = OptimiserKWin(kwColumn, &issues);
            r.Tin = t0;
            if (power <= 0) {
                r.kw = 0;
                r.Tout = t0;
            } else {
                r.kw = power;
                r.Tout = HeatingRise(power, flow) + t0;
            }
            // Later readers of the exchanger result see the pre-heated state.
            runExchanger(num::FloatToStr(r.Tout));
        }
    } else if (SING == "KWout" && kwColumn != 0 && flowRead && flow > 0) {
        if (!jkv_.HasResult()) {
            issues << CalcIssue{CalcIssue::Kind::NoExchangerResult, QString()};
            r.kw = 0;
        } else {
            const PostHeat heat = PostHeater(kwColumn, flow, num::AsSingle(jkv_[kSupplyOutletT]));
            r.kw = heat.kw;
            r.Tin = heat.tin;
            r.Tout = heat.tout;
        }
    }
    return issues;
}

QSqlQuery* Components::componentRow()
{
    // Prepared once for the many rows of every path calculation. The roof
    // sets (several rows per model) are never asked for here; saying so lets
    // the engine find the row through the table's unique key.
    if (!componentRow_) {
        auto q = std::make_shared<QSqlQuery>(shared_);
        q->setForwardOnly(true);
        if (!q->prepare("SELECT a, b, c, d, H, L, P, qty, dia, txt1, txt2, txt3, dim_ext, kw, "
                        "COTEA, COTEB, COTEC, COTED, COTEE, COTEF, COTEG, COTEH "
                        "FROM singularites WHERE PGM = :pgm AND groupe = :modele "
                        "AND sing = CAST(:obstacle AS TEXT) AND sing <> 'IRS'"))
            return nullptr;
        componentRow_ = std::move(q);
    }
    componentRow_->finish();
    return componentRow_.get();
}

float Components::OptimiserKWin(float KWmax, CalcIssues* issues)
{
    CalcIssues local;
    CalcIssues& out = issues ? *issues : local;
    const QString limitText = platform::SettingsStore::User().ReadString(defaultValues_, "TAntifreeze", "1");
    float limit = 0, q = 0, t0 = 0;
    if (!readNumber(limitText, "TAntifreeze", limit, out) || !readNumber(inlet.debitPulsion, "DebitPulsion", q, out) ||
        !readNumber(inlet.tempPulsion, "TempPulsion", t0, out))
        return 0;
    if (q <= 0) {
        out << CalcIssue{CalcIssue::Kind::ZeroFlow, "KWin (" + modele + ")"};
        return 0;
    }
    const units::PreHeaterPower found =
        units::OptimiserKWin(KWmax, q, t0, limit, [this](const QString& freshTemperature) -> std::optional<float> {
            runExchanger(freshTemperature);
            if (!jkv_.HasResult())
                return std::nullopt;
            return num::AsSingle(jkv_[kExhaustOutletT]);
        });
    if (found.noExchangerResult)
        out << CalcIssue{CalcIssue::Kind::NoExchangerResult, QString()};
    return found.kw;
}

void Components::InitSingAirNeuf() { units::InitSingPath(singTab_, layout_.freshRecords); }

void Components::InitSingAirVicie() { units::InitSingPath(singTab_, layout_.exhaustRecords); }

void Components::InitAll(MyFan& fanPulsion, MyFan& fanExtraction)
{
    units::InitAll(singTab_, layout_.freshRecords, layout_.exhaustRecords, fanPulsion, fanExtraction);
}

double Components::pathSum(std::span<const int> records) const
{
    double sum = 0;
    for (int i : records)
        sum += singTab_[static_cast<size_t>(i)].PDC;
    return sum;
}

PathResult Components::CalculPDCAirNeuf(bool PourLOT6)
{
    PathResult result;
    const ReadTogether rows(shared_);
    InitSingAirNeuf();
    for (const QString& code : layout_.freshCodes(modele, preElectric, postElectric))
        result.issues += CalculSING(modele, code, AirNeuf);

    double exchanger = 0;
    if (jkv_.HasResult())
        exchanger = jkv_[kSupplyPdc];
    else
        result.issues << CalcIssue{CalcIssue::Kind::NoExchangerResult, QString()};
    result.pdc = (PourLOT6 ? pathSum(layout_.freshLot6Records) : pathSum(layout_.freshRecords)) + exchanger;
    return result;
}

PathResult Components::CalculPDCAirVicie(bool PourLOT6)
{
    PathResult result;
    const ReadTogether rows(shared_);
    InitSingAirVicie();
    for (const QString& code : layout_.exhaustCodes(modele))
        result.issues += CalculSING(modele, code, AirVicie);

    double exchanger = 0;
    if (jkv_.HasResult())
        exchanger = jkv_[kExhaustPdc];
    else
        result.issues << CalcIssue{CalcIssue::Kind::NoExchangerResult, QString()};
    result.pdc = (PourLOT6 ? pathSum(layout_.exhaustLot6Records) : pathSum(layout_.exhaustRecords)) + exchanger;
    return result;
}

}  // namespace plafo
