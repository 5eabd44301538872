#pragma once
// Divisions of a national import, held as they came: each belongs to an
// establishment of the base and carries a contract; a division and a part
// of a division (Partie) may share a name in one establishment.
#include "model/shared/TableQdr_Contrat.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_ProfesseurGEP.h"

namespace model::shared {

using TypeChaineCourte4 = core::_TYPE_CHAINE_COURTE<4>;

struct TypeDivisionGEP {
  Cardinal Ident = 0;
  TypeChaineCourte16 Nom;
  Cardinal Effectif = 0;
  bool Partie = false;
  Cardinal NumeroProfPrincipal = 0;
  bool Traite = false;
  TypeChaineCourte4 ANFF;
  Cardinal NumeroEtablissementBase = 0;
  Cardinal NumeroContrat = 0;
};
QUORVEL_DECRIRE_RECORD(TypeDivisionGEP, Ident, Nom, Effectif, Partie, NumeroProfPrincipal, Traite, ANFF,
                       NumeroEtablissementBase, NumeroContrat)

class TXiDivisionGEP_Base : public TXiConvention<TypeDivisionGEP> {
 public:
  TXiDivisionGEP_Base(TXiContrat* ATableContrat, TXiEtablissementBase* ATableEtablissementBase,
                      TXiProfesseurGEP* ATableProfesseurGEP)
      : FTableContrat(ATableContrat),
        FTableEtablissementBase(ATableEtablissementBase),
        FTableProfesseurGEP(ATableProfesseurGEP) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroContrat", FTableContrat, false},
                        {u"NumeroEtablissementBase", FTableEtablissementBase, false},
                        {u"NumeroProfPrincipal", FTableProfesseurGEP, true}});
  }

  Cardinal NumeroArticleDEtablissementBasePartieEtNom(Cardinal ANumeroEtablissementBase, bool APartie,
                                                      const TypeChaineCourte16& ANom) {
    return NumeroArticleDe(FIndexParEtablissementBasePartieEtNom, &TypeDivisionGEP::NumeroEtablissementBase,
                           ANumeroEtablissementBase, &TypeDivisionGEP::Partie, APartie, &TypeDivisionGEP::Nom, ANom);
  }
  // Article order.
  TCardinalDynArray NumerosArticlesDeContratNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeDivisionGEP::NumeroContrat, ANumero);
  }
  // Whole divisions first, then parts, each by name.
  TCardinalDynArray NumerosArticlesDEtablissementBaseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeDivisionGEP::NumeroEtablissementBase, ANumero);
  }
  // Article order.
  TCardinalDynArray NumerosArticlesDeProfPrincipalNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeDivisionGEP::NumeroProfPrincipal, ANumero);
  }
  TIndex IndexParEtablissementBasePartieEtNom() const { return FIndexParEtablissementBasePartieEtNom; }
  TIndex IndexParPartieEtNom() const { return FIndexParPartieEtNom; }

 protected:
  TXiContrat* FTableContrat;                      // not owned
  TXiEtablissementBase* FTableEtablissementBase;  // not owned
  TXiProfesseurGEP* FTableProfesseurGEP;          // not owned
  TIndex FIndexParEtablissementBasePartieEtNom =
      CreerIndexSuivant(Unique, {u"NumeroEtablissementBase", u"Partie", u"Nom"});         // 2
  TIndex FIndexParPartieEtNom = CreerIndexSuivant(NonUnique, {u"Partie", u"Nom"});  // 3
};

class TXiDivisionGEP : public TXiDivisionGEP_Base {
 public:
  using TXiDivisionGEP_Base::TXiDivisionGEP_Base;

  // The principal establishment and the empty contract.
  void InitialiserArticle(TypeDivisionGEP& ADivision) override {
    ViderArticle(ADivision);
    ADivision.NumeroEtablissementBase = FTableEtablissementBase->NumeroPrincipal();
    ADivision.NumeroContrat = FTableContrat->NumeroArticleVide();
  }
  // Over every establishment: the lowest article number with that part
  // flag and name (cut to 16 units).
  Cardinal PremierArticleDeNomEtPartie(const String& ANom, bool APartie) {
    return NumeroArticleDe(FIndexParPartieEtNom, &TypeDivisionGEP::Partie, APartie, &TypeDivisionGEP::Nom,
                           TypeChaineCourte16(ANom));
  }
  Cardinal NumeroArticleDeEtablissementBaseNomEtPartie(Cardinal ANumeroEtablissementBase, const String& ANom,
                                                      bool APartie) {
    return NumeroArticleDEtablissementBasePartieEtNom(ANumeroEtablissementBase, APartie, TypeChaineCourte16(ANom));
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeDivisionGEP);
