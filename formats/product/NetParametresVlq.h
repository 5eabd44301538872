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
#include <boost/preprocessor/seq/enum.hpp>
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

// Record T of the fields that Champs lists, F(name, type) each in their
// stored order, and its description: each field named once for both.
#define QUORVEL_RECORD_VLQ(T, Champs) \
  struct T {                          \
    Champs(QUORVEL_MEMBRE_VLQ_)       \
  };                                  \
  QUORVEL_DECRIRE_RECORD(T, QUORVEL_NOMS_VLQ(Champs))
#define QUORVEL_MEMBRE_VLQ_(Nom, ...) __VA_ARGS__ Nom{};
// The names of the fields Champs lists, separated by commas.
#define QUORVEL_NOMS_VLQ(Champs) BOOST_PP_SEQ_ENUM(Champs(QUORVEL_NOM_VLQ_))
#define QUORVEL_NOM_VLQ_(Nom, ...) (Nom)

#define QUORVEL_CRENEAU_SUSPENSION_VLQ(F) \
  F(Actif, bool)                          \
  F(HeureDebut, TDateTime)                \
  F(HeureFin, TDateTime)
QUORVEL_RECORD_VLQ(TypeNetCreneauSuspensionVlq, QUORVEL_CRENEAU_SUSPENSION_VLQ)

#define QUORVEL_CONFIGURATION_VLQ(F)                                      \
  F(NomFichierDOS, bool)                                                  \
  F(CompresserFichierDeNotes, bool)                                       \
  F(GestionFilieres, bool)                                                \
  F(TailleMaxDocJointEtablissement, Integer)                              \
  F(DateDebutFormation, TDateTime)                                        \
  F(DateDernierEnregistrement, TDateTime)                                 \
  F(DateFinSuspensionImport, TDateTime)                                   \
  F(CreneauxSuspensionImport, std::array<TypeNetCreneauSuspensionVlq, 2>) \
  F(NumeroCourrier, Cardinal)                                             \
  F(GestionEntrepriseActive, bool)                                        \
  F(GestionENTActive, bool)                                               \
  F(GestionAppelsNonFaits, bool)                                          \
  F(GestionDemiPension, std::array<bool, 2>) /* by kind of meal */        \
  /* The options of a new teaching service. */                            \
  F(AvecSousServices, bool)                                               \
  F(AvecMoyennesSousServices, bool)                                       \
  F(AvecMoyenneMatiere, bool)                                             \
  F(AppreciationParSousService, bool)                                     \
  F(ProfResponsable, bool)                                                \
  F(AfficherProfServiceSansSousServices, bool)                            \
  F(AfficherProfServiceMonoEnseignant, bool)                              \
  F(ToutProfSurLigneResponsable, bool)                                    \
  F(ProfSousMatiere, bool)                                                \
  F(MatiereSousService, bool)                                             \
  F(MatiereProfSurMemeLigne, bool)                                        \
  F(DeconnexionAutomatique, bool)                                         \
  F(DelaiDeconnexion, Cardinal) /* seconds */                             \
  F(VerrouillerCDTVises, bool)
QUORVEL_RECORD_VLQ(TypeNetParametresConfigurationVlq, QUORVEL_CONFIGURATION_VLQ)

#define QUORVEL_INFOS_HEURE_VLQ(F)          \
  F(StrHeure, core::_TYPE_CHAINE_COURTE<5>) \
  F(Heure, TDateTime)                       \
  F(VisibleEcran, bool)                     \
  F(VisibleImpression, bool)
QUORVEL_RECORD_VLQ(TypeNetInfosHeureVlq, QUORVEL_INFOS_HEURE_VLQ)

// Places 0 to 144 of the start, then of the end.
#define QUORVEL_LIBELLE_HEURE_VLQ(F) F(LibelleHeures, std::array<std::array<TypeNetInfosHeureVlq, 145>, 2>)
QUORVEL_RECORD_VLQ(TypeNetParametresLibelleHeureVlq, QUORVEL_LIBELLE_HEURE_VLQ)

#define QUORVEL_NOTATION_VLQ(F)         \
  F(GenreHyperNoteParDefaut, Byte)      \
  F(EcartHyperNoteHaut, Cardinal)       \
  F(EcartHyperNoteBas, Cardinal)        \
  F(AfficherMoyenneGenerale, bool)      \
  F(ResultatAfficherRegroupement, bool) \
  F(NotationParDefaut, Byte)            \
  F(BaremeServiceNotation, Cardinal)    \
  F(TableauTailleMaxAppreciation, std::array<Cardinal, 7>) /* by kind of appraisal */
