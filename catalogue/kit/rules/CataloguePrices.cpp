/*
 * Turns the choices of an offer into article numbers and price lines. Article numbers are mostly a
 * size base plus an offset for the choice, and the box functions collect them into one list per
 * box. offer::kNoDrawing stands for a choice without an article, and DetailPrix adds nothing for
 * it. The application numbers 0 to 6 index several small tables and conditions here, which have to
 * stay in step.
 */
#include "catalogue/kit/rules/CataloguePrices.h"

#include "framework/offer/OptionTypes.h"
#include "framework/offer/Accessories.h"

namespace catalogue {

void DetailPrix(const QVector<offer::PriceRow>& rows, int nodessin, const offer::PriceSettings& settings,
                QVector<offer::PriceLine>& out, const Descriptions& descriptions, const QVector<LabelMarker>& markers,
                int described)
{
    if (nodessin == offer::kNoDrawing)
        return;
    // The description of each line of the article by its position.
    QStringList texts;
    // `texts` gets one entry per matching row, empty ones included, so its size is the position of
    // the current line. With `described` = 2 and a marker on the second of three rows, the texts
    // are descriptions[0], the marker's text and an empty one; descriptions[1] is not used.
    for (const offer::PriceRow& r : rows) {
        if (r.nodessin != nodessin)
            continue;
        QString text;
        // If several markers occur in a label, the first in `markers` wins.
        const auto marker = std::find_if(markers.begin(), markers.end(),
                                         [&r](const LabelMarker& m) { return r.libelle.contains(m.marker); });
        if (marker != markers.end())
            text = marker->text;
        else if (texts.size() < described && texts.size() < static_cast<qsizetype>(descriptions.size()))
            text = descriptions[texts.size()];
        texts << text;
    }
    // The first article of a grid is the unit (or the box) itself: a grid
    // without it is no offer.
    if (out.isEmpty())
        offer::RequiredArticle(rows, nodessin, settings, out, texts);
    else
        offer::DetailPrix(rows, nodessin, settings, out, texts);
}

void CalculAccessoires(TDM1& dm, const QString& sizeText, bool codeInLabel)
{
    QHash<int, QString> labels;
    for (const OptionCatalogueRow& row : OptionCatalogue(dm, sizeText))
        labels.insert(row.num, (codeInLabel ? row.code + " " : QString()) +
                                   dm.Text(TextFamily::ListeOptions, QString::number(row.num)));
    offer::CalculAccessoires({dm.Accessoires1, dm.Accessoires2, dm.Accessoires3, dm.Accessoires4}, labels,
                             dm.NbDecimales, offer::BadAccessoryNumber::ZeroTotal);
}

int CoilApplicationCode(int item)
{
    // Applications 5 and 6 share the codes of 2 and 3, and a number outside 0 to 6 gives 0. With a
    // size base of 1000, application 5 gives centre drawing 1502.
    static constexpr int kCodes[] = {0, 1, 2, 3, 4, 2, 3};
    return item >= 0 && item < 7 ? kCodes[item] : 0;
}

int CoilBoxCentreDrawing(int sizeBase, int application) { return sizeBase + 500 + CoilApplicationCode(application); }

int FilterBoxCentreDrawing(int sizeBase, int item) { return item == 0 ? sizeBase + 600 : sizeBase; }

// Left items count from 550 and right ones from 560, so the ranges stay apart only for items 0 to
// 9. On base 1000, item 3 is 1553 left and 1563 right.
int BoxSideDrawing(int sizeBase, bool left, int item) { return sizeBase + (left ? 550 : 560) + item; }

// Kit 2 is one article for every size, kit 1 depends on size and application, and other values
// have no article. On base 1000, kit 1 gives 1514 for application 1 and 1510 for 3, 4, 6 or an
// unknown application.
int ValveKitArticle(int sizeBase, int application, int kit)
{
    if (kit == 2)
        return 100001;
    if (kit != 1)
        return offer::kNoDrawing;
    static constexpr int kStep[] = {1, 4, 3, 0, 0, 2, 0};
    return sizeBase + 510 + (application >= 0 && application < 7 ? kStep[application] : 0);
}

namespace {

QVector<BoxArticle> BoxSidesAndRoof(int sizeBase, const BoxChoices& c)
{
    // The roof line is listed even without an article, so the list keeps its length and order.
    return {{BoxLine::Left, c.left, BoxSideDrawing(sizeBase, true, c.left)},
            {BoxLine::Right, c.right, BoxSideDrawing(sizeBase, false, c.right)},
            {BoxLine::Roof, c.mounting, c.mounting == 1 ? sizeBase + 998 : offer::kNoDrawing}};
}

}  // namespace

QVector<BoxArticle> CoilBoxArticles(int sizeBase, const BoxChoices& c)
{
    QVector<BoxArticle> lines{{BoxLine::Centre, c.centre, CoilBoxCentreDrawing(sizeBase, c.centre)}};
    lines << BoxSidesAndRoof(sizeBase, c);
    // The centre choice is also the application here, so changing it can change both the centre
    // and the valve kit article.
    lines << BoxArticle{BoxLine::ValveKit, c.valveKit, ValveKitArticle(sizeBase, c.centre, c.valveKit)};
    return lines;
}

QVector<BoxArticle> FilterBoxArticles(int sizeBase, const BoxChoices& c)
{
    QVector<BoxArticle> lines{{BoxLine::Centre, c.centre, sizeBase + 600}};
    lines << BoxSidesAndRoof(sizeBase, c);
    return lines;
}

ValveKitRule ValveKitFor(int application)
{
    // These are the applications from 1 to 6 whose step in ValveKitArticle is 0.
    if (application == 3 || application == 4 || application == 6)
        return {2, false};
    return {1, true};
}

bool CoilApplicationOffered(int item, int postHeating)
{
    if (item < 1 || item > 6)
        return false;
    return postHeating == 0 || item == 2 || item == 4;
}

int CoilApplicationFor(int item, int postHeating)
{
    if (CoilApplicationOffered(item, postHeating))
        return item;
    // The fallback is itself an offered application: 1 without post-heating, 2 with it. Item 5
    // with post-heating therefore becomes 2.
    return postHeating == 0 ? 1 : 2;
}

bool PostHeatingWithApplication(int application)
{
    return application == 2 || application == 4 || application == 5 || application == 6;
}

int BoxSideDefault(bool smallClass, int duct)
{
    // The small class is tested first, so `duct` has no effect on it.
    if (smallClass)
        return 4;
    return duct == 1 ? 3 : 0;
}

}  // namespace catalogue
