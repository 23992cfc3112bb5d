/*
 * Reads the rating tables into a FanData as texts, resolving column positions by name before
 * walking the rows. The two loaders share ReadFans for fans, motors and power factors; one adds
 * the rows of a series table, the other lists the fans themselves as units, and both end with
 * PrepareFanData. A failed query adds to the problems list and loading goes on with the next
 * table. The kept variants compare that list's length before and after a load to decide whether
 * the result may be stored. LoadAdRow stands apart and fetches a single row.
 */
#include "fanunits/FanDataLoader.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <array>
#include <iterator>
#include <utility>

namespace fanunits {

namespace {

// The columns of a query's result, looked up by name once: the query
// builds its whole record anew each time it is asked for it. A column the
// table lacks reads as an empty text.
class Columns {
public:
    explicit Columns(const QSqlQuery& q) : record_(q.record()) {}
    // Gives -1 for an unknown name, which Text turns into an empty text.
    int operator[](const QString& column) const { return record_.indexOf(column); }

private:
    QSqlRecord record_;
};

// A column as the program's number format writes it: texts as stored,
// real columns through the number format (decimal comma), NULL empty.
QString Text(const QSqlQuery& q, int i)
{
    if (i < 0)
        return {};
    const QVariant v = q.value(i);
    if (v.isNull())
        return {};
    // Only double values get the number format; integers and texts take QVariant's own text form.
    if (v.typeId() == QMetaType::Double)
        return num::FloatToStr(v.toDouble());
    return v.toString();
}

QString Two(int k)
{
    // Pads to two digits: 3 gives 03, 12 gives 12.
    return QString("%1").arg(k, 2, 10, QChar('0'));
}

// A false return tells the caller to skip its rows; the noted problem is what later stops Keep
// from storing the data.
bool Run(QSqlQuery& q, const QString& sql, QStringList& problems)
{
    if (q.exec(sql))
        return true;
    problems << QString("%1: %2").arg(sql, q.lastError().text());
    return false;
}

// The fan table of a kind, the motor-efficiency table and the first row of
// the power-factor table; `codes` gets the fans' codes in CODEID order.
void ReadFans(const QSqlDatabase& shared, FanKind kind, const QString& motorTable, const QString& motorKey,
              FanData& data, QStringList& problems, QStringList* codes = nullptr)
{
    QSqlQuery f(shared);
    f.setForwardOnly(true);
    if (Run(f, QString("SELECT * FROM %1 ORDER BY CODEID").arg(kind == FanKind::EC ? "Fan_ecm" : "Fan_ac"), problems)) {
        static const std::pair<const char*, QString FanRow::*> fields[] = {
            {"CODEID", &FanRow::codeid},         {"LIBELLE", &FanRow::libelle},
            {"MOTEUR", &FanRow::moteur},         {"TEST", &FanRow::test},
            {"SECT_H", &FanRow::sect_h},         {"SECT_L", &FanRow::sect_l},
            {"TYPEAD", &FanRow::typead},         {"BLADES", &FanRow::blades},
            {"KMQ", &FanRow::kmq},               {"PLAGEMIN", &FanRow::plagemin},
            {"PLAGEMAX", &FanRow::plagemax},     {"GRAPHMIN", &FanRow::graphmin},
            {"GRAPHMAX", &FanRow::graphmax},     {"CALIB_PROT", &FanRow::calib_prot},
            {"TENSION", &FanRow::tension},       {"POLES", &FanRow::poles},
            {"FREQUENCE", &FanRow::frequence},   {"SPEED", &FanRow::speed},
            {"CONDENS", &FanRow::condens},       {"PAMIN", &FanRow::pamin},
            {"PAMAX", &FanRow::pamax},           {"TMIN", &FanRow::tmin},
            {"TMAX", &FanRow::tmax},             {"MOTORID", &FanRow::motorid},
            {"TMOY", &FanRow::tmoy},             {"MOTOR", &FanRow::motor},
            {"IPCLASS", &FanRow::ipclass},       {"THCLASS", &FanRow::thclass},
            {"CONFORMITY", &FanRow::conformity}, {"ESB", &FanRow::esb},
            {"AMIN", &FanRow::amin},             {"AMOY", &FanRow::amoy},
            {"AMAX", &FanRow::amax},             {"WMIN", &FanRow::wmin},
            {"WMOY", &FanRow::wmoy},             {"WMAX", &FanRow::wmax},
        };
        // The order fixes the first index of donnees: 0 is M3H_, 4 is AMP_. Row 2 with k = 0
        // therefore reads RPM_01.
        static const char* const rows[] = {"M3H_", "PSTAT_", "RPM_", "WATT_", "AMP_"};
        const Columns columns(f);
        std::array<int, std::size(fields)> at;
        for (std::size_t i = 0; i < std::size(fields); ++i)
            at[i] = columns[fields[i].first];
        const int tri = columns["TRI"];
        std::array<std::array<int, kTablePoints>, 5> points;
        for (int row = 0; row < 5; ++row)
            for (int k = 0; k < kTablePoints; ++k)
                points[row][k] = columns[rows[row] + Two(k + 1)];
        while (f.next()) {
            FanRow r;
            for (std::size_t i = 0; i < std::size(fields); ++i)
                r.*fields[i].second = Text(f, at[i]);
            r.tri = Text(f, tri) == "1";
            for (int row = 0; row < 5; ++row)
                for (int k = 0; k < kTablePoints; ++k)
                    r.donnees[row][k] = Text(f, points[row][k]);
            // Keeps the query's order, which the single-flow loader hands on to ListFansAsUnits.
            if (codes)
                *codes << r.codeid;
            const QString code = r.codeid;
            // A repeated CODEID leaves the last row here, while codes lists it each time.
            data.fans[code] = std::move(r);
        }
    }

    QSqlQuery m(shared);
    m.setForwardOnly(true);
    if (Run(m, "SELECT * FROM " + motorTable, problems)) {
        const Columns columns(m);
        std::array<int, 10> rpm, n;
        for (int k = 0; k < 10; ++k) {
            rpm[k] = columns["RPM" + QString::number(k + 1)];
            n[k] = columns["N" + QString::number(k + 1)];
        }
        // MOTEUR or MOTORID, depending on the table the caller chose.
        const int key = columns[motorKey];
        while (m.next()) {
            MotorRow r;
            for (int k = 0; k < 10; ++k) {
                r.rpm[k] = Text(m, rpm[k]);
                r.n[k] = Text(m, n[k]);
            }
            data.motors[Text(m, key)] = r;
        }
    }

    QSqlQuery c(shared);
    c.setForwardOnly(true);
    // An empty table is no problem: nothing is noted and data.cosphi stays as constructed.
    if (Run(c, "SELECT * FROM WabsCosPhi LIMIT 1", problems) && c.next()) {
        const Columns columns(c);
        CosPhiTable t;
        for (int k = 0; k < 10; ++k) {
            t.wabs[k] = Text(c, columns["WABS_" + Two(k + 1)]);
            t.cosphi[k] = Text(c, columns["COSPHI_" + Two(k + 1)]);
        }
        data.cosphi = t;
    }
}

}  // namespace

SeriesLayout SeriesLayout::Kvadra()
{
    // Three PDC pairs, told apart by suffix, and no JXF column.
    return {"kvadra", "PVMONO", true, false};
}

SeriesLayout SeriesLayout::Femo()
{
    // One PDC pair for all configurations, plus a JXF column.
    return {"femo", "PV", false, true};
}

FanData LoadFanData(const QSqlDatabase& shared, const QSqlDatabase& series, const SeriesLayout& layout, FanKind kind,
                    QStringList& problems)
{
    FanData data;
    QSqlQuery s(series);
    s.setForwardOnly(true);
    if (Run(s, QString("SELECT * FROM %1 ORDER BY CODEID").arg(layout.table), problems)) {
        const Columns columns(s);
        const int libelle = columns["LIBELLE"], type = columns["TYPE"], codeid = columns["CODEID"];
        const int ventilo = columns["VENTILO"], pv = columns[layout.priceColumn], poids = columns["POIDS"];
        // Without a JXF column the index is set to -1 and no lookup is made, so r.jxf ends up
        // empty.
        const int delaimin = columns["DELAImin"], jxf = layout.hasJxf ? columns["JXF"] : -1;
        static const char* const suffix[] = {"_M", "_D", "_Q"};
        std::array<int, 3> pdcA, pdcB;
        for (int c = 0; c < 3; ++c) {
            // For c = 1 Kvadra reads PDC_A_D; with a single pair all three places point to the
            // same PDC_A column, so a SeriesRow has the same shape in both layouts.
            pdcA[c] = columns["PDC_A" + QString(layout.dropPerCasing ? suffix[c] : "")];
            pdcB[c] = columns["PDC_B" + QString(layout.dropPerCasing ? suffix[c] : "")];
        }
        while (s.next()) {
            SeriesRow r;
            r.libelle = Text(s, libelle);
            r.type = Text(s, type);
            r.codeid = Text(s, codeid);
            r.ventilo = Text(s, ventilo);
            r.pv = Text(s, pv);
            r.poids = Text(s, poids);
            r.delaimin = Text(s, delaimin);
            r.jxf = Text(s, jxf);
            for (int c = 0; c < 3; ++c) {
                r.pdcA[c] = Text(s, pdcA[c]);
                r.pdcB[c] = Text(s, pdcB[c]);
            }
            data.series.push_back(r);
        }
    }

    ReadFans(shared, kind, "NstatRPMZOV", "MOTEUR", data, problems);
    // Comes last, once the series, fans, motors and power factors have been read.
    PrepareFanData(data);
    return data;
}

FanData LoadSingleFlowFanData(const QSqlDatabase& shared, FanKind kind, QStringList& problems)
{
    FanData data;
    QStringList codes;
    // The table and its key column change together: NstatRpmAC is keyed by MOTORID, not MOTEUR.
    if (kind == FanKind::EC)
        ReadFans(shared, kind, "NstatRPMZOV", "MOTEUR", data, problems, &codes);
    else
        ReadFans(shared, kind, "NstatRpmAC", "MOTORID", data, problems, &codes);
    // Runs after ReadFans, which fills the codes, and before PrepareFanData, so that the
    // preparation sees the units too.
    ListFansAsUnits(data, codes);
    PrepareFanData(data);
    return data;
}

namespace {

// The data of a load kept with the data module; nothing is kept when a
// table could not be read.
template <class Load>
std::shared_ptr<const FanData> Keep(const TDM1& dm, const QString& key, QStringList& problems, Load load)
{
    return dm.Kept<FanData>(key, [&]() -> std::shared_ptr<const FanData> {
        // The caller's list may already hold earlier problems, so growth is tested, not emptiness:
        // going from 2 to 3 yields a null pointer, staying at 2 yields the data.
        const qsizetype before = problems.size();
        auto data = std::make_shared<const FanData>(load());
        return problems.size() == before ? data : nullptr;
    });
}

// Part of the keys below, so that EC and AC data are kept apart.
QString KindKey(FanKind kind) { return kind == FanKind::EC ? QStringLiteral("EC") : QStringLiteral("AC"); }

}  // namespace

std::shared_ptr<const FanData> KeptFanData(const TDM1& dm, const SeriesLayout& layout, FanKind kind, QStringList& problems)
{
    // The layout names the table and its columns: one program, one layout.
    const QString key = QString("fanunits/FanData/%1/%2/%3").arg(layout.table, layout.priceColumn, KindKey(kind));
    // For Kvadra's EC fans the key is fanunits/FanData/kvadra/PVMONO/EC.
    return Keep(dm, key, problems,
                [&] { return LoadFanData(dm.SharedDb(), dm.SeriesDb(), layout, kind, problems); });
}

std::shared_ptr<const FanData> KeptSingleFlowFanData(const TDM1& dm, FanKind kind, QStringList& problems)
{
    // Its own prefix keeps this data, loaded without a series table, apart from KeptFanData's.
    return Keep(dm, "fanunits/SingleFlowFanData/" + KindKey(kind), problems,
                [&] { return LoadSingleFlowFanData(dm.SharedDb(), kind, problems); });
}

std::optional<AdRow> LoadAdRow(const QSqlDatabase& shared, const QString& typead)
{
    QSqlQuery q(shared);
    q.prepare("SELECT * FROM AD WHERE TYPEAD = ?");
    q.addBindValue(typead);
    // Nothing is returned both when the query fails and when no row matches; of several matches
    // the first is read.
    if (!q.exec() || !q.next())
        return std::nullopt;
    const Columns columns(q);
    AdRow row;
    row.rpm = Text(q, columns["RPM"]);
    for (int k = 0; k < kTablePoints; ++k) {
        // Unpadded numbers here: k = 0 reads M3_1 and NSTAT1, unlike the two-digit names of the
        // fan tables.
        row.flow[k] = Text(q, columns["M3_" + QString::number(k + 1)]);
        row.nstat[k] = Text(q, columns["NSTAT" + QString::number(k + 1)]);
    }
    return row;
}

}  // namespace fanunits
