#include "services/shared/ServicesUtilisateurs.h"

#include "platform/Texte.h"
#include "services/shared/FormesOperations.h"

namespace services::shared {

namespace ms = model::shared;

namespace {

// Deletes the assignments AFiltre selects (the rows that refer to the one deleted).
template <class F>
void SupprimerAffectations(ms::TBaseXiUtilisateurs& ABase, F AFiltre) {
  ms::TXiAffectationUtilisateur& a = *ABase.XiAffectationUtilisateur();
  for (const Cardinal n : a.NumerosArticles())
    if (AFiltre(*a.Lire(n))) a.DetruireCS(n);
}

}  // namespace

TRef<core::IResultat> TServiceProfilServeur::Creer(const String& ANom, Cardinal APort, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(*BaseUTI().XiProfilServeur(), [&](ms::TypeProfilServeur& p) {
    p.Nom = ANom;
    p.PortTcpEcoute = platform::U16(std::to_string(APort));
  });
  return {};
}

TRef<core::IResultat> TServiceProfilServeur::Supprimer(Cardinal ANumero) {
  SupprimerArticle(*this, *BaseUTI().XiProfilServeur(), ANumero, [&] {
    SupprimerAffectations(BaseUTI(), [&](const ms::TypeAffectationUtilisateur& r) { return r.NumeroProfilServeur == ANumero; });
  });
  return {};
}

TRef<core::IResultat> TServiceUtilisateur::Creer(const String& ANom, const String& ALogin,
                                                 ms::TypeGenreUtilisateur AGenre, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(*BaseUTI().XiUtilisateur(), [&](ms::TypeUtilisateur& u) {
    u.NomUtilisateur = ANom;
    u.Login = core::ChaineVersLoginCrypte(ALogin);
    u.GenreUtilisateur = AGenre;
  });
  return {};
}

TRef<core::IResultat> TServiceUtilisateur::Supprimer(Cardinal ANumero) {
  SupprimerArticle(*this, *BaseUTI().XiUtilisateur(), ANumero, [&] {
    SupprimerAffectations(BaseUTI(), [&](const ms::TypeAffectationUtilisateur& r) { return r.NumeroUtilisateur == ANumero; });
  });
  return {};
}

void TServiceUtilisateur::ModifierMotDePasse(Cardinal ANumero, const core::TypeMotDePasseCrypte& AMotDePasse) {
  ModifierArticle(*BaseUTI().XiUtilisateur(), ANumero, [&](ms::TypeUtilisateur& u) { u.MotDePasse = AMotDePasse; });
}

TRef<core::IResultat> TServiceGroupeUtilisateurs::Creer(ms::TypeAutorisationGroupe AAutorisation, const String& ANom,
                                                        const ms::TypeDroits& ADroits, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(*BaseUTI().XiGroupeUtilisateurs(), [&](ms::TypeGroupeUtilisateurs& g) {
    g.Autorisations = AAutorisation;
    g.Nom = ANom;
    g.Droits = ADroits;
  });
  return {};
}

TRef<core::IResultat> TServiceGroupeUtilisateurs::Supprimer(Cardinal ANumero) {
  SupprimerArticle(*this, *BaseUTI().XiGroupeUtilisateurs(), ANumero, [&] {
    SupprimerAffectations(BaseUTI(),
                          [&](const ms::TypeAffectationUtilisateur& r) { return r.NumeroGroupeUtilisateurs == ANumero; });
  });
  return {};
}

TRef<core::IResultat> TServiceAffectationUtilisateur::Creer(Cardinal ANumeroProfilServeur, Cardinal ANumeroUtilisateur,
                                                            Cardinal ANumeroGroupeUtilisateurs, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(*BaseUTI().XiAffectationUtilisateur(), [&](ms::TypeAffectationUtilisateur& a) {
    a.NumeroProfilServeur = ANumeroProfilServeur;
    a.NumeroUtilisateur = ANumeroUtilisateur;
    a.NumeroGroupeUtilisateurs = ANumeroGroupeUtilisateurs;
  });
  return {};
}

TRef<core::IResultat> TServiceAffectationUtilisateur::Supprimer(Cardinal ANumero) {
  SupprimerArticle(*this, *BaseUTI().XiAffectationUtilisateur(), ANumero, [] {});
  return {};
}

std::span<const TEntreeRegistre> ServicesLocauxUtilisateurs() {
  static const TEntreeRegistre table[] = {
      {u"TServiceProfilServeur", &services::shared::Creer<TServiceProfilServeur>},
      {u"TServiceUtilisateur", &services::shared::Creer<TServiceUtilisateur>},
      {u"TServiceGroupeUtilisateurs", &services::shared::Creer<TServiceGroupeUtilisateurs>},
      {u"TServiceAffectationUtilisateur", &services::shared::Creer<TServiceAffectationUtilisateur>},
  };
  return table;
}

}  // namespace services::shared
