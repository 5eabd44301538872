#include "formats/shared/NetTableQdr_Salle.h"

#include "core/ChaineCourte.h"
#include "model/params/ParametresSelonPays.h"
#include "model/shared/TableQdr_Commun.h"

namespace formats::shared {

namespace mc = model::contracts;
namespace ms = model::shared;
using P = TypeProduitQuorvel;
using OS = ms::TypeOrigineCreationSite;

QUORVEL_TAILLE_BRUTE(TypeNetSite);
QUORVEL_CHAMP_BRUT(TypeNetSite, OrigineCreation, 4);
QUORVEL_CHAMP_BRUT(TypeNetSite, Nom, 5);
QUORVEL_CHAMP_BRUT(TypeNetSite, Couleur, 67);
QUORVEL_TAILLE_BRUTE(TypeNetSiteZKTAvant1600);
QUORVEL_CHAMP_BRUT(TypeNetSiteZKTAvant1600, Couleur, 66);
QUORVEL_CHAMP_BRUT(TypeNetSiteZKTAvant1600, SiteParDefaut, 70);
QUORVEL_TAILLE_BRUTE(TypeNetSiteZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetSiteZKTAvant1500, Couleur, 36);
QUORVEL_TAILLE_BRUTE(TypeNetSalleZKTAvant1600);
QUORVEL_CHAMP_BRUT(TypeNetSalleZKTAvant1600, NombreDOccurences, 36);
QUORVEL_CHAMP_BRUT(TypeNetSalleZKTAvant1600, IdentSalleGEP, 48);
QUORVEL_CHAMP_BRUT(TypeNetSalleZKTAvant1600, Infos, 52);
QUORVEL_CHAMP_BRUT(TypeNetSalleZKTAvant1600, EmailResponsable, 134);
QUORVEL_TAILLE_BRUTE(TypeNetSalleZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetSalleZKTAvant1500, NombreDOccurences, 20);
QUORVEL_CHAMP_BRUT(TypeNetSalleZKTAvant1500, IdentSalleGEP, 32);
QUORVEL_CHAMP_BRUT(TypeNetSalleZKTAvant1500, Infos, 36);
QUORVEL_TAILLE_BRUTE(TypeNetRelationSalles);
QUORVEL_CHAMP_BRUT(TypeNetRelationSalles, PrioriteSalle, 12);
QUORVEL_TAILLE_BRUTE(TypeNetRelationSallesZKTAvant1500);
QUORVEL_TAILLE_BRUTE(TypeNetTrajetSite);
QUORVEL_CHAMP_BRUT(TypeNetTrajetSite, DureeTrajet, 12);
QUORVEL_TAILLE_BRUTE(TypeNetTrajetSiteZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetTrajetSiteZKTAvant1500, DureeTrajet, 16);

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

template <class TableXi>
objectdb::TNetXi* InstancierDe(TNetBaseQdr& ANetBase, const char16_t* ANom,
                               TypeClasseNetXi (*AClasse)(P, const core::TypeVersion&)) {
  return ANetBase.AjouterNetXiDuNom(ANom, AClasse, typeid(TableXi));
}

template <class T>
T* TableDe(const TNetXiQdr& ANet) {
  return ANet.BaseXi() ? ANet.BaseXi()->GetTable<T>() : nullptr;
}

// The row's site and imported room from their idents: the site must exist,
// the imported room may be none.
template <class N>
[[nodiscard]] TRef<core::IErreur> ReferencesSalle(const TNetXiQdr& ANet, const N& ANetArticle, TypeSalle& AXi,
                                                  const TXiClientServeur_* AXiAppelant) {
  TRef<core::IErreur> erreur;
  AXi.NumeroSite = IdentEnNumeroDeserialisation(TableDe<ms::TXiSite>(ANet), ANetArticle.IdentSite, true,
                                                AXiAppelant, erreur);
  AXi.NumeroSalleGEP = IdentEnNumeroDeserialisation(TableDe<ms::TXiSalleGEP>(ANet), ANetArticle.IdentSalleGEP,
                                                    false, AXiAppelant, erreur);
  return erreur;
}

template <class N>
[[nodiscard]] TRef<core::IErreur> LireRelation(const TNetXiQdr& ANet, const N& ANetArticle, TypeRelationSalles& AXi,
                                               const TXiClientServeur_* AXiAppelant) {
  TRef<core::IErreur> erreur;
  auto* salles = TableDe<ms::TXiSalle>(ANet);
  AXi.Ident = ANetArticle.Ident;
  AXi.NumeroGroupe = IdentEnNumeroDeserialisation(salles, ANetArticle.IdentGroupe, true, AXiAppelant, erreur);
  AXi.NumeroSalle = IdentEnNumeroDeserialisation(salles, ANetArticle.IdentSalle, true, AXiAppelant, erreur);
  AXi.PrioriteSalle = ANetArticle.PrioriteSalle;
  return erreur;
}

template <class N>
[[nodiscard]] TRef<core::IErreur> LireTrajet(const TNetXiQdr& ANet, const N& ANetArticle, TypeTrajetSite& AXi,
                                             const TXiClientServeur_* AXiAppelant) {
  TRef<core::IErreur> erreur;
  auto* sites = TableDe<ms::TXiSite>(ANet);
  AXi.Ident = ANetArticle.Ident;
  AXi.NumeroSiteA = IdentEnNumeroDeserialisation(sites, ANetArticle.IdentSiteA, true, AXiAppelant, erreur);
  AXi.NumeroSiteB = IdentEnNumeroDeserialisation(sites, ANetArticle.IdentSiteB, true, AXiAppelant, erreur);
  AXi.DureeTrajet = core::TypeDuree{ANetArticle.DureeTrajet};
  return erreur;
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

TRef<core::IErreur> TNetSite::DeserialiserArticle(const TypeNetSite& N, TypeSite& X, TypeNetCommande) {
  X.Ident = N.Ident;
  X.OrigineCreation = static_cast<OS>(N.OrigineCreation);
  X.Nom = N.Nom.Valeur();
  X.Couleur = N.Couleur;
  return {};
}
TRef<core::IErreur> TNetSite::SerialiserArticle(const TypeSite& X, TypeNetSite& N, TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.OrigineCreation = static_cast<core::Byte>(X.OrigineCreation);
  N.Nom = X.Nom;
  N.Couleur = X.Couleur;
  return {};
}
TRef<core::IErreur> TNetSiteZKTAvant1600::DeserialiserArticle(const TypeNetSiteZKTAvant1600& N, TypeSite& X,
                                                              TypeNetCommande) {
  X.Ident = N.Ident;
  X.Nom = N.Nom;
  X.Couleur = N.Couleur;
  X.OrigineCreation = N.SiteParDefaut != 0 ? OS::OCS_Pre_Principal : OS::OCS_Utilisateur;
  return {};
}
TRef<core::IErreur> TNetSiteZKTAvant1500::DeserialiserArticle(const TypeNetSiteZKTAvant1500& N, TypeSite& X,
                                                              TypeNetCommande) {
  X.Ident = N.Ident;
  X.Nom = N.Nom.VersChaine();
  X.Couleur = N.Couleur;
  const bool principal = core::TComparerChaineCourte::ComparerTextes(
                             ms::Rogner(N.Nom.VersChaine()),
                             NomAncienSitePrincipal(model::params::PaysDeLInstallation())) == 0;
  X.OrigineCreation = principal ? OS::OCS_Pre_Principal : OS::OCS_Utilisateur;
  return {};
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

TRef<core::IErreur> TNetSalle::DeserialiserArticle(const TypeNetSalle& N, TypeSalle& X, TypeNetCommande) {
  X.Ident = N.Ident;
  X.Nom = N.Nom;
  X.NombreDOccurences = N.NombreDOccurences;
  X.Capacite = N.Capacite;
  X.Infos = N.Infos;
  X.EmailResponsable = N.EmailResponsable;
  return ReferencesSalle(*this, N, X, FXi);
}
TRef<core::IErreur> TNetSalle::SerialiserArticle(const TypeSalle& X, TypeNetSalle& N, TypeNetCommande, Cardinal) {
  TRef<core::IErreur> erreur;
  N.Ident = X.Ident;
  N.Nom = X.Nom;
  N.NombreDOccurences = X.NombreDOccurences;
  N.Capacite = X.Capacite;
  N.IdentSite = NumeroEnIdentSerialisation(TableDe<ms::TXiSite>(*this), X.NumeroSite, true, FXi, erreur);
  N.IdentSalleGEP = NumeroEnIdentSerialisation(TableDe<ms::TXiSalleGEP>(*this), X.NumeroSalleGEP, false, FXi, erreur);
  N.Infos = X.Infos;
  N.EmailResponsable = X.EmailResponsable;
  return erreur;
}
TRef<core::IErreur> TNetSalleZKTAvant1600::DeserialiserArticle(const TypeNetSalleZKTAvant1600& N, TypeSalle& X,
                                                               TypeNetCommande) {
  X.Ident = N.Ident;
  X.Nom = N.Nom.VersChaine();
  X.NombreDOccurences = N.NombreDOccurences;
  X.Capacite = N.Capacite;
  X.Infos = N.Infos.VersChaine();
  X.EmailResponsable.clear();  // stored, never read
  return ReferencesSalle(*this, N, X, FXi);
}
TRef<core::IErreur> TNetSalleZKTAvant1500::DeserialiserArticle(const TypeNetSalleZKTAvant1500& N, TypeSalle& X,
                                                               TypeNetCommande) {
  X.Ident = N.Ident;
  X.Nom = N.Nom.VersChaine();
  X.NombreDOccurences = N.NombreDOccurences;
  X.Capacite = N.Capacite;
  X.Infos = N.Infos.VersChaine();
  X.EmailResponsable.clear();
  return ReferencesSalle(*this, N, X, FXi);
}

void TGestionnaireArticlesInitiauxSalle::GererArticleVide(bool AChercherSeulement) {
  auto* table = Table<ms::TXiSalle>();
  if (!table) return;
  Cardinal n = table->NumeroArticleDeNom(String());
  if (n == 0 && !AChercherSeulement)
    n = CreerParService(Service<mc::IServiceSalle>(), [](auto& s, Cardinal& c) { return s.Creer(String(), c); });
  table->SetNumeroArticleVide(n);
}

// ---- RELATIONSALLES and TRAJETSITE ----

TRef<core::IErreur> TNetRelationSalles::DeserialiserArticle(const TypeNetRelationSalles& N, TypeRelationSalles& X,
                                                            TypeNetCommande) {
  return LireRelation(*this, N, X, FXi);
}
TRef<core::IErreur> TNetRelationSalles::SerialiserArticle(const TypeRelationSalles& X, TypeNetRelationSalles& N,
                                                          TypeNetCommande, Cardinal) {
  TRef<core::IErreur> erreur;
  auto* salles = TableDe<ms::TXiSalle>(*this);
  N.Ident = X.Ident;
  N.IdentGroupe = NumeroEnIdentSerialisation(salles, X.NumeroGroupe, true, FXi, erreur);
  N.IdentSalle = NumeroEnIdentSerialisation(salles, X.NumeroSalle, true, FXi, erreur);
  N.PrioriteSalle = X.PrioriteSalle;
  return erreur;
}
TRef<core::IErreur> TNetRelationSallesZKTAvant1500::DeserialiserArticle(const TypeNetRelationSallesZKTAvant1500& N,
                                                                        TypeRelationSalles& X, TypeNetCommande) {
  return LireRelation(*this, N, X, FXi);
}

TRef<core::IErreur> TNetTrajetSite::DeserialiserArticle(const TypeNetTrajetSite& N, TypeTrajetSite& X,
                                                        TypeNetCommande) {
  return LireTrajet(*this, N, X, FXi);
}
TRef<core::IErreur> TNetTrajetSite::SerialiserArticle(const TypeTrajetSite& X, TypeNetTrajetSite& N,
                                                      TypeNetCommande, Cardinal) {
  TRef<core::IErreur> erreur;
  auto* sites = TableDe<ms::TXiSite>(*this);
  N.Ident = X.Ident;
  N.IdentSiteA = NumeroEnIdentSerialisation(sites, X.NumeroSiteA, true, FXi, erreur);
  N.IdentSiteB = NumeroEnIdentSerialisation(sites, X.NumeroSiteB, true, FXi, erreur);
  N.DureeTrajet = X.DureeTrajet.FValeur;
  return erreur;
}
TRef<core::IErreur> TNetTrajetSiteZKTAvant1500::DeserialiserArticle(const TypeNetTrajetSiteZKTAvant1500& N,
                                                                    TypeTrajetSite& X, TypeNetCommande) {
  return LireTrajet(*this, N, X, FXi);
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
  objectdb::TNetXi* r = InstancierDe<ms::TXiSite>(B, u"SITE", &ClasseNetSite);
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxSite>(B.GetBaseXi()));
  return r;
}
objectdb::TNetXi* InstancierSalle(TNetBaseQdr& B) {
  objectdb::TNetXi* r = InstancierDe<ms::TXiSalle>(B, u"SALLE", &ClasseNetSalle);
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxSalle>(B.GetBaseXi()));
  return r;
}
objectdb::TNetXi* InstancierRelationSalles(TNetBaseQdr& B) {
  return InstancierDe<ms::TXiRelationSalles>(B, u"RELATIONSALLES", &ClasseNetRelationSalles);
}
objectdb::TNetXi* InstancierTrajetSite(TNetBaseQdr& B) {
  return InstancierDe<ms::TXiTrajetSite>(B, u"TRAJETSITE", &ClasseNetTrajetSite);
}

}  // namespace formats::shared
