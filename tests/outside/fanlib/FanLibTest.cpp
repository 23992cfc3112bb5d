// The fan sound library: loading its data, reading requests, the reply
// layout, and spectra that behave like a fan's (rising with flow and
// pressure, A-weighted totals of small EC fans).
#include "VelmoraFanSound.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::array<double, 8> kA = {-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1};

int setPath(const std::string& folder)
{
    const char* text = folder.c_str();
    return SET_XML_PATH(&text);
}

struct Reply {
    int rc = -1;
    std::string text;
    bool pointerKept = false;
    std::vector<std::string> fields;  // each terminated by ";" in the text

    double number(int field) const { return std::stod(fields[static_cast<size_t>(field - 1)]); }
    // Energy sum of both spectra, optionally A-weighted.
    double total(bool aWeighted) const
    {
        double sum = 0;
        for (int j = 0; j < 8; ++j)
            for (int first : {11, 19})
                sum += std::pow(10.0, (number(first + j) + (aWeighted ? kA[static_cast<size_t>(j)] : 0)) / 10);
        return 10 * std::log10(sum);
    }
};

Reply calculate(const std::string& request)
{
    std::vector<char> buffer(VELMORA_FANSOUND_REPLY_SIZE, 'x');
    char* reply = buffer.data();
    Reply r;
    r.rc = GET_CALCULATION_FAN_ALONE_PC(request.c_str(), &reply);
    r.pointerKept = reply == buffer.data();
    r.text = buffer.data();
    size_t start = 0;
    for (size_t at; (at = r.text.find(';', start)) != std::string::npos; start = at + 1)
        r.fields.push_back(r.text.substr(start, at - start));
    return r;
}

std::string request(const std::string& motor, double m3h, int pa)
{
    char flow[64];
    std::snprintf(flow, sizeof flow, "%.6f", m3h / 3600);
    std::string f = flow;
    for (char& c : f)
        if (c == '.')
            c = ',';
    return motor + ";0;0;1,20;0;20,00;" + std::to_string(pa) + ";" + f + ";0;0;0";
}

class FanLibTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(setPath(VELMORA_FANSOUND_DIR), FANSOUND_OK); }
};

TEST_F(FanLibTest, ReplyLayout)
{
    // 360 m³/h against 180 Pa, 1.20 kg/m³ at 20 °C.
    const Reply r = calculate("VG-EC225-H;0;0;1,20;0;20,00;180;0,1;0;0;0");
    ASSERT_EQ(r.rc, FANSOUND_OK);
    EXPECT_TRUE(r.pointerKept);
    ASSERT_EQ(r.fields.size(), 28u);
    EXPECT_EQ(r.text.back(), ';');
    EXPECT_EQ(r.fields[0], "VG-EC225-H");
    EXPECT_EQ(r.fields[1], "0.100000");
    EXPECT_EQ(r.fields[2], "180");
    EXPECT_EQ(r.fields[3], "1.200");
    EXPECT_EQ(r.fields[4], "20.00");
    EXPECT_EQ(r.fields[5], "360.0");
    EXPECT_EQ(r.text.find(','), std::string::npos);  // decimal points only
    // The totals agree with the spectra.
    EXPECT_NEAR(r.number(10), r.total(true), 0.1);
    double inlet = 0;
    for (int j = 0; j < 8; ++j)
        inlet += std::pow(10.0, r.number(11 + j) / 10);
    EXPECT_NEAR(r.number(8), 10 * std::log10(inlet), 0.1);
    // Throttled to 180 Pa the fan is well below its full-speed level.
    EXPECT_GT(r.total(true), 50);
    EXPECT_LT(r.total(true), 70);
}

// At a measured point the reply is the table's row.
TEST_F(FanLibTest, MeasuredPointGivesItsRow)
{
    const Reply r = calculate(request("VG-EC190-A", 243, 537));
    ASSERT_EQ(r.rc, FANSOUND_OK);
    EXPECT_DOUBLE_EQ(r.number(11), 72.2);  // LWI63
    EXPECT_DOUBLE_EQ(r.number(18), 47.2);  // LWI8000
    EXPECT_DOUBLE_EQ(r.number(19), 74.2);  // LWO63
    EXPECT_DOUBLE_EQ(r.number(26), 46.2);  // LWO8000
}

// Louder with more flow at the same pressure and with more pressure at the
// same flow, over the flows of the units and beyond the measured points;
// A-weighted totals of small EC fans.
TEST_F(FanLibTest, SoundRisesWithFlowAndPressure)
{
    for (const char* motor : {"VG-EC190-A", "VG-EC220-A", "VG-EC225-B", "VG-EC225-H"}) {
        SCOPED_TRACE(motor);
        double previous = 0;
        for (double q = 40; q <= 700; q += 20) {
            const Reply r = calculate(request(motor, q, 250));
            ASSERT_EQ(r.rc, FANSOUND_OK) << q;
            EXPECT_GT(r.total(false), previous) << q;
            previous = r.total(false);
        }
        previous = 0;
        for (int p = 20; p <= 700; p += 40) {
            const Reply r = calculate(request(motor, 300, p));
            ASSERT_EQ(r.rc, FANSOUND_OK) << p;
            EXPECT_GT(r.total(false), previous) << p;
            previous = r.total(false);
        }
        for (const auto& [q, p] : {std::pair{150.0, 200}, {300.0, 350}, {450.0, 400}}) {
            const double la = calculate(request(motor, q, p)).total(true);
            EXPECT_GT(la, 55) << q;
            EXPECT_LT(la, 80) << q;
        }
    }
}

