// The ratings of the fan benchmark (SelectionBench.cpp) for a profiler:
// the data is made and one rating is made first, then `count` ratings run
// inside RateMany, so that callgrind counts those alone:
//
//     valgrind --tool=callgrind --toggle-collect='*RateMany*' build/bench/fanunits_profile ecsf 10
//
// The case is ec or ac (1,000 units), ecsf or acsf (1,000 fans of the
// single-flow program). With a third argument, the first rating's records
// are written to that file, a line each, to compare two builds' results.
#include "bench/fanunits/ThousandFans.h"
#include "fanunits/Selection.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using fanunits::FanData;
using fanunits::RatingRules;

template <class Record>
void WriteRecord(QTextStream& out, const Record& r)
{
    for (const QString& text :
         {r.kvadra.text(), r.taille.text(), r.codeid.text(), r.id.text(), r.m3h_A.text(), r.pa_A.text(),
          r.m3h_B.text(), r.pa_B.text(), r.m3h_C.text(), r.pa_C.text(), r.padyn.text(), r.padispo.text(),
          r.rpmA.text(), r.rpmB.text(), r.rpmC.text(), r.NstatFan.text(), r.NTotFan.text(), r.pdc_int.text(),
          r.pa_tot.text()})
        out << text << '|';
    const auto& sys = r.courbesyst;
    out << sys.count << '|' << sys.out[10].x << '|' << sys.out[10].y << '|' << sys.in[3].y << '\n';
}

template <class Request, class List>
using Select = List (*)(const FanData&, const Request&, const RatingRules&);

template <class Request, class List>
[[gnu::noinline]] std::size_t RateMany(const FanData& data, const Request& request, const RatingRules& rules,
                                       int count, Select<Request, List> select)
{
    std::size_t records = 0;
    for (int i = 0; i < count; ++i)
        records += select(data, request, rules).size();
    return records;
}

template <class Request, class List>
int Run(bool singleFlow, int count, const char* recordsFile, Select<Request, List> select)
{
    FanData data = singleFlow ? fanbench::ThousandFansAsUnits() : fanbench::ThousandUnits();
    Request request;
    request.duty = {"800", "200"};
    if (!singleFlow)
        request.typeVentilo = "ZOV3";
    const RatingRules rules = singleFlow ? RatingRules::SingleFlow() : RatingRules::Kvadra();
    const List first = select(data, request, rules);
    if (recordsFile) {
        QFile file(QString::fromLocal8Bit(recordsFile));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            std::fprintf(stderr, "cannot write %s\n", recordsFile);
            return 1;
        }
        QTextStream out(&file);
        for (const auto& r : first)
            WriteRecord(out, r);
    }
    std::printf("%zu records\n", RateMany(data, request, rules, count, select));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* which = argc > 1 ? argv[1] : "ecsf";
    const int count = argc > 2 ? std::atoi(argv[2]) : 10;
    const char* recordsFile = argc > 3 ? argv[3] : nullptr;
    if (!std::strcmp(which, "ec"))
        return Run(false, count, recordsFile, &fanunits::SelectEC);
    if (!std::strcmp(which, "ac"))
        return Run(false, count, recordsFile, &fanunits::SelectAC);
    if (!std::strcmp(which, "ecsf"))
        return Run(true, count, recordsFile, &fanunits::SelectEC);
    if (!std::strcmp(which, "acsf"))
        return Run(true, count, recordsFile, &fanunits::SelectAC);
    std::fprintf(stderr, "usage: %s ec|ac|ecsf|acsf [count] [records file]\n", argv[0]);
    return 2;
}
