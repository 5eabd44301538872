#include "formats/shared/NetTableQdr_Statut.h"
#include "model/params/ParametresSelonPays.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;

ms::TypeOrigineCreationStatutProfesseur OrigineCreationStatutDuLibelle(const String& ALibelle) {
  using O = ms::TypeOrigineCreationStatutProfesseur;
  const int pays = model::params::PaysDeLInstallation();
  const char16_t* definitif = pays == 1 ? u"Titolare" : pays == 6 ? u"Definitive" : u"D\u00e9finitif";
  const char16_t* provisoire = pays == 1 ? u"Provvisorio" : pays == 6 ? u"Temporary" : u"Provisoire";
  return OrigineDuLibelleAncien<O>(ALibelle,
                                   {{definitif, O::OCST_Pre_Definitif}, {provisoire, O::OCST_Pre_Provisoire}});
}

std::span<const TStatutPreExistant> StatutsPreExistants() {
  using O = ms::TypeOrigineCreationStatutProfesseur;
  using S = ms::TypeStatutProfesseur;
  static const TStatutPreExistant lignes[] = {{O::OCST_Pre_Definitif, u"WinStatutDefinitif", S::STP_Definitif},
                                              {O::OCST_Pre_Provisoire, u"WinStatutProvisoire", S::STP_Provisoire}};
  return lignes;
}

void TGestionnaireArticlesInitiauxStatut::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* table = Table<TXiStatut>();
  if (!table) return;
  const auto service = Service<mc::IServiceStatut>();
  for (const auto& l : StatutsPreExistants()) {
    const String libelle = Texte(l.Cle);
    AssurerArticleInitial(table, l.Origine, &libelle, AChercherSeulement, true, [&] {
      return CreerParService(service, [&](auto& s, Cardinal& c) {
        s.Creer(libelle, static_cast<mc::TypeStatutProfesseur>(l.Statut),
                static_cast<mc::TypeOrigineCreationStatutProfesseur>(l.Origine), c);
      });
    });
  }
}

QUORVEL_INSTANCIER_LISTE_PERSONNEL(Statut, u"STATUT")

}  // namespace formats::shared
