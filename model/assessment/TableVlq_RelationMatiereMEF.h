#pragma once
// The links of subjects to the national programmes of study, with the
// subject's election modality there: a subject appears in a programme once
// per modality.
#include "model/shared/TableQdr_MEF.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/assessment/TableVlq_Commun.h"

namespace model::assessment {

enum class TypeModaliteDElection : Byte { SansModalite, Sans, Obligatoire, Facultative, Normale, Extra };
QUORVEL_DECRIRE_ENUM(TypeModaliteDElection, SansModalite, Sans, Obligatoire, Facultative, Normale, Extra)

struct TypeRelationMatiereMEF {
  Cardinal Ident = 0;
  Cardinal NumeroMatiere = 0;  // TXiMatiere, required
  Cardinal NumeroMEF = 0;      // TXiMEF, required
  TypeModaliteDElection ModaliteDElection = TypeModaliteDElection::SansModalite;
};
QUORVEL_DECRIRE_RECORD(TypeRelationMatiereMEF, Ident, NumeroMatiere, NumeroMEF, ModaliteDElection)

class TXiRelationMatiereMEF_Base : public TXiConvention<TypeRelationMatiereMEF> {
 public:
  TXiRelationMatiereMEF_Base(model::shared::TXiMatiere* ATableMatiere, model::shared::TXiMEF* ATableMEF)
      : FTableMatiere(ATableMatiere), FTableMEF(ATableMEF) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroMatiere", FTableMatiere, false);
    DeclarerReference(u"NumeroMEF", FTableMEF, false);
  }
  Cardinal NumeroArticleDeMatiereMEFEtModaliteDElection(Cardinal ANumeroMatiere, Cardinal ANumeroMEF,
                                                        TypeModaliteDElection AModaliteDElection) {
    return NumeroArticleDe(FIndexParMatiereMEFEtModaliteDElection, &TypeRelationMatiereMEF::NumeroMatiere,
                           ANumeroMatiere, &TypeRelationMatiereMEF::NumeroMEF, ANumeroMEF,
                           &TypeRelationMatiereMEF::ModaliteDElection, AModaliteDElection);
  }
  // By programme, then modality.
  TCardinalDynArray NumerosArticlesDeMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParMatiereMEFEtModaliteDElection, &TypeRelationMatiereMEF::NumeroMatiere, ANumero);
  }
  // By subject.
  TCardinalDynArray NumerosArticlesDeMEFNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParMEFEtMatiere, &TypeRelationMatiereMEF::NumeroMEF, ANumero);
  }
  TIndex IndexParMatiereMEFEtModaliteDElection() const { return FIndexParMatiereMEFEtModaliteDElection; }
  TIndex IndexParMEFEtMatiere() const { return FIndexParMEFEtMatiere; }

 protected:
  model::shared::TXiMatiere* FTableMatiere;  // not owned
  model::shared::TXiMEF* FTableMEF;          // not owned
  TIndex FIndexParMatiereMEFEtModaliteDElection =
      CreerIndexSuivant(Unique, {u"NumeroMatiere", u"NumeroMEF", u"ModaliteDElection"});              // 2
  TIndex FIndexParMEFEtMatiere = CreerIndexSuivant(NonUnique, {u"NumeroMEF", u"NumeroMatiere"});  // 3
};

class TXiRelationMatiereMEF : public TXiRelationMatiereMEF_Base {
 public:
  using TXiRelationMatiereMEF_Base::TXiRelationMatiereMEF_Base;
  // The links of that subject in that programme, one per modality, by modality.
  TCardinalDynArray NumerosArticlesDeMatiereEtMef(Cardinal ANumeroMatiere, Cardinal ANumeroMef) {
    TypeRelationMatiereMEF cle{};
    cle.NumeroMatiere = ANumeroMatiere;
    cle.NumeroMEF = ANumeroMef;
    return FIndexParMatiereMEFEtModaliteDElection->TrouverNumeros(cle, 2);
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationMatiereMEF);
