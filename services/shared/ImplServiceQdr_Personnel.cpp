#include "services/shared/ImplServiceQdr_Personnel.h"

#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/shared/Type_Message.h"

namespace services::shared {

namespace sh = model::shared;
using model::queries::TRequetesAuthentifiant;
using objectdb::TResultatBaseModificationImpossible;
using sh::TypeAuthentifiant;
using sh::TypeGenreAuthentifiant;
using sh::TypePersonnel;

namespace {

constexpr auto kAnnuler = objectdb::TypeOptionOperationTableau::OOT_AnnulerSiErreur;

sh::TXiAuthentifiant& Authentifiants(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiAuthentifiant(); }
TRef<mc::IServiceAuthentifiant> ServiceAuthentifiant(const objectdb::TListeProxiesServicesInvocables& AListe) {
  return mc::Acceder<mc::IServiceAuthentifiant>(AListe);
}

TypeAuthentifiant NouvelAuthentifiant(objectdb::TBaseXi* ABase, TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant a;
  Authentifiants(ABase).InitialiserArticle(a);
  a.GenreAuthentifiant = AGenre;
  a.GenreConnexion = sh::TypeGenreConnexion::GConnex_PersonnelProfs;
  return a;
}

Cardinal CreerAuthentifiant(const objectdb::TListeProxiesServicesInvocables& AListe, const TypeAuthentifiant& A) {
  Cardinal n = 0;
  LeverSiErreur(ServiceAuthentifiant(AListe)->Creer(ContratDe<mc::TypeAuthentifiant>(A), n));
  return n;
}

// For each of ANumeros, when any, AAppel(service I, number).
template <class I, class F>
void PourChaque(const objectdb::TListeProxiesServicesInvocables& AListe, const core::TCardinalDynArray& ANumeros,
                F&& AAppel) {
  if (ANumeros.empty()) return;
  const TRef<I> service = mc::Acceder<I>(AListe);
  for (const Cardinal n : ANumeros) AAppel(*service, n);
}

}  // namespace

TRecherchesSuppressionPersonnel& RecherchesSuppressionPersonnel() {
  static TRecherchesSuppressionPersonnel recherches;
  return recherches;
}
void ReinitialiserRecherchesSuppressionPersonnel() { RecherchesSuppressionPersonnel() = {}; }

namespace {
core::TCardinalDynArray Rechercher(const TRecherchesSuppressionPersonnel::TRecherche& ARecherche,
                                   objectdb::TBaseXi& ABase, Cardinal ANumero) {
  return ARecherche ? ARecherche(ABase, ANumero) : core::TCardinalDynArray{};
}
}  // namespace

// --- creation

Cardinal TServicePersonnel::CreerPersonnel(TPersonnel& p) {
  if (!Authentifiants(FBaseXiQDR).Existe(p.NumeroAuthentifiant)) {
    constexpr auto kGenre = TypeGenreAuthentifiant::GAut_Marvix;
    TypeAuthentifiant a = NouvelAuthentifiant(FBaseXiQDR, kGenre);
    BaseQdr(FBaseXiQDR).RequetesAuthentifiant()->LoginInitialDeGenrePersonnel(p.Nom, p.Prenom, kGenre, a.Login);
    a.MotDePasse = TRequetesAuthentifiant::MotdePasseInitialDeGenre(kGenre);
    p.NumeroAuthentifiant = CreerAuthentifiant(*FListeProxies, a);
  }
  return Table().CreerCS(p);
}

TRef<core::IResultat> TServicePersonnel::Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) {
  TPersonnel p;
  Table().InitialiserArticle(p);
  p.Nom = ANom;
  p.Prenom = APrenom;
  ANumeroCree = EnTransaction(*this, [&] { return CreerPersonnel(p); });
  return {};
}

