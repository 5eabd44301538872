#pragma once
// Teaching services: one subject or sub-subject taught by one teacher to a
// whole class, a whole group, or the share of a group coming from one class
// (a part: both numbers set, its parent the group service). A whole-class
// or whole-group subject service is its own parent; a sub-subject service's
// parent is the service it details. NumeroMatiere points into the subjects
// or the sub-subjects by the genre; the base associates the two genre values
// with the two tables. Genre, subject, class, group and teacher together
// are unique.
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationMatiereMEF.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/params/ParametresVLQ_Configuration.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_SurMatiere.h"

namespace model::assessment {

enum class TypeGenreService : uint8_t { GS_SousMatiere, GS_Matiere };
QUORVEL_DECRIRE_ENUM(TypeGenreService, GS_SousMatiere, GS_Matiere)

struct TypeService {
  Cardinal Ident = 0;
  TypeGenreService GenreService = TypeGenreService::GS_SousMatiere;
  bool AfficherSurMatiere = false;
  bool AfficherSousMatiere = false;
  bool AfficherMoyenneSousMatiere = false;
  bool AfficherProfResponsable = false;
  bool AfficherProfSousMatiere = false;
  bool AfficherToutProfSurLigneResponsable = false;
  bool AfficherMatiereProfSurMemeLigne = false;
  bool AfficherMatiereSousService = false;
  bool AvecMoyenneMatiere = false;
  bool AfficherMoyenneRegroupement = false;
  bool AppreciationParSousService = false;
  bool Facultatif = false;
  bool Visible = false;
  bool EstPersonnalise = false;
  Cardinal IdentServicePere = 0;
  Cardinal IdentServiceRattachement = 0;  // 0 = not attached
  Cardinal NumeroSurMatiere = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroProfesseur = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroGroupe = 0;
  Cardinal NumeroRelationMatiereMEF = 0;
  Cardinal OrdreRegroupement = 0;
  Cardinal OrdreDansRegroupement = 0;
  Cardinal OrdreDansReleve = 0;
  Cardinal VolumeHoraire = 0;  // in timetable places
  bool EstEnCoEnseignement = false;
  bool VisibleDansReleve = false;

  // The genre crosses the stored base as this flag.
  bool GetEstService() const { return GenreService == TypeGenreService::GS_Matiere; }
  void SetEstService(bool AValeur) {
    GenreService = AValeur ? TypeGenreService::GS_Matiere : TypeGenreService::GS_SousMatiere;
  }
  bool EstPartie() const { return NumeroClasse != 0 && NumeroGroupe != 0; }
};
// Written out by hand: the row has more fields than the record macro takes.
const core::TDescriptionType& QuorvelDescriptionDe(TypeService*);

class TXiService_Base : public TXiConvention<TypeService> {
 public:
  TXiService_Base(TXiClasse* ATableClasse, TXiGroupe* ATableGroupe, model::shared::TXiMatiere* ATableMatiere,
                  model::shared::TXiProfesseur* ATableProfesseur, TXiRelationMatiereMEF* ATableRelationMatiereMEF,
                  TXiSousMatiere* ATableSousMatiere, model::shared::TXiSurMatiere* ATableSurMatiere)
      : FTableClasse(ATableClasse),
        FTableGroupe(ATableGroupe),
        FTableMatiere(ATableMatiere),
        FTableProfesseur(ATableProfesseur),
        FTableRelationMatiereMEF(ATableRelationMatiereMEF),
        FTableSousMatiere(ATableSousMatiere),
        FTableSurMatiere(ATableSurMatiere) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroClasse", FTableClasse, true);
    DeclarerReference(u"NumeroGroupe", FTableGroupe, true);
    DeclarerReference(u"NumeroProfesseur", FTableProfesseur, false);
    DeclarerReference(u"NumeroRelationMatiereMEF", FTableRelationMatiereMEF, true);
    DeclarerReferenceParIdent(u"IdentServicePere", this, true);
    DeclarerReferenceParIdent(u"IdentServiceRattachement", this, true);
    DeclarerReference(u"NumeroSurMatiere", FTableSurMatiere, true);
    DeclarerReferenceDuGenre<TypeGenreService>(u"NumeroMatiere", u"GenreService", false);
  }

