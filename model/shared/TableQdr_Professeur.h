#pragma once
// Teachers: one row per teacher (or group of teachers counted as one
// resource) with identity, career data, service quotas, and the links to
// the contact row, the four login records, the rights profile, the
// timetable constraints and the preferred subject. The row holds no login
// nor password: those live in the login records it points to.
//
// Built-in rows: the empty teacher (NumeroArticleVide, set once the base is
// loaded) and the not-designated teacher (NumeroProfesseurNonDesigne, which
// nothing assigns, so that 0 counts as built in); both are neither
// modifiable nor deletable, which the table's own writes do not consult.
// The reverse lookups walk the table in ascending article number (0 lists
// the empty references); only the name lookups use an index.
#include <array>

#include "core/Duree.h"
#include "model/params/ParametresQdr_Ressources.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_ContraintesProfesseur.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_FonctionProf.h"
#include "model/shared/TableQdr_Grade.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_ModaliteAffectation.h"
#include "model/shared/TableQdr_ModaliteService.h"
#include "model/shared/TableQdr_NatureSupport.h"
#include "model/shared/TableQdr_Statut.h"

namespace model::shared {

using TypeChaineCourte13 = core::_TYPE_CHAINE_COURTE<13>;
using TypeChaineCourte60 = core::_TYPE_CHAINE_COURTE<60>;
using core::TypeDuree;

enum class TypeSupport : Byte { Principal, Secondaire, Gele };
QUORVEL_DECRIRE_ENUM(TypeSupport, Principal, Secondaire, Gele)

// Failed sign-in counters, indexed 0 to 10.
using TypeTableauTentativeConnexionCompte = std::array<Word, 11>;

struct TypeProfesseur {
  Cardinal Ident = 0;
  TypeChaineCourte30 Nom;
  TypeChaineCourte16 Prenom;
  TypeChaineCourte5 AbreviationNom;
  TypeChaineCourte40 Infos;
  Cardinal NombreDoccurences = 0;
  Cardinal NumeroCivilite = 0;
  Cardinal NumeroDiscipline = 0;
  TypeChaineCourte10 NumeroIndividu;
  Cardinal NumeroStatut = 0;
  TypeDuree QuotiteAnnuelle;
  TypeDuree QuotiteService;
  TypeDuree QuotiteServiceRendu;
  TypeDuree MaxHeuresServices;
  TypeDuree OccupationPonderee;
  TypeDuree AHE;
  TypeDuree Decharge;
  TypeDuree DureeRestante;
  bool EstExtrait = false;
  bool RemplacantPotentiel = false;
  Cardinal NombreHeuresP1 = 0;
  Cardinal DemiJourneesAbsence = 0;
  TDateTime DateNaissance = 0;
  TypeChaineCourte30 LieuNaissance;
  TypeChaineCourte60 Diplome;
  Cardinal NumeroEtablissementVS = 0;
  TypeChaineCourte255 Commentaire;
  TypeChaineCourte13 NumeroInsee;
  TDateTime DateEntreeEchelon = 0;
  double NoteInspection = 0;
  Cardinal NumeroInspecteur = 0;
  Cardinal NumeroMatierePref = 0;
  Cardinal NumeroAutorisation = 0;
  Cardinal NumeroContraintes = 0;
  Cardinal NumeroCoordonnees = 0;
  Cardinal NumeroAuthentifiant = 0;
  Cardinal NumeroAuthentifiantENT = 0;
  Cardinal NumeroAuthentifiantBrisquet = 0;
  Cardinal NumeroAuthentifiantCAS = 0;
  TypeChaineCourte30 NomJeuneFille;
  Cardinal NumeroGrade = 0;
  Cardinal EchelonGrade = 0;
  Cardinal NumeroModaliteAffectation = 0;
  Cardinal NumeroModaliteService = 0;
  Cardinal NumeroFonctionProf = 0;
  Cardinal NumeroNatureSupport = 0;
  Cardinal NumeroDisciplineRecrut = 0;
  TypeSupport Support = TypeSupport::Principal;
  TDateTime DateGrade = 0;
  TDateTime DateAffectation = 0;
  TDateTime DateInspection = 0;
  Cardinal NumeroGeneration = 0;
  TypeChaineCourte16 NUMEN;
  TypeChaineCourte255 ParametresInternet;
  bool ConsultationCDTAutorisee = false;
  TypeChaineCourte30 CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification = 0;
  TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec{};
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
};
// Written out by hand: the row has more fields than the record macro takes.
const core::TDescriptionType& QuorvelDescriptionDe(TypeProfesseur*);

class TXiProfesseur_Base : public TXiConvention<TypeProfesseur> {
 public:
  TXiProfesseur_Base(TXiAuthentifiant* ATableAuthentifiant, TXiAutorisationProfesseur* ATableAutorisationProfesseur,
                     TXiCivilite* ATableCivilite, TXiContraintesProfesseur* ATableContraintesProfesseur,
                     TXiCoordonnees* ATableCoordonnees, TXiDiscipline* ATableDiscipline,
                     TXiEtablissement* ATableEtablissement, TXiFonctionProf* ATableFonctionProf, TXiGrade* ATableGrade,
                     TXiInspecteurPedagogique* ATableInspecteurPedagogique, TXiMatiere* ATableMatiere,
                     TXiModaliteAffectation* ATableModaliteAffectation, TXiModaliteService* ATableModaliteService,
                     TXiNatureSupport* ATableNatureSupport, TXiStatut* ATableStatut)
      : FTableAuthentifiant(ATableAuthentifiant),
        FTableAutorisationProfesseur(ATableAutorisationProfesseur),
        FTableCivilite(ATableCivilite),
        FTableContraintesProfesseur(ATableContraintesProfesseur),
        FTableCoordonnees(ATableCoordonnees),
        FTableDiscipline(ATableDiscipline),
        FTableEtablissement(ATableEtablissement),
        FTableFonctionProf(ATableFonctionProf),
        FTableGrade(ATableGrade),
        FTableInspecteurPedagogique(ATableInspecteurPedagogique),
        FTableMatiere(ATableMatiere),
        FTableModaliteAffectation(ATableModaliteAffectation),
        FTableModaliteService(ATableModaliteService),
        FTableNatureSupport(ATableNatureSupport),
        FTableStatut(ATableStatut) {}

