#include "services/shared/ImplServiceQdr_InspecteurPedagogique.h"

#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/shared/EnregistrementsPersonnels.h"

namespace services::shared {

using model::queries::TRequetesAuthentifiant;
using model::shared::TypeAuthentifiant;
using model::shared::TypeGenreAuthentifiant;
using model::shared::TypeGenreConnexion;
using model::shared::TypeInspecteurPedagogique;

namespace {

model::shared::TXiInspecteurPedagogique& Table(objectdb::TBaseXi* ABase) {
  return *BaseQdr(ABase).XiInspecteurPedagogique();
}
model::shared::TXiAuthentifiant& Authentifiants(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiAuthentifiant(); }

// A new login record of the academy connection, through the login service.
Cardinal CreerAuthentifiant(const objectdb::TListeProxiesServicesInvocables& AListe, const TypeAuthentifiant& A) {
  Cardinal n = 0;
  LeverSiErreur(mc::Acceder<mc::IServiceAuthentifiant>(AListe)->Creer(ContratDe<mc::TypeAuthentifiant>(A), n));
  return n;
}

TypeAuthentifiant NouvelAuthentifiant(objectdb::TBaseXi* ABase, TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant a;
  Authentifiants(ABase).InitialiserArticle(a);
  a.GenreAuthentifiant = AGenre;
  a.GenreConnexion = TypeGenreConnexion::GConnex_Academie;
  return a;
}

}  // namespace

bool TServiceInspecteurPedagogique::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IServiceInspecteurPedagogiqueLocal>(this, AIID, AObjet) ||
         TServiceMarvixDe<mc::IServiceInspecteurPedagogique>::GetInterfacePropre(AIID, AObjet);
}

TRef<core::IResultat> TServiceInspecteurPedagogique::CreerSurModele(
    const mc::TypeInspecteurPedagogique& AInspecteurPedagogique, Cardinal& ANumeroCree) {
  TypeInspecteurPedagogique i = LigneQdrDe<TypeInspecteurPedagogique>(AInspecteurPedagogique);
  auto& authentifiants = Authentifiants(FBaseXiQDR);
  ANumeroCree = EnTransaction(*this, [&] {
    if (!authentifiants.Existe(i.NumeroAuthentifiant)) {
      constexpr auto kGenre = TypeGenreAuthentifiant::GAut_Marvix;
      TypeAuthentifiant a = NouvelAuthentifiant(FBaseXiQDR, kGenre);
      BaseQdr(FBaseXiQDR).RequetesAuthentifiant()->LoginInitialDeGenreInspecteur(i.Nom, i.Prenom, kGenre, a.Login);
      a.MotDePasse = TRequetesAuthentifiant::MotdePasseInitialDeGenre(kGenre);
      i.NumeroAuthentifiant = CreerAuthentifiant(*FListeProxies, a);
    }
    if (!authentifiants.Existe(i.NumeroAuthentifiantCAS)) i.NumeroAuthentifiantCAS = 0;
    return Table(FBaseXiQDR).CreerCS(i);
  });
  return {};
}

TRef<core::IResultat> TServiceInspecteurPedagogique::CreerSurModeleAvecCoordonnees(
    const mc::TypeInspecteurPedagogique& AInspecteurPedagogique, const mc::TypeCoordonnees& ACoordonnees,
    Cardinal& ANumeroCree) {
  EnTransaction(*this, [&] {
    TypeInspecteurPedagogique i = LigneQdrDe<TypeInspecteurPedagogique>(AInspecteurPedagogique);
    i.NumeroCoordonnees = shared::CreerSurModele(*BaseQdr(FBaseXiQDR).XiCoordonnees(),
                                                 LigneQdrDe<model::shared::TypeCoordonnees>(ACoordonnees));
    LeverSiErreur(CreerSurModele(ContratDe<mc::TypeInspecteurPedagogique>(i), ANumeroCree));
  });
  return {};
}

TRef<core::IResultat> TServiceInspecteurPedagogique::Creer(const String& ANom, const String& APrenom,
                                                           Cardinal& ANumeroCree) {
  TypeInspecteurPedagogique i;
  Table(FBaseXiQDR).InitialiserArticle(i);
  i.Nom = ANom;
  i.Prenom = APrenom;
  return CreerSurModele(ContratDe<mc::TypeInspecteurPedagogique>(i), ANumeroCree);
}

TRef<core::IResultat> TServiceInspecteurPedagogique::ModifierCivilite(Cardinal ANumeroInspecteurPedagogique,
                                                                      Cardinal ANumeroCivilite) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroInspecteurPedagogique,
                            [&](TypeInspecteurPedagogique& i) { i.NumeroCivilite = ANumeroCivilite; });
  return {};
}

TRef<core::IResultat> TServiceInspecteurPedagogique::ModifierCiviliteTableau(
    const TNumeros& ATableauInspecteurPedagogique, Cardinal ANumeroCivilite, TOption AOption) {
  return ModifierTableau(Table(FBaseXiQDR), ATableauInspecteurPedagogique, AOption,
                         [&](Cardinal n) { return ModifierCivilite(n, ANumeroCivilite); });
}

