#pragma once
// The product's parameter blocks, inside "PARAMBASE" after the shared
// base's five, in this order: "CONFIGURATION", "ZKT", "LIBELLEHEURE",
// "ABSENCE", "BREVET", "EXPORT", "NOTATION", "IMPRESSION", "PROPRIETE",
// "IDENTITE", "MONOPOSTE", then "BRISQUET" in a single-teacher-edition base
// only.
//
// A block is its name (string), its record, then the guard word
// 0xFFEFCDAB. The record of each set is declared once below
// (TypeNetParametres...Vlq) and written like a table's record: its fields in
// declaration order, each in its type's serializer form. "BRISQUET" adds,
// after its record, the ident counters in their own serialised form.
// "MONOPOSTE" was written with an empty record before its fields were
// stored: such a block (its guard right after its name) still reads, and
// leaves the set's values as they were.
//
// Reading replaces the set's values through its setters; a wrong name or
// guard, or an ordinal that names no value, is a file-reading exception, a
// short stream the formatter's reading error.
#include <array>
#include <vector>

#include "core/ChaineCourte.h"
#include "core/DescriptionTypesMacros.h"
#include "core/Type_MotDePasseCrypte.h"
#include "formats/shared/NetParametresQdr.h"
#include "model/params/ParametresQdr_Grille.h"

// The product's sets in their blocks' order, the single-teacher edition's
// last: model::params::TParametresX, stored as "X" in capitals with record
// TypeNetParametresXVlq, and whether earlier writers stored it without its
// record.
#define QUORVEL_BLOCS_PARAMETRES_VLQ(F)  \
  F(Configuration, CONFIGURATION, false) \
  F(Zkt, ZKT, false)                     \
  F(LibelleHeure, LIBELLEHEURE, false)   \
  F(Absence, ABSENCE, false)             \
  F(Brevet, BREVET, false)               \
  F(Export, EXPORT, false)               \
  F(Notation, NOTATION, false)           \
  F(Impression, IMPRESSION, false)       \
  F(Propriete, PROPRIETE, false)         \
  F(Identite, IDENTITE, false)           \
  F(Monoposte, MONOPOSTE, true)          \
  F(Brisquet, BRISQUET, false)

namespace model::params {
#define QUORVEL_DECLARER_SET_VLQ_(X, NOM, SansRecord) class TParametres##X;
QUORVEL_BLOCS_PARAMETRES_VLQ(QUORVEL_DECLARER_SET_VLQ_)
#undef QUORVEL_DECLARER_SET_VLQ_
}  // namespace model::params

