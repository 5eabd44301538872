#include "model/assessment/TableVlq_SousMatiere.h"

namespace model::assessment {

Cardinal TXiSousMatiere::TrouverNumeroDeMatiereMereEtLibelle(Cardinal ANumeroMatiereMere, const String& ALibelle,
                                                             bool AAuxAccentsPre) {
  const String libelle = TypeChaineCourte20(ALibelle).VersChaine();
  TypeSousMatiere cle{};
  cle.NumeroMatiereMere = ANumeroMatiereMere;
  return model::shared::NumeroArticleDeNoms(*FIndexParMatiereMereEtLibelle, cle, 2, AAuxAccentsPre,
                                            {model::shared::NomCherche(&TypeSousMatiere::Libelle, libelle)});
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeSousMatiere);
