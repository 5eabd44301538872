#include "formats/shared/NetTableQdr_OrientationStage.h"

#include "formats/shared/NetTableQdr_OriginesAnciennes.h"
#include "model/params/UtilitaireQdr_DefinitionBrevet.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
namespace mp = model::params;
using P = TypeProduitQuorvel;

// ---- older layouts ----

core::Byte OrigineCreationExamenScolaireAncien(const String& AAbreviation, const String& ALibelleLong) {
  const String abreviation = LibelleElague(AAbreviation);
  const String libelleLong = LibelleElague(ALibelleLong);
  for (std::size_t i = 0; i < mp::kNombreSeriesBrevet; ++i) {
    const auto serie = static_cast<mp::TypeBrevet>(i);
    if (LibelleAncienEst(abreviation, LibelleElague(mp::AbreviationsSerieBrevet[serie]).c_str()) &&
        LibelleAncienEst(libelleLong, LibelleElague(mp::LibellesLongsSerieBrevet[serie]).c_str()))
      return mp::OrigineCreationDeSerieBrevet[serie];
  }
  return 0;
}

void orientation::OrigineDesLibelles(const TNetXiQdr&, TypeExamenScolaire& X) {
  X.OrigineCreation = OrigineCreationExamenScolaireAncien(X.Abreviation.VersChaine(), X.LibelleLong.VersChaine());
}

// ---- built-in rows ----

void TGestionnaireArticlesInitiauxAvisOrientation::GererArticlesExemples(Integer) {
  auto* table = Table<TXiAvisOrientation>();
  if (!table) return;
  AppelProtege([&] { return static_cast<Cardinal>(ms::CreerAvisOrientationExemples(*table)); });
}

void TGestionnaireArticlesInitiauxExamenScolaire::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* table = Table<TXiExamenScolaire>();
  if (!table) return;
  const auto service = Service<mc::IServiceExamenScolaire>();
  // The series of an origin: only built-in rows carry one.
  const auto numeroDOrigine = [&](core::Byte AOrigine) -> Cardinal {
    for (Cardinal n : *table)
      if (table->Lire(n)->OrigineCreation == AOrigine) return n;
    return 0;
  };
  for (std::size_t i = 0; i < mp::kNombreSeriesBrevet; ++i) {
    const auto serie = static_cast<mp::TypeBrevet>(i);
    const core::Byte origine = mp::OrigineCreationDeSerieBrevet[serie];
    const auto origineContrat = static_cast<mc::TypeOrigineCreationExamenScolaire>(origine);
    Cardinal n = numeroDOrigine(origine);
    if (n == 0) {
      n = table->NumeroArticleDeSerieBrevet(serie);
      if (n != 0 && !AChercherSeulement) {
        ModifierParService(service, [&](auto& s) { return s.ModifierOrigineCreation(n, origineContrat); });
      } else if (n == 0 && !AChercherSeulement) {
        n = CreerParService(service, [&](auto& s, Cardinal& c) {
          return s.Creer(origineContrat, mp::AbreviationsSerieBrevet[serie], mp::LibellesSerieBrevet[serie],
                         mp::LibellesLongsSerieBrevet[serie], mp::LibellesOptionSerieBrevet[serie], c);
        });
      }
    }
    table->AjouterPreExistants(n);
  }
}

// ---- layouts and registration ----

QUORVEL_INSTANCIER_AVEC(AvisOrientation, u"AVISORIENTATION", TGestionnaireArticlesInitiauxAvisOrientation)

QUORVEL_INSTANCIER(DomaineProfessionnel, u"DOMAINEPROFESSIONNEL",
                   RegleLue<TNetDomaineProfessionnelVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>))

QUORVEL_INSTANCIER_AVEC(ExamenScolaire, u"EXAMENSCOLAIRE", TGestionnaireArticlesInitiauxExamenScolaire,
                        RegleLue<TNetExamenScolaireVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                        RegleLue<TNetExamenScolaireVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantSurDe<4, 12>))

QUORVEL_INSTANCIER(FonctionEntreprise, u"FONCTIONENTREPRISE")

QUORVEL_INSTANCIER(SujetDeStage, u"SUJETDESTAGE",
                   RegleLue<TNetSujetDeStageVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>))

}  // namespace formats::shared