  Cardinal NumeroArticleDeGenreServiceMatiereClasseGroupeEtProfesseur(TypeGenreService AGenreService,
                                                                      Cardinal ANumeroMatiere, Cardinal ANumeroClasse,
                                                                      Cardinal ANumeroGroupe, Cardinal ANumeroProfesseur) {
    return NumeroArticleDe(FIndexParGenreServiceMatiereClasseGroupeEtProfesseur, &TypeService::GenreService,
                           AGenreService, &TypeService::NumeroMatiere, ANumeroMatiere, &TypeService::NumeroClasse,
                           ANumeroClasse, &TypeService::NumeroGroupe, ANumeroGroupe, &TypeService::NumeroProfesseur,
                           ANumeroProfesseur);
  }
  // By group (index 6).
  TCardinalDynArray NumerosArticlesDeClasseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeService::NumeroClasse, ANumero);
  }
  // By class (index 5).
  TCardinalDynArray NumerosArticlesDeGroupeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeService::NumeroGroupe, ANumero);
  }
  // By class, group and teacher (index 3).
  TCardinalDynArray NumerosArticlesDeMatiereNumeroEtGenre(Cardinal ANumero, TypeGenreService AGenre) {
    TypeService cle;
    cle.GenreService = AGenre;
    cle.NumeroMatiere = ANumero;
    return FIndexParGenreServiceMatiereClasseGroupeEtProfesseur->TrouverNumeros(cle, 2);
  }
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeService::NumeroProfesseur, ANumero);
  }
  // In article-number order (no index).
  TCardinalDynArray NumerosArticlesDeRelationMatiereMEFNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeService::NumeroRelationMatiereMEF, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeSurMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeService::NumeroSurMatiere, ANumero);
  }

  TIndex IndexParRattachementGenreServiceServicePereEtIdent() const {
    return FIndexParRattachementGenreServiceServicePereEtIdent;
  }
  TIndex IndexParGenreServiceMatiereClasseGroupeEtProfesseur() const {
    return FIndexParGenreServiceMatiereClasseGroupeEtProfesseur;
  }
  TIndex IndexParProfesseur() const { return FIndexParProfesseur; }
  TIndex IndexParGroupeEtClasse() const { return FIndexParGroupeEtClasse; }
  TIndex IndexParClasseEtGroupe() const { return FIndexParClasseEtGroupe; }
  TIndex IndexParServicePereEtGenreService() const { return FIndexParServicePereEtGenreService; }

 protected:
  // Owned by the base.
  TXiClasse* FTableClasse;
  TXiGroupe* FTableGroupe;
  model::shared::TXiMatiere* FTableMatiere;
  model::shared::TXiProfesseur* FTableProfesseur;
  TXiRelationMatiereMEF* FTableRelationMatiereMEF;
  TXiSousMatiere* FTableSousMatiere;
  model::shared::TXiSurMatiere* FTableSurMatiere;

  TIndex FIndexParRattachementGenreServiceServicePereEtIdent = CreerIndexSuivant(
      NonUnique, {u"IdentServiceRattachement", u"!GenreService", u"IdentServicePere", u"Ident"});  // 2
  TIndex FIndexParGenreServiceMatiereClasseGroupeEtProfesseur = CreerIndexSuivant(
      Unique, {u"GenreService", u"NumeroMatiere", u"NumeroClasse", u"NumeroGroupe", u"NumeroProfesseur"});  // 3
  TIndex FIndexParProfesseur = CreerIndexSuivant(NonUnique, {u"NumeroProfesseur"});                       // 4
  TIndex FIndexParGroupeEtClasse = CreerIndexSuivant(NonUnique, {u"NumeroGroupe", u"NumeroClasse"});       // 5
  TIndex FIndexParClasseEtGroupe = CreerIndexSuivant(NonUnique, {u"NumeroClasse", u"NumeroGroupe"});       // 6
  TIndex FIndexParServicePereEtGenreService = CreerIndexSuivant(NonUnique, {u"IdentServicePere", u"GenreService"});  // 7
};

class TXiService : public TXiService_Base {
 public:
  TXiService(model::params::TParametresConfiguration* AParametresConfiguration, TXiClasse* ATableClasse,
             TXiGroupe* ATableGroupe, model::shared::TXiMatiere* ATableMatiere,
             model::shared::TXiProfesseur* ATableProfesseur, TXiRelationMatiereMEF* ATableRelationMatiereMEF,
             TXiSousMatiere* ATableSousMatiere, model::shared::TXiSurMatiere* ATableSurMatiere)
      : TXiService_Base(ATableClasse, ATableGroupe, ATableMatiere, ATableProfesseur, ATableRelationMatiereMEF,
                        ATableSousMatiere, ATableSurMatiere),
        FParametresConfiguration(AParametresConfiguration) {}

  // A subject service shown as the default service options say; the
  // responsible teacher is always shown.
  void InitialiserArticle(TypeService& AService) override;

  using TXiService_Base::NumerosArticlesDeClasseNumero;
  using TXiService_Base::NumerosArticlesDeGroupeNumero;

