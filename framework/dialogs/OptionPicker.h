// The option picker: the loose accessories and options of the configured
// model, with prices in the user's currency, a quantity and a base-unit
// mark per row. The list lives in the series database's scratch table
// `options`; closing the window, whichever way, copies it into the first
// accessory list of the data module (Accessoires1), which the
// configuration window then labels, totals and splits.
#pragma once

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "framework/controls/Form.h"
#include "framework/Money.h"
#include "framework/offer/OptionTypes.h"

#include <QString>
#include <QVector>

class QPushButton;
class QTableWidget;
class TDM1;

// ---- The window -----------------------------------------------------------------

class TFrm_Options : public controls::Form {
    Q_OBJECT

public:
    TFrm_Options(TDM1& dm, OptionPickerSetup setup, QWidget* owner = nullptr);

    void Langue();
    void BitBtnWithColor2Click();  // select all
    void BitBtnWithColor1Click();  // close

    // The rows as the grid shows them, and the user's edits of one row.
    const QVector<OptionRow>& Rows() const { return rows_; }
    void SetQuantity(int row, const QString& qty);
    void SetBase(int row, bool base);

    QTableWidget* wwDBGrid1;
    QPushButton* BitBtnWithColor2;
    QPushButton* BitBtnWithColor1;

protected:
    void FormActivate() override;
    bool FormCloseQuery() override;
    void FormClose() override;

private:
    QVector<OptionCatalogueRow> Catalogue() const;
    void Rebuild();
    void RefreshPrices();
    OptionRow MakeRow(const OptionCatalogueRow& c, const UserPrices& prices) const;
    void FillGrid();
    void FitDescriptions();
    void ShowRow(int row);
    void Post(int row);
    void CopyToAccessories();

    TDM1& dm_;
    OptionPickerSetup setup_;
    OptionScratch scratch_;
    QVector<OptionRow> rows_;
    bool filling_ = false;
};
