// The room acoustics dialog: the room in which the fan windows turn a fan's
// sound power into the sound pressure at a listener.
//
// From the room's three dimensions, the absorption of its six surfaces, the
// directivity factor Q of the source position and the listener distance L
// it computes the room constant R and the attenuation Z from sound power to
// sound pressure, and stores them with the room in the series' section
// "SoundTestRoom" of the settings store ("R", "Config", "Z"; the fan windows
// read Z as "z", the printing prints R, Config and Z). Three rooms: the free
// field, the reference test room and a user-defined room the user may edit
// and save.
//
// A fan window creates the dialog (owner: the fan window, 800 × 600), shows
// it modally, releases it and recomputes its figures with the new room. The
// configuration window passes, through SetOnClose, what closing must clear:
// both fan-chosen flags, so the offer road rates both fans again.
#pragma once

#include "framework/controls/Form.h"

#include <QAbstractButton>  // Form's button pointers need the complete type
#include <QString>
#include <QVector>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;
class QGroupBox;
class TDM1;

namespace controls {
class LookupCombo;
}

// ---- The room's figures -----------------------------------------------------

struct RoomInput {
    float AB = 0, AD = 0, AE = 0;  // dimensions, m
    // Absorption coefficients of the floor ABCD, ceiling EFGH and the walls
    // DCGH, CBFG, BFEA, AEHD.
    std::array<float, 6> alpha{};
    int Q = 0;                      // directivity factor of the source position
    std::optional<float> L;         // listener distance, m; none: 3 m
};

struct RoomFigures {
    double R = 0;  // room constant, m²
    double Z = 0;  // attenuation from sound power to sound pressure, dB
};

// R and Z of a room, or none when the room cannot be computed: a dimension or
// the listener distance not above zero, surfaces that absorb nothing, or a
// directivity that makes the attenuation undefined. A room whose surfaces
// absorb everything is a free field (its mean absorption is taken as 0.9999).
std::optional<RoomFigures> TestRoomCalcul(const RoomInput& room);

// The largest listener distance that fits in the room for the directivity
// factor Q (0 for a factor the dialog does not know).
double RoomLMax(int Q, double AB, double AD, double AE);

// The texts the dialog shows and stores: R without decimals, Z with two.
QString RoomRText(double R);
QString RoomZText(double Z);

// ---- The dialog ---------------------------------------------------------------

class TFrm_Test_Room : public controls::Form {
    Q_OBJECT

public:
    TFrm_Test_Room(TDM1& dm, QWidget* owner = nullptr);

    // What closing runs beside storing the room (the fan-chosen flags).
    void SetOnClose(std::function<void()> onClose) { onClose_ = std::move(onClose); }

    // Load a room: 1 free field, 2 reference test room, 3 user-defined room.
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    // Takes the material chosen in face i's combo (0 floor ... 5 wall 4).
    void MaterialCloseUp(int face);
    // Computes R and Z from the controls into Label27 and Label28. A
    // dimension or distance being typed that is not a number leaves the
    // figures as they were; a room that cannot be computed shows the reason
    // and no figures.
    void Calcul();
    // Editing of the dimensions (Edit1 to Edit3) and the distance (Edit4).
    void EditEnter(QLineEdit* edit);
    void Edit1Exit(QLineEdit* edit);
    void Edit4Exit();
    // Save as the user-defined room; close.
    void BitBtnWithColor1Click();
    void BitBtnWithColor2Click();
    // The current source configuration changed (room loaded, navigator
    // moved): its picture, the navigator and the figures.
    void RoomConfigDataChange();
    // The navigator: previous and next source position of the room.
    void MoveConfig(int delta);

    // Whether the figures shown are those of the current controls.
    bool FiguresValid() const { return valid_; }

protected:
    void FormActivate() override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ConfigRow {
        QString num, room;
        int direct = 0;
    };
    struct Material {
        QString num, name;
        double alpha = 0;
    };

    void build();
    void langue();
    void loadMaterials();
    void filterConfigs(const QString& where);
    void setFace(int face, const QString& num);
    void setRoom(int room, bool editable, const QStringList& dims, const QString& l);
    std::optional<RoomInput> readRoom(bool& typing) const;
    // The name of a dimension or distance field in its messages.
    QString fieldName(const QLineEdit* edit) const;
    // Why the typed room cannot be computed although its texts are numbers:
    // a distance out of its field's range. (A distance beyond the room is
    // refused when the user leaves the field: Edit4Exit.)
    std::optional<QString> refusal() const;
    void showFigures(const std::optional<RoomFigures>& figures);
    void save();
    QString section() const;
    int currentQ() const;

    TDM1& dm_;
    std::function<void()> onClose_;
    QVector<Material> materials_;
    QVector<ConfigRow> configs_;
    int config_ = -1;
    std::array<QString, 6> faceNum_;
    QString remembered_;
    int room_ = 0;
    bool loading_ = false;
    bool valid_ = false;

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QWidget* Panel3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    std::array<QLineEdit*, 6> alphaEdits_{};     // Edit10 .. Edit15
    std::array<QLineEdit*, 6> materialEdits_{};  // Edit16 .. Edit21
    std::array<controls::LookupCombo*, 6> combos_{};  // wwDBLookupCombo1 .. 6
    QLineEdit* DBEdit7 = nullptr;
    QLabel* Image2 = nullptr;
    QWidget* wwDBNavigator1 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* LabelStatus = nullptr;
    QPushButton* BitBtnWithColor1 = nullptr;
    QPushButton* BitBtnWithColor2 = nullptr;
    std::array<QLabel*, 12> labels_{};  // Label1, 8, 15 .. 22, 24 and the R/Z captions
};
