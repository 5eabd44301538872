#include "business/people/ServiceQdr_ParametresAnnee.h"

#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"

namespace business::people {

bool AffecterPremiereDateAnnee(Cardinal ARangBase, TDateTime APremiereDate, bool AffecterDerniereDate,
                               bool AForcerAnneeScolaire, bool APourConstructionBaseExemple) {
  namespace mc = model::contracts;
  return mc::AvecAttente([&] {
    const TBaseXiQdr* base = BaseXiQdrDeNumero(ARangBase);
    return mc::EnveloppeBooleenne<mc::IServiceParametresAnnee>(
        base ? base->ListeProxies() : nullptr, [&](mc::IServiceParametresAnnee& s) {
          return s.AffecterPremiereDate(APremiereDate, AffecterDerniereDate, AForcerAnneeScolaire,
                                        APourConstructionBaseExemple, false);
        });
  });
}

}  // namespace business::people
