#pragma once
// The specialties of each guidance path: a name, unique within its path
// (case ignored), an optional business sector and a short code.
#include "model/assessment/TableVlq_Commun.h"
#include "model/schoollife/TableVlq_SecteurDActivite.h"
#include "model/shared/TableQdr_Orientation.h"

namespace model::schoollife {

using core::Cardinal;
using model::shared::TypeChaineCourte40;
using objectdb::TCardinalDynArray;

struct TypeSpecialite {
  Cardinal Ident = 0;
  TypeChaineCourte40 Libelle;
  Cardinal NumeroOrientation = 0;       // TXiOrientation, required
  Cardinal NumeroSecteurDActivite = 0;  // TXiSecteurDActivite, 0 for none
  core::TypeChaineCourte5 CodeSpecialite;
};
QUORVEL_DECRIRE_RECORD(TypeSpecialite, Ident, Libelle, NumeroOrientation, NumeroSecteurDActivite, CodeSpecialite)

class TXiSpecialite_Base : public objectdb::TXiConvention<TypeSpecialite> {
 public:
  TXiSpecialite_Base(model::shared::TXiOrientation* ATableOrientation, TXiSecteurDActivite* ATableSecteurDActivite)
      : FTableOrientation(ATableOrientation), FTableSecteurDActivite(ATableSecteurDActivite) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences(
        {{u"NumeroOrientation", FTableOrientation, false}, {u"NumeroSecteurDActivite", FTableSecteurDActivite, true}});
  }

  Cardinal NumeroArticleDOrientationEtLibelle(Cardinal ANumeroOrientation, const TypeChaineCourte40& ALibelle) {
    return NumeroArticleDe(FIndexParOrientationEtLibelle, &TypeSpecialite::NumeroOrientation, ANumeroOrientation,
                           &TypeSpecialite::Libelle, ALibelle);
  }
  // By name.
  TCardinalDynArray NumerosArticlesDOrientationNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParOrientationEtLibelle, &TypeSpecialite::NumeroOrientation, ANumero);
  }
  // In article-number order.
  TCardinalDynArray NumerosArticlesDeSecteurDActiviteNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSpecialite::NumeroSecteurDActivite, ANumero);
  }

  TIndex IndexParOrientationEtLibelle() const { return FIndexParOrientationEtLibelle; }

 protected:
  model::shared::TXiOrientation* FTableOrientation;  // not owned
  TXiSecteurDActivite* FTableSecteurDActivite;       // not owned

  TIndex FIndexParOrientationEtLibelle = CreerIndexSuivant(Unique, {u"NumeroOrientation", u"Libelle"});  // 2
};

class TXiSpecialite : public TXiSpecialite_Base {
 public:
  using TXiSpecialite_Base::TXiSpecialite_Base;

  // A new specialty has no sector.
  void InitialiserArticle(TypeSpecialite& ASpecialite) override {
    ViderArticle(ASpecialite);
    ASpecialite.NumeroSecteurDActivite = 0;
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeSpecialite);
