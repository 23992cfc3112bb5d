// The coil box page's round-connection notes: a box with an "ER" on both
// sides, and the notes of a recorded document naming the diameter.
#pragma once

#include "catalogue/kit/rules/CatalogueChoices.h"
#include "printing/RecordingCanvas.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

inline catalogue::Choices WithRoundBoxSides(catalogue::Choices c)
{
    c.coilBox = true;
    c.coilLeft = c.coilRight = 4;  // ER
    return c;
}

// `count` notes, each ending with the diameter `mm`.
inline void ExpectBoxRoundNotes(const printing::RecordingCanvas& r, int count, const QString& mm)
{
    const QStringList notes = r.Texts().filter(QString::fromUtf8(" - ER \u00d8 "));
    ASSERT_EQ(notes.size(), count) << notes.join('|').toStdString();
    for (const QString& note : notes)
        EXPECT_TRUE(note.endsWith(QString::fromUtf8("\u00d8 ") + mm + " mm")) << note.toStdString();
}