namespace formats::product {

using core::Byte;
using core::Cardinal;
using core::Integer;
using core::String;
using core::TDateTime;

// ---- the stored records ----

struct TypeNetCreneauSuspensionVlq {
  bool Actif = false;
  TDateTime HeureDebut = 0;
  TDateTime HeureFin = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNetCreneauSuspensionVlq, Actif, HeureDebut, HeureFin)

struct TypeNetParametresConfigurationVlq {
  bool NomFichierDOS = false;
  bool CompresserFichierDeNotes = false;
  bool GestionFilieres = false;
  Integer TailleMaxDocJointEtablissement = 0;
  TDateTime DateDebutFormation = 0;
  TDateTime DateDernierEnregistrement = 0;
  TDateTime DateFinSuspensionImport = 0;
  std::array<TypeNetCreneauSuspensionVlq, 2> CreneauxSuspensionImport{};
  Cardinal NumeroCourrier = 0;
  bool GestionEntrepriseActive = false;
  bool GestionENTActive = false;
  bool GestionAppelsNonFaits = false;
  std::array<bool, 2> GestionDemiPension{};  // by kind of meal
  // The options of a new teaching service.
  bool AvecSousServices = false;
  bool AvecMoyennesSousServices = false;
  bool AvecMoyenneMatiere = false;
  bool AppreciationParSousService = false;
  bool ProfResponsable = false;
  bool AfficherProfServiceSansSousServices = false;
  bool AfficherProfServiceMonoEnseignant = false;
  bool ToutProfSurLigneResponsable = false;
  bool ProfSousMatiere = false;
  bool MatiereSousService = false;
  bool MatiereProfSurMemeLigne = false;
  bool DeconnexionAutomatique = false;
  Cardinal DelaiDeconnexion = 0;  // seconds
  bool VerrouillerCDTVises = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetParametresConfigurationVlq, NomFichierDOS, CompresserFichierDeNotes, GestionFilieres,
                       TailleMaxDocJointEtablissement, DateDebutFormation, DateDernierEnregistrement,
                       DateFinSuspensionImport, CreneauxSuspensionImport, NumeroCourrier, GestionEntrepriseActive,
                       GestionENTActive, GestionAppelsNonFaits, GestionDemiPension, AvecSousServices,
                       AvecMoyennesSousServices, AvecMoyenneMatiere, AppreciationParSousService, ProfResponsable,
                       AfficherProfServiceSansSousServices, AfficherProfServiceMonoEnseignant,
                       ToutProfSurLigneResponsable, ProfSousMatiere, MatiereSousService, MatiereProfSurMemeLigne,
                       DeconnexionAutomatique, DelaiDeconnexion, VerrouillerCDTVises)

struct TypeNetInfosHeureVlq {
  core::_TYPE_CHAINE_COURTE<5> StrHeure;
  TDateTime Heure = 0;
  bool VisibleEcran = false;
  bool VisibleImpression = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetInfosHeureVlq, StrHeure, Heure, VisibleEcran, VisibleImpression)

// Places 0 to 144 of the start, then of the end.
struct TypeNetParametresLibelleHeureVlq {
  std::array<std::array<TypeNetInfosHeureVlq, 145>, 2> LibelleHeures{};
};
QUORVEL_DECRIRE_RECORD(TypeNetParametresLibelleHeureVlq, LibelleHeures)

struct TypeNetParametresNotationVlq {
  Byte GenreHyperNoteParDefaut = 0;
  Cardinal EcartHyperNoteHaut = 0;
  Cardinal EcartHyperNoteBas = 0;
  bool AfficherMoyenneGenerale = false;
  bool ResultatAfficherRegroupement = false;
  Byte NotationParDefaut = 0;
  Cardinal BaremeServiceNotation = 0;
  std::array<Cardinal, 7> TableauTailleMaxAppreciation{};  // by kind of appraisal
};
QUORVEL_DECRIRE_RECORD(TypeNetParametresNotationVlq, GenreHyperNoteParDefaut, EcartHyperNoteHaut, EcartHyperNoteBas,
                       AfficherMoyenneGenerale, ResultatAfficherRegroupement, NotationParDefaut,
                       BaremeServiceNotation, TableauTailleMaxAppreciation)

// The volume facts of the set are not stored: they are the base file's.
struct TypeNetParametresProprieteVlq {
  Cardinal IdentificateurBase = 0;
  Cardinal ProfesseurProprietaire = 0;
  bool ArchivageActif = false;
  TDateTime HeureArchivage = 0;
  Cardinal NombreArchives = 0;
  String RepertoireArchivage;
  TDateTime DateProchainArchivage = 0;
  bool AvecPhoto = false;
  bool AvecLettreType = false;
  bool AvecDocJoint = false;
  bool SauvegardeActive = false;
  Integer FrequenceSauvegarde = 0;
  String RepertoireSauvegarde;
  Integer CompteurDerniereSauvegarde = 0;
  TDateTime DateDerniereSauvegarde = 0;
  String NomBaseVelmare;
  TDateTime DateDerniereModification = 0;
  TDateTime DateDerniereMAJSMS = 0;
  String CarteIdentite;
};
QUORVEL_DECRIRE_RECORD(TypeNetParametresProprieteVlq, IdentificateurBase, ProfesseurProprietaire, ArchivageActif,
                       HeureArchivage, NombreArchives, RepertoireArchivage, DateProchainArchivage, AvecPhoto,
                       AvecLettreType, AvecDocJoint, SauvegardeActive, FrequenceSauvegarde, RepertoireSauvegarde,
                       CompteurDerniereSauvegarde, DateDerniereSauvegarde, NomBaseVelmare,
                       DateDerniereModification, DateDerniereMAJSMS, CarteIdentite)

// Week w of the notation table at index w - 1; the alert messages as the
// set's bits.
struct TypeNetParametresZktVlq {
  std::array<bool, 52> TablePeriodeNotation{};
  Byte FrequenceDActivation = 0;
  TDateTime HeureImport = 0;
  Cardinal IntervalleDImport = 0;
  String RepertoireDeLecture;
  std::array<TDateTime, 7> DateGenerationZkT{};
  Cardinal MessagesDAlerte = 0;
  TDateTime DateTimeProchainImportAutoZkT = 0;
  Byte ImportAutomatiqueDe = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNetParametresZktVlq, TablePeriodeNotation, FrequenceDActivation, HeureImport,
                       IntervalleDImport, RepertoireDeLecture, DateGenerationZkT, MessagesDAlerte,
                       DateTimeProchainImportAutoZkT, ImportAutomatiqueDe)

// The option sets of services and sub-services as their bits.
struct TypeNetParametresImpressionVlq {
  bool ImprimerMoyenneGenerale = false;
  bool ImpressionAlarmeSurNombrePages = false;
  Cardinal ImpressionSeuilAlarmeSurNombrePages = 0;
  std::array<Cardinal, 2> ReleveImprimer{};
  bool ReleveImprimerAnnotation = false;
  std::array<Cardinal, 2> BulletinImprimer{};
  bool BulletinImprimerAnnotation = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetParametresImpressionVlq, ImprimerMoyenneGenerale, ImpressionAlarmeSurNombrePages,
                       ImpressionSeuilAlarmeSurNombrePages, ReleveImprimer, ReleveImprimerAnnotation,
                       BulletinImprimer, BulletinImprimerAnnotation)

// The pictures as the bytes of BMP files (empty for none), checked when read.
struct TypeNetParametresIdentiteVlq {
  std::vector<Byte> BitmapSignature;
  std::vector<Byte> BitmapLogo;
  bool AfficherLeLogo = false;
  String CheminDeLImage;
  Cardinal TailleR = 0;
  Cardinal TailleB = 0;
  bool AfficherLeTexte = false;
  bool Proportions = false;
  bool AffichageADroite = false;
  bool AffichageCadre = false;
  std::array<String, 5> Texte;
  std::array<bool, 5> AutorisationTexte{};
  std::array<String, 2> Police;
  std::array<core::Word, 5> Height{};
  std::array<core::Word, 5> Style{};
  std::array<Integer, 5> Couleur{};
  Byte AlignementTexte = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNetParametresIdentiteVlq, BitmapSignature, BitmapLogo, AfficherLeLogo, CheminDeLImage,
                       TailleR, TailleB, AfficherLeTexte, Proportions, AffichageADroite, AffichageCadre, Texte,
                       AutorisationTexte, Police, Height, Style, Couleur, AlignementTexte)

struct TypeNetParametresBrisquetVlq {
  bool BaseModifieeParProf = false;
  TDateTime DateDerniereGenerationBrisquet = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNetParametresBrisquetVlq, BaseModifieeParProf, DateDerniereGenerationBrisquet)

// The four templates for an unknown reason in their set's order.
struct TypeNetParametresAbsenceVlq {
  bool DemiJourneeBruteBulletin = false;
  bool ReglementAbsenceAuto = false;
  std::array<Cardinal, 4> InfosMotifInconnu{};
  bool PriseEnCompteCoursCalculDansDJ = false;
  bool SaisieAbsOuverteAutorisee = false;
  Cardinal DureeRetardDefaut = 0;
  bool AutorisationProfASupprimerAbsenceVS = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetParametresAbsenceVlq, DemiJourneeBruteBulletin, ReglementAbsenceAuto, InfosMotifInconnu,
                       PriseEnCompteCoursCalculDansDJ, SaisieAbsOuverteAutorisee, DureeRetardDefaut,
                       AutorisationProfASupprimerAbsenceVS)

struct TypeNetParametresBrevetVlq {
  Byte ArrondiGeneral = 0;
  std::array<Cardinal, 2> SeuilAffectationMaitrise{};  // by kind of automatic assignment
  bool MasquerMatiereHistoireDesArts = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetParametresBrevetVlq, ArrondiGeneral, SeuilAffectationMaitrise,
                       MasquerMatiereHistoireDesArts)

struct TypeNetParametresExportVlq {
  Byte OptionExportMMNonCalculees = 0;
  bool OptionExportMMFacultative = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetParametresExportVlq, OptionExportMMNonCalculees, OptionExportMMFacultative)

struct TypeNetFonctionnalitesConsultVlq {
  bool InfosEleves = false;
  bool Absences = false;
  bool HyperNotes = false;
  bool Bulletins = false;
  bool Orientations = false;
  bool Impressions = false;
  bool ImprBulletins = false;
  bool Statistiques = false;
  bool AbsencesSemaineEnCours = false;
  Cardinal NbSemainesAvant = 0;
  Cardinal NbSemainesApres = 0;
  bool PunitionsEtSanctions = false;
  bool Fct_Inutilisee2 = false;
  bool Fct_Inutilisee3 = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetFonctionnalitesConsultVlq, InfosEleves, Absences, HyperNotes, Bulletins, Orientations,
                       Impressions, ImprBulletins, Statistiques, AbsencesSemaineEnCours, NbSemainesAvant,
                       NbSemainesApres, PunitionsEtSanctions, Fct_Inutilisee2, Fct_Inutilisee3)

struct TypeNetParametresMonoposteVlq {
  core::TypeMotDePasseCrypte MotDePasseConsult1;
  core::TypeMotDePasseCrypte MotDePasseConsult2;
  TypeNetFonctionnalitesConsultVlq FonctionnalitesConsultationMode1;
  TypeNetFonctionnalitesConsultVlq FonctionnalitesConsultationMode2;
  TypeNetFonctionnalitesConsultVlq FonctionnalitesConsult;
  bool BaseConsultable = false;
  Cardinal NombreEnregistrements = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNetParametresMonoposteVlq, MotDePasseConsult1, MotDePasseConsult2,
                       FonctionnalitesConsultationMode1, FonctionnalitesConsultationMode2, FonctionnalitesConsult,
                       BaseConsultable, NombreEnregistrements)

// ---- how a set and its record meet ----

// For each set: its stored name, its record, whether earlier writers stored
// the block without it, and the one field list Champs(sens, record, set)
// that extracts the record of the set's values (TVersStocke) and applies a
// record through the setters (TVersLigne), refusing a bad one first.
template <class Set>
struct TBlocParametresVlq;

#define QUORVEL_BLOC_PARAMETRES_VLQ_(X, NOM, SansRecord)     \
  template <>                                                \
  struct TBlocParametresVlq<model::params::TParametres##X> { \
    using Ensemble = model::params::TParametres##X;          \
    using Enregistrement = TypeNetParametres##X##Vlq;        \
    static constexpr const char16_t* Nom = u"" #NOM;         \
    static constexpr bool kAutrefoisSansRecord = SansRecord; \
    template <class Sens, class R, class S>                  \
    static void Champs(const Sens&, R&, S&);                 \
  };