TRef<core::IResultat> TServicePersonnel::CreerEntierement(
    mc::TypeOrigineCreationPersonnel AOrigineCreation, const String& ANom, const String& APrenom,
    Cardinal ANumeroCivilite, Cardinal ANumeroFonction, Cardinal ANumeroAuthentifiant, Cardinal ANumeroAuthentifiantCAS,
    Cardinal ANumeroCoordonnees, Cardinal ANumeroAutorisation, bool AAutoriseSanction, bool APresidentConseil,
    bool ADestinataireInfosGenerales, bool ADestinataireInfosParent, bool AEstExtrait, Cardinal& ANumeroCree) {
  const auto origine = Enumere<sh::TypeOrigineCreationPersonnel>(AOrigineCreation);
  sh::EnumereEnEntier(origine);  // a value outside the type is refused before anything is written
  TPersonnel p;
  Table().InitialiserArticle(p);
  p.OrigineCreation = origine;
  p.Nom = ANom;
  p.Prenom = APrenom;
  p.NumeroCivilite = ANumeroCivilite;
  p.NumeroFonction = ANumeroFonction;
  p.NumeroAuthentifiant = ANumeroAuthentifiant;
  p.NumeroAuthentifiantCAS = ANumeroAuthentifiantCAS;
  p.NumeroCoordonnees = ANumeroCoordonnees;
  p.NumeroAutorisation = ANumeroAutorisation;
  p.AutoriseSanction = AAutoriseSanction;
  p.PresidentConseil = APresidentConseil;
  p.DestinataireInfosGenerales = ADestinataireInfosGenerales;
  p.DestinataireInfosParent = ADestinataireInfosParent;
  p.EstExtrait = AEstExtrait;
  ANumeroCree = EnTransaction(*this, [&] { return CreerPersonnel(p); });
  return {};
}

// --- direct setters

template <class F>
TRef<core::IResultat> TServicePersonnel::Ecrire(Cardinal ANumero, F&& AChanger) {
  ModifierArticleModifiable(Table(), ANumero, std::forward<F>(AChanger));
  return {};
}

TRef<core::IResultat> TServicePersonnel::ModifierCivilite(Cardinal ANumeroPersonnel, Cardinal ANumeroCivilite) {
  return Ecrire(ANumeroPersonnel, [&](TPersonnel& p) { p.NumeroCivilite = ANumeroCivilite; });
}
TRef<core::IResultat> TServicePersonnel::ModifierNom(Cardinal ANumeroPersonnel, const String& ANom) {
  return Ecrire(ANumeroPersonnel, [&](TPersonnel& p) { p.Nom = ANom; });
}
TRef<core::IResultat> TServicePersonnel::ModifierPrenom(Cardinal ANumeroPersonnel, const String& APrenom) {
  return Ecrire(ANumeroPersonnel, [&](TPersonnel& p) { p.Prenom = APrenom; });
}
TRef<core::IResultat> TServicePersonnel::ModifierAutorisation(Cardinal ANumeroPersonnel, Cardinal ANumeroAutorisation) {
  return Ecrire(ANumeroPersonnel, [&](TPersonnel& p) { p.NumeroAutorisation = ANumeroAutorisation; });
}
TRef<core::IResultat> TServicePersonnel::ModifierAutoriseSanction(Cardinal ANumeroPersonnel, bool AAutoriseSanction) {
  return Ecrire(ANumeroPersonnel, [&](TPersonnel& p) { p.AutoriseSanction = AAutoriseSanction; });
}
TRef<core::IResultat> TServicePersonnel::ModifierPresidentConseil(Cardinal ANumeroPersonnel, bool APresidentConseil) {
  return Ecrire(ANumeroPersonnel, [&](TPersonnel& p) { p.PresidentConseil = APresidentConseil; });
}
TRef<core::IResultat> TServicePersonnel::ModifierDestinataireInfosGenerales(Cardinal ANumeroPersonnel,
                                                                            bool ADestinataireInfosGenerales) {
  return Ecrire(ANumeroPersonnel, [&](TPersonnel& p) { p.DestinataireInfosGenerales = ADestinataireInfosGenerales; });
}
TRef<core::IResultat> TServicePersonnel::ModifierDestinataireInfosParent(Cardinal ANumeroPersonnel,
                                                                         bool ADestinataireInfosParent) {
  return Ecrire(ANumeroPersonnel, [&](TPersonnel& p) { p.DestinataireInfosParent = ADestinataireInfosParent; });
}

