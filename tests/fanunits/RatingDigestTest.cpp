// The ratings over the programs' own data sets, held against digests of
// every record they produced when the digests were taken: any change of a
// text, a curve point or the order of the list shows as a changed digest.
// Each case digests one program's fan kind and casing type over a grid of
// duty points, casings and filters; the digests are in
// data/rating-digests.tsv. After a deliberate change of the results, run
// the test with VELMORA_WRITE_RATING_DIGESTS=<file> to write them anew.
#include "fanunits/FanDataLoader.h"
#include "tests/support/TestEnv.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace fanunits;

namespace {

// Opens a data file under its own connection name, read-only, so that a missing file fails to open
// instead of being created empty. A failure is recorded but does not end the test. The names must
// differ, as adding one already in use replaces that connection.
QSqlDatabase OpenBuilt(const QString& name, const QString& file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setDatabaseName(file);
    db.setConnectOptions("QSQLITE_OPEN_READONLY");
    EXPECT_TRUE(db.open()) << qPrintable(file);
    return db;
}

// All that is added runs into one SHA-256 in the order of the calls, so moving an Add call changes
// the result as surely as changing a value does.
class Digest {
public:
    void Add(const QString& text)
    {
        // The length first, so that neighbouring texts cannot trade characters.
        const qsizetype n = text.size();
        // The length goes in as it lies in memory, so the digests depend on the width and byte
        // order of qsizetype too. "ab", "c" and "a", "bc" now differ by their lengths; a null and
        // an empty text both add just a 0.
        hash_.addData(QByteArrayView(reinterpret_cast<const char*>(&n), sizeof n));
        hash_.addData(QByteArrayView(reinterpret_cast<const char*>(text.utf16()), n * 2));
    }
    // A field of a record, a text or a value read as its text.
    struct Field {
        // These constructors convert implicitly, so that one braced list can mix the three kinds
        // of pointer. Only the pointer is captured: the record has to live until read is called,
        // which Add does within the same statement.
        Field(const QString* text) : read([text] { return *text; }) {}
        Field(const RowText* text) : read([text] { return text->text(); }) {}
        Field(const NumberText* value) : read([value] { return value->text(); }) {}
        std::function<QString()> read;
    };
    void Add(std::initializer_list<Field> fields)
    {
        for (const Field& f : fields)
            Add(f.read());
    }
    void Add(const PlotArray50& points)
    {
        // The whole array goes in as bytes, points beyond the curve's count included, so a change
        // in the last bit of a coordinate shows. This needs a point type without padding, whose
        // bytes would be arbitrary.
        hash_.addData(QByteArrayView(reinterpret_cast<const char*>(points.data()), sizeof(PlotArray50)));
    }
    void Add(const CurvePair& curve)
    {
        Add(static_cast<const PlotArray50&>(curve.in));
        Add(static_cast<const PlotArray50&>(curve.out));
        Add(QString::number(curve.count));
    }
    void Add(const FanTexts& texts)
    {
        // Takes the row constants as consecutive numbers; a row numbered outside this range would
        // not be digested.
        for (int row = kFlowRow; row <= kCurrentRow; ++row)
            for (const QString& t : texts[row])
                Add(t);
    }
    QString Result() const { return QString::fromLatin1(hash_.result().toHex().left(24)); }

private:
    QCryptographicHash hash_{QCryptographicHash::Sha256};
};

// Fields go in by position, without names: swapping two or adding one changes the EC digests
// though no rating changed.
void AddRecord(Digest& d, const TECM_fans& r)
{
    d.Add({&r.kvadra, &r.taille, &r.codeid, &r.id, &r.nom, &r.moteur, &r.test, &r.m3h_A, &r.pa_A, &r.m3h_B,
           &r.pa_B, &r.m3h_C, &r.pa_C, &r.padyn, &r.padispo, &r.watt_A, &r.watt_B, &r.watt_C, &r.cosphi, &r.amp,
           &r.rpmA, &r.rpmB, &r.rpmC, &r.NstatMot_A, &r.NstatMot_B, &r.NstatMot_C, &r.NstatFan, &r.NTotFan,
           &r.sect_h, &r.sect_l, &r.ad, &r.blades, &r.KMQ, &r.plagemin, &r.plagemax, &r.pdc_int, &r.pa_tot,
           &r.pv, &r.poids, &r.graphmin, &r.graphmax, &r.calib_prot, &r.delaimin, &r.JXFid, &r.TensionAlim,
           &r.tension, &r.frequence, &r.NAerStat_A, &r.NAerTot_A, &r.NAerStat_B, &r.NAerTot_B, &r.pamin,
           &r.pamax, &r.tmin, &r.tmoy, &r.tmax, &r.motor, &r.ipclass, &r.thclass, &r.conformity, &r.amin,
           &r.amoy, &r.amax, &r.wmin, &r.wmoy, &r.wmax});
    d.Add(r.donnees);
    for (const CurvePair* c : {&r.splineM3HPA, &r.splineM3HRPM, &r.splineM3HW, &r.courbesyst, &r.splineM3HA})
        d.Add(*c);
}

void AddRecord(Digest& d, const VAZ_fans& r)
{
    d.Add({&r.kvadra, &r.taille, &r.codeid, &r.id, &r.nom, &r.test, &r.m3h_A, &r.pa_A, &r.m3h_B, &r.pa_B,
           &r.m3h_C, &r.pa_C, &r.ecart, &r.padyn, &r.padispo, &r.watt_B, &r.cosphi, &r.amp_B, &r.tension,
           &r.frequence, &r.rpmA, &r.rpmB, &r.rpmC, &r.sect_h, &r.sect_l, &r.ad, &r.blades, &r.poles,
           &r.NstatFan, &r.NTotFan, &r.speed, &r.capa, &r.KMQ, &r.pamin, &r.pamax, &r.tmin, &r.tmax, &r.pdc_int,
           &r.pa_tot, &r.pv, &r.poids, &r.delaimin, &r.JXFid, &r.motorid, &r.padynC, &r.watt_C, &r.amp_C,
           &r.NstatMot_C, &r.NAerStat_C, &r.NAerTot_C, &r.motor, &r.ipclass, &r.thclass, &r.conformity, &r.esb,
           &r.amin, &r.amax, &r.wmin, &r.wmax, &r.m3hTmin, &r.m3hTmax});
    d.Add(r.tri ? QStringLiteral("tri") : QStringLiteral("mono"));
    d.Add(r.donnees);
    // The system curve comes last here but fourth in the EC record; either order is fixed by the
    // stored digests.
    for (const CurvePair* c : {&r.splineM3HPA, &r.splineM3HRPM, &r.splineM3HW, &r.splineM3HA, &r.courbesyst})
        d.Add(*c);
}

// Duty points from none and 0 to beyond every fan, some of them on flows
// and pressures of the tables.
const char* const kFlows[] = {"", "0", "150", "400", "800", "1000", "1250", "1800", "2500",
                              "3000", "3500", "4400", "6000", "12000", "1234,5"};
const char* const kPressures[] = {"", "0", "40", "100", "150", "250", "400", "600", "900", "77,7"};
const char* const kAccess[] = {"A", "B", "C"};

// The data set belongs to the test and must outlive the case. The ec flag picks the request type
// and select function, so it has to match the fan kind that was loaded.
struct Case {
    QString name;
    const FanData* data;
    RatingRules rules;
    QString type;  // casing type; empty for the single-flow ratings
    bool ec;
};

// Rates every duty point of the grid in each casing and digests the lists.
// The access class and (AC) the pole and supply filters turn with the duty
// point, so each of them meets many points.
template <class Request, class List>
QString DigestOf(const Case& c, List (*select)(const FanData&, const Request&, const RatingRules&), int& records)
{
    Digest d;
    int turn = 0;
    // Single-flow ratings use casing 0 alone; the others run through 0 to 2, cast to the
    // enumeration below.
    const bool singleFlow = c.type.isEmpty();
    for (int casing = 0; casing < (singleFlow ? 1 : 3); ++casing)
        for (const char* flow : kFlows)
            for (const char* pressure : kPressures) {
                if (c.rules.zeroDuty == ZeroDuty::RatedAsOne && (!*flow || !*pressure))
                    continue;  // those programs always send a number
                Request request;
                request.duty = {flow, pressure};
                request.typeVentilo = c.type;
                request.casing = static_cast<Casing>(casing);
                // The filters together repeat after 48 points. Turn 5, for example, gets class C
                // (5 % 3 = 2), pole filter 5 % 4 = 1 and supply filter 5 / 4 = 1.
                request.accesKMQ = kAccess[turn % 3];
                if constexpr (std::is_same_v<Request, AcRequest>) {
                    request.poles = static_cast<PoleFilter>(turn % 4);
                    request.supply = static_cast<SupplyFilter>((turn / 4) % 4);
                }
                // Skipped points use up no turn. A value put into the grid shifts the filters of
                // the points after it, and so changes the digest twice over.
                ++turn;
                const List list = select(*c.data, request, c.rules);
                // With the size first, an empty list leaves its mark too, and a record cannot pass
                // from one duty point to the next unnoticed.
                d.Add(QString::number(list.size()));
                for (const auto& r : list)
                    AddRecord(d, r);
                records += static_cast<int>(list.size());
            }
    return d.Result();
}

QString DigestFile()
{
    return QStringLiteral(VELMORA_FANUNITS_TEST_DATA "/rating-digests.tsv");
}

// Reads lines of name, tab and digest. A file that cannot be opened gives an empty map, which
// makes the cases fail in the comparison. Lines without exactly one tab are passed over, and of
// two lines with the same name the later one counts.
std::map<QString, QString> ReadDigests()
{
    std::map<QString, QString> digests;
    QFile file(DigestFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return digests;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList parts = in.readLine().split('\t');
        if (parts.size() == 2)
            digests[parts[0]] = parts[1];
    }
    return digests;
}

}  // namespace

