#pragma once
// Links of the base's subjects with national subjects. A link keeps the
// national code and registration number, so that once its national row is
// gone (NumeroMatiereGEP set to 0 by the editing services) it still tells
// which national subject it was. A subject has at most one such link.
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MatiereGEP.h"

namespace model::shared {

struct TypeRelationMatiereMatiereGEP {
  Cardinal Ident = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroMatiereGEP = 0;
  TypeChaineCourte6 CodeMatiereGEP;
  TypeChaineCourte6 MatriculeMatiereGEP;
};
QUORVEL_DECRIRE_RECORD(TypeRelationMatiereMatiereGEP, Ident, NumeroMatiere, NumeroMatiereGEP, CodeMatiereGEP,
                       MatriculeMatiereGEP)

class TXiRelationMatiereMatiereGEP_Base : public TXiConvention<TypeRelationMatiereMatiereGEP> {
 public:
  TXiRelationMatiereMatiereGEP_Base(TXiMatiere* ATableMatiere, TXiMatiereGEP* ATableMatiereGEP)
      : FTableMatiere(ATableMatiere), FTableMatiereGEP(ATableMatiereGEP) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroMatiere", FTableMatiere, false}, {u"NumeroMatiereGEP", FTableMatiereGEP, true}});
  }

  Cardinal NumeroArticleDeMatiereEtMatiereGEP(Cardinal ANumeroMatiere, Cardinal ANumeroMatiereGEP) {
    return NumeroArticleDe(FIndexParMatiereEtMatiereGEP, &TypeRelationMatiereMatiereGEP::NumeroMatiere,
                           ANumeroMatiere, &TypeRelationMatiereMatiereGEP::NumeroMatiereGEP, ANumeroMatiereGEP);
  }
  Cardinal NumeroArticleDeMatiereGEPEtMatiere(Cardinal ANumeroMatiereGEP, Cardinal ANumeroMatiere) {
    return NumeroArticleDe(FIndexParMatiereGEPEtMatiere, &TypeRelationMatiereMatiereGEP::NumeroMatiereGEP,
                           ANumeroMatiereGEP, &TypeRelationMatiereMatiereGEP::NumeroMatiere, ANumeroMatiere);
  }
  // By national subject.
  TCardinalDynArray NumerosArticlesDeMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParMatiereEtMatiereGEP, &TypeRelationMatiereMatiereGEP::NumeroMatiere, ANumero);
  }
  // By subject of the base.
  TCardinalDynArray NumerosArticlesDeMatiereGEPNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParMatiereGEPEtMatiere, &TypeRelationMatiereMatiereGEP::NumeroMatiereGEP, ANumero);
  }
  // The national subjects of a base subject, ascending (0 for a link whose national row is gone).
  TCardinalDynArray NumerosMatieresGEPDeMatiereNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelationMatiereMatiereGEP::NumeroMatiereGEP, NumerosArticlesDeMatiereNumero(ANumero));
  }
  // The base subjects of a national subject, ascending.
  TCardinalDynArray NumerosMatieresDeMatiereGEPNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelationMatiereMatiereGEP::NumeroMatiere, NumerosArticlesDeMatiereGEPNumero(ANumero));
  }
  TIndex IndexParMatiereEtMatiereGEP() const { return FIndexParMatiereEtMatiereGEP; }
  TIndex IndexParMatiereGEPEtMatiere() const { return FIndexParMatiereGEPEtMatiere; }

 protected:
  TXiMatiere* FTableMatiere;        // not owned
  TXiMatiereGEP* FTableMatiereGEP;  // not owned
  TIndex FIndexParMatiereEtMatiereGEP = CreerIndexSuivant(Unique, {u"NumeroMatiere", u"NumeroMatiereGEP"});  // 2
  TIndex FIndexParMatiereGEPEtMatiere = CreerIndexSuivant(Unique, {u"NumeroMatiereGEP", u"NumeroMatiere"});  // 3
};

class TXiRelationMatiereMatiereGEP : public TXiRelationMatiereMatiereGEP_Base {
 public:
  using TXiRelationMatiereMatiereGEP_Base::TXiRelationMatiereMatiereGEP_Base;

  // The first of the subject's national subjects that belongs to the establishment; 0 when none.
  Cardinal NumeroMatiereGEPDeMatiereEtDEtablissement(Cardinal ANumeroMatiere, Cardinal ANumeroEtablissement);
  // Registration number and code of the subject's first link (the smallest
  // national subject), read from the link itself; both empty without link.
  void CodeEtLibelleSconetDeMatiereNumero(Cardinal ANumeroMatiere, String& ACodeSconet, String& ALibelleSconet);
  // Of the base subjects linked to the national subject, the last (by
  // article number) whose trimmed code equals the national one, case
  // significant; else the first linked; 0 with no link.
  Cardinal NumeroMatiereAssocieeALaMatiereGEPNumero(Cardinal ANumeroMatiereGEP);
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeRelationMatiereMatiereGEP);
