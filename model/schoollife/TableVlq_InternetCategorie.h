#pragma once
// The categories of the news items published in the web spaces, each with
// an optional picture (a row of the shared base's external files). A
// category whose NomParDefaut is set is built in: the product made it and
// no one may change or delete it. Names are unique, case ignored.
#include "model/assessment/TableVlq_Commun.h"
#include "model/shared/TableQdr_FichierExterne.h"

namespace model::schoollife {

using core::Cardinal;
using model::shared::TypeChaineCourte50;
using objectdb::TCardinalDynArray;

struct TypeInternetCategorie {
  Cardinal Ident = 0;
  TypeChaineCourte50 Nom;
  TypeChaineCourte50 NomParDefaut;  // empty for a category made by a user
  bool AvecReponse = false;         // its items may ask a question
  bool Publiee = false;
  Cardinal NumeroFichierExterne = 0;  // the picture; 0 for none
};
QUORVEL_DECRIRE_RECORD(TypeInternetCategorie, Ident, Nom, NomParDefaut, AvecReponse, Publiee, NumeroFichierExterne)

class TXiInternetCategorie_Base : public objectdb::TXiConvention<TypeInternetCategorie> {
 public:
  explicit TXiInternetCategorie_Base(model::shared::TXiFichierExterne* ATableFichierExterne)
      : FTableFichierExterne(ATableFichierExterne) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroFichierExterne", FTableFichierExterne, true}});
  }
  Cardinal NumeroArticleDeNom(const TypeChaineCourte50& ANom) {
    return NumeroArticleDe(FIndexParNom, &TypeInternetCategorie::Nom, ANom);
  }
  // By walking the table.
  TCardinalDynArray NumerosArticlesDeFichierExterneNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeInternetCategorie::NumeroFichierExterne, ANumero);
  }
  TIndex IndexParNom() const { return FIndexParNom; }
  TIndex IndexParNomParDefaut() const { return FIndexParNomParDefaut; }

 protected:
  model::shared::TXiFichierExterne* FTableFichierExterne;  // not owned
  TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});                      // 2
  TIndex FIndexParNomParDefaut = CreerIndexSuivant(NonUnique, {u"NomParDefaut"});  // 3
};

class TXiInternetCategorie : public TXiInternetCategorie_Base {
 public:
  using TXiInternetCategorie_Base::TXiInternetCategorie_Base;
  // Only a user's category that exists: a built-in one and a free number
  // are neither modifiable nor deletable.
  bool EstModifiable(Cardinal ANumero) override { return EstDUtilisateur(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstDUtilisateur(ANumero); }

 private:
  bool EstDUtilisateur(Cardinal ANumero) const {
    const TypeInternetCategorie* r = Lire(ANumero);
    return r && r->NomParDefaut.VersChaine().empty();
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeInternetCategorie);