QUORVEL_BLOCS_PARAMETRES_VLQ(QUORVEL_BLOC_PARAMETRES_VLQ_)
#undef QUORVEL_BLOC_PARAMETRES_VLQ_

// What every product block does with its record.
class TNetParametresVlqBase : public formats::shared::TNetParametresBaseMarvix {
 public:
  // AAutrefoisSansRecord: files of earlier writers hold the block without
  // its record, which then reads as nothing.
  TNetParametresVlqBase(core::IInterface* ANetBase, const String& ANom, objectdb::TParametresBase* AParametres,
                        const core::TDescriptionType& AEnregistrement, bool AAutrefoisSansRecord = false);
  void Lire(core::IFormatter* AFormatter) override;
  void Ecrire(core::IFormatter* AFormatter) override;

 protected:
  virtual void Extraire(void* AEnregistrement) const = 0;
  virtual void Appliquer(const void* AEnregistrement) = 0;
  // After the record, before the guard: nothing by default.
  virtual void LireSuite(core::IFormatter*) {}
  virtual void EcrireSuite(core::IFormatter*) {}

 private:
  bool SansRecord(core::IFormatter* AFormatter);

  const core::TDescriptionType& FEnregistrement;
  core::TRef<core::ISerialisateurParametre> FSerialisateur;
  bool FAutrefoisSansRecord;
};

