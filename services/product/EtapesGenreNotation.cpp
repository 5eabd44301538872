#include "services/product/EtapesGenreNotation.h"

#include "business/people/VlqClasse.h"
#include "services/product/ImplServiceVlq_Classe.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"

namespace services::product {

namespace {

void ActualiserGenreNotationDeClasse(TServiceClasse& AService, core::Cardinal AClasse, model::params::TypeGenreNotation,
                                     model::params::TypeGenreNotation ANouveau) {
  TBaseCouranteDuService courante(AService.BaseXiVlq());
  business::people::RepercuterGenreNotationClasse(AClasse, ANouveau);
}

}  // namespace

void InstallerEtapesGenreNotationVlq() { CrochetsClasse().ActualiserGenreNotationDeClasse = &ActualiserGenreNotationDeClasse; }

}  // namespace services::product
