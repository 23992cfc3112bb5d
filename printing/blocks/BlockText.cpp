// Small drawing helpers the blocks share.
#include "printing/blocks/SharedOfferBlocks.h"

#include "framework/Captions.h"
#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

#include <QFileInfo>

namespace printing {

void RightText(PrintCanvas& c, double right, double y, const QString& text)
{
    c.DrawText(right - 40, y, right, y + layout::LinePitch, HAlign::Right, VAlign::Top, text);
}

void CenteredText(PrintCanvas& c, double x1, double x2, double y, const QString& text)
{
    c.DrawText(x1, y, x2, y + layout::LinePitch, HAlign::Center, VAlign::Top, text);
}

void BlockHead(TFrm_Impressions& form, int start, const QString& title, const QStringList& lines)
{
    PrintCanvas& c = form.Canvas();
    const FramedBlock block{start, static_cast<int>(lines.size()), true};
    form.SetBlockFont(true);
    c.TextOut(layout::TextIndent, block.TitleY(), title);
    form.SetBlockFont();
    for (int i = 1; i <= block.lines; ++i)
        c.TextOut(layout::TextIndent, block.LineY(i), lines[i - 1]);
}

QString LabelOf(TDM1& dm, const QString& key)
{
    return dm.Txt(key) + " :";
}

QString FlowText(const TFrm_Impressions& form, double m3h)
{
    return num::IntToStr(num::Round(m3h / static_cast<double>(form.FacteurDebit)));
}

QString ProgramPicture(const TDM1& dm, const QString& bitmapName)
{
    // The bitmap's name or the SVG of that name (the drawings come as SVG);
    // both are looked for as written before the folder is listed to find a
    // name whatever its case, as the listing takes long on a large folder.
    const QString folder = dm.DrawingsFolder();
    const QString names[] = {bitmapName, QFileInfo(bitmapName).completeBaseName() + ".svg"};
    for (const QString& name : names)
        if (QString file = ResolvePicture(folder, name, QStringList()); !file.isEmpty())
            return file;
    for (const QString& name : names)
        if (QString file = dm.DrawingFile(name); !file.isEmpty())
            return file;
    return folder + bitmapName;
}

QString DocumentPicture(const OfferContext& offer, const QString& bitmapName)
{
    auto it = offer.pictureFiles.constFind(bitmapName);
    if (it == offer.pictureFiles.constEnd())
        it = offer.pictureFiles.insert(bitmapName, ProgramPicture(offer.dm, bitmapName));
    return *it;
}

QString PrintLogo(const OfferContext& offer)
{
    // Kept under a name no bitmap has.
    static const QString key = QStringLiteral("|logopathPrint");
    auto it = offer.pictureFiles.constFind(key);
    if (it == offer.pictureFiles.constEnd()) {
        const QString own =
            platform::SettingsStore::User().ReadString(settingkeys::kPath, "logopathPrint", QString());
        it = offer.pictureFiles.insert(key, own.isEmpty() ? DocumentPicture(offer, "logoPrint.bmp") : own);
    }
    return *it;
}

QString DocumentDate(const TDM1& dm, const QDate& date) { return DateInLanguage(dm.LangueId, date); }

}  // namespace printing