TEST(RatingDigests, EveryRecordOfTheDataSetsIsRatedAsBefore)
{
    const QString built = testenv::BuiltProgramsDir();
    QSqlDatabase shared = OpenBuilt("digest_shared", built + "/Common Files/DatasVelmoraGroup.sqlite");
    QSqlDatabase kvadra = OpenBuilt("digest_kvadra", built + "/Kvadra/Datas/DatasKvadra.sqlite");
    QSqlDatabase femo = OpenBuilt("digest_femo", built + "/Femo/Datas/DatasFemo.sqlite");
    QStringList problems;
    const FanData kvadraEc = LoadFanData(shared, kvadra, SeriesLayout::Kvadra(), FanKind::EC, problems);
    const FanData kvadraAc = LoadFanData(shared, kvadra, SeriesLayout::Kvadra(), FanKind::AC, problems);
    const FanData femoEc = LoadFanData(shared, femo, SeriesLayout::Femo(), FanKind::EC, problems);
    const FanData femoAc = LoadFanData(shared, femo, SeriesLayout::Femo(), FanKind::AC, problems);
    FanData singleEc = LoadSingleFlowFanData(shared, FanKind::EC, problems);
    FanData singleAc = LoadSingleFlowFanData(shared, FanKind::AC, problems);
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join('\n'));
    for (FanData* d : {&singleEc, &singleAc}) {
        QStringList codes;
        for (const auto& [code, fan] : d->fans)
            codes << code;
        // The codes are gathered first, so the walk over the fans has ended before the data set is
        // handed over to be changed.
        ListFansAsUnits(*d, codes);
    }

    // The names are the keys of the digest file: a renamed case finds no digest and fails until
    // the file is written anew.
    const std::vector<Case> cases = {
        {"Kvadra EC ZOV3", &kvadraEc, RatingRules::Kvadra(), "ZOV3", true},
        {"Kvadra EC ZOV5", &kvadraEc, RatingRules::Kvadra(), "ZOV5", true},
        {"Kvadra EC wZOV", &kvadraEc, RatingRules::Kvadra(), "wZOV", true},
        {"Kvadra AC", &kvadraAc, RatingRules::Kvadra(), "AC", false},
        {"Femo EC ZOV", &femoEc, RatingRules::Femo(), "ZOV", true},
        {"Femo AC", &femoAc, RatingRules::Femo(), "AC", false},
        {"Single-flow EC", &singleEc, RatingRules::SingleFlow(), "", true},
        {"Single-flow AC", &singleAc, RatingRules::SingleFlow(), "", false},
    };
    const std::map<QString, QString> expected = ReadDigests();
    std::map<QString, QString> found;
    int records = 0;
    for (const Case& c : cases) {
        found[c.name] = c.ec ? DigestOf<EcRequest>(c, &SelectEC, records) : DigestOf<AcRequest>(c, &SelectAC, records);
        const auto it = expected.find(c.name);
        // A mismatch does not stop the loop, so the map of found digests is complete when it is
        // written below.
        EXPECT_TRUE(it != expected.end() && it->second == found[c.name]) << qPrintable(c.name) << " rated otherwise";
    }
    // Guards against digests taken over nearly empty lists, which, once stored, would match on
    // later runs.
    EXPECT_GT(records, 10000) << "the grid covers the data sets";

    // Writing comes on top of the comparison: the run that writes changed digests still reports
    // them as failures. The map puts the lines in order of name.
    if (const QByteArray out = qgetenv("VELMORA_WRITE_RATING_DIGESTS"); !out.isEmpty()) {
        QFile file(QString::fromLocal8Bit(out));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream stream(&file);
        for (const auto& [name, digest] : found)
            stream << name << '\t' << digest << '\n';
    }
    // The names are copied into the list before the loop clears the handles, which then no longer
    // know them. The handles go first because removeDatabase expects that no handle still uses the
    // connection.
    for (const QString& name : {shared.connectionName(), kvadra.connectionName(), femo.connectionName()}) {
        shared = kvadra = femo = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
}
