#pragma once
// Staff functions: the functions staff rows point to, each of a kind. Five
// are built in (one per origin OCFP_Professeur to OCFP_CPE, named by the
// origin's label), registered after a load with AjouterPreExistants; the
// origin index holds those origins only, one row each, so a second function
// of a built-in origin is refused. The teachers' function is remembered once
// looked up.
#include "model/shared/TableQdr_Commun.h"
#include "model/shared/Type_OrigineCreationFonctionPersonnel.h"

namespace model::shared {

struct TypeFonctionPersonnel {
  Cardinal Ident = 0;
  TypeOrigineCreationFonctionPersonnel OrigineCreation = TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur;
  TypeChaineCourte30 Nom;
  TypeGenreFonctionPersonnel GenreFonction = TypeGenreFonctionPersonnel::FP_Aucune;
};
QUORVEL_DECRIRE_RECORD(TypeFonctionPersonnel, Ident, OrigineCreation, Nom, GenreFonction)

class TXiFonctionPersonnel_Base : public TXiAvecOrigineCreation<TypeFonctionPersonnel> {
 public:
  // The name is cut to 30 units, as stored.
  Cardinal NumeroArticleDeNom(const String& ANom) {
    return NumeroArticleDe(FIndexParNom, &TypeFonctionPersonnel::Nom, TypeChaineCourte30(ANom));
  }
  TIndex IndexParNom() const { return FIndexParNom; }

 protected:
  TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});                                        // 2
  TIndex FIndexParOrigineCreationSaufUtilisateur = CreerIndexParOrigineCreationSaufUtilisateur();  // 3
};

class TXiFonctionPersonnel : public TAvecArticlesPreExistants<TXiFonctionPersonnel_Base> {
 public:
  // Origins 1 to 5 are unique; a user's row (and any other value) stays out.
  TypeModeIndexation FiltreOrigineCreationSaufUtilisateur(const TypeFonctionPersonnel& AArticle) const override;
  // User origin, empty name, FP_Autre.
  void InitialiserArticle(TypeFonctionPersonnel& AFonction) override;
  // A number naming no row is ignored; the teachers' function is remembered.
  void AjouterPreExistants(Cardinal ANumero);
  void Vider() override;

  // The row of origin OCFP_Professeur, looked up again when the remembered
  // one no longer is that row (emptied table, rolled-back creation).
  Cardinal NumeroFonctionProfesseur();

  String StrNom(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeFonctionPersonnel::Nom).VersChaine(); }
  TypeGenreFonctionPersonnel GetGenreFonction(Cardinal ANumero) const {
    return ValeurDe(ANumero, &TypeFonctionPersonnel::GenreFonction);
  }
  bool EstUneFonctionDeDirection(Cardinal ANumero) const {
    return GetGenreFonction(ANumero) == TypeGenreFonctionPersonnel::FP_Direction;
  }
  // In ascending article number (a walk of the table).
  TCardinalDynArray NumerosArticlesDeGenreFonction(TypeGenreFonctionPersonnel AGenreFonction) {
    return NumerosArticlesDe(&TypeFonctionPersonnel::GenreFonction, AGenreFonction);
  }

 private:
  bool EstFonctionProfesseur(Cardinal ANumero) const {
    const TypeFonctionPersonnel* f = Lire(ANumero);
    return f && f->OrigineCreation == TypeOrigineCreationFonctionPersonnel::OCFP_Professeur;
  }
  Cardinal FNumeroFonctionProfesseur = 0;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeFonctionPersonnel);
