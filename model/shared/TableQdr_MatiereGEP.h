#pragma once
// Subjects of a national import, held as they came: each belongs to an
// establishment of the base, unique there by code and by registration
// number. Subjects of the base are linked to them through
// TXiRelationMatiereMatiereGEP.
#include "model/shared/TableQdr_EtablissementBase.h"

namespace model::shared {

using TypeChaineCourte6 = core::_TYPE_CHAINE_COURTE<6>;

struct TypeMatiereGEP {
  Cardinal Ident = 0;
  TypeChaineCourte6 Matricule;
  TypeChaineCourte6 Code;
  TypeChaineCourte25 Libelle;
  TypeChaineCourte40 LibelleLong;
  bool ETP = false;
  bool Traite = false;
  Cardinal NumeroEtablissementBase = 0;
};
QUORVEL_DECRIRE_RECORD(TypeMatiereGEP, Ident, Matricule, Code, Libelle, LibelleLong, ETP, Traite,
                       NumeroEtablissementBase)

class TXiMatiereGEP_Base : public TXiConvention<TypeMatiereGEP> {
 public:
  explicit TXiMatiereGEP_Base(TXiEtablissementBase* ATableEtablissementBase)
      : FTableEtablissementBase(ATableEtablissementBase) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroEtablissementBase", FTableEtablissementBase, false);
  }

  Cardinal NumeroArticleDEtablissementBaseEtCode(Cardinal ANumeroEtablissementBase, const TypeChaineCourte6& ACode) {
    return NumeroArticleDe(FIndexParEtablissementBaseEtCode, &TypeMatiereGEP::NumeroEtablissementBase,
                           ANumeroEtablissementBase, &TypeMatiereGEP::Code, ACode);
  }
  Cardinal NumeroArticleDEtablissementBaseEtMatricule(Cardinal ANumeroEtablissementBase,
                                                      const TypeChaineCourte6& AMatricule) {
    return NumeroArticleDe(FIndexParEtablissementBaseEtMatricule, &TypeMatiereGEP::NumeroEtablissementBase,
                           ANumeroEtablissementBase, &TypeMatiereGEP::Matricule, AMatricule);
  }
  // By registration number.
  TCardinalDynArray NumerosArticlesDEtablissementBaseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEtablissementBaseEtMatricule, &TypeMatiereGEP::NumeroEtablissementBase, ANumero);
  }
  TIndex IndexParEtablissementBaseEtCode() const { return FIndexParEtablissementBaseEtCode; }
  TIndex IndexParEtablissementBaseEtMatricule() const { return FIndexParEtablissementBaseEtMatricule; }
  TIndex IndexParLibelleLong() const { return FIndexParLibelleLong; }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TXiEtablissementBase* FTableEtablissementBase;  // not owned
  TIndex FIndexParEtablissementBaseEtCode = CreerIndexSuivant(Unique, {u"NumeroEtablissementBase", u"Code"});  // 2
  TIndex FIndexParEtablissementBaseEtMatricule =
      CreerIndexSuivant(Unique, {u"NumeroEtablissementBase", u"Matricule"});           // 3
  TIndex FIndexParLibelleLong = CreerIndexSuivant(NonUnique, {u"LibelleLong"});  // 4
  TIndex FIndexParLibelle = CreerIndexSuivant(NonUnique, {u"Libelle"});          // 5
};

class TXiMatiereGEP : public TXiMatiereGEP_Base {
 public:
  using TXiMatiereGEP_Base::TXiMatiereGEP_Base;

  // The principal establishment.
  void InitialiserArticle(TypeMatiereGEP& AMatiere) override {
    ViderArticle(AMatiere);
    AMatiere.NumeroEtablissementBase = FTableEtablissementBase->NumeroPrincipal();
  }
  // Empty for a number naming no row.
  String StrCodeMatiereGEP(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeMatiereGEP::Code).TexteSansControle(); }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeMatiereGEP);
