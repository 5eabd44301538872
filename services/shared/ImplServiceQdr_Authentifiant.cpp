#include "services/shared/ImplServiceQdr_Authentifiant.h"

#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "platform/Horloge.h"
#include "services/shared/EnregistrementsPersonnels.h"

namespace services::shared {

using model::shared::TypeAuthentifiant;
using model::shared::TypeGenreAuthentifiant;

namespace {

model::shared::TXiAuthentifiant& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiAuthentifiant(); }

}  // namespace

TRef<core::IResultat> TServiceAuthentifiant::Creer(const mc::TypeAuthentifiant& AAuthentifiant,
                                                   Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeAuthentifiant>(AAuthentifiant));
  return {};
}

TRef<core::IResultat> TServiceAuthentifiant::Modifier(Cardinal ANumeroAuthentifiant,
                                                      const mc::TypeAuthentifiant& AAuthentifiant,
                                                      bool AActualiserDate) {
  TypeAuthentifiant a = LigneQdrDe<TypeAuthentifiant>(AAuthentifiant);
  if (AActualiserDate) a.DateModifMDP = platform::HorlogeCourante().Maintenant();
  ModifierEnregistrement(Table(FBaseXiQDR), ANumeroAuthentifiant, a);
  return {};
}

TRef<core::IResultat> TServiceAuthentifiant::ModifierLoginEnHexa(Cardinal ANumeroAuthentifiant,
                                                                 const String& ALogin) {
  auto& table = Table(FBaseXiQDR);
  VerifierModifiable(table, ANumeroAuthentifiant);
  const core::TypeLoginCrypte login = core::HexaVersLoginCrypte(ALogin);  // raises before any write
  ModifierArticle(table, ANumeroAuthentifiant, [&](TypeAuthentifiant& a) { a.Login = login; });
  return {};
}

TRef<core::IResultat> TServiceAuthentifiant::ModifierMotDePasseEnHexa(Cardinal ANumeroAuthentifiant,
                                                                      const String& AMotDePasse) {
  auto& table = Table(FBaseXiQDR);
  VerifierModifiable(table, ANumeroAuthentifiant);
  const core::TypeMotDePasseCrypte motDePasse = core::HexaVersMotDePasseCrypte(AMotDePasse);
  ModifierArticle(table, ANumeroAuthentifiant, [&](TypeAuthentifiant& a) {
    a.MotDePasse = motDePasse;
    a.DateModifMDP = platform::HorlogeCourante().Maintenant();
  });
  return {};
}

TRef<core::IResultat> TServiceAuthentifiant::ModifierMasquerMotDePasse(Cardinal ANumeroAuthentifiant,
                                                                       bool AMasquerMotDePasse) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroAuthentifiant,
                            [&](TypeAuthentifiant& a) { a.MasquerMDP = AMasquerMotDePasse; });
  return {};
}

void TServiceAuthentifiant::ModifierDateModifMDP(Cardinal ANumeroAuthentifiant, core::TDateTime ADate) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroAuthentifiant,
                            [&](TypeAuthentifiant& a) { a.DateModifMDP = ADate; });
}

TRef<core::IResultat> TServiceAuthentifiant::FaireSurChangement(Cardinal AOldNumeroAuthentifiant,
                                                                Cardinal ANewNumeroAuthentifiant) {
  FaireSurChangementSansPartage(Table(FBaseXiQDR), AOldNumeroAuthentifiant, ANewNumeroAuthentifiant, true, [&] {
    LeverSiErreur(mc::Acceder<mc::IServiceAuthentifiant>(*FListeProxies)->Supprimer(AOldNumeroAuthentifiant));
  });
  return {};
}

TRef<core::IResultat> TServiceAuthentifiant::Supprimer(Cardinal ANumeroAuthentifiant) {
  const Cardinal n = ANumeroAuthentifiant;
  auto& b = BaseQdr(FBaseXiQDR);
  SupprimerArticle(*this, Table(FBaseXiQDR), n, [&] {
    const auto& l = *FListeProxies;
    auto& parents = *b.XiResponsable();
    PourPremierePersonne<mc::IServiceResponsable>(l, parents.NumerosArticlesDAuthentifiantNumero(n),
                                              [](auto& s, Cardinal p) { LeverSiErreur(s.AffecterAuthentifiantParDefaut(p)); });
    PourPremierePersonne<mc::IServiceResponsable>(l, parents.NumerosArticlesDAuthentifiantENTNumero(n), [](auto& s, Cardinal p) {
      LeverSiErreur(s.AffecterAuthentifiantENTParDefaut(p));
    });
    PourPremierePersonne<mc::IServiceResponsable>(l, parents.NumerosArticlesDAuthentifiantCASNumero(n), [](auto& s, Cardinal p) {
      LeverSiErreur(s.AffecterAuthentifiantCASParDefaut(p));
    });
    auto& profs = *b.XiProfesseur();
    const std::pair<core::TCardinalDynArray, TypeGenreAuthentifiant> parGenre[] = {
        {profs.NumerosArticlesDAuthentifiantNumero(n), TypeGenreAuthentifiant::GAut_Marvix},
        {profs.NumerosArticlesDAuthentifiantENTNumero(n), TypeGenreAuthentifiant::GAut_ENT},
        {profs.NumerosArticlesDAuthentifiantCASNumero(n), TypeGenreAuthentifiant::GAut_CAS},
        {profs.NumerosArticlesDAuthentifiantBrisquetNumero(n), TypeGenreAuthentifiant::GAut_Brisquet}};
    for (const auto& [numeros, genre] : parGenre)
      PourPremierePersonne<mc::IServiceProfesseur>(l, numeros, [g = genre](auto& s, Cardinal p) {
        s.AffecterAuthentifiantInitialDeGenre(p, static_cast<mc::TypeGenreAuthentifiant>(g));
      });
  });
  return {};
}

TRef<core::IResultat> TServiceAuthentifiant::SupprimerTableau(const core::TCardinalDynArray& ATableauAuthentifiant,
                                                              objectdb::TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauAuthentifiant, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared
