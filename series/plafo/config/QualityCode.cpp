#include "series/plafo/config/QualityCode.h"

#include "series/plafo/config/ModelKeys.h"

namespace plafo::config {

QString BarCode(const QcInput& in)
{
    if (!in.enabled)
        return QString();
    const bool compact = IsCompactModel(in.key);
    const bool outdoor = !compact && in.mounting == 1;
    QString code = in.unitArticle;
    code += outdoor ? "2" : "0";
    code += !HasFanControl(in.key) ? "0" : (in.fanControl == 0 ? "3" : "0");
    code += outdoor ? "03" : "02";
    code += "02";
    code += outdoor ? "06" : "01";
    code += "01";
    code += "0";
    code += in.language >= 2 && in.language <= 6 ? QString::number(in.language) : QString("1");
    code += in.flowLs ? "2" : "1";
    code += "0000";
    return code.size() == 23 ? code : QString();
}

}  // namespace plafo::config
