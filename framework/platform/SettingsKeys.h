// Sections and value names of the settings every program of the suite shares.
// Value names are compared without regard to case; a value keeps the spelling
// it was first written with (the data module's defaults write these).
#pragma once

namespace settingkeys {

// ---- Sections of the per-user tree ------------------------------------------
inline constexpr char kUser[] = "Commun\\User";            // user, currency, flow unit, address
inline constexpr char kLastOffre[] = "Commun\\LastOffre";  // header of the last offer
inline constexpr char kDealer[] = "Commun\\Dealer";        // dealer lines of the offer
inline constexpr char kPath[] = "Commun\\Path";            // logo files chosen by the user
inline constexpr char kCrm[] = "CrmSQL";                   // customer database link

// ---- Sections of the per-machine tree -----------------------------------------
inline constexpr char kMachineCommun[] = "Velmora Group\\Commun";       // brand icon, address
inline constexpr char kMachineSuite[] = "Velmora Group\\Velmora Group Suite";  // suite version

// ---- Values of Commun\User ----------------------------------------------------
inline constexpr char kLanguageId[] = "Languageid";
inline constexpr char kUserName[] = "UserName";
inline constexpr char kDevise[] = "Devise";
inline constexpr char kTaux[] = "Taux";
inline constexpr char kCoeff[] = "Coeff";
inline constexpr char kCoeffNet[] = "CoeffNet";
inline constexpr char kDecimales[] = "Decimales";
inline constexpr char kMarkup[] = "MarkupVelmoraGroup";
inline constexpr char kDebitLS[] = "DebitL/S";
inline constexpr char kBarCodeQC[] = "BarCodeQC";
inline constexpr char kAddCsvFile[] = "Add_CSV_file";

// ---- Values of the machine's Commun section --------------------------------------
inline constexpr char kIconName[] = "IconName";

// ---- Values of CrmSQL -------------------------------------------------------------
inline constexpr char kLinkedWithCrm[] = "LinkedWithCRMVMG";

}  // namespace settingkeys
