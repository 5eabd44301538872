#pragma once
// The kinds of sanction, each of a genre, with the letter and SMS templates
// proposed with it. Labels are unique, case ignored, and so is a (genre,
// label) pair. Six kinds are built in, registered after each load by the
// stored table's manager in the order of kLibellesNaturesSanction; a new
// kind starts empty, so as a warning.
#include "model/assessment/TableVlq_Commun.h"
#include "model/schoollife/Type_GenreSanction.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_SMSType.h"

namespace core {
struct TRessourceChaine;
}  // namespace core

namespace model::schoollife {

using core::Cardinal;
using model::shared::TypeChaineCourte50;
using objectdb::TCardinalDynArray;

extern const core::TRessourceChaine& RS_ExclusionInternat;  // "Exclusion Internat"
extern const core::TRessourceChaine& RS_ExclusionDP;        // "Exclusion DP"

struct TypeNatureSanction {
  Cardinal Ident = 0;
  TypeChaineCourte50 Libelle;
  TypeGenreSanction GenreSanction = TypeGenreSanction::GS_Avertissement;
  Cardinal NumeroLettreType = 0;  // 0 for none
  Cardinal NumeroSMSType = 0;     // 0 for none
};
QUORVEL_DECRIRE_RECORD(TypeNatureSanction, Ident, Libelle, GenreSanction, NumeroLettreType, NumeroSMSType)

class TXiNatureSanction_Base : public objectdb::TXiConvention<TypeNatureSanction> {
 public:
  TXiNatureSanction_Base(model::shared::TXiLettreTypeQDR* ATableLettreType, model::shared::TXiSMSTypeQDR* ATableSMSType)
      : FTableLettreType(ATableLettreType), FTableSMSType(ATableSMSType) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroLettreType", FTableLettreType, true}, {u"NumeroSMSType", FTableSMSType, true}});
  }

  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte50& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeNatureSanction::Libelle, ALibelle);
  }
  Cardinal NumeroArticleDeGenreSanctionEtLibelle(TypeGenreSanction AGenreSanction,
                                                 const TypeChaineCourte50& ALibelle) {
    return NumeroArticleDe(FIndexParGenreSanctionEtLibelle, &TypeNatureSanction::GenreSanction, AGenreSanction,
                           &TypeNatureSanction::Libelle, ALibelle);
  }
  // Both in article-number order.
  TCardinalDynArray NumerosArticlesDeLettreTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeNatureSanction::NumeroLettreType, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeSMSTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeNatureSanction::NumeroSMSType, ANumero);
  }

  TIndex IndexParLibelle() const { return FIndexParLibelle; }
  TIndex IndexParGenreSanctionEtLibelle() const { return FIndexParGenreSanctionEtLibelle; }

 protected:
  model::shared::TXiLettreTypeQDR* FTableLettreType;  // not owned
  model::shared::TXiSMSTypeQDR* FTableSMSType;        // not owned
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});                                    // 2
  TIndex FIndexParGenreSanctionEtLibelle = CreerIndexSuivant(Unique, {u"GenreSanction", u"Libelle"});  // 3
};

// Built-in kinds are neither modifiable nor deletable; Vider forgets them.
class TXiNatureSanction : public objectdb::TAvecArticlesPreExistants<TXiNatureSanction_Base> {
 public:
  using TAvecArticlesPreExistants::TAvecArticlesPreExistants;
};

// A built-in kind: the translation key of its label, or its resource string.
struct TypeNatureSanctionInitiale {
  const char16_t* Cle;                      // nullptr when Ressource names it
  const core::TRessourceChaine* Ressource;  // nullptr when Cle names it
  TypeGenreSanction Genre;
};
// The six built-in kinds, in the manager's order.
extern const TypeNatureSanctionInitiale kNaturesSanctionInitiales[6];

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeNatureSanction);