TRef<core::IResultat> TServiceInspecteurPedagogique::ModifierNom(Cardinal ANumeroInspecteurPedagogique,
                                                                 const String& ANom) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroInspecteurPedagogique,
                            [&](TypeInspecteurPedagogique& i) { i.Nom = ANom; });
  return {};
}

TRef<core::IResultat> TServiceInspecteurPedagogique::ModifierPrenom(Cardinal ANumeroInspecteurPedagogique,
                                                                    const String& APrenom) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroInspecteurPedagogique,
                            [&](TypeInspecteurPedagogique& i) { i.Prenom = APrenom; });
  return {};
}

TRef<core::IResultat> TServiceInspecteurPedagogique::ModifierCoordonnees(Cardinal ANumeroInspecteurPedagogique,
                                                                         const mc::TypeCoordonnees& ACoordonnees) {
  auto& table = Table(FBaseXiQDR);
  VerifierModifiable(table, ANumeroInspecteurPedagogique);
  EnTransaction(*this, [&] {
    auto service = mc::Acceder<mc::IServiceCoordonnees>(*FListeProxies);
    const Cardinal c = table.Get(ANumeroInspecteurPedagogique).NumeroCoordonnees;
    if (BaseQdr(FBaseXiQDR).XiCoordonnees()->Existe(c)) {
      LeverSiErreur(service->ModifierSurModele(c, ACoordonnees));
      return;
    }
    Cardinal cree = 0;
    LeverSiErreur(service->CreerSurModele(ACoordonnees, cree));
    ModifierArticle(table, ANumeroInspecteurPedagogique, [&](TypeInspecteurPedagogique& i) { i.NumeroCoordonnees = cree; });
  });
  return {};
}

TRef<core::IResultat> TServiceInspecteurPedagogique::ModifierAuthentifiant(Cardinal ANumeroInspecteurPedagogique,
                                                                           const mc::TypeAuthentifiant& AAuthentifiant,
                                                                           bool AActualiserDate) {
  const Cardinal a = Table(FBaseXiQDR).Get(ANumeroInspecteurPedagogique).NumeroAuthentifiant;
  if (!Authentifiants(FBaseXiQDR).Existe(a)) LeverResultat<objectdb::TResultatBaseModificationImpossible>();
  return mc::Acceder<mc::IServiceAuthentifiant>(*FListeProxies)->Modifier(a, AAuthentifiant, AActualiserDate);
}

TRef<core::IResultat> TServiceInspecteurPedagogique::ModifierAuthentifiantCAS(
    Cardinal ANumeroInspecteurPedagogique, const mc::TypeAuthentifiant& AAuthentifiantCAS, bool AActualiserDate) {
  auto& table = Table(FBaseXiQDR);
  EnTransaction(*this, [&] {
    const Cardinal cas = table.Get(ANumeroInspecteurPedagogique).NumeroAuthentifiantCAS;
    if (Authentifiants(FBaseXiQDR).Existe(cas)) {
      LeverSiErreur(
          mc::Acceder<mc::IServiceAuthentifiant>(*FListeProxies)->Modifier(cas, AAuthentifiantCAS, AActualiserDate));
      return;
    }
    const Cardinal cree = CreerAuthentifiant(*FListeProxies, LigneQdrDe<TypeAuthentifiant>(AAuthentifiantCAS));
    ModifierArticle(table, ANumeroInspecteurPedagogique,
                    [&](TypeInspecteurPedagogique& i) { i.NumeroAuthentifiantCAS = cree; });
  });
  return {};
}

TRef<core::IResultat> TServiceInspecteurPedagogique::ModifierLoginCAS(Cardinal ANumeroInspecteurPedagogique,
                                                                      const String& ALoginCAS) {
  auto& table = Table(FBaseXiQDR);
  const core::TypeLoginCrypte login = core::HexaVersLoginCrypte(ALoginCAS);  // raises before any write
  VerifierModifiable(table, ANumeroInspecteurPedagogique);
  EnTransaction(*this, [&] {
    const Cardinal cas = table.Get(ANumeroInspecteurPedagogique).NumeroAuthentifiantCAS;
    if (Authentifiants(FBaseXiQDR).Existe(cas)) {
      LeverSiErreur(mc::Acceder<mc::IServiceAuthentifiant>(*FListeProxies)->ModifierLoginEnHexa(cas, ALoginCAS));
      return;
    }
    TypeAuthentifiant a = NouvelAuthentifiant(FBaseXiQDR, TypeGenreAuthentifiant::GAut_CAS);
    a.Login = login;
    const Cardinal cree = CreerAuthentifiant(*FListeProxies, a);
    ModifierArticle(table, ANumeroInspecteurPedagogique,
                    [&](TypeInspecteurPedagogique& i) { i.NumeroAuthentifiantCAS = cree; });
  });
  return {};
}

