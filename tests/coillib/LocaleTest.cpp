// The texts the coil library writes do not depend on the process locale: a
// program that switches to a decimal-comma locale gets the same codes.
#include "CodeExamples.h"
#include "core/Numbers.h"
#include "geometry/CoilCode.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace coilab {
namespace {

// Switches the process to `wanted` (or to a decimal-comma locale when
// `wanted` is empty) and back on destruction. A comma locale that is not
// installed is compiled with localedef into a temporary folder, which is
// found through LOCPATH; nothing is installed.
class ScopedLocale {
public:
    explicit ScopedLocale(const std::string& wanted)
    {
        const char* current = std::setlocale(LC_ALL, nullptr);
        saved_ = current ? current : "C";
        if (const char* locpath = std::getenv("LOCPATH"))
            savedLocpath_ = locpath;
        if (!wanted.empty()) {
            active_ = std::setlocale(LC_ALL, wanted.c_str()) != nullptr;
            return;
        }
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name) != nullptr && DecimalPoint() == ',') {
                active_ = true;
                return;
            }
        }
        CompileCommaLocale();
    }

    ~ScopedLocale()
    {
        std::setlocale(LC_ALL, saved_.c_str());
        if (savedLocpath_)
            setenv("LOCPATH", savedLocpath_->c_str(), 1);
        else
            unsetenv("LOCPATH");
        if (!folder_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
        }
    }

    bool active() const { return active_; }

    static char DecimalPoint()
    {
        const std::lconv* conv = std::localeconv();
        return conv && conv->decimal_point ? conv->decimal_point[0] : '\0';
    }

private:
    void CompileCommaLocale()
    {
        if (std::system("command -v localedef >/dev/null 2>&1") != 0)
            return;
        std::string pattern = (std::filesystem::temp_directory_path() / "coilab-locale-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        folder_ = pattern;
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + folder_ + "/de_DE.UTF-8' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0 && !std::filesystem::exists(folder_ + "/de_DE.UTF-8"))
            return;
        setenv("LOCPATH", folder_.c_str(), 1);
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr && DecimalPoint() == ',';
    }

    std::string saved_;
    std::optional<std::string> savedLocpath_;
    std::string folder_;
    bool active_ = false;
};

// Everything the library turns into text or reads from text.
void ExpectLocaleIndependentTexts()
{
    EXPECT_EQ(FormatTwoDecimals(9.525), "9.53");
    EXPECT_EQ(FormatTwoDecimals(12.345), "12.35");
    EXPECT_EQ(FormatNumberTrimmed(32.5), "32.5");
    EXPECT_EQ(FormatNumberTrimmed(0.125), "0.125");
    EXPECT_EQ(FormatFixed(2.5, 6), "2.500000");
    EXPECT_EQ(ParseNumber("10.5"), 10.5);

    for (const auto& example : coiltest::CodeExamples()) {
        std::string code;
        ASSERT_EQ(BuildCoilCode(example.input, code), 0);
        EXPECT_EQ(code, example.code);
    }
    // A free fin spacing of 10.5 mm is read back from "105" as a number.
    auto input = coiltest::CodeExamples()[1].input;
    input.freeFinSpacing = 10.5;
    std::string code;
    ASSERT_EQ(BuildCoilCode(input, code), 0);
    EXPECT_EQ(code.substr(kCodeFinSpacingPos, 2), "A5");
}

TEST(CoilLocale, TextsInTheCUtf8Locale)
{
    ScopedLocale locale("C.UTF-8");
    if (!locale.active())
        GTEST_SKIP() << "C.UTF-8 is not available";
    EXPECT_EQ(ScopedLocale::DecimalPoint(), '.');
    ExpectLocaleIndependentTexts();
}

TEST(CoilLocale, TextsInADecimalCommaLocale)
{
    ScopedLocale locale("");
    if (!locale.active())
        GTEST_SKIP() << "no decimal-comma locale is installed and none could be compiled";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 2.5);
    ASSERT_STREQ(probe, "2,5") << "the comma locale is not in effect";
    ExpectLocaleIndependentTexts();
}

}  // namespace
}  // namespace coilab
