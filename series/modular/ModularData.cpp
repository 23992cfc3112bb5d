/*
 * Reads the tables behind the modular programs and turns their rows into plain values. A model's
 * drawings and the articles are loaded once into a ModelData; later lookups, and the view handed
 * to the assembly rules, are answered from that copy without touching the database. Coil faces and
 * fan flows are queried at each call instead. The queries go through Run, which throws when one
 * fails, so an empty result means that no row matched.
 */
#include "series/modular/ModularData.h"

#include "framework/numbers/Numbers.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <stdexcept>

namespace modular {

namespace {

// Binds the values to the question marks in list order and returns the executed query standing
// before its first row, so a caller must call next() before reading.
QSqlQuery Run(QSqlDatabase db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q(db);
    // Has to be set before the query runs; the callers here step through the rows once with
    // next().
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw std::runtime_error((sql + ": " + q.lastError().text()).toStdString());
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw std::runtime_error((sql + ": " + q.lastError().text()).toStdString());
    return q;
}

// Fan flows are kept as text in the number format; a text that is no
// number is no flow.
std::optional<float> FlowText(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    const std::optional<double> d = num::TryStrToFloat(v.toString());
    if (!d)
        return std::nullopt;
    return static_cast<float>(*d);
}

}  // namespace

// The drawings are narrowed to the model by its own column, while the articles are read whole.
ModelData ModelData::Load(QSqlDatabase series, const Edition& edition, const QString& model)
{
    ModelData d;
    // The column name comes from the edition, never from input.
    QSqlQuery q = Run(series,
                      "SELECT DESSIN, TYPE, TRI, HAUTEUR, LARGEUR, BALARGEUR, CID1, CID2, CID3, L30, P30, H30, "
                      "L50, P50, H50, CONSEIL FROM dessins WHERE " +
                          edition.modelColumn + " = ? ORDER BY TYPE, TRI",
                      {model});
    // The numbers follow the order of the SELECT list, with CID1 to CID3 at 6 to 8. A column
    // inserted in the middle shifts those after it.
    while (q.next()) {
        DrawingRow r;
        r.dessin = q.value(0).toString();
        r.type = q.value(1).toInt();
        r.tri = q.value(2).toInt();
        r.hauteur = q.value(3).toInt();
        r.largeur = q.value(4).toInt();
        r.balargeur = q.value(5).toInt();
        for (int i = 0; i < 3; ++i)
            r.cid[static_cast<size_t>(i)] = q.value(6 + i).toString();
        r.l30 = q.value(9).toString();
        r.p30 = q.value(10).toString();
        r.h30 = q.value(11).toString();
        r.l50 = q.value(12).toString();
        r.p50 = q.value(13).toString();
        r.h50 = q.value(14).toString();
        r.conseil = q.value(15).toString();
        d.rows_.push_back(r);
    }
    QSqlQuery a = Run(series, "SELECT CODEID, SING, LIBELLE, PRIX, COEFPRIXPE, DETAIL, POIDS, COEFPDSPE, DELAImin, "
                              "Monte FROM prix");
    while (a.next()) {
        Article art;
        art.codeid = a.value(0).toString();
        art.sing = a.value(1).toString();
        art.libelle = a.value(2).toString();
        const std::optional<double> price = offer::StoredPrice(a.value(3));
        // A price that cannot be read becomes 0 with priceKnown false, so it stays distinct from a
        // real 0; the stored text is kept beside it. The weight below works the same way.
        art.prix = price.value_or(0);
        art.priceKnown = price.has_value();
        art.storedPrice = a.value(3).toString();
        art.coefPrixPE = a.value(4).isNull() ? 1 : a.value(4).toDouble();
        art.detail = a.value(5).toString();
        const std::optional<double> weight = offer::StoredWeight(a.value(6));
        art.poids = weight.value_or(0);
        art.weightKnown = weight.has_value();
        art.storedWeight = a.value(6).toString();
        art.coefPdsPE = a.value(7).isNull() ? 1 : a.value(7).toDouble();
        art.delaimin = a.value(8).toString();
        art.monte = a.value(9).toString();
        // insert() replaces an existing entry, so of two rows with the same CODEID the later one
        // stays.
        d.articles_.insert(art.codeid, art);
    }
    return d;
}

std::optional<DrawingRow> ModelData::Drawing(const QString& dessin) const
{
    for (const DrawingRow& r : rows_)
        if (r.dessin == dessin)
            return r;
    return std::nullopt;
}

std::optional<Article> ModelData::FindArticle(const QString& codeid) const
{
    const auto it = articles_.constFind(codeid);
    if (it == articles_.constEnd())
        return std::nullopt;
    return *it;
}

// Load sorted the rows by TYPE and TRI and copy_if keeps their order, so no sort is needed here. A
// type without drawings gives an empty list.
std::vector<DrawingRow> ModelData::Family(int type) const
{
    std::vector<DrawingRow> rows;
    std::copy_if(rows_.begin(), rows_.end(), std::back_inserter(rows),
                 [type](const DrawingRow& r) { return r.type == type; });
    return rows;
}

// Both functions hold a pointer to this object, so it must outlive the view and stay where it is.
ModuleData ModelData::View() const
{
    return {[this](const QString& dessin) { return Drawing(dessin); },
            [this](const QString& code) { return FindArticle(code); }};
}

// Takes the first matching row; a NULL dimension in it reads as 0.
std::optional<std::pair<int, int>> CoilFace(QSqlDatabase shared, const QString& baType)
{
    QSqlQuery q = Run(shared, "SELECT BA_H, BA_L FROM batterie WHERE BA_TYPE = ?", {baType});
    if (!q.next())
        return std::nullopt;
    return std::make_pair(q.value(0).toInt(), q.value(1).toInt());
}

namespace {

// Flows of one table row; a field stays empty by itself when its text gives no flow.
struct FanRow {
    std::optional<float> gmin, gmax, lim;
};

// Rows of orvexkelto (of one model, or all) joined to their fan's chart
// range, each flow times the number of fans.
std::vector<FanRow> FanRows(QSqlDatabase series, QSqlDatabase shared, const QString* model)
{
    QSqlQuery t = model ? Run(series, "SELECT VENTILO, NBREVENTILO, debitlim FROM orvexkelto WHERE LIBELLE = ?",
                              {*model})
                        : Run(series, "SELECT VENTILO, NBREVENTILO, debitlim FROM orvexkelto");
    std::vector<FanRow> rows;
    while (t.next()) {
        const float n = static_cast<float>(t.value(1).toInt());
        FanRow r;
        if (const std::optional<float> lim = FlowText(t.value(2)))
            r.lim = *lim * n;
        // The two tables come through separate connections, so the join is done here with one
        // query per row. A GRAPHMAX of 2500 with 2 fans gives 5000. Without a matching fan the row
        // keeps its lim and has no chart range.
        QSqlQuery f = Run(shared, "SELECT GRAPHMIN, GRAPHMAX FROM Fan_ecm WHERE CODEID = ?", {t.value(0)});
        if (f.next()) {
            if (const std::optional<float> lo = FlowText(f.value(0)))
                r.gmin = *lo * n;
            if (const std::optional<float> hi = FlowText(f.value(1)))
                r.gmax = *hi * n;
        }
        rows.push_back(r);
    }
    return rows;
}

// Returns the best of the picked flows and skips rows where the pick is empty: 1200, none and 900
// compared with "less" give 900. With no flow at all the result is 0.
template <class Pick, class Better>
float Extreme(const std::vector<FanRow>& rows, Pick pick, Better better)
{
    std::optional<float> best;
    for (const FanRow& r : rows)
        if (const std::optional<float> v = pick(r); v && (!best || better(*v, *best)))
            best = v;
    return best.value_or(0);
}

}  // namespace

// The rows are read once and searched three times: the lowest gmin, the highest gmax and the
// highest lim, which may come from different rows.
catalogue::ModelFlows ModelFanFlows(QSqlDatabase series, QSqlDatabase shared, const QString& model)
{
    const std::vector<FanRow> rows = FanRows(series, shared, &model);
    const auto less = [](float a, float b) { return a < b; };
    const auto more = [](float a, float b) { return a > b; };
    return {Extreme(rows, [](const FanRow& r) { return r.gmin; }, less),
            Extreme(rows, [](const FanRow& r) { return r.gmax; }, more),
            Extreme(rows, [](const FanRow& r) { return r.lim; }, more)};
}

float AllSizesMax(QSqlDatabase series, QSqlDatabase shared)
{
    return Extreme(FanRows(series, shared, nullptr), [](const FanRow& r) { return r.gmax; },
                   [](float a, float b) { return a > b; });
}

}  // namespace modular
