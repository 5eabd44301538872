#pragma once
// Case-file subjects, each in one file category, with a display colour and
// whether a file is mandatory for it. Two subjects of one category may not
// share a label. The built-in mail subject and the example subjects of an
// empty table carry their origins, one row each, in the origin index, which
// user rows never enter. Only the built-in subject, remembered once the
// stored formats have found it, is protected.
#include "model/shared/NumerosRetenus.h"
#include "model/shared/TableQdr_Commun.h"
#include "model/shared/Type_OrigineCreationObjetDossier.h"

namespace model::shared {

struct TypeObjetDossier {
  Cardinal Ident = 0;
  TypeOrigineCreationObjetDossier OrigineCreation = TypeOrigineCreationObjetDossier::OCOD_Utilisateur;
  TypeGenreCategorieDossier GenreCategorieDossier = TypeGenreCategorieDossier::CD_Comportement;
  String Libelle;
  bool DossierObligatoire = false;
  TColor Couleur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeObjetDossier, Ident, OrigineCreation, GenreCategorieDossier, Libelle, DossierObligatoire,
                       Couleur)

class TXiObjetDossier_Base : public TXiAvecOrigineCreation<TypeObjetDossier> {
 public:
  Cardinal NumeroArticleDeGenreCategorieDossierEtLibelle(TypeGenreCategorieDossier AGenreCategorieDossier,
                                                         const String& ALibelle) {
    return NumeroArticleDe(FIndexParGenreCategorieDossierEtLibelle, &TypeObjetDossier::GenreCategorieDossier,
                           AGenreCategorieDossier, &TypeObjetDossier::Libelle, ALibelle);
  }
  TIndex IndexParGenreCategorieDossierEtLibelle() const { return FIndexParGenreCategorieDossierEtLibelle; }

 protected:
  TIndex FIndexParGenreCategorieDossierEtLibelle =
      CreerIndexSuivant(Unique, {u"GenreCategorieDossier", u"Libelle"});                            // 2
  TIndex FIndexParOrigineCreationSaufUtilisateur = CreerIndexParOrigineCreationSaufUtilisateur();  // 3
};

class TXiObjetDossier : public TAvecNumerosRetenus<TXiObjetDossier_Base, 1> {
 public:
  using O = TypeOrigineCreationObjetDossier;
  static constexpr TColor kCouleurBlanche = 16777215;

  // A new subject is a user's, of the first category, white, not mandatory.
  void InitialiserArticle(TypeObjetDossier& AObjet) override {
    ViderArticle(AObjet);
    AObjet.OrigineCreation = O::OCOD_Utilisateur;
    AObjet.Couleur = kCouleurBlanche;
  }
  // Origins 1 to 19 are unique; a user's row (and any other value) stays out.
  TypeModeIndexation FiltreOrigineCreationSaufUtilisateur(const TypeObjetDossier& AArticle) const override {
    return UniqueEntre(AArticle.OrigineCreation, O::OCOD_Pre_Stage_EnvoieCourrier,
                       O::OCOD_Expl_Comportement_Dissipation);
  }

  // The built-in mail subject; 0 until the stored formats have found it
  // (and again after Vider).
  Cardinal NumeroEnvoiCourrierStage() const { return NumeroRetenu(0); }
  void SetNumeroEnvoiCourrierStage(Cardinal ANumero) { RetenirNumero(0, ANumero); }
  bool EstModifiable(Cardinal ANumero) override { return !EstRetenu(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstRetenu(ANumero); }

  // Without the flag the exact lookup of (category, label); with it the
  // label is folded to ASCII for the search and only the first subject not
  // below (category, folded label) is accepted, when it is of that category
  // and its trimmed label equals the trimmed argument, case and accents ignored.
  Cardinal TrouverNumeroDeGenreEtLibelle(TypeGenreCategorieDossier AGenreCategorieDossier, const String& ALibelle,
                                         bool AAuxAccentsPre) {
    TypeObjetDossier cle{};
    cle.GenreCategorieDossier = AGenreCategorieDossier;
    return NumeroArticleDeNoms(*FIndexParGenreCategorieDossierEtLibelle, cle, 2, AAuxAccentsPre,
                               {NomCherche(&TypeObjetDossier::Libelle, ALibelle)});
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeObjetDossier);
