/*
 * Describes to the Plafo component routine which record belongs to a component and what each air
 * path rates and sums. recordOf leads from a component code and an air path to a record, the code
 * lists say what to rate for a model, and the record lists say what to add up. ToviraLayout()
 * starts from a copy of ComponentLayout() and replaces what differs, so a change to the first
 * table reaches both programs.
 */
#include "series/zh_tovira/calc/Layout.h"

#include "series/zh_tovira/config/Models.h"

#include <QHash>

namespace zh {

const plafo::ComponentLayout& ComponentLayout()
{
    static const plafo::ComponentLayout layout = [] {
        plafo::ComponentLayout l;
        l.records = 19;
        // Only the exact text "Air vicie" selects the second number; any other text counts as
        // supply. "ER" thus gives 3 for "Air neuf" and 10 for "Air vicie", and an unknown code
        // gives no record.
        l.recordOf = [](const QString& SING, const QString& air) -> std::optional<int> {
            // Supply and extract record of each code (-1: none on that path).
            static const QHash<QString, std::pair<int, int>> records = {
                {"AU", {0, 0}},     {"AUCT", {1, 1}},  {"CT", {2, 9}},       {"ER", {3, 10}},
                {"MSb", {4, 11}},   {"MSt", {5, 12}},  {"SR", {6, 13}},      {"KWin", {7, 7}},
                {"KWout", {8, 8}},  {"VK", {14, 14}},  {"FILTREpul", {15, 15}}, {"FILTREext", {16, 16}},
                {"INTERNE", {17, 18}},
            };
            const auto it = records.constFind(SING);
            if (it == records.constEnd())
                return std::nullopt;
            return air == QLatin1String("Air vicie") ? it->second : it->first;
        };
        // KWout, record 8, is not summed here, although recordOf knows it; ToviraLayout() adds it.
        l.freshRecords = {0, 1, 2, 3, 4, 5, 6, 7, record::SupplyFilter, record::InterneSupply};
        l.exhaustRecords = {9, 10, 11, 12, 13, 14, record::ExtractFilter, record::InterneExtract};
        l.freshLot6Records = {record::SupplyFilter, record::InterneSupply};
        l.exhaustLot6Records = {record::ExtractFilter, record::InterneExtract};
        l.freshCodes = [](const QString& modele, bool preElectric, bool) {
            QStringList codes = {"INTERNE"};
            if (preElectric)
                codes << "KWin";
            if (HasInletConnection(modele))
                codes << "ER";
            codes << "FILTREpul" << "SR";
            return codes;
        };
        l.exhaustCodes = [](const QString& modele) {
            QStringList codes = {"INTERNE"};
            if (HasInletConnection(modele))
                codes << "ER";
            codes << "FILTREext" << "SR";
            return codes;
        };
        return l;
    }();
    return layout;
}

const plafo::ComponentLayout& ToviraLayout()
{
    static const plafo::ComponentLayout layout = [] {
        plafo::ComponentLayout l = ComponentLayout();
        // Without this entry the post-heater would be rated through "KWout" below, but its
        // pressure drop would be missing from the supply sum.
        l.freshRecords.push_back(kPostHeaterRecord);
        l.freshCodes = [](const QString&, bool preElectric, bool postElectric) {
            QStringList codes = {"INTERNE"};
            if (preElectric)
                codes << "KWin";
            if (postElectric)
                codes << "KWout";
            codes << "ER" << "FILTREpul";
            return codes;
        };
        l.exhaustCodes = [](const QString&) { return QStringList{"INTERNE", "FILTREext", "SR"}; };
        return l;
    }();
    return layout;
}

}  // namespace zh