QUORVEL_RECORD_VLQ(TypeNetParametresNotationVlq, QUORVEL_NOTATION_VLQ)

// The volume facts of the set are not stored: they are the base file's.
#define QUORVEL_PROPRIETE_VLQ(F)         \
  F(IdentificateurBase, Cardinal)        \
  F(ProfesseurProprietaire, Cardinal)    \
  F(ArchivageActif, bool)                \
  F(HeureArchivage, TDateTime)           \
  F(NombreArchives, Cardinal)            \
  F(RepertoireArchivage, String)         \
  F(DateProchainArchivage, TDateTime)    \
  F(AvecPhoto, bool)                     \
  F(AvecLettreType, bool)                \
  F(AvecDocJoint, bool)                  \
  F(SauvegardeActive, bool)              \
  F(FrequenceSauvegarde, Integer)        \
  F(RepertoireSauvegarde, String)        \
  F(CompteurDerniereSauvegarde, Integer) \
  F(DateDerniereSauvegarde, TDateTime)   \
  F(NomBaseVelmare, String)              \
  F(DateDerniereModification, TDateTime) \
  F(DateDerniereMAJSMS, TDateTime)       \
  F(CarteIdentite, String)
QUORVEL_RECORD_VLQ(TypeNetParametresProprieteVlq, QUORVEL_PROPRIETE_VLQ)

// Week w of the notation table at index w - 1; the alert messages as the
// set's bits.
#define QUORVEL_ZKT_VLQ(F)                       \
  F(TablePeriodeNotation, std::array<bool, 52>)  \
  F(FrequenceDActivation, Byte)                  \
  F(HeureImport, TDateTime)                      \
  F(IntervalleDImport, Cardinal)                 \
  F(RepertoireDeLecture, String)                 \
  F(DateGenerationZkT, std::array<TDateTime, 7>) \
  F(MessagesDAlerte, Cardinal)                   \
  F(DateTimeProchainImportAutoZkT, TDateTime)    \
  F(ImportAutomatiqueDe, Byte)
QUORVEL_RECORD_VLQ(TypeNetParametresZktVlq, QUORVEL_ZKT_VLQ)

// The option sets of services and sub-services as their bits.
#define QUORVEL_IMPRESSION_VLQ(F)                  \
  F(ImprimerMoyenneGenerale, bool)                 \
  F(ImpressionAlarmeSurNombrePages, bool)          \
  F(ImpressionSeuilAlarmeSurNombrePages, Cardinal) \
  F(ReleveImprimer, std::array<Cardinal, 2>)       \
  F(ReleveImprimerAnnotation, bool)                \
  F(BulletinImprimer, std::array<Cardinal, 2>)     \
  F(BulletinImprimerAnnotation, bool)
QUORVEL_RECORD_VLQ(TypeNetParametresImpressionVlq, QUORVEL_IMPRESSION_VLQ)

// The pictures as the bytes of BMP files (empty for none), checked when read.
#define QUORVEL_IDENTITE_VLQ(F)             \
  F(BitmapSignature, std::vector<Byte>)     \
  F(BitmapLogo, std::vector<Byte>)          \
  F(AfficherLeLogo, bool)                   \
  F(CheminDeLImage, String)                 \
  F(TailleR, Cardinal)                      \
  F(TailleB, Cardinal)                      \
  F(AfficherLeTexte, bool)                  \
  F(Proportions, bool)                      \
  F(AffichageADroite, bool)                 \
  F(AffichageCadre, bool)                   \
  F(Texte, std::array<String, 5>)           \
  F(AutorisationTexte, std::array<bool, 5>) \
  F(Police, std::array<String, 2>)          \
  F(Height, std::array<core::Word, 5>)      \
  F(Style, std::array<core::Word, 5>)       \
  F(Couleur, std::array<Integer, 5>)        \
  F(AlignementTexte, Byte)
QUORVEL_RECORD_VLQ(TypeNetParametresIdentiteVlq, QUORVEL_IDENTITE_VLQ)

#define QUORVEL_BRISQUET_VLQ(F) \
  F(BaseModifieeParProf, bool)  \
  F(DateDerniereGenerationBrisquet, TDateTime)