template <class F>
TRef<core::IResultat> TServiceInspecteurPedagogique::ModifierLoginParInspecteur(const TNumeros& ANumeros,
                                                                                TOption AOption,
                                                                                bool AActualiserDate, F&& AChanger) {
  auto* requetes = BaseQdr(FBaseXiQDR).RequetesAuthentifiant();
  return ModifierTableau(Table(FBaseXiQDR), ANumeros, AOption, [&](Cardinal n) {
    TypeAuthentifiant a = requetes->GetAuthentifiantDInspecteur(n);
    AChanger(n, a);
    return ModifierAuthentifiant(n, ContratDe<mc::TypeAuthentifiant>(a), AActualiserDate);
  });
}

TRef<core::IResultat> TServiceInspecteurPedagogique::ModifierLoginSelonModeTableau(
    const TNumeros& ATableauInspecteurPedagogique, mc::TypeModeCalculLogin AMode, TOption AOption) {
  auto* requetes = BaseQdr(FBaseXiQDR).RequetesAuthentifiant();
  const auto mode = Enumere<model::queries::TypeModeCalculLogin>(AMode);
  return ModifierLoginParInspecteur(ATableauInspecteurPedagogique, AOption, false,
                                    [&](Cardinal n, TypeAuthentifiant& a) {
                                      requetes->LoginSelonModeDeGenreInspecteurNumero(
                                          n, mode, TypeGenreAuthentifiant::GAut_Marvix, a.Login);
                                    });
}

TRef<core::IResultat> TServiceInspecteurPedagogique::AffecterMotDePasseAleatoireTableau(
    const TNumeros& ATableauInspecteurPedagogique, TOption AOption) {
  return ModifierLoginParInspecteur(ATableauInspecteurPedagogique, AOption, true, [](Cardinal, TypeAuthentifiant& a) {
    a.MotDePasse = TRequetesAuthentifiant::MotdePasseAleatoire(model::queries::kLongueurMotDePasseInitial);
  });
}

TRef<core::IResultat> TServiceInspecteurPedagogique::Supprimer(Cardinal ANumeroInspecteurPedagogique) {
  const Cardinal n = ANumeroInspecteurPedagogique;
  auto& b = BaseQdr(FBaseXiQDR);
  auto& table = Table(FBaseXiQDR);
  VerifierSupprimable(table, n);
  EnTransaction(*this, [&] {
    const auto& l = *FListeProxies;
    const TypeInspecteurPedagogique i = table.Get(n);
    // The statistics and the discipline links sit in the product tables.
    if (auto* vlq = dynamic_cast<model::queries::TBaseXiVlq*>(FBaseXiQDR)) {
      for (const Cardinal s :
           vlq->XiStatsUtilisateurInternet()->NumerosArticlesDUtilisateurNumero(webserver::TypeGenreEspace::Espace_Academie, n))
        LeverSiErreur(mc::Acceder<mc::IServiceStatsUtilisateurInternet>(l)->Supprimer(s));
      for (const Cardinal r : vlq->XiRelationInspecteurDiscipline()->NumerosArticlesDInspecteurNumero(n))
        LeverSiErreur(mc::Acceder<mc::IServiceRelationInspecteurDiscipline>(l)->Supprimer(r));
    }
    for (const Cardinal p : b.XiProfesseur()->NumerosArticlesDInspecteurNumero(n))
      mc::Acceder<mc::IServiceProfesseur>(l)->ModifierInspecteur(p, 0);
    constexpr auto kGenre = model::shared::TypeGenreIndividuMessage::GIM_IPR;
    mc::Acceder<mc::IServiceLettreEnvoyeeQdr>(l)->GererSuppressionCibleOuDestinataire(kGenre, n);
    mc::Acceder<mc::IServiceSMSEnvoyeQdr>(l)->GererSuppressionCibleOuDestinataire(kGenre, n);
    table.DetruireCS(n);
    // The inspector's own rows go without their services' cascades: nobody
    // else may point to them.
    auto& coordonnees = *b.XiCoordonnees();
    if (coordonnees.Existe(i.NumeroCoordonnees)) coordonnees.DetruireCS(i.NumeroCoordonnees);
    auto& authentifiants = *b.XiAuthentifiant();
    for (const Cardinal a : {i.NumeroAuthentifiant, i.NumeroAuthentifiantCAS})
      if (authentifiants.Existe(a)) authentifiants.DetruireCS(a);
  });
  return {};
}

TRef<core::IResultat> TServiceInspecteurPedagogique::SupprimerTableau(const TNumeros& ATableauInspecteurPedagogique,
                                                                      TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauInspecteurPedagogique, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

bool TServiceInspecteurPedagogique::EstSupprimableInspecteur(Cardinal ANumeroInspecteurPedagogique, bool& AUtilise,
                                                             bool& AProtege) {
  const bool supprimable = Table(FBaseXiQDR).EstSupprimable(ANumeroInspecteurPedagogique);
  AUtilise = false;
  AProtege = !supprimable;
  return supprimable;
}

}  // namespace services::shared