TRef<core::IResultat> TServicePersonnel::ModifierFonction(Cardinal ANumeroPersonnel, Cardinal ANumeroFonction) {
  if (auto r = Ecrire(ANumeroPersonnel, [&](TPersonnel& p) { p.NumeroFonction = ANumeroFonction; })) return r;
  if (BaseQdr(FBaseXiQDR).XiFonctionPersonnel()->EstUneFonctionDeDirection(ANumeroFonction))
    return ModifierAutoriseSanction(ANumeroPersonnel, true);
  return {};
}

TRef<core::IResultat> TServicePersonnel::ModifierCiviliteTableau(const TNumeros& ATableauPersonnel,
                                                                 Cardinal ANumeroCivilite, TOption AOption) {
  return ModifierTableau(Table(), ATableauPersonnel, AOption,
                         [&](Cardinal n) { return ModifierCivilite(n, ANumeroCivilite); });
}
TRef<core::IResultat> TServicePersonnel::ModifierFonctionTableau(const TNumeros& ATableauPersonnel,
                                                                 Cardinal ANumeroFonction, TOption AOption) {
  return ModifierTableau(Table(), ATableauPersonnel, AOption,
                         [&](Cardinal n) { return ModifierFonction(n, ANumeroFonction); });
}
TRef<core::IResultat> TServicePersonnel::ModifierAutorisationTableau(const TNumeros& ATableauPersonnel,
                                                                     Cardinal ANumeroAutorisation, TOption AOption) {
  return ModifierTableau(Table(), ATableauPersonnel, AOption,
                         [&](Cardinal n) { return ModifierAutorisation(n, ANumeroAutorisation); });
}

// --- contact row and accounts

TRef<core::IResultat> TServicePersonnel::ModifierCoordonnees(Cardinal ANumeroPersonnel,
                                                             const mc::TypeCoordonnees& ACoordonnees) {
  EnTransaction(*this, [&] {
    TPersonnel p = Table().Get(ANumeroPersonnel);
    const auto service = mc::Acceder<mc::IServiceCoordonnees>(*FListeProxies);
    if (BaseQdr(FBaseXiQDR).XiCoordonnees()->Existe(p.NumeroCoordonnees)) {
      LeverSiErreur(service->ModifierSurModele(p.NumeroCoordonnees, ACoordonnees));
      return;
    }
    LeverSiErreur(service->CreerSurModele(ACoordonnees, p.NumeroCoordonnees));
    Table().ModifierCS(ANumeroPersonnel, p);
  });
  return {};
}

TRef<core::IResultat> TServicePersonnel::ModifierAuthentifiant(Cardinal ANumeroPersonnel,
                                                               const mc::TypeAuthentifiant& AAuthentifiant,
                                                               bool AActualiserDate) {
  VerifierModifiable(Table(), ANumeroPersonnel);
  const Cardinal web = Table().Get(ANumeroPersonnel).NumeroAuthentifiant;
  if (!Authentifiants(FBaseXiQDR).Existe(web)) LeverResultat<TResultatBaseModificationImpossible>();
  LeverSiErreur(ServiceAuthentifiant(*FListeProxies)->Modifier(web, AAuthentifiant, AActualiserDate));
  return {};
}

