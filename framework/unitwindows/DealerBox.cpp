/*
 * Fills a start window's dealer box and places it. ShowDealerInfo has to come first, because
 * PlaceDealerBoxAtRight reckons from the width it sets.
 */
#include "framework/unitwindows/DealerBox.h"

#include "framework/units/StartRules.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace unitwindows {

void ShowDealerInfo(QPlainTextEdit* memo)
{
    const std::optional<QStringList> lines = units::DealerLines();
    // Only a missing value hides the box; an empty list still shows it, without text.
    if (!lines) {
        memo->hide();
        return;
    }
    memo->setPlainText(lines->join('\n'));
    const QFontMetrics metrics(memo->font());
    int widest = 0;
    for (const QString& line : *lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The text's width plus 10, and the memo's own frame and margins.
    const int margins = 2 * (memo->frameWidth() + static_cast<int>(memo->document()->documentMargin()));
    // A widest line of 200 with a frame of 1 and a document margin of 4 gives 200 + 10 + 10 = 220.
    memo->resize(widest + 10 + margins, memo->height());
    // Alignment belongs to each text block and setPlainText makes new blocks, so the centring
    // follows every filling.
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
        QTextCursor c(b);
        QTextBlockFormat f = b.blockFormat();
        f.setAlignment(Qt::AlignHCenter);
        c.setBlockFormat(f);
    }
    memo->show();
}

void PlaceDealerBoxAtRight(QPlainTextEdit* memo, const QWidget& panel)
{
    memo->move(panel.width() - memo->width() - 15, memo->y());
}

}  // namespace unitwindows
