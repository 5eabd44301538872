#include "formats/shared/NetTableQdr_Salle.h"

#include "core/ChaineCourte.h"
#include "model/params/ParametresSelonPays.h"
#include "model/shared/TableQdr_Commun.h"

namespace formats::shared {

namespace mc = model::contracts;
namespace ms = model::shared;
using P = TypeProduitQuorvel;
using OS = ms::TypeOrigineCreationSite;

String NomAncienSitePrincipal(model::params::TypePays APays) {
  switch (APays) {
    case 1: return u"Principale";
    case 4:
    case 5: return u"Hauptgeb.";
    case 6: return u"Homeroom";
    default: return u"Principal";
  }
}

// ---- SITE ----

OS locaux::OrigineDuMarqueur(const TNetXiQdr&, core::Byte AMarqueur, TRef<core::IErreur>&) {
  return AMarqueur != 0 ? OS::OCS_Pre_Principal : OS::OCS_Utilisateur;
}

OS locaux::TNomEtSonOrigine::OrigineDuNom(const TNetXiQdr&, const String& ANom, TRef<core::IErreur>&) {
  const bool principal = core::TComparerChaineCourte::ComparerTextes(
                             ms::Rogner(ANom), NomAncienSitePrincipal(model::params::PaysDeLInstallation())) == 0;
  return principal ? OS::OCS_Pre_Principal : OS::OCS_Utilisateur;
}

void TGestionnaireArticlesInitiauxSite::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* table = Table<ms::TXiSite>();
  if (!table) return;
  Cardinal n = table->NumeroArticleDOrigineCreationSaufUtilisateur(OS::OCS_Pre_Principal);
  if (n == 0 && !AChercherSeulement) {
    ms::TypeSite modele;
    modele.OrigineCreation = OS::OCS_Pre_Principal;
    const String nom = Texte(u"NetTableQdr_Salle_RS_SiteParDefaut");
    modele.Nom = nom.empty() ? String(ms::TXiSite::NomSitePrincipal()) : nom;
    modele.Couleur = ms::TXiSite::CouleurSitePrincipal;
    n = CreerParService(Service<mc::IServiceSite>(), [&](auto& s, Cardinal& c) {
      return s.CreerSurModele(CommeArticleContrat<mc::TypeSite>(modele), c);
    });
  }
  table->SetNumeroSitePrincipal(n);
}

// ---- SALLE ----

void TGestionnaireArticlesInitiauxSalle::GererArticleVide(bool AChercherSeulement) {
  auto* table = Table<ms::TXiSalle>();
  if (!table) return;
  Cardinal n = table->NumeroArticleDeNom(String());
  if (n == 0 && !AChercherSeulement)
    n = CreerParService(Service<mc::IServiceSalle>(), [](auto& s, Cardinal& c) { return s.Creer(String(), c); });
  table->SetNumeroArticleVide(n);
}

// ---- selection and instanciators ----

QUORVEL_TABLE_SELON(Site, u"SITE", TGestionnaireArticlesInitiauxSite,
                    RegleLue<TNetSiteZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99>),
                    RegleLue<TNetSiteZKTAvant1600>(P::Tzq_ZKT, &VersionAvantSurDe<4, 16>))
QUORVEL_TABLE_SELON(Salle, u"SALLE", TGestionnaireArticlesInitiauxSalle,
                    RegleLue<TNetSalleZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99>),
                    RegleLue<TNetSalleZKTAvant1600>(P::Tzq_ZKT, &VersionAvantSurDe<4, 16>))
QUORVEL_TABLE_SELON(RelationSalles, u"RELATIONSALLES", void,
                    RegleLue<TNetRelationSallesZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99>))
QUORVEL_TABLE_SELON(TrajetSite, u"TRAJETSITE", void,
                    RegleLue<TNetTrajetSiteZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99>))

}  // namespace formats::shared