TRef<core::IResultat> TServicePersonnel::ModifierAuthentifiantCAS(Cardinal ANumeroPersonnel,
                                                                  const mc::TypeAuthentifiant& AAuthentifiantCAS,
                                                                  bool AActualiserDate) {
  EnTransaction(*this, [&] {
    TPersonnel p = Table().Get(ANumeroPersonnel);
    const auto service = ServiceAuthentifiant(*FListeProxies);
    if (Authentifiants(FBaseXiQDR).Existe(p.NumeroAuthentifiantCAS)) {
      LeverSiErreur(service->Modifier(p.NumeroAuthentifiantCAS, AAuthentifiantCAS, AActualiserDate));
      return;
    }
    LeverSiErreur(service->Creer(AAuthentifiantCAS, p.NumeroAuthentifiantCAS));
    Table().ModifierCS(ANumeroPersonnel, p);
  });
  return {};
}

TRef<core::IResultat> TServicePersonnel::ModifierLoginCAS(Cardinal ANumeroPersonnel, const String& ALoginCAS) {
  const core::TypeLoginCrypte login = core::HexaVersLoginCrypte(ALoginCAS);  // raises before any read
  VerifierModifiable(Table(), ANumeroPersonnel);
  TPersonnel p = Table().Get(ANumeroPersonnel);
  EnTransaction(*this, [&] {
    const auto service = ServiceAuthentifiant(*FListeProxies);
    if (Authentifiants(FBaseXiQDR).Existe(p.NumeroAuthentifiantCAS)) {
      LeverSiErreur(service->ModifierLoginEnHexa(p.NumeroAuthentifiantCAS, core::LoginCrypteVersHexa(login)));
      return;
    }
    TypeAuthentifiant a = NouvelAuthentifiant(FBaseXiQDR, TypeGenreAuthentifiant::GAut_CAS);
    a.Login = login;
    p.NumeroAuthentifiantCAS = CreerAuthentifiant(*FListeProxies, a);
    Table().ModifierCS(ANumeroPersonnel, p);
  });
  return {};
}

template <class F>
TRef<core::IResultat> TServicePersonnel::ModifierAuthentifiantParPersonnel(const TNumeros& ANumeros, TOption AOption,
                                                                           bool AActualiserDate, F&& AChanger) {
  return ModifierTableau(Table(), ANumeros, AOption, [&](Cardinal n) {
    TypeAuthentifiant a = Table().GetAuthentifiant(n);
    AChanger(n, a);
    return ModifierAuthentifiant(n, ContratDe<mc::TypeAuthentifiant>(a), AActualiserDate);
  });
}

TRef<core::IResultat> TServicePersonnel::ModifierLoginSelonModeTableau(const TNumeros& ATableauPersonnel,
                                                                       mc::TypeModeCalculLogin AMode, TOption AOption) {
  auto* requetes = BaseQdr(FBaseXiQDR).RequetesAuthentifiant();
  const auto mode = Enumere<model::queries::TypeModeCalculLogin>(AMode);
  return ModifierAuthentifiantParPersonnel(ATableauPersonnel, AOption, false, [&](Cardinal n, TypeAuthentifiant& a) {
    requetes->LoginSelonModeDeGenrePersonnelNumero(n, mode, TypeGenreAuthentifiant::GAut_Marvix, a.Login);
  });
}

TRef<core::IResultat> TServicePersonnel::AffecterMotDePasseAleatoireTableau(const TNumeros& ATableauPersonnel,
                                                                            TOption AOption) {
  return ModifierAuthentifiantParPersonnel(ATableauPersonnel, AOption, true, [](Cardinal, TypeAuthentifiant& a) {
    a.MotDePasse = TRequetesAuthentifiant::MotdePasseAleatoire(model::queries::kLongueurMotDePasseInitial);
  });
}

// --- deletion

