#include "series/plafo/calc/CalcIssue.h"

#include <QStringList>

namespace plafo {

QString IssueKey(CalcIssue::Kind kind)
{
    switch (kind) {
    case CalcIssue::Kind::MissingRow: return "txt0981";
    case CalcIssue::Kind::ZeroFlow: return "txt0982";
    case CalcIssue::Kind::ZeroSection: return "txt0983";
    case CalcIssue::Kind::BadCoefficient: return "txt0984";
    case CalcIssue::Kind::BadNumber: return "txt0985";
    case CalcIssue::Kind::NoExchangerResult: return "txt0595";
    case CalcIssue::Kind::NoPowerFactor: return "txt0987";
    case CalcIssue::Kind::IncompleteCurve: return "txt0989";
    case CalcIssue::Kind::NotRated: return "txt0988";
    case CalcIssue::Kind::NoSoundData: return "txt0994";
    }
    return QString();
}

QString IssueMessage(const CalcIssues& issues, const std::function<QString(const QString& key)>& txt)
{
    QStringList lines;
    for (const CalcIssue& issue : issues) {
        QString line = txt(IssueKey(issue.kind));
        if (!issue.subject.isEmpty())
            line += " " + issue.subject;
        if (!lines.contains(line))
            lines << line;
    }
    return lines.join('\n');
}

}  // namespace plafo
