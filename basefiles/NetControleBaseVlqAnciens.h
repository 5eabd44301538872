#pragma once
// The control block's older layouts, read into a scratch image that would
// go to the parameter sets only once the whole block is read.
//
// The layout of version 10 and before, as far as it is described, in file
// order (words 16-bit little-endian, a flag word true when not 0):
//   1. a 64-byte block (skipped with items 2 to 4 when fewer than 64 bytes
//      remain) of the values of TBloc64Ancien, at the offsets given there;
//   2. from 9.0.0.0, 4 unused bytes;
//   3. the base's name, an ANSI short string of capacity 40 (41 bytes);
//   4. two dates kept as 16 raw bytes;
//   5. first and last day of the year, then notation start and end (Double);
//   6. the official period end dates and the school's half-days (the year
//      block's readers before 12.0.0.0, NetParametresQdr.h), 256 unused
//      bytes, then the school information, whose layout is not described:
//      reading stops there with a reading error naming its reader
//      (LireInfosEtablissementAvant11_0_0) and the version.
// The version-11 layout begins with the configuration set's own form of
// that version, not described either: reading stops at once the same way.
// Either way nothing is applied and the base is not loaded.
//
// The layout's last item, a 64-byte block whose words apply by version, is
// decoded on its own (DecoderBlocFinalAncien) and applied by
// AppliquerBlocFinalAncien.
#include <array>
#include <optional>

#include "core/Duree.h"
#include "formats/shared/NetParametresQdr.h"

namespace model::queries {
class TBaseXiVlq;
}

namespace basefiles {

using core::Byte;
using core::Cardinal;
using core::String;
using core::Word;

// Item 1, by offset.
struct TBloc64Ancien {
  Word ProfesseurProprietaire = 0;         // 8
  Word IdentificateurBase = 0;             // 10
  Byte GenreHyperNoteParDefaut = 0;        // 12
  Word EcartHyperNoteHaut = 0;             // 14
  Word EcartHyperNoteBas = 0;              // 16
  Word NomFichierDOS = 0;                  // 20
  Byte GenreNotationEtatCalcul = 2;        // 22 (2 when 0)
  Byte OptionExportMMNonCalculees = 0;     // 24
  Word CompresserFichierDeNotes = 0;       // 28
  Word AfficherMoyenneGenerale = 0;        // 30
  Word ImprimerMoyenneGenerale = 0;        // 32
  Word DemiJourneeBruteBulletin = 0;       // 34
  Word NombreEnregistrements = 0;          // 36
  Word GrilleImposeeparVAD = 0;            // 38
  Word PremierJourSemaine = 0;             // 40
  Word ReglementAbsenceAuto = 0;           // 44
  Word ResultatAfficherRegroupement = 0;   // 46
  Byte ArrondiGeneral = 0;                 // 48
  Byte NotationParDefaut = 0;              // 50
  Word GestionFilieres = 0;                // 54
  bool BaseConsultableAvant11 = false;     // 60 (above 0)
};
TBloc64Ancien DecoderBloc64Ancien(const std::array<Byte, 64>& ABloc);

struct TImageParametresAnciens {
  std::optional<TBloc64Ancien> Bloc64;
  String NomBaseVelmare;
  std::array<Byte, 16> DatesConfiguration{};
  double PremiereDate = 0, DerniereDate = 0, DateNotationDebut = 0, DateNotationFin = 0;
  formats::shared::TypeDatesFinPeriodesAvant12 DatesFinPeriodes{};
  formats::shared::TypeDemiJourneesEtablissementAvant12 DemiJourneesEtablissement{};
};

// Reads the layout of version 10 and before into AImage as far as it is
// described, then raises the reading error of the first undescribed reader.
[[noreturn]] void LireParametresAncienneDisposition(core::IFormatter* AFormatter, const core::TypeVersion& AVersion,
                                                    TImageParametresAnciens& AImage);
// The version-11 layout: raises at its first set.
[[noreturn]] void LireParametresDispositionVersion11(const core::TypeVersion& AVersion);
// The reading error of an undescribed old reader.
[[noreturn]] void LecteurAncienNonDecrit(const String& ALecteur, const core::TypeVersion& AVersion);

// Item 15 for data of version V (unset values keep the sets' own).
struct TBlocFinalAncien {
  bool GestionEntrepriseActive = false, GestionENTActive = false, GestionAppelsNonFaits = false;
  std::optional<Cardinal> NumeroCourrier;  // from 9.0.0.0
  bool ImpressionAlarmeSurNombrePages = false;
  Cardinal ImpressionSeuilAlarmeSurNombrePages = 0;
  // Minutes of a day, from 9.0.0.7 and below 11.0.0.0; below 9.0.0.7 the
  // grid's default duration; unset from 11.0.0.0.
  std::optional<core::TypeDuree> DureeSequence;
  bool AutorisationProfASupprimerAbsenceVS = false;
  bool PriseEnCompteCoursCalculDansDJ = false;
  bool DemiPensionMidi = false, DemiPensionSoir = false;
  bool SaisieAbsOuverteAutorisee = false;
  bool MasquerMatiereHistoireDesArts = false;
};
TBlocFinalAncien DecoderBlocFinalAncien(const std::array<Byte, 64>& ABloc, const core::TypeVersion& AVersion);
void AppliquerBlocFinalAncien(const TBlocFinalAncien& ABloc, model::queries::TBaseXiVlq& ABase);

}  // namespace basefiles
