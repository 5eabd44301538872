#include "model/shared/TableUti_Utilisateurs.h"

#include <algorithm>

namespace model::shared {

TypeDroits DroitsDe(Integer AMin, Integer AMax) {
  TypeDroits d;
  for (Integer n = std::max(AMin, 0); n <= std::min(AMax, 255); ++n) d.Inclure(static_cast<Byte>(n));
  return d;
}

void TXiProfilServeur::Corriger(TypeProfilServeur& AProfil) {
  AProfil.Nom = Rogner(AProfil.Nom);
  AProfil.PortTcpEcoute = Rogner(AProfil.PortTcpEcoute);
  const String& p = AProfil.PortTcpEcoute;
  const bool numerique = !p.empty() && p.size() <= 5 && std::all_of(p.begin(), p.end(), [](char16_t c) {
    return c >= u'0' && c <= u'9';
  });
  if (!numerique) AProfil.PortTcpEcoute = u"49500";
}

void TXiProfilServeur::Vider() {
  TXiProfilServeur_Base::Vider();
  FNumeroMonoProfil = 0;
}

void TXiUtilisateur::InitialiserArticle(TypeUtilisateur& AUtilisateur) {
  ViderArticle(AUtilisateur);
  AUtilisateur.Login = core::ChaineVersLoginCrypte(u"");
  AUtilisateur.MotDePasse = core::ChaineVersMotDePasseCrypte(u"");
  AUtilisateur.MDPModifiable = true;
}

void TXiUtilisateur::Vider() {
  TAvecArticlesPreExistants::Vider();
  FNumeroSuperviseur = 0;
  FNumeroInvite = 0;
}

void TXiGroupeUtilisateurs::Vider() {
  TAvecArticlesPreExistants::Vider();
  FNumeroGroupeAdministration = 0;
}

TypeAutorisationGroupe TXiAffectationUtilisateur::AutorisationsDeLUtilisateurPourLeProfil(Cardinal ANumeroUtilisateur,
                                                                                          Cardinal ANumeroProfil) {
  const Cardinal a = NumeroArticleDeProfilEtUtilisateur(ANumeroProfil, ANumeroUtilisateur);
  const TypeAffectationUtilisateur* affectation = a ? Lire(a) : nullptr;
  const TypeGroupeUtilisateurs* groupe = affectation ? FTableGroupes->Lire(affectation->NumeroGroupeUtilisateurs) : nullptr;
  return groupe ? groupe->Autorisations : TypeAutorisationGroupe::GA_Consult;
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeProfilServeur);
QUORVEL_TABLE_INSTANCIEE(model::shared::TypeUtilisateur);
QUORVEL_TABLE_INSTANCIEE(model::shared::TypeGroupeUtilisateurs);
QUORVEL_TABLE_INSTANCIEE(model::shared::TypeAffectationUtilisateur);
