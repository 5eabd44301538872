#include "formats/shared/NetTableQdr_Authentifiant.h"

namespace formats::shared {

TRef<core::IErreur> TNetAuthentifiant::DeserialiserArticle(const TypeNetAuthentifiant& N, TypeAuthentifiant& X,
                                                           TypeNetCommande) {
  X.Ident = N.Ident;
  X.GenreAuthentifiant = N.GenreAuthentifiant;
  X.GenreConnexion = N.GenreConnexion;
  X.Login = N.Login;
  X.MotDePasse = N.MotDePasse;
  X.MasquerMDP = BooleenStocke(N.MasquerMDP);
  X.GenreModifMDP = N.GenreModifMDP;
  X.DateModifMDP = N.DateModifMDP;
  return {};
}

TRef<core::IErreur> TNetAuthentifiant::SerialiserArticle(const TypeAuthentifiant& X, TypeNetAuthentifiant& N,
                                                         TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.GenreAuthentifiant = X.GenreAuthentifiant;
  N.GenreConnexion = X.GenreConnexion;
  N.Login = X.Login;
  N.MotDePasse = X.MotDePasse;
  N.MasquerMDP = X.MasquerMDP;
  N.GenreModifMDP = X.GenreModifMDP;
  N.DateModifMDP = X.DateModifMDP;
  return {};
}

objectdb::TNetXi* InstancierAuthentifiant(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiAuthentifiant, TNetAuthentifiant>(ANetBase, u"AUTHENTIFIANT");
}

}  // namespace formats::shared
