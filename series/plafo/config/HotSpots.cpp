#include "series/plafo/config/HotSpots.h"

#include "series/plafo/config/ModelKeys.h"

#include <initializer_list>
#include <map>
#include <utility>

namespace plafo::config {

namespace {

using List = std::vector<HotSpot>;

// The rectangles of an outdoor key: those of its indoor key with the
// connections that reach into the hood in place (`changed`, by index), then
// the roof (zone 12) and the base frame (zone 13).
List Outdoor(List list, std::initializer_list<std::pair<size_t, HotSpot>> changed, const HotSpot& roof,
             const HotSpot& baseFrame)
{
    for (const auto& [index, spot] : changed)
        list[index] = spot;
    list.push_back(roof);
    list.push_back(baseFrame);
    return list;
}

const std::map<QString, List>& Lists()
{
    static const std::map<QString, List> lists = [] {
        std::map<QString, List> m;
        const List t = {{1, 386, 479, 56, 79},   {2, 188, 280, 56, 79},   {3, 424, 475, 343, 447},
                        {4, 187, 259, 121, 156}, {5, 241, 380, 243, 384}, {5, 270, 348, 213, 415},
                        {6, 424, 475, 189, 286}, {7, 259, 329, 121, 156}, {8, 386, 479, 56, 79},
                        {9, 188, 280, 56, 79},   {11, 341, 484, 118, 184}, {14, 202, 266, 29, 55},
                        {15, 401, 464, 29, 55}};
        m["300T R"] = t;
        m["400T R"] = t;
        const List yk450 = {{1, 82, 100, 119, 219},   {2, 82, 100, 229, 329},   {3, 115, 235, 135, 177},
                            {3, 155, 210, 120, 135},  {4, 123, 155, 229, 331},  {5, 215, 338, 192, 328},
                            {5, 183, 371, 224, 295},  {6, 320, 325, 134, 178},  {6, 320, 439, 161, 178},
                            {7, 406, 432, 229, 331},  {8, 455, 473, 120, 214},  {9, 455, 473, 229, 329},
                            {11, 325, 439, 116, 161}};
        m["450 YK R"] = yk450;
        m["450 YK R OUT"] =
            Outdoor(yk450, {{1, {2, 18, 100, 221, 328}}}, {12, 65, 490, 100, 111}, {13, 125, 430, 350, 398});
        m["450T YK R"] = {{1, 155, 165, 67, 87},   {2, 350, 414, 67, 87},   {3, 195, 245, 94, 221},
                          {3, 180, 195, 126, 184}, {4, 347, 444, 111, 207}, {5, 263, 410, 224, 360},
                          {5, 298, 375, 188, 394}, {6, 179, 227, 375, 438}, {6, 219, 227, 295, 438},
                          {7, 411, 520, 328, 357}, {8, 167, 274, 67, 87},   {9, 414, 523, 67, 87},
                          {11, 145, 219, 244, 375}};
        const List be = {{1, 85, 100, 195, 290},  {2, 85, 100, 298, 392},  {3, 244, 347, 200, 249},
                         {4, 135, 160, 248, 340}, {5, 290, 500, 250, 370}, {6, 135, 240, 340, 372},
                         {7, 511, 534, 293, 383}, {8, 555, 571, 195, 290}, {9, 555, 571, 298, 392}};
        m["450 BE R"] = be;
        m["450 R"] = be;
        const List beOut =
            Outdoor(be, {{1, {2, 25, 100, 294, 389}}}, {12, 78, 578, 180, 190}, {13, 100, 557, 406, 450});
        m["450 BE R OUT"] = beOut;
        m["450 R OUT"] = beOut;
        const List yk600 = {{1, 119, 135, 112, 225},  {2, 119, 135, 310, 422},  {3, 145, 259, 137, 247},
                            {4, 148, 171, 307, 443},  {5, 269, 388, 280, 455},  {5, 223, 432, 327, 410},
                            {6, 397, 510, 137, 247},  {7, 484, 508, 307, 443},  {8, 522, 537, 112, 225},
                            {9, 522, 537, 310, 422},  {10, 522, 571, 246, 289}, {11, 322, 413, 103, 146},
                            {11, 418, 508, 103, 137}};
        m["600 YK R"] = yk600;
        m["600 YK R OUT"] = Outdoor(yk600, {{0, {1, 104, 135, 112, 225}}, {1, {2, 27, 135, 304, 456}}},
                                    {12, 102, 553, 90, 102}, {13, 156, 499, 477, 519});
        m["800 YK R"] = {{1, 112, 135, 88, 235},   {2, 112, 135, 317, 463},  {3, 155, 313, 101, 278},
                         {4, 156, 178, 325, 467},  {5, 230, 430, 295, 471},  {6, 341, 501, 149, 280},
                         {7, 478, 501, 325, 467},  {8, 523, 543, 88, 235},   {9, 523, 543, 317, 463},
                         {10, 522, 577, 254, 308}, {11, 328, 499, 88, 147}};
        m["800 YK R OUT"] = {{1, 102, 134, 99, 213},   {2, 27, 134, 282, 478},   {3, 156, 314, 103, 279},
                             {4, 155, 177, 325, 467},  {5, 230, 430, 295, 471},  {6, 341, 501, 149, 280},
                             {7, 478, 501, 325, 467},  {8, 523, 543, 88, 235},   {9, 523, 543, 317, 463},
                             {10, 522, 577, 254, 308}, {11, 328, 499, 88, 147},  {12, 102, 553, 67, 79},
                             {13, 157, 501, 499, 544}};
        const List yk1000 = {{1, 119, 135, 112, 270},  {0, 119, 135, 295, 437},  {3, 141, 312, 128, 305},
                             {4, 155, 177, 322, 458},  {5, 303, 416, 271, 444},  {5, 262, 458, 313, 403},
                             {6, 407, 578, 128, 305},  {7, 541, 565, 322, 458},  {8, 584, 599, 112, 270},
                             {0, 522, 537, 295, 437},  {10, 600, 633, 217, 261}, {11, 396, 437, 103, 153},
                             {11, 437, 570, 103, 128}};
        m["1000 YK R"] = yk1000;
        m["1000 YK R OUT"] = Outdoor(yk1000, {{0, {1, 98, 135, 118, 230}}, {1, {2, 29, 135, 315, 465}}},
                                     {12, 89, 630, 90, 103}, {13, 156, 563, 475, 520});
        return m;
    }();
    return lists;
}

int Swapped(int zone)
{
    switch (zone) {
    case 1: return 8;
    case 8: return 1;
    case 2: return 9;
    case 9: return 2;
    case 3: return 6;
    case 6: return 3;
    case 4: return 7;
    case 7: return 4;
    default: return zone;
    }
}

}  // namespace

std::vector<HotSpot> HotSpots(const QString& key)
{
    const auto& lists = Lists();
    if (const auto it = lists.find(key); it != lists.end())
        return it->second;
    static const QStringList swappedKeys = {"450 YK L", "600 YK L", "800 YK L", "1000 YK L"};
    if (!swappedKeys.contains(key))
        return {};
    List list = lists.at(QString(key).replace(" L", " R"));
    for (HotSpot& h : list)
        h.zone = Swapped(h.zone);
    return list;
}

int HitTest(const QString& key, float scale, int x, int y) { return HitTest(HotSpots(key), scale, x, y); }

int HitTest(const std::vector<HotSpot>& spots, float scale, int x, int y) { return HitZone(spots, x, y, {}, scale); }

QString ZoneHint(int zone, const ZoneContext& c, const std::function<QString(const QString&)>& txt)
{
    const bool outdoor = c.mounting == 1;
    switch (zone) {
    case 1: return txt(outdoor ? "txt0352" : "txt0348");
    case 2: return txt(outdoor ? "txt0351" : "txt0347");
    case 3: return txt("txt0355");
    case 4: return txt("txt0296") + " (" + c.supplyFilterClass + ") - " + txt("txt0358");
    case 5: return txt("txt0568");
    case 6: return txt("txt0466");
    case 7: return txt("txt0296") + " (" + c.exhaustFilterClass + ") - " + txt("txt0359");
    case 8: return txt("txt0348");
    case 9: return txt("txt0347");
    case 10: return txt("txt0625");
    case 11: return txt("txt0626");
    case 12: return txt("txt0353");
    case 13: return txt("txt0364");
    case 14: return c.preElectric ? txt("txt0534") + " (" + txt("txt0532") + ")" : QString();
    case 15: return c.postElectric ? txt("txt0533") + " (" + txt("txt0532") + ")" : QString();
    default: return QString();
    }
}

ZoneAction ZoneClick(int zone, const ZoneContext& c)
{
    switch (zone) {
    case 1:
    case 2: return ZoneAction::FirstEndView;
    case 3: return ZoneAction::ExhaustFan;
    case 4: return ZoneAction::SupplyFilter;
    case 5: return ZoneAction::Exchanger;
    case 6: return ZoneAction::SupplyFan;
    case 7: return ZoneAction::ExhaustFilter;
    case 8:
    case 9:
    case 10: return ZoneAction::SecondEndView;
    case 14: return c.preElectric ? ZoneAction::PreHeater : ZoneAction::None;
    case 15: return c.postElectric ? ZoneAction::PostHeater : ZoneAction::None;
    default: return ZoneAction::None;
    }
}

QString SideView(const QString& key, ZoneAction action)
{
    const bool ykT = key == "450T YK R" || key == "450T YK L";
    if (action == ZoneAction::FirstEndView)
        return key + (IsCompactModel(key) ? "_t.wmf" : "_d.wmf");
    if (action == ZoneAction::SecondEndView) {
        if (IsTModel(key))
            return QString();
        return key + (ykT ? "_t.wmf" : "_g.wmf");
    }
    return QString();
}

}  // namespace plafo::config