  void InitialiserReferencement() override;

  // The exact key of index 2 (case ignored, accents significant).
  Cardinal NumeroArticleDeNomEtPrenom(const TypeChaineCourte30& ANom, const TypeChaineCourte16& APrenom) {
    return NumeroArticleDe(FIndexParNomEtPrenom, &TypeProfesseur::Nom, ANom, &TypeProfesseur::Prenom, APrenom);
  }

#define QUORVEL_RECHERCHE_INVERSE(Lookup, Champ) \
  TCardinalDynArray Lookup(Cardinal ANumero) { return NumerosArticlesDe(&TypeProfesseur::Champ, ANumero); }
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDAuthentifiantNumero, NumeroAuthentifiant)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDAuthentifiantCASNumero, NumeroAuthentifiantCAS)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDAuthentifiantENTNumero, NumeroAuthentifiantENT)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDAuthentifiantBrisquetNumero, NumeroAuthentifiantBrisquet)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDAutorisationNumero, NumeroAutorisation)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeCiviliteNumero, NumeroCivilite)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeContraintesNumero, NumeroContraintes)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeCoordonneesNumero, NumeroCoordonnees)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeDisciplineNumero, NumeroDiscipline)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeDisciplineRecrutNumero, NumeroDisciplineRecrut)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDEtablissementVSNumero, NumeroEtablissementVS)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeFonctionProfNumero, NumeroFonctionProf)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeGradeNumero, NumeroGrade)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDInspecteurNumero, NumeroInspecteur)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeMatierePrefNumero, NumeroMatierePref)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeModaliteAffectationNumero, NumeroModaliteAffectation)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeModaliteServiceNumero, NumeroModaliteService)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeNatureSupportNumero, NumeroNatureSupport)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeStatutNumero, NumeroStatut)
#undef QUORVEL_RECHERCHE_INVERSE

  TIndex IndexParNomEtPrenom() const { return FIndexParNomEtPrenom; }
  TIndex IndexParExtraitNomEtPrenom() const { return FIndexParExtraitNomEtPrenom; }
  TIndex IndexParDureeRestante() const { return FIndexParDureeRestante; }
  TIndex IndexParNom() const { return FIndexParNom; }
  TIndex IndexParNUMEN() const { return FIndexParNUMEN; }

 protected:
  // Owned by the base.
  TXiAuthentifiant* FTableAuthentifiant;
  TXiAutorisationProfesseur* FTableAutorisationProfesseur;
  TXiCivilite* FTableCivilite;
  TXiContraintesProfesseur* FTableContraintesProfesseur;
  TXiCoordonnees* FTableCoordonnees;
  TXiDiscipline* FTableDiscipline;
  TXiEtablissement* FTableEtablissement;
  TXiFonctionProf* FTableFonctionProf;
  TXiGrade* FTableGrade;
  TXiInspecteurPedagogique* FTableInspecteurPedagogique;
  TXiMatiere* FTableMatiere;
  TXiModaliteAffectation* FTableModaliteAffectation;
  TXiModaliteService* FTableModaliteService;
  TXiNatureSupport* FTableNatureSupport;
  TXiStatut* FTableStatut;

  TIndex FIndexParNomEtPrenom = CreerIndexSuivant(Unique, {u"Nom", u"Prenom"});                                // 2
  TIndex FIndexParExtraitNomEtPrenom = CreerIndexSuivant(NonUnique, {u"!EstExtrait", u"Nom", u"Prenom"});      // 3
  TIndex FIndexParDureeRestante = CreerIndexSuivant(NonUnique, {u"DureeRestante"});                            // 4
  TIndex FIndexParNom = CreerIndexSuivant(NonUnique, {u"Nom"});                                                // 5
  TIndex FIndexParNUMEN = CreerIndexSuivant(NonUnique, {u"NUMEN"});                                            // 6
};

