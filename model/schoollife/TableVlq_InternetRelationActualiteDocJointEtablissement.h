#pragma once
// The documents attached to a news item (TableVlq_InternetRelations.h).
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelations.h"

namespace model::schoollife {

struct TypeInternetRelationActualiteDocJointEtablissement {
  Cardinal Ident = 0;
  Cardinal NumeroDocJointEtablissement = 0;
  Cardinal NumeroInternetActualite = 0;  // a news item
};
QUORVEL_DECRIRE_RECORD(TypeInternetRelationActualiteDocJointEtablissement, Ident, NumeroDocJointEtablissement,
                       NumeroInternetActualite)

struct TDescriptionRelationActualiteDocJoint {
  using T = TypeInternetRelationActualiteDocJointEtablissement;
  using TTableDocJoint = TXiDocJointEtablissement;
  using TTableCible = TXiInternetInfosDiverses;
  static constexpr const char16_t* kCible = u"NumeroInternetActualite";
  static constexpr Cardinal T::*Cible = &T::NumeroInternetActualite;
};

class TXiInternetRelationActualiteDocJointEtablissement_Base
    : public TXiInternetRelationDocJoint_Base<TDescriptionRelationActualiteDocJoint> {
 public:
  using TXiInternetRelationDocJoint_Base::TXiInternetRelationDocJoint_Base;
  TCardinalDynArray NumerosArticlesDInternetActualiteNumero(Cardinal ANumero) {
    return NumerosArticlesDeCibleNumero(ANumero);
  }
  TIndex IndexParDocJointEtablissementEtInternetActualite() const { return FIndexParDocJointEtablissementEtCible; }
  TIndex IndexParInternetActualiteEtDocJointEtablissement() const { return FIndexParCibleEtDocJointEtablissement; }
  TIndex IndexParInternetActualite() const { return FIndexParCible; }
};

class TXiInternetRelationActualiteDocJointEtablissement : public TXiInternetRelationActualiteDocJointEtablissement_Base {
 public:
  using TXiInternetRelationActualiteDocJointEtablissement_Base::TXiInternetRelationActualiteDocJointEtablissement_Base;
  // The documents attached to an item, in the order of its links.
  TCardinalDynArray NumerosDocJointEtablissementDInternetActualiteNumero(Cardinal ANumeroInternetActualite) {
    return NumerosDocJointEtablissementDeCibleNumero(ANumeroInternetActualite);
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeInternetRelationActualiteDocJointEtablissement);
