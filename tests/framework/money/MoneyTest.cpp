// Money texts: halves in decimal round away from zero even when the binary
// product lands a hair below them; sums are exact to the cent.
#include "framework/Money.h"
#include "framework/numbers/Numbers.h"

#include <gtest/gtest.h>

TEST(Money, DecimalHalvesRoundAwayFromZero)
{
    const struct { double value; int decimals; const char* text; } cases[] = {
        {200.10 * 0.75, 2, "150,08"},   // 150,0749999… in binary
        {-200.10 * 0.75, 2, "-150,08"},
        {1.005, 2, "1,01"},
        {1.0049, 2, "1,00"},
        {1000 * 1.1 * 0.9 * 1.2, 2, "1188,00"},
        {2.5, 0, "3"},
        {1234567.895, 2, "1234567,90"},
        {0.0, 2, "0,00"},
        // The largest amounts an offer takes keep their cents: the nudge
        // stays far below a cent however large the amount.
        {99999999999.0, 2, "99999999999,00"},
        {12345678901.23, 2, "12345678901,23"},
        {-99999999999.0, 2, "-99999999999,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoneyText(c.value, c.decimals), c.text) << c.value;
}

TEST(Money, SumsAndPrices)
{
    EXPECT_NEAR(SumMoney({"0,10", "0,20", "", "1000,00"}), 1000.30, 1e-9);
    EXPECT_THROW(SumMoney({"1.000,00"}), num::ConversionError);
    UserPrices p;
    p.taux = 1.1;
    p.coeff = 0.9;
    p.markup = 1.2;
    p.coeffNet = 0.8;
    EXPECT_EQ(MoneyText(PriceInCurrency(1000, p), 2), "1188,00");
    EXPECT_EQ(MoneyText(PriceInCurrency(1000, p, true), 2), "950,40");
}