TEST_F(FanLibTest, RequestsThatAreRefused)
{
    const struct {
        const char* request;
        int rc;
    } cases[] = {
        {"VG-EC225-H;0;0;1,20;0;20,00;180;0,1;0;0", FANSOUND_BAD_REQUEST},      // ten fields
        {"VG-EC225-H;0;0;1,20;0;20,00;180;0,1;0;0;0;", FANSOUND_BAD_REQUEST},   // a twelfth, empty
        {"VG-EC225-H;0;0;1,2x;0;20,00;180;0,1;0;0;0", FANSOUND_BAD_REQUEST},    // density not a number
        {"VG-EC225-H;0;0;1,20;0;;180;0,1;0;0;0", FANSOUND_BAD_REQUEST},         // no temperature
        {";0;0;1,20;0;20,00;180;0,1;0;0;0", FANSOUND_BAD_REQUEST},              // no motor
        {"VG-XX;0;0;1,20;0;20,00;180;0,1;0;0;0", FANSOUND_UNKNOWN_MOTOR},
        {"VG-EC225-H;0;0;1,20;0;20,00;180;0;0;0;0", FANSOUND_OUT_OF_RANGE},     // no flow
        {"VG-EC225-H;0;0;1,20;0;20,00;0;0,1;0;0;0", FANSOUND_OUT_OF_RANGE},     // no pressure
        {"VG-EC225-H;0;0;0,00;0;20,00;180;0,1;0;0;0", FANSOUND_OUT_OF_RANGE},   // no exchanger result
        {"VG-EC225-H;0;0;1,20;0;-300;180;0,1;0;0;0", FANSOUND_OUT_OF_RANGE},
    };
    for (const auto& c : cases) {
        const Reply r = calculate(c.request);
        EXPECT_EQ(r.rc, c.rc) << c.request;
        EXPECT_TRUE(r.text.empty()) << c.request;
    }
    // A decimal point is read like a comma.
    EXPECT_EQ(calculate("VG-EC225-H;0;0;1.20;0;20.00;180;0.1;0;0;0").rc, FANSOUND_OK);
    // Null pointers.
    char* none = nullptr;
    EXPECT_EQ(GET_CALCULATION_FAN_ALONE_PC(nullptr, &none), FANSOUND_BAD_ARGUMENT);
    EXPECT_EQ(GET_CALCULATION_FAN_ALONE_PC("x", &none), FANSOUND_BAD_ARGUMENT);
    EXPECT_EQ(GET_CALCULATION_FAN_ALONE_PC("x", nullptr), FANSOUND_BAD_ARGUMENT);
}

TEST(FanLibDataTest, FoldersAndFiles)
{
    const fs::path dir = fs::temp_directory_path() / ("fanlib-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto write = [&dir](const std::string& text) {
        std::ofstream(dir / VELMORA_FANSOUND_DATA_FILE) << text;
    };
    const std::string header =
        "MOTOR\tM3H\tPA\tLWI63\tLWI125\tLWI250\tLWI500\tLWI1000\tLWI2000\tLWI4000\tLWI8000\t"
        "LWO63\tLWO125\tLWO250\tLWO500\tLWO1000\tLWO2000\tLWO4000\tLWO8000\n";
    const std::string row = "M\t100\t400\t70\t70\t70\t70\t70\t70\t70\t70\t70\t70\t70\t70\t70\t70\t70\t70\n";

    EXPECT_EQ(setPath(dir.string()), FANSOUND_NO_DATA);  // no file
    EXPECT_EQ(calculate(request("M", 100, 400)).rc, FANSOUND_NOT_READY);
    const char* null = nullptr;
    EXPECT_EQ(SET_XML_PATH(&null), FANSOUND_BAD_ARGUMENT);
    EXPECT_EQ(SET_XML_PATH(nullptr), FANSOUND_BAD_ARGUMENT);

    write(header + row);
    EXPECT_EQ(setPath(dir.string() + "/"), FANSOUND_OK);
    const Reply r = calculate(request("M", 200, 400));  // double the flow: +3 dB
    ASSERT_EQ(r.rc, FANSOUND_OK);
    EXPECT_DOUBLE_EQ(r.number(11), 73.0);
    EXPECT_EQ(calculate(request("VG-EC225-H", 200, 400)).rc, FANSOUND_UNKNOWN_MOTOR);
    // A level that would fall below 0 dB is 0.
    EXPECT_DOUBLE_EQ(calculate("M;0;0;1,2;0;20;1;0,000001;0;0;0").number(11), 0.0);

    write(header + "# comment\n\n" + row);
    EXPECT_EQ(setPath(dir.string()), FANSOUND_OK);
    write(header + "M\t100\t400\t7x\t70\t70\t70\t70\t70\t70\t70\t70\t70\t70\t70\t70\t70\t70\t70\n");
    EXPECT_EQ(setPath(dir.string()), FANSOUND_NO_DATA);
    write(header + row + row);  // two points at one flow
    EXPECT_EQ(setPath(dir.string()), FANSOUND_NO_DATA);
    write("MOTOR\tM3H\n" + row);
    EXPECT_EQ(setPath(dir.string()), FANSOUND_NO_DATA);
    fs::remove_all(dir);
}

}  // namespace
