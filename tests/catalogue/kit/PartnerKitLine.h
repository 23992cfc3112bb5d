// The partner's kit line of a catalogue offer's base file: once, between
// the unit's articles and the coil box's, or not at all.
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

inline void ExpectPartnerKitLine(const QString& baseFile, const QString& kitLine, bool ordered,
                                 const QString& unitCode, const QString& boxCode)
{
    QFile file(baseFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << baseFile.toStdString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    const std::string all = lines.join('\n').toStdString();
    EXPECT_TRUE(lines.filter("Kit perso").size() <= 1) << all;
    if (!ordered) {
        EXPECT_FALSE(lines.contains(kitLine)) << all;
        return;
    }
    ASSERT_EQ(lines.count(kitLine), 1) << all;
    const auto lineOf = [&lines](const QString& code) {
        return lines.indexOf(QRegularExpression("^" + QRegularExpression::escape(code) + ";.*"));
    };
    const qsizetype unit = lineOf(unitCode);
    ASSERT_GT(unit, 0) << all;
    EXPECT_LT(unit, lines.indexOf(kitLine)) << all;
    EXPECT_EQ(lines.indexOf(kitLine) + 1, lineOf(boxCode)) << all;
}
