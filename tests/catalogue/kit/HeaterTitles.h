// The electric heater titles of a catalogue document: the pre-heater's
// "txt0534 (txt0532) - <pre>" and the post-heater's "txt0533 (txt0532) - <post>".
#pragma once

#include "framework/DM1.h"

#include <QStringList>

#include <gtest/gtest.h>

inline void ExpectHeaterTitles(TDM1& dm, const QStringList& texts, const QString& pre, const QString& post)
{
    const QString heater = " (" + dm.Txt("txt0532") + ") - ";
    EXPECT_TRUE(texts.contains(dm.Txt("txt0534") + heater + pre)) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(dm.Txt("txt0533") + heater + post)) << texts.join('|').toStdString();
}
