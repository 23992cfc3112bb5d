#include "fanunits/FanDataLoader.h"

#include "framework/numbers/Numbers.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace fanunits {

namespace {

// A column as the program's number format writes it: texts as stored,
// real columns through the number format (decimal comma), NULL empty.
QString Text(const QSqlQuery& q, const QString& column)
{
    const int i = q.record().indexOf(column);
    if (i < 0)
        return {};
    const QVariant v = q.value(i);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double)
        return num::FloatToStr(v.toDouble());
    return v.toString();
}

QString Two(int k)
{
    return QString("%1").arg(k, 2, 10, QChar('0'));
}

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
        while (f.next()) {
            FanRow r;
            r.codeid = Text(f, "CODEID");
            r.libelle = Text(f, "LIBELLE");
            r.moteur = Text(f, "MOTEUR");
            r.test = Text(f, "TEST");
            r.sect_h = Text(f, "SECT_H");
            r.sect_l = Text(f, "SECT_L");
            r.typead = Text(f, "TYPEAD");
            r.blades = Text(f, "BLADES");
            r.kmq = Text(f, "KMQ");
            r.plagemin = Text(f, "PLAGEMIN");
            r.plagemax = Text(f, "PLAGEMAX");
            r.graphmin = Text(f, "GRAPHMIN");
            r.graphmax = Text(f, "GRAPHMAX");
            r.calib_prot = Text(f, "CALIB_PROT");
            r.tension = Text(f, "TENSION");
            r.poles = Text(f, "POLES");
            r.frequence = Text(f, "FREQUENCE");
            r.speed = Text(f, "SPEED");
            r.condens = Text(f, "CONDENS");
            r.pamin = Text(f, "PAMIN");
            r.pamax = Text(f, "PAMAX");
            r.tmin = Text(f, "TMIN");
            r.tmax = Text(f, "TMAX");
            r.tri = Text(f, "TRI") == "1";
            r.motorid = Text(f, "MOTORID");
            r.tmoy = Text(f, "TMOY");
            r.motor = Text(f, "MOTOR");
            r.ipclass = Text(f, "IPCLASS");
            r.thclass = Text(f, "THCLASS");
            r.conformity = Text(f, "CONFORMITY");
            r.esb = Text(f, "ESB");
            r.amin = Text(f, "AMIN");
            r.amoy = Text(f, "AMOY");
            r.amax = Text(f, "AMAX");
            r.wmin = Text(f, "WMIN");
            r.wmoy = Text(f, "WMOY");
            r.wmax = Text(f, "WMAX");
            static const char* const rows[] = {"M3H_", "PSTAT_", "RPM_", "WATT_", "AMP_"};
            for (int row = 0; row < 5; ++row)
                for (int k = 0; k < kTablePoints; ++k)
                    r.donnees[row][k] = Text(f, rows[row] + Two(k + 1));
            if (codes)
                *codes << r.codeid;
            data.fans[r.codeid] = r;
        }
    }

    QSqlQuery m(shared);
    m.setForwardOnly(true);
    if (Run(m, "SELECT * FROM " + motorTable, problems)) {
        while (m.next()) {
            MotorRow r;
            for (int k = 0; k < 10; ++k) {
                r.rpm[k] = Text(m, "RPM" + QString::number(k + 1));
                r.n[k] = Text(m, "N" + QString::number(k + 1));
            }
            data.motors[Text(m, motorKey)] = r;
        }
    }

    QSqlQuery c(shared);
    c.setForwardOnly(true);
    if (Run(c, "SELECT * FROM WabsCosPhi LIMIT 1", problems) && c.next()) {
        CosPhiTable t;
        for (int k = 0; k < 10; ++k) {
            t.wabs[k] = Text(c, "WABS_" + Two(k + 1));
            t.cosphi[k] = Text(c, "COSPHI_" + Two(k + 1));
        }
        data.cosphi = t;
    }
}

}  // namespace

SeriesLayout SeriesLayout::Kvadra()
{
    return {"kvadra", "PVMONO", true, false};
}

SeriesLayout SeriesLayout::Femo()
{
    return {"femo", "PV", false, true};
}

FanData LoadFanData(const QSqlDatabase& shared, const QSqlDatabase& series, const SeriesLayout& layout, FanKind kind,
                    QStringList& problems)
{
    FanData data;
    QSqlQuery s(series);
    s.setForwardOnly(true);
    if (Run(s, QString("SELECT * FROM %1 ORDER BY CODEID").arg(layout.table), problems)) {
        while (s.next()) {
            SeriesRow r;
            r.libelle = Text(s, "LIBELLE");
            r.type = Text(s, "TYPE");
            r.codeid = Text(s, "CODEID");
            r.ventilo = Text(s, "VENTILO");
            r.pv = Text(s, layout.priceColumn);
            r.poids = Text(s, "POIDS");
            r.delaimin = Text(s, "DELAImin");
            if (layout.hasJxf)
                r.jxf = Text(s, "JXF");
            static const char* const suffix[] = {"_M", "_D", "_Q"};
            for (int c = 0; c < 3; ++c) {
                r.pdcA[c] = Text(s, "PDC_A" + QString(layout.dropPerCasing ? suffix[c] : ""));
                r.pdcB[c] = Text(s, "PDC_B" + QString(layout.dropPerCasing ? suffix[c] : ""));
            }
            data.series.push_back(r);
        }
    }

    ReadFans(shared, kind, "NstatRPMZOV", "MOTEUR", data, problems);
    PrepareFanData(data);
    return data;
}

FanData LoadSingleFlowFanData(const QSqlDatabase& shared, FanKind kind, QStringList& problems)
{
    FanData data;
    QStringList codes;
    if (kind == FanKind::EC)
        ReadFans(shared, kind, "NstatRPMZOV", "MOTEUR", data, problems, &codes);
    else
        ReadFans(shared, kind, "NstatRpmAC", "MOTORID", data, problems, &codes);
    ListFansAsUnits(data, codes);
    PrepareFanData(data);
    return data;
}

std::optional<AdRow> LoadAdRow(const QSqlDatabase& shared, const QString& typead)
{
    QSqlQuery q(shared);
    q.prepare("SELECT * FROM AD WHERE TYPEAD = ?");
    q.addBindValue(typead);
    if (!q.exec() || !q.next())
        return std::nullopt;
    AdRow row;
    row.rpm = Text(q, "RPM");
    for (int k = 0; k < kTablePoints; ++k) {
        row.flow[k] = Text(q, "M3_" + QString::number(k + 1));
        row.nstat[k] = Text(q, "NSTAT" + QString::number(k + 1));
    }
    return row;
}

}  // namespace fanunits
