// The launcher window: one tile per series program, narrowed by the chosen
// country and by eight unit attributes; a left click on a tile starts its
// program (the launcher hides until it ends), a right click on a catalogue
// tile opens the online design tool Zorvik.
#pragma once

#include "framework/controls/Form.h"
#include "launcher/Tiles.h"

#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <map>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace controls {
class LookupCombo;
}

namespace launcher {

// A row of the country table: the country's identifier and names, whether
// the country list offers it, and per tile (in the order of Tiles())
// whether its series is sold there.
struct CountryRow {
    QString lcid;
    QString country;  // English name
    QString textKey;  // key of its name in the translation table; may be empty
    bool listed = false;
    std::array<bool, TileCount> available{};
};

// Settings of the launcher in the machine tree.
inline constexpr char kMachineCatalog[] = "Velmora Group\\Velmora Digital Catalog";

class TFrm_Menu : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_Menu(QWidget* owner = nullptr);
    ~TFrm_Menu() override;

    // ---- Handlers ----
    // Detects the user's country from the locale and filters the tiles by it.
    void DectectCountry();
    // A change of the country list (`sender`) or of a filter list.
    void wwDBComboBoxFiltreChange(QObject* sender);
    // Availability of each tile from the country row of `lcid`; a country
    // that has no row keeps the availability as it is.
    void FilterCountry(const QString& lcid);
    void wwDBComboBoxFiltreDblClick(QComboBox* list);
    void BitBtnClearFilterClick();
    void wwDBComboBoxTRADChange();
    void Langue();
    // The pointer over a tile's panel, picture or caption, or over the
    // country list; Panel1MouseMove: over the background.
    void MyImageMouseMove(QWidget* sender);
    void Panel1MouseMove();
    // A mouse button pressed on a tile's panel, picture or caption.
    void MyImageMouseDown(QWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                          bool doubleClick = false);
    // The country name of the user's locale; "Unknown" (translated) when it
    // names none.
    QString LCIDToCountryName() const;

    // ---- State ----
    const QString& ChosenLcid() const { return chosenLcid_; }
    const QString& UserLcid() const { return userLcid_; }
    const QString& UserCountryName() const { return userCountry_; }
    bool Available(const QString& key) const { return available_.value(key); }
    bool CatalogueFlag() const { return catalogue_; }
    // The item index of a filter list as the filtering reads it.
    int FilterIndex(FilterList list) const;

    // ---- Controls ----
    controls::LookupCombo* wwDBLookupComboCOUNTRY;
    QComboBox* wwDBComboBoxTRAD;
    std::array<QComboBox*, FilterCount> Filters;  // wwDBComboBoxAHU, ...
    std::array<QLabel*, FilterCount> FilterCaptions;
    QLabel *LabelCOUNTRY, *LabelTRAD;
    QLabel* Image4;
    QPushButton* BitBtnClearFilter;
    QWidget* FlowPanel1;
    QLabel* Label1;
    QLabel* LabelChooseCountry;  // shown while no country is known and no tile shows
    QLabel* LabelNoMatch;        // shown while the filters leave no tile of the country
    struct TileControls {
        QWidget* panel;
        QLabel* image;
        QLabel* caption;
    };
    // The tiles' controls by key, each made when it is first shown or asked
    // for: while no country is chosen none shows, and a country shows only
    // some. Going through it goes through the tiles made so far.
    class TileSet {
    public:
        explicit TileSet(std::function<TileControls(const Tile&)> make) : make_(std::move(make)) {}
        // Made now when not made yet; std::out_of_range for a key of no tile.
        const TileControls& at(const QString& key) const;
        // Null while the tile is not made.
        const TileControls* Made(const QString& key) const;
        auto begin() const { return made_.cbegin(); }
        auto end() const { return made_.cend(); }

    private:
        std::function<TileControls(const Tile&)> make_;
        mutable std::map<QString, TileControls> made_;
    };
    TileSet TileWidgets;

protected:
    void FormActivate() override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    TileControls MakeTile(const Tile& tile);
    void ReadEnableValues();
    void LoadLogo();
    void ShowTiles();
    void StartProgram(const Tile& tile);
    void OpenDesignTool();
    const Tile* TileOf(QObject* widget) const;
    QString Txt(const char* key) const;
    // A country row's name in the user's language; its English name when the
    // row has no translation.
    QString CountryName(const CountryRow& row) const;
    QString UserCountryInLanguage() const;
    // Reads the listed countries into the country list; `shown` stays its
    // text while no country is picked.
    void FillCountryList(const QString& shown);

    QString chosenLcid_, userLcid_, userCountry_;
    QHash<QString, bool> available_;
    // Per tile (in the order of Tiles()): whether its picture and caption show.
    std::array<bool, TileCount> enabled_{};
    bool catalogue_ = false;
    bool detecting_ = false;
    bool running_ = false;  // a started program has not ended yet
    bool filling_ = false;  // lists being filled or translated
};

}  // namespace launcher
