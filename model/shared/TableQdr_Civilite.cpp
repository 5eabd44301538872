#include "model/shared/TableQdr_Civilite.h"

#include "platform/Collation.h"

namespace model::shared {

TypeOrigineCreationCivilite TXiCivilite::RechercherOrigineCreationCiviliteAvantMarvix(
    StringView ANom, objectdb::TypeProduitQuorvel AProduit) {
  using O = TypeOrigineCreationCivilite;
  using P = objectdb::TypeProduitQuorvel;
  const String nom = Rogner(ANom);
  const struct {
    const char16_t* forme;
    O origine;
  } formes[] = {{u"M.", O::OCC_Pre_Monsieur}, {u"Mlle", O::OCC_Pre_Mademoiselle}, {u"Mme", O::OCC_Pre_Madame}};
  for (const auto& f : formes)
    if (platform::ComparerSansCasse(nom, f.forme) == 0) return f.origine;
  const char16_t* couple = AProduit == P::Tzq_VELMARE ? u"M. et Mme" : AProduit == P::Tzq_ZKT ? u"M,Mme" : nullptr;
  if (couple && platform::ComparerSansCasse(nom, couple) == 0) return O::OCC_Pre_MonsieurMadame;
  return O::OCC_Utilisateur;
}

bool TXiCivilite::LaCiviliteNeCorrespondPasALaCiviliteVide(Cardinal ANumero) const {
  const TypeCivilite* c = Lire(ANumero);
  return c && !Rogner(c->Nom).empty();
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeCivilite);
