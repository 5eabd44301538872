#pragma once
// The documents attached to an event of the agenda (TableVlq_InternetRelations.h).
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelations.h"
#include "model/shared/TableQdr_InternetEvenement.h"

namespace model::schoollife {

struct TypeInternetRelationEvenementDocJointEtablissement {
  Cardinal Ident = 0;
  Cardinal NumeroDocJointEtablissement = 0;
  Cardinal NumeroInternetEvenement = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetRelationEvenementDocJointEtablissement, Ident, NumeroDocJointEtablissement,
                       NumeroInternetEvenement)

struct TDescriptionRelationEvenementDocJoint {
  using T = TypeInternetRelationEvenementDocJointEtablissement;
  using TTableDocJoint = TXiDocJointEtablissement;
  using TTableCible = model::shared::TXiInternetEvenement;
  static constexpr const char16_t* kCible = u"NumeroInternetEvenement";
  static constexpr Cardinal T::*Cible = &T::NumeroInternetEvenement;
};

class TXiInternetRelationEvenementDocJointEtablissement_Base
    : public TXiInternetRelationDocJoint_Base<TDescriptionRelationEvenementDocJoint> {
 public:
  using TXiInternetRelationDocJoint_Base::TXiInternetRelationDocJoint_Base;
  TCardinalDynArray NumerosArticlesDInternetEvenementNumero(Cardinal ANumero) {
    return NumerosArticlesDeCibleNumero(ANumero);
  }
  TIndex IndexParDocJointEtablissementEtInternetEvenement() const { return FIndexParDocJointEtablissementEtCible; }
  TIndex IndexParInternetEvenementEtDocJointEtablissement() const { return FIndexParCibleEtDocJointEtablissement; }
  TIndex IndexParInternetEvenement() const { return FIndexParCible; }
};

class TXiInternetRelationEvenementDocJointEtablissement : public TXiInternetRelationEvenementDocJointEtablissement_Base {
 public:
  using TXiInternetRelationEvenementDocJointEtablissement_Base::TXiInternetRelationEvenementDocJointEtablissement_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeInternetRelationEvenementDocJointEtablissement);
