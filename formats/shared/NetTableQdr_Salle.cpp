#include "formats/shared/NetTableQdr_Salle.h"

#include "core/ChaineCourte.h"
#include "model/params/ParametresSelonPays.h"
#include "model/shared/TableQdr_Commun.h"

namespace formats::shared {

namespace mc = model::contracts;
namespace ms = model::shared;
using P = TypeProduitQuorvel;
using OS = ms::TypeOrigineCreationSite;


namespace {

// A base of the timetabling product before a.b.c.d, on four numbers.
bool AncienneBaseZKT(P AProduit, const core::TypeVersion& AVersion, Cardinal a, Cardinal b, Cardinal c) {
  return AProduit == P::Tzq_ZKT && VersionAvantSur(AVersion, 4, a, b, c, 0);
}
// Before 14.0.99.0 the first old layout, before 16.0.0.0 the second when
// the table has one, else the current one.
template <class C, class C1500, class C1600 = void>
TypeClasseNetXi Selon(P AProduit, const core::TypeVersion& AVersion) {
  if (AncienneBaseZKT(AProduit, AVersion, 14, 0, 99)) return ClasseNetXi<C1500>();
  if constexpr (!std::is_void_v<C1600>)
    if (AncienneBaseZKT(AProduit, AVersion, 16, 0, 0)) return ClasseNetXi<C1600>();
  return ClasseNetXi<C>();
}

}  // namespace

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

// The site must exist, the imported room may be none.
QUORVEL_NET_QDR_CHAMPS(TNetSalle, TypeNetSalle, TypeSalle) {
  c(n.Ident, x.Ident);
  c(n.Nom, x.Nom);
  c(n.NombreDOccurences, x.NombreDOccurences);
  c(n.Capacite, x.Capacite);
  Reference<ms::TXiSite>(c, n.IdentSite, x.NumeroSite, true);
  Reference<ms::TXiSalleGEP>(c, n.IdentSalleGEP, x.NumeroSalleGEP, false);
  c(n.Infos, x.Infos);
  c(n.EmailResponsable, x.EmailResponsable);
}
void TGestionnaireArticlesInitiauxSalle::GererArticleVide(bool AChercherSeulement) {
  auto* table = Table<ms::TXiSalle>();
  if (!table) return;
  Cardinal n = table->NumeroArticleDeNom(String());
  if (n == 0 && !AChercherSeulement)
    n = CreerParService(Service<mc::IServiceSalle>(), [](auto& s, Cardinal& c) { return s.Creer(String(), c); });
  table->SetNumeroArticleVide(n);
}

// ---- selection and instanciators ----

TypeClasseNetXi ClasseNetSite(P AProduit, const core::TypeVersion& AVersion) {
  return Selon<TNetSite, TNetSiteZKTAvant1500, TNetSiteZKTAvant1600>(AProduit, AVersion);
}
TypeClasseNetXi ClasseNetSalle(P AProduit, const core::TypeVersion& AVersion) {
  return Selon<TNetSalle, TNetSalleZKTAvant1500, TNetSalleZKTAvant1600>(AProduit, AVersion);
}
TypeClasseNetXi ClasseNetRelationSalles(P AProduit, const core::TypeVersion& AVersion) {
  return Selon<TNetRelationSalles, TNetRelationSallesZKTAvant1500>(AProduit, AVersion);
}
TypeClasseNetXi ClasseNetTrajetSite(P AProduit, const core::TypeVersion& AVersion) {
  return Selon<TNetTrajetSite, TNetTrajetSiteZKTAvant1500>(AProduit, AVersion);
}

objectdb::TNetXi* InstancierSite(TNetBaseQdr& B) {
  objectdb::TNetXi* r = InstancierSelon<ms::TXiSite>(B, u"SITE", &ClasseNetSite);
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxSite>(B.GetBaseXi()));
  return r;
}
objectdb::TNetXi* InstancierSalle(TNetBaseQdr& B) {
  objectdb::TNetXi* r = InstancierSelon<ms::TXiSalle>(B, u"SALLE", &ClasseNetSalle);
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxSalle>(B.GetBaseXi()));
  return r;
}
objectdb::TNetXi* InstancierRelationSalles(TNetBaseQdr& B) {
  return InstancierSelon<ms::TXiRelationSalles>(B, u"RELATIONSALLES", &ClasseNetRelationSalles);
}
objectdb::TNetXi* InstancierTrajetSite(TNetBaseQdr& B) {
  return InstancierSelon<ms::TXiTrajetSite>(B, u"TRAJETSITE", &ClasseNetTrajetSite);
}

}  // namespace formats::shared
