#pragma once
// Internship subjects, named by the internship offers and the internships.
// No built-in row; a label is unique (compared as short strings are).
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeSujetDeStage {
  Cardinal Ident = 0;
  TypeChaineCourte255 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeSujetDeStage, Ident, Libelle)

class TXiSujetDeStage_Base : public TXiConvention<TypeSujetDeStage> {
 public:
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte255& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeSujetDeStage::Libelle, ALibelle);
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
};

class TXiSujetDeStage : public TXiSujetDeStage_Base {
 public:
  // Without the flag, the label cut to 255 as the index compares it; with
  // it, the first label at or after the ASCII fold, accepted only when it
  // equals the asked one ignoring case, accents and surrounding blanks.
  Cardinal TrouverNumeroDeLibelle(const String& ALibelle, bool AAuxAccentsPre) {
    return NumeroArticleDeNoms(*FIndexParLibelle, TypeSujetDeStage{}, 1, AAuxAccentsPre,
                               {NomCherche(&TypeSujetDeStage::Libelle, ALibelle)});
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeSujetDeStage);