  bool EstService(Cardinal ANumero) const { return Lit(ANumero, [](const TypeService& s) { return s.GetEstService(); }); }
  bool EstServicePartie(Cardinal ANumero) const { return Lit(ANumero, [](const TypeService& s) { return s.EstPartie(); }); }
  bool EstEnGroupeEntier(Cardinal ANumero) const {
    return Lit(ANumero, [](const TypeService& s) { return s.NumeroClasse == 0; });
  }
  bool EstEnClasseEntiere(Cardinal ANumero) const {
    return Lit(ANumero, [](const TypeService& s) { return s.NumeroGroupe == 0; });
  }
  bool AvecAppreciationParSousService(Cardinal ANumero) const {
    return ValeurDe(ANumero, &TypeService::AppreciationParSousService);
  }
  Cardinal GetNumeroClasse(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeService::NumeroClasse); }
  Cardinal GetNumeroGroupe(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeService::NumeroGroupe); }
  Cardinal GetNumeroProfesseur(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeService::NumeroProfesseur); }

  Cardinal GetNumeroPere(Cardinal ANumero);
  Cardinal GetNumeroPere(const TypeService& AArticle) { return NumeroDIdent(AArticle.IdentServicePere); }
  Cardinal GetNumeroServiceRattachement(Cardinal ANumero);
  Cardinal GetNumeroServiceRattachement(const TypeService& AArticle) {
    return NumeroDIdent(AArticle.IdentServiceRattachement);
  }
  // A number naming no row is a child (its parent, 0, differs), 0 itself is not.
  bool EstUnServiceFils(Cardinal ANumero) { return GetNumeroPere(ANumero) != ANumero; }
  bool TryGetArticlePere(Cardinal ANumero, TypeService& AArticle);
  // Raises EExceptionArticleInexistant when the parent is missing.
  TypeService GetArticlePere(Cardinal ANumero);
  // With no row, true only for teacher 0.
  bool EstUnServiceDuProfesseurNumero(Cardinal ANumero, Cardinal ANumeroProfesseur) const {
    return ANumeroProfesseur == GetNumeroProfesseur(ANumero);
  }
  bool EstUnCoEnseignementDuProfesseur(Cardinal ANumero, Cardinal ANumeroProfesseur) const {
    return Lit(ANumero, [ANumeroProfesseur](const TypeService& s) {
      return s.NumeroProfesseur == ANumeroProfesseur && s.EstEnCoEnseignement;
    });
  }
  TCardinalDynArray NumerosArticlesDeMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDeMatiereNumeroEtGenre(ANumero, TypeGenreService::GS_Matiere);
  }
  TCardinalDynArray NumerosArticlesDeSousMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDeMatiereNumeroEtGenre(ANumero, TypeGenreService::GS_SousMatiere);
  }

  // The class's services in index-6 order: whole-class ones (both genres)
  // first, then, when asked, the parts of group services by group.
  TCardinalDynArray NumerosArticlesDeClasseNumero(Cardinal ANumeroClasse, bool AAvecServicesParties);
  // The same for a group on index 5.
  TCardinalDynArray NumerosArticlesDeGroupeNumero(Cardinal ANumeroGroupe, bool AAvecServicesParties);
  TCardinalDynArray NumerosArticlesDeGroupeNumeroEtClasseNumero(Cardinal ANumeroGroupe, Cardinal ANumeroClasse,
                                                                bool AAussiSousServices);
  // A sub-subject service follows its parent (one step up).
  bool EstEnCoEnseignement(Cardinal ANumero);
  Cardinal GetNumeroMatiereMere(Cardinal ANumero) const;
  Cardinal GetNumeroMetaMatiere(Cardinal ANumero) const;
  bool EstUnServiceLVE(Cardinal ANumero) const;
  // The part for one class of a whole-group subject service.
  Cardinal GetNumeroServicePartie(Cardinal ANumeroPere, Cardinal ANumeroClasse);
  // The group service of a part; 0 for a service that is not a part.
  Cardinal NumeroServiceGroupeDeServicePartie(Cardinal ANumero);
  // Rows of the service's genre whose parent it is, never itself (index 7).
  TCardinalDynArray NumerosServicesPartiesDuServiceNumero(Cardinal ANumeroService);
  // Found by its five values alone: ANumeroPere takes no part.
  bool TrouverNumeroSousService(Cardinal ANumeroPere, Cardinal ANumeroSousMatiere, Cardinal ANumeroClasse,
                                Cardinal ANumeroGroupe, Cardinal ANumeroProfesseur, Cardinal& ANumeroTrouve);
  // Subject services attached to the service, by parent then ident (index 2).
  TCardinalDynArray NumerosServicesRattachesAuServiceNumero(Cardinal ANumero);

 protected:
  model::params::TParametresConfiguration* FParametresConfiguration;  // not owned

 private:
  template <class F>
  bool Lit(Cardinal ANumero, F APredicat) const {
    const TypeService* r = Lire(ANumero);
    return r && APredicat(*r);
  }
  Cardinal NumeroDIdent(Cardinal AIdent) { return AIdent == 0 ? 0 : IdentEnNumero(AIdent); }
};

}  // namespace model::assessment

QUORVEL_TABLE_SEULE_EXTERNE(model::assessment::TypeService);