// Set's block; its members are instantiated for the product's sets only.
template <class Set>
class TNetParametresVlq : public TNetParametresVlqBase {
 public:
  TNetParametresVlq(core::IInterface* ANetBase, Set* AParametres);

 protected:
  void Extraire(void* AEnregistrement) const override;
  void Appliquer(const void* AEnregistrement) override;
  Set* FParametres;
};

// The single-teacher edition's block carries the ident counters and the
// deleted rows too. After its record: the counters (their own stored form),
// then the deleted rows as Integer L, the byte count of what follows:
// Integer the number of tables, then per table String its data name,
// Integer its row count, Integer the byte count of its rows, and the rows,
// each the record image of the base's stored table of that name, whose
// references are idents. The rows are read as bytes with the block, and
// decoded by LireNetArticlesSupprimes once the base's tables are loaded,
// since their references name rows of those tables.
class TNetParametresBrisquet : public TNetParametresVlq<model::params::TParametresBrisquet> {
 public:
  using TNetParametresVlq::TNetParametresVlq;

  // The deleted rows of the last read into the set's list, which is emptied
  // first. A table the base no longer stores is skipped with a warning; a
  // reference to a row the base no longer holds reads as none. Rows cut
  // short raise EExceptionLectureFichier, the rows decoded so far kept.
  [[nodiscard]] core::TRef<core::IErreur> LireNetArticlesSupprimes();

