// Data errors the calculations meet: a missing table row, a zero flow or
// section, a coefficient or setting that cannot be used. A calculation that
// meets one does not divide by zero or take a logarithm of zero; it leaves
// the value it could not compute at zero (or the result unrated) and reports
// the issue, and the window tells the user with IssueMessage.
#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace plafo {

struct CalcIssue {
    enum class Kind {
        MissingRow,         // no table row for the subject
        ZeroFlow,           // an air flow of zero where a velocity or a heating law needs one
        ZeroSection,        // a free section (or fan outlet) of zero
        BadCoefficient,     // a coefficient that makes the law undefined (b of zero, ...)
        BadNumber,          // a text that should be a number
        NoExchangerResult,  // the exchanger gave no result for these flows
        NoPowerFactor,      // the power-factor table does not cover the fan's power
        IncompleteCurve,    // a tabulated curve without usable points
        NotRated,           // the fan cannot be rated at this duty point
        NoSoundData,        // the fan sound library gave no spectra
    };
    Kind kind;
    QString subject;  // what it concerns, as data names it ("FILTREpul (450 YK R)", "TAntifreeze = 'x'")

    bool operator==(const CalcIssue&) const = default;
};

using CalcIssues = QList<CalcIssue>;

// Translation key of the kind's message.
QString IssueKey(CalcIssue::Kind kind);

// The message for the user: the translated text of the issue's kind followed
// by its subject; several issues give one line each. `txt` looks a
// translation key up (TDM1::Txt).
QString IssueMessage(const CalcIssues& issues, const std::function<QString(const QString& key)>& txt);

}  // namespace plafo
