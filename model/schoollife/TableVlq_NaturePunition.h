#pragma once
// The kinds of punishment the school gives: a label, unique in the table
// whatever the genre (case ignored), a genre, and the letter and SMS
// templates proposed when the kind is given. Four kinds are built in, one
// per genre but GP_Autre, found after each load by the stored table's
// manager under the translated texts of their keys.
#include "model/assessment/TableVlq_Commun.h"
#include "model/schoollife/Type_GenrePunition.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_SMSType.h"

namespace model::schoollife {

using core::Cardinal;
using model::shared::TypeChaineCourte50;
using objectdb::TCardinalDynArray;

struct TypeNaturePunition {
  Cardinal Ident = 0;
  TypeChaineCourte50 Libelle;
  TypeGenrePunition GenrePunition = TypeGenrePunition::GP_ExclusionCours;
  Cardinal NumeroLettreType = 0;  // 0 for none
  Cardinal NumeroSMSType = 0;     // 0 for none
};
QUORVEL_DECRIRE_RECORD(TypeNaturePunition, Ident, Libelle, GenrePunition, NumeroLettreType, NumeroSMSType)

class TXiNaturePunition_Base : public objectdb::TXiConvention<TypeNaturePunition> {
 public:
  TXiNaturePunition_Base(model::shared::TXiLettreTypeQDR* ATableLettreType,
                         model::shared::TXiSMSTypeQDR* ATableSMSType)
      : FTableLettreType(ATableLettreType), FTableSMSType(ATableSMSType) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroLettreType", FTableLettreType, true}, {u"NumeroSMSType", FTableSMSType, true}});
  }

  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte50& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeNaturePunition::Libelle, ALibelle);
  }
  Cardinal NumeroArticleDeGenrePunitionEtLibelle(TypeGenrePunition AGenrePunition,
                                                  const TypeChaineCourte50& ALibelle) {
    return NumeroArticleDe(FIndexParGenrePunitionEtLibelle, &TypeNaturePunition::GenrePunition, AGenrePunition,
                           &TypeNaturePunition::Libelle, ALibelle);
  }
  // In article-number order; 0 lists the kinds without a template.
  TCardinalDynArray NumerosArticlesDeLettreTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeNaturePunition::NumeroLettreType, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeSMSTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeNaturePunition::NumeroSMSType, ANumero);
  }

  // GP_Autre for a number naming no kind (0 included).
  TypeGenrePunition GenrePunition(Cardinal ANumeroNaturePunition) const {
    const TypeNaturePunition* n = Lire(ANumeroNaturePunition);
    return n ? n->GenrePunition : TypeGenrePunition::GP_Autre;
  }
  Cardinal NumeroLettreTypeDeNaturePunitionNumero(Cardinal ANumeroNaturePunition) const {
    return ValeurDe(ANumeroNaturePunition, &TypeNaturePunition::NumeroLettreType);
  }
  Cardinal NumeroSMSTypeDeNaturePunitionNumero(Cardinal ANumeroNaturePunition) const {
    return ValeurDe(ANumeroNaturePunition, &TypeNaturePunition::NumeroSMSType);
  }

  TIndex IndexParLibelle() const { return FIndexParLibelle; }
  TIndex IndexParGenrePunitionEtLibelle() const { return FIndexParGenrePunitionEtLibelle; }

 protected:
  model::shared::TXiLettreTypeQDR* FTableLettreType;  // not owned
  model::shared::TXiSMSTypeQDR* FTableSMSType;        // not owned

  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});                                       // 2
  TIndex FIndexParGenrePunitionEtLibelle = CreerIndexSuivant(Unique, {u"GenrePunition", u"Libelle"});  // 3
};

// Built-in kinds are neither modifiable nor deletable; Vider forgets them.
class TXiNaturePunition : public objectdb::TAvecArticlesPreExistants<TXiNaturePunition_Base> {
 public:
  using TAvecArticlesPreExistants::TAvecArticlesPreExistants;

  // A new kind has no template and the genre GP_Autre.
  void InitialiserArticle(TypeNaturePunition& ANature) override {
    ViderArticle(ANature);
    ANature.GenrePunition = TypeGenrePunition::GP_Autre;
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeNaturePunition);