 protected:
  void LireSuite(core::IFormatter* AFormatter) override;
  void EcrireSuite(core::IFormatter* AFormatter) override;

 private:
  std::vector<uint8_t> FArticlesSupprimesLus;
  core::TEncodage FEncodageLu = core::TEncodage::Utf8;
};

// One stored block in the document of the product layout.
struct TBlocRegistreVlq {
  const char16_t* Nom;
  const core::TDescriptionType& (*Enregistrement)();
  bool BrisquetSeulement;
  // Earlier revisions hold it without its record: they read as nothing.
  bool AutrefoisSansRecord = false;
};
// The product blocks in their order.
const std::vector<TBlocRegistreVlq>& RegistreBlocsParametresVlq();

class TNetBaseVlq;
// Adds the product blocks to the base's "PARAMBASE", from the sets of its
// in-memory base; a set that base lacks is a programming error.
// The single-teacher edition's block is not among them: it is added, over
// the base's edition set, by DeclarerNetParametresBrisquetVlq, which
// answers it (owned by "PARAMBASE").
void DeclarerBlocsParametresVlq(TNetBaseVlq& ABase, objectdb::TNetDonneeParametresBase& ADonnee);
TNetParametresBrisquet* DeclarerNetParametresBrisquetVlq(TNetBaseVlq& ABase);

// The parameter block of a product base's control item: the sets in this
// order, "GRL", "CONFIGURATION", "CTCT", "ZKT", "ANNEE", "LIBELLEHEURE",
// "ABSENCE", "BREVET", "EXPORT", "NOTATION", "IMPRESSION", "PROPRIETE",
// "IDENTITE", "MONOPOSTE", then "BRISQUET" in a single-teacher-edition base;
// each block in its own stored form, nothing between them. The forecast and
// resources sets of the shared layer are not part of it.
std::vector<String> BlocsControleVlq(bool ABrisquet);
// Write and read them through the base's "PARAMBASE" companions; a missing
// companion is a programming error, a bad block the block's own refusal.
void EcrireBlocsControleVlq(TNetBaseVlq& ABase, core::IFormatter* AFormatter);
void LireBlocsControleVlq(TNetBaseVlq& ABase, core::IFormatter* AFormatter);

}  // namespace formats::product