class TXiProfesseur : public TAvecArticlesPreExistants<TXiProfesseur_Base> {
 public:
  TXiProfesseur(TXiAuthentifiant* ATableAuthentifiant, TXiAutorisationProfesseur* ATableAutorisationProfesseur,
                TXiCivilite* ATableCivilite, TXiContraintesProfesseur* ATableContraintesProfesseur,
                TXiCoordonnees* ATableCoordonnees, TXiDiscipline* ATableDiscipline,
                TXiEtablissement* ATableEtablissement, TXiFonctionProf* ATableFonctionProf, TXiGrade* ATableGrade,
                TXiInspecteurPedagogique* ATableInspecteurPedagogique, TXiMatiere* ATableMatiere,
                TXiModaliteAffectation* ATableModaliteAffectation, TXiModaliteService* ATableModaliteService,
                TXiNatureSupport* ATableNatureSupport, TXiStatut* ATableStatut,
                model::params::TParametresRessources* AParametresRessources)
      : TAvecArticlesPreExistants(ATableAuthentifiant, ATableAutorisationProfesseur, ATableCivilite,
                                  ATableContraintesProfesseur, ATableCoordonnees, ATableDiscipline,
                                  ATableEtablissement, ATableFonctionProf, ATableGrade, ATableInspecteurPedagogique,
                                  ATableMatiere, ATableModaliteAffectation, ATableModaliteService,
                                  ATableNatureSupport, ATableStatut),
        FParametresRessources(AParametresRessources) {}

  Cardinal NumeroProfesseurNonDesigne() const { return FNumeroProfesseurNonDesigne; }
  void SetNumeroProfesseurNonDesigne(Cardinal ANumero) {
    OuvrirNiveauDemande();
    FNumeroProfesseurNonDesigne = ANumero;
  }

  void Vider() override {
    TAvecArticlesPreExistants::Vider();
    FNumeroProfesseurNonDesigne = 0;
  }
  void InitialiserArticle(TypeProfesseur& AProfesseur) override;
  // False for the two built-in numbers, true otherwise (a free number too).
  bool EstModifiable(Cardinal ANumero) override { return EstUnProfReel(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstUnProfReel(ANumero); }
  bool EstUnProfReel(Cardinal ANumero) const {
    return ANumero != NumeroArticleVide() && ANumero != FNumeroProfesseurNonDesigne;
  }
  bool EstUnGroupeDeProfs(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeProfesseur::NombreDoccurences) > 1; }
  Integer NombreDeProfesseursNonArticlesInitiaux() const;

  // The profile row the teacher names, else a cleared record (no right).
  TypeAutorisationProfesseur GetAutorisations(Cardinal ANumero);
  // The teacher's contact row, else the contact table's new-row defaults.
  TypeCoordonnees GetCoordonnees(const TypeProfesseur& AProfesseur);
  TypeCoordonnees GetCoordonnees(Cardinal ANumero);
  // Without the flag the exact key cut to 30 and 16; with it the names are
  // folded to ASCII for the search and the first row not below is accepted
  // only when its names equal the whole given ones, case and accents ignored.
  Cardinal TrouverNumeroDeNomEtPrenom(const String& ANom, const String& APrenom, bool AAuxAccentsPre);

  bool LeProfesseurNumeroEstUnRemplacantPotentiel(Cardinal ANumeroProfesseur) const {
    return ValeurDe(ANumeroProfesseur, &TypeProfesseur::RemplacantPotentiel);
  }
  Cardinal NumeroMatierePrefDeProfesseurNumero(Cardinal ANumeroProfesseur) const {
    return ValeurDe(ANumeroProfesseur, &TypeProfesseur::NumeroMatierePref);
  }
  Cardinal NumeroVilleDeProfesseurNumero(Cardinal ANumeroProfesseur) const;
  // The rights table's profile 1 for a free number.
  Cardinal NumeroAutorisationDeProfesseurNumero(Cardinal ANumeroProfesseur) const;
  bool ConsultationCDTAutoriseeProfesseurNumero(Cardinal ANumeroProfesseur) const {
    return ValeurDe(ANumeroProfesseur, &TypeProfesseur::ConsultationCDTAutorisee);
  }
  bool DestinataireInfosGeneralesProfesseurNumero(Cardinal ANumeroProfesseur) const {
    return ValeurDe(ANumeroProfesseur, &TypeProfesseur::DestinataireInfosGenerales);
  }
  bool DestinataireInfosParentsProfesseurNumero(Cardinal ANumeroProfesseur) const {
    return ValeurDe(ANumeroProfesseur, &TypeProfesseur::DestinataireInfosParent);
  }

 private:
  model::params::TParametresRessources* FParametresRessources;  // owned by the base
  Cardinal FNumeroProfesseurNonDesigne = 0;
};

}  // namespace model::shared

QUORVEL_TABLE_SEULE_EXTERNE(model::shared::TypeProfesseur);
