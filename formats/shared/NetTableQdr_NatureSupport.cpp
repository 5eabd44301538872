#include "formats/shared/NetTableQdr_NatureSupport.h"

#include "core/ChaineCourte.h"

namespace formats::shared {

namespace mc = model::contracts;
namespace ms = model::shared;
using P = TypeProduitQuorvel;
using O = TypeOrigineCreationNatureSupport;

QUORVEL_TAILLE_BRUTE(TypeNetNatureSupport);
QUORVEL_CHAMP_BRUT(TypeNetNatureSupport, Libelle, 5);
QUORVEL_TAILLE_BRUTE(TypeNetNatureSupportZKTAvant1600);
QUORVEL_TAILLE_BRUTE(TypeNetNatureSupportZKTAvant1500);

namespace {

bool AncienneBaseZKT(P AProduit, const core::TypeVersion& AVersion, Cardinal a, Cardinal b, Cardinal c) {
  return AProduit == P::Tzq_ZKT && VersionAvantSur(AVersion, 4, a, b, c, 0);
}

// An old row: its label, and the origin the label stands for.
[[nodiscard]] TRef<core::IErreur> LireAncienne(Cardinal AIdent, const String& ALibelle, TypeNatureSupport& AXi) {
  AXi.Ident = AIdent;
  AXi.Libelle = ALibelle;
  AXi.OrigineCreation = OrigineNatureSupportDeLibelle(AXi.Libelle.VersChaine());
  return {};
}

}  // namespace

TypeOrigineCreationNatureSupport OrigineNatureSupportDeLibelle(const String& ALibelle) {
  static const std::pair<const char16_t*, O> libelles[] = {
      {u"BMP", O::OCNS_Pre_BMP}, {u"CH", O::OCNS_Pre_CH}, {u"PEPS", O::OCNS_Pre_PEPS}, {u"SNB", O::OCNS_Pre_SNB}};
  for (const auto& [libelle, origine] : libelles)
    if (core::TComparerChaineCourte::ComparerTextes(ALibelle, libelle) == 0) return origine;
  return O::OCNS_Utilisateur;
}

TRef<core::IErreur> TNetNatureSupport::DeserialiserArticle(const TypeNetNatureSupport& N, TypeNatureSupport& X,
                                                           TypeNetCommande) {
  X.Ident = N.Ident;
  X.OrigineCreation = static_cast<O>(N.OrigineCreation);
  X.Libelle = N.Libelle.Valeur();
  return {};
}
TRef<core::IErreur> TNetNatureSupport::SerialiserArticle(const TypeNatureSupport& X, TypeNetNatureSupport& N,
                                                         TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.OrigineCreation = static_cast<core::Byte>(X.OrigineCreation);
  N.Libelle = X.Libelle;
  return {};
}
TRef<core::IErreur> TNetNatureSupportZKTAvant1600::DeserialiserArticle(const TypeNetNatureSupportZKTAvant1600& N,
                                                                       TypeNatureSupport& X, TypeNetCommande) {
  return LireAncienne(N.Ident, N.Libelle.VersChaine(), X);
}
TRef<core::IErreur> TNetNatureSupportZKTAvant1500::DeserialiserArticle(const TypeNetNatureSupportZKTAvant1500& N,
                                                                       TypeNatureSupport& X, TypeNetCommande) {
  return LireAncienne(N.Ident, N.Libelle.VersChaine(), X);
}

void TGestionnaireArticlesInitiauxNatureSupport::GererArticlesPreExistants(bool AChercherSeulement) {
  static const std::pair<O, const char16_t*> lignes[] = {{O::OCNS_Pre_CH, u"WinNatureSupport/CH"},
                                                         {O::OCNS_Pre_PEPS, u"WinNatureSupport/PEPS"},
                                                         {O::OCNS_Pre_BMP, u"WinNatureSupport/BMP"},
                                                         {O::OCNS_Pre_SNB, u"WinNatureSupport/SNB"}};
  auto* table = Table<ms::TXiNatureSupport>();
  if (!table) return;
  const auto service = Service<mc::IServiceNatureSupport>();
  for (const auto& [origine, cle] : lignes) {
    const String libelle = Texte(cle);
    AssurerArticleInitial(table, origine, &libelle, AChercherSeulement, true, [&] {
      return CreerParService(service, [&](auto& s, Cardinal& n) { return s.Creer(libelle, n); });
    });
  }
}

TypeClasseNetXi ClasseNetNatureSupport(P AProduit, const core::TypeVersion& AVersion) {
  if (AncienneBaseZKT(AProduit, AVersion, 14, 0, 99)) return ClasseNetXi<TNetNatureSupportZKTAvant1500>();
  if (AncienneBaseZKT(AProduit, AVersion, 16, 0, 0)) return ClasseNetXi<TNetNatureSupportZKTAvant1600>();
  return ClasseNetXi<TNetNatureSupport>();
}

objectdb::TNetXi* InstancierNatureSupport(TNetBaseQdr& B) {
  objectdb::TNetXi* r = B.AjouterNetXiDuNom(u"NATURESUPPORT", &ClasseNetNatureSupport, typeid(ms::TXiNatureSupport));
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxNatureSupport>(B.GetBaseXi()));
  return r;
}

}  // namespace formats::shared
