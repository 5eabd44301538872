#include "model/queries/RequetesVisu_Ville.h"

#include "core/Traduction.h"

namespace model::queries {

using model::shared::TypeDepartement;
using model::shared::TypeVille;

namespace {
String Libelle(const TypeVille& AVille) { return AVille.Libelle; }
}  // namespace

String TRequetesVisuVille::StrLibelleDeVille(Cardinal ANumero) const {
  const TypeVille* v = FTableVille->Lire(ANumero);
  return v ? Libelle(*v) : String();
}

String TRequetesVisuVille::StrCodeDepartementDeVille(Cardinal ANumero) const {
  const TypeVille* v = FTableVille->Lire(ANumero);
  const TypeDepartement* d = v ? FTableDepartement->Lire(v->NumeroDepartement) : nullptr;
  return d ? d->Code.TexteSansControle() : String();
}

String TRequetesVisuVille::StrLibelleVilleEtCodeDepartement(Cardinal ANumero) const {
  const TypeVille* v = FTableVille->Lire(ANumero);
  if (!v) return {};
  const TypeDepartement* d = FTableDepartement->Lire(v->NumeroDepartement);
  if (!d) return Libelle(*v);
  return Libelle(*v) + u" (" + model::shared::CodeDepartementAffiche(d->Code.VueSansControle()) + u")";
}

void TRequetesVisuVille::RemplirListeVilles(TListeTextesEtNumeros& AListe, bool AAvecCodeDepartement,
                                            bool AAvecAucune) const {
  if (AAvecAucune) AListe.push_back({core::Traduire(u"Aucune"), 0});
  auto it = FTableVille->IndexParLibelleEtDepartement()->FromStart();
  while (it.Next()) {
    const Cardinal n = it.FSearch.FNumero;
    AListe.push_back({AAvecCodeDepartement ? StrLibelleVilleEtCodeDepartement(n) : Libelle(it.FArticle->FContenu), n});
  }
}

}  // namespace model::queries
