// The selection records: what the windows compute for one configured unit
// and what the offer dialogs and the printing read. They are plain values;
// numbers travel in them as decimal text in the program's number format.
#pragma once

#include <QString>
#include <QVector>

#include <array>
#include <cstdint>

// One fan's result as shown and printed: 29 texts.
struct MyFan {
    QString id;            // fan identifier
    QString modelefan;     // fan model name
    QString nbrefan;       // number of fans
    QString debitfan;      // air flow
    QString PstatIntFan;   // internal static pressure (the unit's path), Pa
    QString PstatExtFan;   // external static pressure, Pa ("0" when left empty)
    QString PstatDispoFan; // available static pressure, Pa
    QString RPMFan;        // speed, rpm
    QString KWFan;         // absorbed power, kW
    QString AMPFan;        // current, A
    QString VoltFan;       // voltage
    QString dbL63, dbL125, dbL250, dbL500, dbL1000, dbL2000, dbL4000, dbL8000;  // sound power, dB
    QString dbLTot;        // unweighted total (no routine fills it)
    QString dbA63, dbA125, dbA250, dbA500, dbA1000, dbA2000, dbA4000, dbA8000;  // sound pressure, dB(A)
    QString dbATot;        // A-weighted total, dB(A)

    static constexpr int FieldCount = 29;
    // Field i in record order (0 = id ... 28 = dbATot).
    QString& field(int i);
    const QString& field(int i) const;
    // The eight octave bands, 63 to 8000 Hz.
    std::array<QString*, 8> dbL();
    std::array<QString*, 8> dbA();

    bool operator==(const MyFan&) const = default;
};

// One component of an air path: 22 texts and 6 single-precision numbers.
struct MySING {
    QString sing;              // component code; empty = component absent
    QString A, B, C, D;        // pressure-drop law coefficients (filters: D = final pressure drop)
    QString H, L, P;           // free-section height, length, depth, mm
    QString DIA;               // connection diameter, mm
    QString Qty;               // number of parallel elements
    QString CoteA, CoteB, CoteC, CoteD, CoteE, CoteF, CoteG, CoteH;  // drawing dimensions
    QString Dim_ext;           // outer dimension
    QString txt1, txt2, txt3;  // description texts
    float kw = 0;              // heater power, kW
    float Tin = 0;             // air temperature before the component, °C
    float Tout = 0;            // air temperature after the component, °C
    float debit = 0;           // air flow, m³/h
    float Vitesse = 0;         // face velocity, m/s
    float PDC = 0;             // pressure drop, Pa

    static constexpr int TextCount = 22;
    QString& text(int i);
    const QString& text(int i) const;

    bool operator==(const MySING&) const = default;
};

// External static pressures chosen in the fan windows, Pa.
struct MyPDCExt {
    QString PDCExtP;  // supply side
    QString PDCExtE;  // exhaust side
    bool operator==(const MyPDCExt&) const = default;
};

// One accessory or option line of the offer.
struct MyAccessories {
    int num = 0;        // catalogue row number (NUM of listeoptions00)
    QString id;         // article code
    QString quantite;   // quantity; empty = not ordered
    bool base = false;  // part of the base unit rather than an optional extra
    QString prix;       // unit price in the user's currency
    QString net;        // net-price mark of the catalogue row
    QString libelle;    // label: code followed by the translated name
    QString total;      // quantity times price
    QString monte;      // mounted-in-factory mark
    bool operator==(const MyAccessories&) const = default;
};

// The offer header.
struct MyConditions {
    int offre = 0;
    QString societe, PrenomContact, NomContact, Sexecontact, Telcontact, Faxcontact;
    QString concerne, reference, PB, devise, remise, quantite, delai, paiement;
    QString commentaires1, commentaires2, validite;
    bool operator==(const MyConditions&) const = default;
};

// The external coil module's result: 24 texts.
struct Mybatterie {
    QString NVAltitude, NVAirDebit;
    QString NVapplication;  // empty = no coil calculated
    QString NVmodele, NVLibelle, NVfluide, NVrangs, NVcircuits;
    QString NVPuissanceTotal, NVPuissanceSensible;
    QString NVTAirIn, NVTAirOut, NVHRIn, NVHROut, NVVitesseAir, NVPDCAir;
    QString NVEauTIn, NVEauTOut, NVEauDebit, NVGlycol, NVPDCEau;
    QString NVEvapCondTemp, NVRaccordement, NVLiquideVolume;

    static constexpr int FieldCount = 24;
    QString& field(int i);
    const QString& field(int i) const;
    // The cleared record: every text empty but NVPDCAir "0".
    static Mybatterie Cleared();
    bool operator==(const Mybatterie&) const = default;
};

// Input and result records of the heat-exchanger library: 9 and 37 doubles.
struct TJKV_INPUT {
    std::array<double, 9> e{};
    double& operator[](int i) { return e[static_cast<size_t>(i)]; }
    double operator[](int i) const { return e[static_cast<size_t>(i)]; }
};
struct TJKV_OUTPUT {
    // Until a calculation fills it, the record holds no result.
    std::array<double, 37> e{5.0};
    double& operator[](int i) { return e[static_cast<size_t>(i)]; }
    double operator[](int i) const { return e[static_cast<size_t>(i)]; }
    // Element 0 is the status; 5 means no result.
    static constexpr double NoResult = 5.0;
    bool HasResult() const { return e[0] != NoResult; }
};