TRef<core::IResultat> TServicePersonnel::Supprimer(Cardinal ANumeroPersonnel) {
  const Cardinal n = ANumeroPersonnel;
  VerifierSupprimable(Table(), n);
  EnTransaction(*this, [&] {
    const auto& l = *FListeProxies;
    const TypePersonnel p = Table().Get(n);
    if (auto* vlq = dynamic_cast<model::queries::TBaseXiVlq*>(FBaseXiQDR)) {
      PourChaque<mc::IServiceStatsUtilisateurInternet>(
          l, vlq->XiStatsUtilisateurInternet()->NumerosArticlesDUtilisateurNumero(webserver::TypeGenreEspace::Espace_Etablissement, n),
          [](auto& s, Cardinal r) { LeverSiErreur(s.Supprimer(r)); });
      if (const auto cdt = vlq->XiCahierDeTexte()->NumerosArticlesDePersonnelNumero(n); !cdt.empty())
        LeverSiErreur(mc::Acceder<mc::IServiceCahierDeTexte>(l)->ModifierPersonnelTableau(cdt, 0, kAnnuler));
    }
    const TRecherchesSuppressionPersonnel& r = RecherchesSuppressionPersonnel();
    auto& b = *FBaseXiQDR;
    PourChaque<mc::IServiceCommunication>(l, Rechercher(r.Communications, b, n),
                                          [](auto& s, Cardinal x) { LeverSiErreur(s.ModifierPersonnel(x, 0)); });
    PourChaque<mc::IServiceDossier>(l, Rechercher(r.Dossiers, b, n),
                                    [](auto& s, Cardinal x) { LeverSiErreur(s.ModifierPersonnel(x, 0)); });
    if (const auto prog = Rechercher(r.ProgrammationsPunitionSurveillees, b, n); !prog.empty())
      LeverSiErreur(mc::Acceder<mc::IServiceProgrammationPunition>(l)->ModifierSurveillantsTableau(prog, 0, 0, kAnnuler));
    PourChaque<mc::IServicePunition>(l, Rechercher(r.PunitionsDemandees, b, n),
                                     [](auto& s, Cardinal x) { LeverSiErreur(s.ModifierDemandeurs(x, 0, 0)); });
    if (const auto reports = Rechercher(r.ReportsPunitionSurveilles, b, n); !reports.empty())
      LeverSiErreur(mc::Acceder<mc::IServiceReportPunition>(l)->ModifierSurveillantsTableau(reports, 0, 0, kAnnuler));
    PourChaque<mc::IServiceSanction>(l, Rechercher(r.Sanctions, b, n),
                                     [](auto& s, Cardinal x) { LeverSiErreur(s.ModifierPersonnel(x, 0)); });
    const auto [envoyes, repondus] =
        r.SuivisAbsence ? r.SuivisAbsence(b, n) : std::pair<core::TCardinalDynArray, core::TCardinalDynArray>{};
    PourChaque<mc::IServiceSuiviAbsenceRetard>(
        l, envoyes, [](auto& s, Cardinal x) { LeverSiErreur(s.ModifierPersonnelSuivi(x, 0)); });
    PourChaque<mc::IServiceSuiviAbsenceRetard>(
        l, repondus, [](auto& s, Cardinal x) { LeverSiErreur(s.ModifierPersonnelSuiviDeReponse(x, 0)); });
    constexpr auto kGenre = sh::TypeGenreIndividuMessage::GIM_Personnel;
    mc::Acceder<mc::IServiceLettreEnvoyeeQdr>(l)->GererSuppressionCibleOuDestinataire(kGenre, n);
    mc::Acceder<mc::IServiceSMSEnvoyeQdr>(l)->GererSuppressionCibleOuDestinataire(kGenre, n);
    Table().DetruireCS(n);
    // His own rows go with him: nobody else may point to them.
    auto& coordonnees = *BaseQdr(FBaseXiQDR).XiCoordonnees();
    if (coordonnees.Existe(p.NumeroCoordonnees)) coordonnees.DetruireCS(p.NumeroCoordonnees);
    auto& authentifiants = Authentifiants(FBaseXiQDR);
    for (const Cardinal a : {p.NumeroAuthentifiant, p.NumeroAuthentifiantCAS})
      if (authentifiants.Existe(a)) authentifiants.DetruireCS(a);
  });
  return {};
}

TRef<core::IResultat> TServicePersonnel::SupprimerTableau(const TNumeros& ATableauPersonnels, TOption AOption) {
  return shared::SupprimerTableau(Table(), ATableauPersonnels, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared
