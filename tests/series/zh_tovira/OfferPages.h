// What the Orvex ZH and Tovira offer tests share: fan records as the fan
// windows leave them, and what they read back from a written PDF: its text
// and page count (the Plafo offer tests' readers) and the page totals its
// page headers show.
#pragma once

#include "tests/series/plafo/print/OfferDocumentFixture.h"

#include "framework/Records.h"

#include <QRegularExpression>
#include <QSet>

// A fan record as the fan windows leave it, with the figures the fan block
// and the ecodesign sheet read.
inline MyFan Fan(const QString& flow, const QString& pint, const QString& pext, const QString& pdispo, const QString& watt)
{
    MyFan f;
    f.modelefan = "K3G250";
    f.nbrefan = "1";
    f.debitfan = flow;
    f.PstatIntFan = pint;
    f.PstatExtFan = pext;
    f.PstatDispoFan = pdispo;
    f.RPMFan = "2100";
    f.VoltFan = "230";
    f.AMPFan = "1,2";
    f.KWFan = watt;
    return f;
}

// The page totals the page headers show ("Page : k/n").
inline QSet<int> PageTotals(const QString& text)
{
    QSet<int> totals;
    static const QRegularExpression header("Page :\\s+\\d+\\s*/\\s*(\\d+)");
    for (QRegularExpressionMatchIterator it = header.globalMatch(text); it.hasNext();)
        totals.insert(it.next().captured(1).toInt());
    return totals;
}