QUORVEL_RECORD_VLQ(TypeNetParametresBrisquetVlq, QUORVEL_BRISQUET_VLQ)

// The four templates for an unknown reason in their set's order.
#define QUORVEL_ABSENCE_VLQ(F)                  \
  F(DemiJourneeBruteBulletin, bool)             \
  F(ReglementAbsenceAuto, bool)                 \
  F(InfosMotifInconnu, std::array<Cardinal, 4>) \
  F(PriseEnCompteCoursCalculDansDJ, bool)       \
  F(SaisieAbsOuverteAutorisee, bool)            \
  F(DureeRetardDefaut, Cardinal)                \
  F(AutorisationProfASupprimerAbsenceVS, bool)
QUORVEL_RECORD_VLQ(TypeNetParametresAbsenceVlq, QUORVEL_ABSENCE_VLQ)

#define QUORVEL_BREVET_VLQ(F)                                                                \
  F(ArrondiGeneral, Byte)                                                                    \
  F(SeuilAffectationMaitrise, std::array<Cardinal, 2>) /* by kind of automatic assignment */ \
  F(MasquerMatiereHistoireDesArts, bool)
QUORVEL_RECORD_VLQ(TypeNetParametresBrevetVlq, QUORVEL_BREVET_VLQ)

#define QUORVEL_EXPORT_VLQ(F)         \
  F(OptionExportMMNonCalculees, Byte) \
  F(OptionExportMMFacultative, bool)
QUORVEL_RECORD_VLQ(TypeNetParametresExportVlq, QUORVEL_EXPORT_VLQ)

#define QUORVEL_FONCTIONNALITES_CONSULT_VLQ(F) \
  F(InfosEleves, bool)                         \
  F(Absences, bool)                            \
  F(HyperNotes, bool)                          \
  F(Bulletins, bool)                           \
  F(Orientations, bool)                        \
  F(Impressions, bool)                         \
  F(ImprBulletins, bool)                       \
  F(Statistiques, bool)                        \
  F(AbsencesSemaineEnCours, bool)              \
  F(NbSemainesAvant, Cardinal)                 \
  F(NbSemainesApres, Cardinal)                 \
  F(PunitionsEtSanctions, bool)                \
  F(Fct_Inutilisee2, bool)                     \
  F(Fct_Inutilisee3, bool)
QUORVEL_RECORD_VLQ(TypeNetFonctionnalitesConsultVlq, QUORVEL_FONCTIONNALITES_CONSULT_VLQ)

#define QUORVEL_MONOPOSTE_VLQ(F)                                        \
  F(MotDePasseConsult1, core::TypeMotDePasseCrypte)                     \
  F(MotDePasseConsult2, core::TypeMotDePasseCrypte)                     \
  F(FonctionnalitesConsultationMode1, TypeNetFonctionnalitesConsultVlq) \
  F(FonctionnalitesConsultationMode2, TypeNetFonctionnalitesConsultVlq) \
  F(FonctionnalitesConsult, TypeNetFonctionnalitesConsultVlq)           \
  F(BaseConsultable, bool)                                              \
  F(NombreEnregistrements, Cardinal)
QUORVEL_RECORD_VLQ(TypeNetParametresMonoposteVlq, QUORVEL_MONOPOSTE_VLQ)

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

// Set's block: its name, its record, then the guard; reading applies the
// record to the set, writing extracts it (TBlocParametresVlq<Set>::Champs).
// Its members are instantiated for the product's sets only.
template <class Set>
class TNetParametresVlq : public formats::shared::TNetParametresBaseMarvix {
 public:
  TNetParametresVlq(core::IInterface* ANetBase, Set* AParametres);
  void Lire(core::IFormatter* AFormatter) override;
  void Ecrire(core::IFormatter* AFormatter) override;

 protected:
  // After the record, before the guard: nothing by default.
  virtual void LireSuite(core::IFormatter*) {}
  virtual void EcrireSuite(core::IFormatter*) {}
  Set* FParametres;

 private:
  // Files of earlier writers may hold the block without its record, which
  // then reads as nothing (TBlocParametresVlq<Set>::kAutrefoisSansRecord).
  bool SansRecord(core::IFormatter* AFormatter);

  core::TRef<core::ISerialisateurParametre> FSerialisateur;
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
