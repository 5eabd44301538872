#pragma once
// The sub-subjects: labelled parts of one subject, their parent. A
// sub-subject teaching service finds its subject here.
#include "model/shared/TableQdr_Matiere.h"
#include "model/assessment/TableVlq_Commun.h"

namespace model::assessment {

struct TypeSousMatiere {
  Cardinal Ident = 0;
  Cardinal NumeroMatiereMere = 0;  // TXiMatiere, required
  TypeChaineCourte20 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeSousMatiere, Ident, NumeroMatiereMere, Libelle)

class TXiSousMatiere_Base : public TXiConvention<TypeSousMatiere> {
 public:
  explicit TXiSousMatiere_Base(model::shared::TXiMatiere* ATableMatiere) : FTableMatiere(ATableMatiere) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroMatiereMere", FTableMatiere, false);
  }
  Cardinal NumeroArticleDeMatiereMereEtLibelle(Cardinal ANumeroMatiereMere, const TypeChaineCourte20& ALibelle) {
    return NumeroArticleDe(FIndexParMatiereMereEtLibelle, &TypeSousMatiere::NumeroMatiereMere, ANumeroMatiereMere,
                           &TypeSousMatiere::Libelle, ALibelle);
  }
  // By label.
  TCardinalDynArray NumerosArticlesDeMatiereMereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSousMatiere::NumeroMatiereMere, ANumero);
  }
  TIndex IndexParMatiereMereEtLibelle() const { return FIndexParMatiereMereEtLibelle; }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  model::shared::TXiMatiere* FTableMatiere;  // not owned
  TIndex FIndexParMatiereMereEtLibelle = CreerIndexSuivant(Unique, {u"NumeroMatiereMere", u"Libelle"});  // 2
  TIndex FIndexParLibelle = CreerIndexSuivant(NonUnique, {u"Libelle"});                                  // 3
};

class TXiSousMatiere : public TXiSousMatiere_Base {
 public:
  using TXiSousMatiere_Base::TXiSousMatiere_Base;

  // The label is cut to its 20 units first, for the search and for the
  // comparison alike: a longer request names the row stored under its cut.
  // Without the flag, the exact key of index 2. With it, the first row of
  // the subject at or after the label folded to ASCII, accepted only when
  // the two labels, trimmed, are equal ignoring case and accents.
  Cardinal TrouverNumeroDeMatiereMereEtLibelle(Cardinal ANumeroMatiereMere, const String& ALibelle,
                                               bool AAuxAccentsPre);
  Cardinal GetNumeroMatiereMere(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeSousMatiere::NumeroMatiereMere); }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeSousMatiere);
