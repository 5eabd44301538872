#pragma once
// Groups of a national import, held as they came: each belongs to an
// establishment of the base and carries a contract; unique by name in its
// establishment.
#include "model/shared/TableQdr_Contrat.h"
#include "model/shared/TableQdr_EtablissementBase.h"

namespace model::shared {

using TypeChaineCourte4 = core::_TYPE_CHAINE_COURTE<4>;

struct TypeGroupeGEP {
  Cardinal Ident = 0;
  TypeChaineCourte16 Nom;
  Cardinal Effectif = 0;
  bool Traite = false;
  TypeChaineCourte4 ANFF;
  Cardinal NumeroEtablissementBase = 0;
  Cardinal NumeroContrat = 0;
};
QUORVEL_DECRIRE_RECORD(TypeGroupeGEP, Ident, Nom, Effectif, Traite, ANFF, NumeroEtablissementBase, NumeroContrat)

class TXiGroupeGEP_Base : public TXiConvention<TypeGroupeGEP> {
 public:
  TXiGroupeGEP_Base(TXiContrat* ATableContrat, TXiEtablissementBase* ATableEtablissementBase)
      : FTableContrat(ATableContrat), FTableEtablissementBase(ATableEtablissementBase) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroContrat", FTableContrat, false},
                        {u"NumeroEtablissementBase", FTableEtablissementBase, false}});
  }

  Cardinal NumeroArticleDEtablissementBaseEtNom(Cardinal ANumeroEtablissementBase, const TypeChaineCourte16& ANom) {
    return NumeroArticleDe(FIndexParEtablissementBaseEtNom, &TypeGroupeGEP::NumeroEtablissementBase,
                           ANumeroEtablissementBase, &TypeGroupeGEP::Nom, ANom);
  }
  // Article order.
  TCardinalDynArray NumerosArticlesDeContratNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeGroupeGEP::NumeroContrat, ANumero);
  }
  // By name.
  TCardinalDynArray NumerosArticlesDEtablissementBaseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeGroupeGEP::NumeroEtablissementBase, ANumero);
  }
  TIndex IndexParEtablissementBaseEtNom() const { return FIndexParEtablissementBaseEtNom; }

 protected:
  TXiContrat* FTableContrat;                      // not owned
  TXiEtablissementBase* FTableEtablissementBase;  // not owned
  TIndex FIndexParEtablissementBaseEtNom = CreerIndexSuivant(Unique, {u"NumeroEtablissementBase", u"Nom"});  // 2
};

class TXiGroupeGEP : public TXiGroupeGEP_Base {
 public:
  using TXiGroupeGEP_Base::TXiGroupeGEP_Base;

  // The principal establishment and the empty contract.
  void InitialiserArticle(TypeGroupeGEP& AGroupe) override {
    ViderArticle(AGroupe);
    AGroupe.NumeroEtablissementBase = FTableEtablissementBase->NumeroPrincipal();
    AGroupe.NumeroContrat = FTableContrat->NumeroArticleVide();
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeGroupeGEP);
