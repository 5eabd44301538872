#include "services/shared/ImplServiceQdr_Responsable.h"

#include <set>
#include <utility>

#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Coordonnees.h"
#include "model/queries/Requetes_Personne.h"
#include "model/queries/Requetes_Sconet.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/shared/Type_InternetPublic.h"

namespace services::shared {

namespace sh = model::shared;
using model::queries::TRequetesAuthentifiant;
using model::queries::TRequetesSconet;
using objectdb::TResultatBaseModificationImpossible;
using sh::TypeCoordonnees;
using sh::TypeResponsable;
using TGenreAuth = sh::TypeGenreAuthentifiant;

namespace {

TRef<mc::IServiceAuthentifiant> Authentifiants(const objectdb::TListeProxiesServicesInvocables& AListe) {
  return mc::Acceder<mc::IServiceAuthentifiant>(AListe);
}
TRef<mc::IServiceCoordonnees> Coordonnees(const objectdb::TListeProxiesServicesInvocables& AListe) {
  return mc::Acceder<mc::IServiceCoordonnees>(AListe);
}

Cardinal CreerAuthentifiant(const objectdb::TListeProxiesServicesInvocables& AListe, const mc::TypeAuthentifiant& A) {
  Cardinal n = 0;
  LeverSiErreur(Authentifiants(AListe)->Creer(A, n));
  return n;
}
Cardinal CreerCoordonnees(const objectdb::TListeProxiesServicesInvocables& AListe, const mc::TypeCoordonnees& C) {
  Cardinal n = 0;
  LeverSiErreur(Coordonnees(AListe)->CreerSurModele(C, n));
  return n;
}

constexpr Cardinal TypeResponsable::*kAuthentifiants[] = {
    &TypeResponsable::NumeroAuthentifiant, &TypeResponsable::NumeroAuthentifiantENT,
    &TypeResponsable::NumeroAuthentifiantCAS};

// Two results as one: the error, when one is, holds the other.
TRef<core::IResultat> Reunir(TRef<core::IResultat> A, TRef<core::IResultat> B) {
  if (!A) return B;
  if (!B) return A;
  if (!A->EstUneErreur() && B->EstUneErreur()) std::swap(A, B);
  A->Add(B);
  return A;
}

}  // namespace

const objectdb::TListeProxiesServicesInvocables& TServiceResponsable::ListeBase() const {
  auto* l = FBaseXiQDR->ListeProxies();
  return l ? *l : *FListeProxies;
}

// --- shared steps

void TServiceResponsable::VerifierUniciteResponsable(const TResp& r, const String& AAdresse1, Cardinal AExclu) {
  const Cardinal n =
      BaseQdr(FBaseXiQDR).RequetesPersonne()->NumeroResponsableDeNomEtPrenomsAdresse(r.Nom, r.Prenoms, AAdresse1, r.NumeroCivilite);
  if (Table().Existe(n) && (AExclu == 0 || AExclu != n)) LeverResultat<TResultatBaseModificationImpossible>();
}

void TServiceResponsable::VerifierUniciteResponsableSurCoordonnees(const TResp& r, Cardinal AExclu) {
  VerifierUniciteResponsable(r, BaseQdr(FBaseXiQDR).RequetesCoordonnees()->InfosAdresse(r.NumeroCoordonnees).Adresse1,
                             AExclu);
}

TServiceResponsable::TAuth TServiceResponsable::ConstruireAuthentifiantParDefaut(const String& ANom,
                                                                                 const String& APrenoms) {
  auto& b = BaseQdr(FBaseXiQDR);
  TAuth a;
  b.XiAuthentifiant()->InitialiserArticle(a);
  a.GenreAuthentifiant = TGenreAuth::GAut_Marvix;
  a.GenreConnexion = sh::TypeGenreConnexion::GConnex_Resp;
  b.RequetesAuthentifiant()->LoginInitialDeGenreResponsable(ANom, APrenoms, TGenreAuth::GAut_Marvix, a.Login);
  a.MotDePasse = TRequetesAuthentifiant::InitialisationMotDePasse();
  return a;
}

TServiceResponsable::TAuth TServiceResponsable::ConstruireAuthentifiantENTParDefaut() {
  auto& b = BaseQdr(FBaseXiQDR);
  TAuth a;
  b.XiAuthentifiant()->InitialiserArticle(a);
  a.GenreAuthentifiant = TGenreAuth::GAut_ENT;
  a.GenreConnexion = sh::TypeGenreConnexion::GConnex_Resp;
  b.RequetesAuthentifiant()->LoginInitialDeGenreResponsable(u"", u"", TGenreAuth::GAut_ENT, a.Login);
  a.MotDePasse = core::ChaineVersMotDePasseCrypte(u"");
  return a;
}

void TServiceResponsable::CompleterAuthentifiantsParDefaut(TResp& r) {
  auto& logins = *BaseQdr(FBaseXiQDR).XiAuthentifiant();
  if (!logins.Existe(r.NumeroAuthentifiant))
    r.NumeroAuthentifiant =
        CreerAuthentifiant(ListeBase(), ContratDe<mc::TypeAuthentifiant>(ConstruireAuthentifiantParDefaut(r.Nom, r.Prenoms)));
  if (!logins.Existe(r.NumeroAuthentifiantENT))
    r.NumeroAuthentifiantENT =
        CreerAuthentifiant(ListeBase(), ContratDe<mc::TypeAuthentifiant>(ConstruireAuthentifiantENTParDefaut()));
  if (!logins.Existe(r.NumeroAuthentifiantCAS)) r.NumeroAuthentifiantCAS = 0;
}

Cardinal TServiceResponsable::TerminerCreationResponsable(TResp& r) {
  VerifierUniciteResponsableSurCoordonnees(r, 0);
  CompleterAuthentifiantsParDefaut(r);
  return Table().CreerCS(r);
}

// --- creation and models

TServiceResponsable::TRes TServiceResponsable::Creer(const String& ANom, const String& APrenoms,
                                                     const String& AAdresse1, Cardinal ANumeroCivilite,
                                                     Cardinal& ANumeroCree) {
  BaseQdr(FBaseXiQDR).XiCivilite()->VerifierReference(ANumeroCivilite, true);
  EnTransaction(*this, [&] {
    TResp r;
    Table().InitialiserArticle(r);
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    r.NumeroCivilite = ANumeroCivilite;
    r.EstExtrait = true;
    VerifierUniciteResponsable(r, AAdresse1, 0);
    TypeCoordonnees c;
    BaseQdr(FBaseXiQDR).XiCoordonnees()->InitialiserArticle(c);
    c.Adresse1 = AAdresse1;
    r.NumeroCoordonnees = CreerCoordonnees(ListeBase(), ContratDe<mc::TypeCoordonnees>(c));
    CompleterAuthentifiantsParDefaut(r);
    ANumeroCree = Table().CreerCS(r);
  });
  return {};
}

TServiceResponsable::TResp TServiceResponsable::NouveauResponsable(
    const String& ANom, const String& APrenoms, Cardinal ANumeroSituation, Cardinal ANumeroCivilite, bool AEstExtrait,
    Cardinal ANumeroProfession, Cardinal AIdentSconet, bool AEstDelegue, bool ADestinataireInfosGenerales,
    Cardinal ANbEnfantsACharge, Cardinal ANbEnfantsSecondDegre, Cardinal ANbEnfantsEtablissement) {
  TResp r;
  Table().InitialiserArticle(r);
  r.Nom = ANom;
  r.Prenoms = APrenoms;
  r.NumeroSituation = ANumeroSituation;
  r.NumeroCivilite = ANumeroCivilite;
  r.EstExtrait = AEstExtrait;
  r.NumeroProfession = ANumeroProfession;
  r.IdentSconet = AIdentSconet;
  r.EstDelegue = AEstDelegue;
  r.DestinataireInfosGenerales = ADestinataireInfosGenerales;
  r.NbEnfantsACharge = ANbEnfantsACharge;
  r.NbEnfantsSecondDegre = ANbEnfantsSecondDegre;
  r.NbEnfantsEtablissement = ANbEnfantsEtablissement;
  return r;
}

TServiceResponsable::TRes TServiceResponsable::CreerAvecInfosComplet(
    const String& ANom, const String& APrenoms, Cardinal ANumeroSituation, Cardinal ANumeroCivilite, bool AEstExtrait,
    Cardinal ANumeroProfession, Cardinal AIdentSconet, bool AEstDelegue, bool ADestinataireInfosGenerales,
    Cardinal ANbEnfantsACharge, Cardinal ANbEnfantsSecondDegre, Cardinal ANbEnfantsEtablissement,
    const mc::TypeCoordonnees& ACoordonnees, const mc::TypeAuthentifiant& AAuthentifiant,
    const mc::TypeAuthentifiant& AAuthentifiantENT, Cardinal& ANumeroCree) {
  EnTransaction(*this, [&] {
    TResp r = NouveauResponsable(ANom, APrenoms, ANumeroSituation, ANumeroCivilite, AEstExtrait, ANumeroProfession,
                                 AIdentSconet, AEstDelegue, ADestinataireInfosGenerales, ANbEnfantsACharge,
                                 ANbEnfantsSecondDegre, ANbEnfantsEtablissement);
    const auto& l = *FListeProxies;
    r.NumeroCoordonnees = CreerCoordonnees(l, ACoordonnees);
    r.NumeroAuthentifiant = CreerAuthentifiant(l, AAuthentifiant);
    r.NumeroAuthentifiantENT = CreerAuthentifiant(l, AAuthentifiantENT);
    ANumeroCree = TerminerCreationResponsable(r);
  });
  return {};
}

TServiceResponsable::TRes TServiceResponsable::CreerAvecInfosCompletAuthDefaut(
    const String& ANom, const String& APrenoms, Cardinal ANumeroSituation, Cardinal ANumeroCivilite, bool AEstExtrait,
    Cardinal ANumeroProfession, Cardinal AIdentSconet, bool AEstDelegue, bool ADestinataireInfosGenerales,
    Cardinal ANbEnfantsACharge, Cardinal ANbEnfantsSecondDegre, Cardinal ANbEnfantsEtablissement,
    const mc::TypeCoordonnees& ACoordonnees, Cardinal& ANumeroCree) {
  EnTransaction(*this, [&] {
    TResp r = NouveauResponsable(ANom, APrenoms, ANumeroSituation, ANumeroCivilite, AEstExtrait, ANumeroProfession,
                                 AIdentSconet, AEstDelegue, ADestinataireInfosGenerales, ANbEnfantsACharge,
                                 ANbEnfantsSecondDegre, ANbEnfantsEtablissement);
    r.NumeroCoordonnees = CreerCoordonnees(*FListeProxies, ACoordonnees);
    ANumeroCree = TerminerCreationResponsable(r);
  });
  return {};
}

TServiceResponsable::TRes TServiceResponsable::ModifierSurModele(Cardinal ANumeroResponsable,
                                                                 const mc::TypeResponsable& AResponsable) {
  EnTransaction(*this, [&] {
    auto& table = Table();
    auto& logins = *BaseQdr(FBaseXiQDR).XiAuthentifiant();
    const TResp ancien = table.Get(ANumeroResponsable);
    TResp modele = LigneQdrDe<TResp>(AResponsable);
    VerifierUniciteResponsableSurCoordonnees(modele, ANumeroResponsable);
    const auto& l = *FListeProxies;
    LeverSiErreur(Coordonnees(l)->FaireSurChangement(ancien.NumeroCoordonnees, modele.NumeroCoordonnees, true));
    // A login row the model leaves goes once the row no longer names it
    // (the table refuses to delete a row still named); the model's own row
    // must be nobody's yet, which FaireSurChangement checks.
    TNumeros quittes;
    for (const auto champ : kAuthentifiants) {
      if (!logins.Existe(modele.*champ) && logins.Existe(ancien.*champ)) {
        modele.*champ = ancien.*champ;
      } else if (modele.*champ != ancien.*champ) {
        LeverSiErreur(Authentifiants(l)->FaireSurChangement(0, modele.*champ));
        quittes.push_back(ancien.*champ);
      }
    }
    modele.Ident = ancien.Ident;
    table.ModifierCS(ANumeroResponsable, modele);
    for (const Cardinal n : quittes)
      if (logins.Existe(n) && logins.NombreReferencantsPourArticle(n) == 0) LeverSiErreur(Authentifiants(l)->Supprimer(n));
  });
  return {};
}

TServiceResponsable::TRes TServiceResponsable::ModifierSurModeleAvecCoordonnees(
    Cardinal ANumeroResponsable, const mc::TypeResponsable& AResponsable, const mc::TypeCoordonnees& ACoordonnees) {
  EnTransaction(*this, [&] {
    const TResp stocke = Table().Get(ANumeroResponsable);
    TResp modele = LigneQdrDe<TResp>(AResponsable);
    if (BaseQdr(FBaseXiQDR).XiCoordonnees()->Existe(stocke.NumeroCoordonnees)) {
      LeverSiErreur(Coordonnees(ListeBase())->ModifierSurModele(stocke.NumeroCoordonnees, ACoordonnees));
      modele.NumeroCoordonnees = stocke.NumeroCoordonnees;
    } else {
      modele.NumeroCoordonnees = CreerCoordonnees(*FListeProxies, ACoordonnees);
    }
    LeverSiErreur(ModifierSurModele(ANumeroResponsable, ContratDe<mc::TypeResponsable>(modele)));
  });
  return {};
}

// --- one value of the guardian row

namespace {

template <class V, class W>
[[nodiscard]] TRef<core::IResultat> Ecrire(sh::TXiResponsable& ATable, Cardinal ANumero, V TypeResponsable::*AChamp,
                                           const W& AValeur, bool AVerifierModifiable = false,
                                           const objectdb::TXiClientServeur_* AReference = nullptr) {
  if constexpr (std::is_same_v<W, Cardinal>)
    if (AReference) AReference->VerifierReference(AValeur, true);
  if (AVerifierModifiable) TServicesBase::VerifierModifiable(ATable, ANumero);
  ModifierArticle(ATable, ANumero, [&](TypeResponsable& r) { r.*AChamp = V(AValeur); });
  return {};
}

}  // namespace

#define QUORVEL_SETTER(Operation, Type, Champ, ...)                                                      \
  TServiceResponsable::TRes TServiceResponsable::Operation(Cardinal ANumeroResponsable, Type AValeur) { \
    [[maybe_unused]] auto& b = BaseQdr(FBaseXiQDR);                                                     \
    return Ecrire(Table(), ANumeroResponsable, &TypeResponsable::Champ, AValeur __VA_OPT__(, ) __VA_ARGS__); \
  }
// ARetenues: which failures an element records (Toutes, or only Resultats).
#define QUORVEL_TABLEAU(Operation, Type, Retenues)                                                                 \
  TServiceResponsable::TRes TServiceResponsable::Operation##Tableau(const TNumeros& ATableau, Type AValeur,       \
                                                                    TOption AOption) {                            \
    return OperationTableau(TypeResultatTableau::Modification, &Table(), ATableau, AOption,                       \
                            [&](Cardinal n) { return Operation(n, AValeur); }, TypeExceptionsRetenues::Retenues); \
  }

QUORVEL_SETTER(ModifierNom, const String&, Nom)
QUORVEL_SETTER(ModifierPrenoms, const String&, Prenoms)
QUORVEL_SETTER(ModifierCivilite, Cardinal, NumeroCivilite, false, b.XiCivilite())
QUORVEL_TABLEAU(ModifierCivilite, Cardinal, Toutes)
QUORVEL_SETTER(ModifierSituation, Cardinal, NumeroSituation, false, b.XiSituation())
QUORVEL_TABLEAU(ModifierSituation, Cardinal, Toutes)
QUORVEL_SETTER(ModifierProfession, Cardinal, NumeroProfession, false, b.XiProfession())
QUORVEL_TABLEAU(ModifierProfession, Cardinal, Toutes)
QUORVEL_SETTER(ModifierIdentSconet, Cardinal, IdentSconet)
QUORVEL_SETTER(ModifierNbEnfantsACharge, Cardinal, NbEnfantsACharge)
QUORVEL_SETTER(ModifierNbEnfantsSecondDegre, Cardinal, NbEnfantsSecondDegre)
QUORVEL_SETTER(ModifierNbEnfantsEtablissement, Cardinal, NbEnfantsEtablissement)
QUORVEL_SETTER(ModifierEstDelegue, bool, EstDelegue, true)
QUORVEL_TABLEAU(ModifierEstDelegue, bool, Resultats)
QUORVEL_SETTER(ModifierDestinataireInfosGenerales, bool, DestinataireInfosGenerales, true)
QUORVEL_TABLEAU(ModifierDestinataireInfosGenerales, bool, Resultats)

// --- the contact row

// AChamp(contact service or null, contact row, the record to create): one
// value into the guardian's contact row, made when he has none.
// AChamp(contact service or null, contact row, the record to create): one
// value into the guardian's contact row, made when he has none. Only the
// making writes twice (the new row, then the guardian naming it): it alone
// needs a transaction of its own.
template <class F>
TServiceResponsable::TRes TServiceResponsable::ModifierContact(Cardinal ANumero, F&& AChamp) {
  const TResp* lu = Table().Lire(ANumero);
  if (!lu) Table().Get(ANumero);  // raises: no such guardian
  const Cardinal contact = lu->NumeroCoordonnees;
  auto& contacts = *BaseQdr(FBaseXiQDR).XiCoordonnees();
  if (contacts.Existe(contact)) {
    AChamp(Coordonnees(ListeBase()).Get(), contact, static_cast<TypeCoordonnees*>(nullptr));
    return {};
  }
  EnTransaction(*this, [&] {
    TResp r = Table().Get(ANumero);
    TypeCoordonnees c;
    contacts.InitialiserArticle(c);
    AChamp(static_cast<mc::IServiceCoordonnees*>(nullptr), Cardinal{0}, &c);
    r.NumeroCoordonnees = CreerCoordonnees(ListeBase(), ContratDe<mc::TypeCoordonnees>(c));
    Table().ModifierCS(ANumero, r);
  });
  return {};
}

#define QUORVEL_CONTACT(Operation, Type, Champ, Appel)                                                   \
  TServiceResponsable::TRes TServiceResponsable::Operation(Cardinal ANumeroResponsable, Type AValeur) { \
    return ModifierContact(ANumeroResponsable, [&](mc::IServiceCoordonnees* s, Cardinal n, TypeCoordonnees* c) { \
      if (c) c->Champ = AValeur;                                                                        \
      else LeverSiErreur(s->Appel(n, AValeur));                                                         \
    });                                                                                                 \
  }

QUORVEL_CONTACT(ModifierAdresse2, const String&, Adresse2, ModifierAdresse2)
QUORVEL_CONTACT(ModifierAdresse3, const String&, Adresse3, ModifierAdresse3)
QUORVEL_CONTACT(ModifierAdresse4, const String&, Adresse4, ModifierAdresse4)
QUORVEL_CONTACT(ModifierCodePostal, const String&, CodePostal, ModifierCodePostal)
QUORVEL_CONTACT(ModifierVille, Cardinal, NumeroVille, ModifierNumeroVille)
QUORVEL_CONTACT(ModifierPays, Cardinal, NumeroPays, ModifierNumeroPays)
QUORVEL_TABLEAU(ModifierPays, Cardinal, Toutes)
QUORVEL_CONTACT(ModifierEmail, const String&, EMail, ModifierEMail)
QUORVEL_CONTACT(ModifierTelephoneFixe, const String&, TelephoneFixe, ModifierTelephoneFixe)
QUORVEL_CONTACT(ModifierTelephoneBureau, const String&, AutreTelephone, ModifierAutreTelephone)
QUORVEL_CONTACT(ModifierAutorisationEmail, bool, EMailAutorise, ModifierEMailAutorise)
QUORVEL_TABLEAU(ModifierAutorisationEmail, bool, Toutes)
QUORVEL_CONTACT(ModifierAutorisationSMS, bool, SMSAutorise, ModifierSMSAutorise)
QUORVEL_TABLEAU(ModifierAutorisationSMS, bool, Toutes)
QUORVEL_CONTACT(ModifierAutorisationCourrierPapier, bool, CourrierPapierAutorise, ModifierCourrierPapierAutorise)
QUORVEL_TABLEAU(ModifierAutorisationCourrierPapier, bool, Toutes)
QUORVEL_CONTACT(ModifierAdressePrivee, bool, AdressePrivee, ModifierAdressePrivee)

TServiceResponsable::TRes TServiceResponsable::ModifierAdresse1(Cardinal ANumeroResponsable, const String& AAdresse1) {
  return EnTransaction(*this, [&] {
    VerifierUniciteResponsable(Table().Get(ANumeroResponsable), AAdresse1, ANumeroResponsable);
    return ModifierContact(ANumeroResponsable, [&](mc::IServiceCoordonnees* s, Cardinal n, TypeCoordonnees* c) {
      if (c) c->Adresse1 = AAdresse1;
      else LeverSiErreur(s->ModifierAdresse1(n, AAdresse1));
    });
  });
}

TServiceResponsable::TRes TServiceResponsable::ModifierPortable(Cardinal ANumero,
                                                                String sh::TypeTelephonePortable::*AMoitie,
                                                                const String& AValeur) {
  return ModifierContact(ANumero, [&](mc::IServiceCoordonnees* s, Cardinal n, TypeCoordonnees* c) {
    if (c) {
      c->TelephonePortable.*AMoitie = AValeur;
      return;
    }
    TypeCoordonnees stocke;
    BaseQdr(FBaseXiQDR).XiCoordonnees()->TryGet(n, stocke);
    sh::TypeTelephonePortable t = stocke.TelephonePortable;
    t.*AMoitie = AValeur;
    LeverSiErreur(s->ModifierTelephonePortable(n, ContratDe<mc::TypeTelephonePortable>(t)));
  });
}
TServiceResponsable::TRes TServiceResponsable::ModifierTelephonePortable(Cardinal ANumeroResponsable,
                                                                         const String& ATelephonePortable) {
  return ModifierPortable(ANumeroResponsable, &sh::TypeTelephonePortable::Numero, ATelephonePortable);
}
TServiceResponsable::TRes TServiceResponsable::ModifierIndicatif(Cardinal ANumeroResponsable, const String& AAIndicatif) {
  return ModifierPortable(ANumeroResponsable, &sh::TypeTelephonePortable::Indicatif, AAIndicatif);
}
QUORVEL_TABLEAU(ModifierIndicatif, const String&, Toutes)

TServiceResponsable::TRes TServiceResponsable::ModifierCoordonnees(Cardinal ANumeroResponsable,
                                                                   Cardinal ANumeroCoordonnees, bool AAvecSuppression) {
  VerifierModifiable(Table(), ANumeroResponsable);
  TResp r = Table().Get(ANumeroResponsable);
  EnTransaction(*this, [&] {
    LeverSiErreur(Coordonnees(*FListeProxies)->FaireSurChangement(r.NumeroCoordonnees, ANumeroCoordonnees, AAvecSuppression));
    r.NumeroCoordonnees = ANumeroCoordonnees;
    Table().ModifierCS(ANumeroResponsable, r);
  });
  return {};
}

// --- logins and passwords

void TServiceResponsable::ModifierLoginCrypte(Cardinal ANumero, Cardinal TResp::*AChamp,
                                              const core::TypeLoginCrypte& ALogin) {
  const TResp r = Table().Get(ANumero);
  EnTransaction(*this, [&] {
    if (!BaseQdr(FBaseXiQDR).XiAuthentifiant()->Existe(r.*AChamp)) LeverResultat<TResultatBaseModificationImpossible>();
    LeverSiErreur(Authentifiants(ListeBase())->ModifierLoginEnHexa(r.*AChamp, core::LoginCrypteVersHexa(ALogin)));
  });
}

void TServiceResponsable::ModifierMotDePasseCrypte(Cardinal ANumero, const core::TypeMotDePasseCrypte& AMotDePasse,
                                                   bool AMasquer) {
  const TResp r = Table().Get(ANumero);
  EnTransaction(*this, [&] {
    if (!BaseQdr(FBaseXiQDR).XiAuthentifiant()->Existe(r.NumeroAuthentifiant)) return;
    const auto s = Authentifiants(ListeBase());
    LeverSiErreur(s->ModifierMotDePasseEnHexa(r.NumeroAuthentifiant, core::MotDePasseCrypteVersHexa(AMotDePasse)));
    LeverSiErreur(s->ModifierMasquerMotDePasse(r.NumeroAuthentifiant, AMasquer));
  });
}

TServiceResponsable::TRes TServiceResponsable::ModifierLogin(Cardinal ANumeroResponsable, const String& ALogin) {
  ModifierLoginCrypte(ANumeroResponsable, &TResp::NumeroAuthentifiant, core::HexaVersLoginCrypte(ALogin));
  return {};
}
TServiceResponsable::TRes TServiceResponsable::ModifierLoginENT(Cardinal ANumeroResponsable, const String& ALoginENT) {
  ModifierLoginCrypte(ANumeroResponsable, &TResp::NumeroAuthentifiantENT, core::HexaVersLoginCrypte(ALoginENT));
  return {};
}

TServiceResponsable::TRes TServiceResponsable::ModifierLoginCAS(Cardinal ANumeroResponsable, const String& ALoginCAS) {
  const core::TypeLoginCrypte login = core::HexaVersLoginCrypte(ALoginCAS);  // raises before any read
  TResp r = Table().Get(ANumeroResponsable);
  EnTransaction(*this, [&] {
    auto& logins = *BaseQdr(FBaseXiQDR).XiAuthentifiant();
    if (logins.Existe(r.NumeroAuthentifiantCAS)) {
      LeverSiErreur(Authentifiants(ListeBase())->ModifierLoginEnHexa(r.NumeroAuthentifiantCAS, core::LoginCrypteVersHexa(login)));
      return;
    }
    TAuth a;
    logins.InitialiserArticle(a);
    a.GenreAuthentifiant = TGenreAuth::GAut_CAS;
    a.GenreConnexion = sh::TypeGenreConnexion::GConnex_Resp;
    a.Login = login;
    r.NumeroAuthentifiantCAS = CreerAuthentifiant(ListeBase(), ContratDe<mc::TypeAuthentifiant>(a));
    Table().ModifierCS(ANumeroResponsable, r);
  });
  return {};
}

TServiceResponsable::TRes TServiceResponsable::ModifierMotDePasse(Cardinal ANumeroResponsable,
                                                                  const String& AMotDePasse, bool AMasquerMotDePasse) {
  ModifierMotDePasseCrypte(ANumeroResponsable, core::HexaVersMotDePasseCrypte(AMotDePasse), AMasquerMotDePasse);
  return {};
}

TServiceResponsable::TRes TServiceResponsable::ModifierLoginSelonModeTableau(const TNumeros& ATableauResponsables,
                                                                             mc::TypeModeCalculLogin AMode,
                                                                             TOption AOption) {
  return ModifierTableau(Table(), ATableauResponsables, AOption, [&](Cardinal n) {
    Table().Get(n);
    core::TypeLoginCrypte login;
    BaseQdr(FBaseXiQDR).RequetesAuthentifiant()->LoginSelonModeDeGenreResponsableNumero(
        n, Enumere<model::queries::TypeModeCalculLogin>(AMode), TGenreAuth::GAut_Marvix, login);
    ModifierLoginCrypte(n, &TResp::NumeroAuthentifiant, login);
  });
}

TServiceResponsable::TRes TServiceResponsable::ModifierLoginENTTableau(const TNumeros& ATableauResponsables,
                                                                       TOption AOption) {
  return ModifierTableau(Table(), ATableauResponsables, AOption, [&](Cardinal n) {
    core::TypeLoginCrypte login;
    BaseQdr(FBaseXiQDR).RequetesAuthentifiant()->LoginSelonModeDeGenreResponsableNumero(
        n, model::queries::TypeModeCalculLogin::MCL_Aleatoire, TGenreAuth::GAut_ENT, login);
    ModifierLoginCrypte(n, &TResp::NumeroAuthentifiantENT, login);
  });
}

TServiceResponsable::TRes TServiceResponsable::ModifierMotDePasseAleatoireTableau(const TNumeros& ATableauResponsables,
                                                                                  TOption AOption) {
  return ModifierTableau(Table(), ATableauResponsables, AOption, [&](Cardinal n) {
    ModifierMotDePasseCrypte(n, TRequetesAuthentifiant::GetMotDePasseAleatoire(), false);
  });
}

// --- login rows as a whole

void TServiceResponsable::RemplacerAuthentifiant(Cardinal ANumero, Cardinal TResp::*AChamp,
                                                 const mc::TypeAuthentifiant& A, bool AActualiserDate) {
  EnTransaction(*this, [&] {
    TResp r = Table().Get(ANumero);
    if (BaseQdr(FBaseXiQDR).XiAuthentifiant()->Existe(r.*AChamp)) {
      LeverSiErreur(Authentifiants(ListeBase())->Modifier(r.*AChamp, A, AActualiserDate));
      return;
    }
    r.*AChamp = CreerAuthentifiant(ListeBase(), A);
    Table().ModifierCS(ANumero, r);
  });
}

TServiceResponsable::TRes TServiceResponsable::ModifierAuthentifiant(Cardinal ANumeroResponsable,
                                                                     const mc::TypeAuthentifiant& AAuthentifiant,
                                                                     bool AActualiserDate) {
  RemplacerAuthentifiant(ANumeroResponsable, &TResp::NumeroAuthentifiant, AAuthentifiant, AActualiserDate);
  return {};
}
TServiceResponsable::TRes TServiceResponsable::ModifierAuthentifiantENT(Cardinal ANumeroResponsable,
                                                                        const mc::TypeAuthentifiant& AAuthentifiantENT,
                                                                        bool AActualiserDate) {
  RemplacerAuthentifiant(ANumeroResponsable, &TResp::NumeroAuthentifiantENT, AAuthentifiantENT, AActualiserDate);
  return {};
}
TServiceResponsable::TRes TServiceResponsable::ModifierAuthentifiantCAS(Cardinal ANumeroResponsable,
                                                                        const mc::TypeAuthentifiant& AAuthentifiantCAS,
                                                                        bool AActualiserDate) {
  RemplacerAuthentifiant(ANumeroResponsable, &TResp::NumeroAuthentifiantCAS, AAuthentifiantCAS, AActualiserDate);
  return {};
}

TServiceResponsable::TRes TServiceResponsable::AffecterAuthentifiantParDefaut(Cardinal ANumeroResponsable) {
  const TResp r = Table().Get(ANumeroResponsable);
  EnTransaction(*this, [&] {
    RemplacerAuthentifiant(ANumeroResponsable, &TResp::NumeroAuthentifiant,
                           ContratDe<mc::TypeAuthentifiant>(ConstruireAuthentifiantParDefaut(r.Nom, r.Prenoms)), true);
  });
  return {};
}
TServiceResponsable::TRes TServiceResponsable::AffecterAuthentifiantENTParDefaut(Cardinal ANumeroResponsable) {
  Table().Get(ANumeroResponsable);
  EnTransaction(*this, [&] {
    RemplacerAuthentifiant(ANumeroResponsable, &TResp::NumeroAuthentifiantENT,
                           ContratDe<mc::TypeAuthentifiant>(ConstruireAuthentifiantENTParDefaut()), true);
  });
  return {};
}
TServiceResponsable::TRes TServiceResponsable::AffecterAuthentifiantCASParDefaut(Cardinal ANumeroResponsable) {
  return Ecrire(Table(), ANumeroResponsable, &TResp::NumeroAuthentifiantCAS, Cardinal{0}, true);
}

// --- delegates

TServiceResponsable::TRes TServiceResponsable::EnleverContraintesDelegue(Cardinal, bool) { return {}; }

TServiceResponsable::TRes TServiceResponsable::ChangerStatutDelegue(Cardinal ANumeroResponsable, bool AEstDelegue,
                                                                    bool AGestionParEleve,
                                                                    bool ALaisserDansAnciensConseils) {
  const TResp r = Table().Get(ANumeroResponsable);
  EnTransaction(*this, [&] {
    if (!r.EstDelegue || AEstDelegue) {
      LeverSiErreur(ModifierEstDelegue(ANumeroResponsable, AEstDelegue));
    } else if (AGestionParEleve ||
               Table().NombreTotalResponsablesDelegues() != static_cast<Cardinal>(Table().NombreArticles())) {
      LeverSiErreur(ModifierEstDelegue(ANumeroResponsable, false));
      LeverSiErreur(EnleverContraintesDelegue(ANumeroResponsable, ALaisserDansAnciensConseils));
    } else {
      LeverSiErreur(Supprimer(ANumeroResponsable));
    }
  });
  return {};
}

TServiceResponsable::TRes TServiceResponsable::ChangerStatutDelegueTableau(const TNumeros& ATableauResponsables,
                                                                           bool AEstDelegue, bool AGestionParEleve,
                                                                           bool ALaisserDansAnciensConseils,
                                                                           TOption AOption) {
  return OperationTableau(
      TypeResultatTableau::Modification, &Table(), ATableauResponsables, AOption,
      [&](Cardinal n) { return ChangerStatutDelegue(n, AEstDelegue, AGestionParEleve, ALaisserDansAnciensConseils); },
      TypeExceptionsRetenues::Resultats);
}

// --- SMS recipients and the registry identifier

TServiceResponsable::TRes TServiceResponsable::ReinitialiserDestinatairesSMS() {
  auto* vlq = BaseVlqDe(FBaseXiQDR);
  std::set<Cardinal> choisis;
  if (vlq) {
    auto& relations = *vlq->XiRelationEleveResponsable();
    auto& eleves = *vlq->XiEleve();
    const auto& personnes = *vlq->RequetesPersonne();
    for (const Cardinal n : relations.NumerosArticles()) {
      model::assessment::TypeRelationEleveResponsable rel;
      if (!relations.TryGet(n, rel) || choisis.count(rel.NumeroResponsable)) continue;
      model::assessment::TypeEleve e;
      if (!eleves.TryGet(rel.NumeroEleve, e) || e.Historique) continue;
      if (!personnes.LeResponsableAUnTelephonePortableDefini(rel.NumeroResponsable)) continue;
      if (rel.ResponsableLegal == 1) {
        choisis.insert(rel.NumeroResponsable);
      } else if (rel.ResponsableLegal == 2) {
        const Cardinal premier = relations.NumeroResponsableLegal1DeLEleve(rel.NumeroEleve);
        if (premier == 0 || personnes.LesResponsablesOntDesAdressesDifferentes(premier, rel.NumeroResponsable))
          choisis.insert(rel.NumeroResponsable);
      }
    }
  }
  TNumeros autres;
  for (const Cardinal n : Table().NumerosArticles())
    if (!choisis.count(n)) autres.push_back(n);
  TRes accordes, retires;
  if (!choisis.empty())
    accordes = ModifierAutorisationSMSTableau(TNumeros(choisis.begin(), choisis.end()), true, kContinuerSiErreur);
  if (!autres.empty()) retires = ModifierAutorisationSMSTableau(autres, false, kContinuerSiErreur);
  return Reunir(std::move(accordes), std::move(retires));
}

void TServiceResponsable::ReserverIdentSconetSiNonAttribue(Cardinal ANumeroResponsable, Cardinal& AIdentSconetTrouve) {
  TGardeTransaction garde(CreerTransaction(false));
  VerifierModifiable(Table(), ANumeroResponsable);
  const TResp r = Table().Get(ANumeroResponsable);
  bool parSconet = false;
  AIdentSconetTrouve =
      BaseQdr(FBaseXiQDR).RequetesSconet()->DeterminerIdentSconetDisponiblePourLeResponsable(ANumeroResponsable, parSconet);
  if (!parSconet && TRequetesSconet::EstValideIdentSconet(AIdentSconetTrouve)) {
    const Cardinal reserve = TRequetesSconet::IdentSconetToTranslatedIdentSconet(AIdentSconetTrouve);
    if (reserve != r.IdentSconet) LeverSiErreur(ModifierIdentSconet(ANumeroResponsable, reserve));
  }
  garde.Commit();
}

// --- deletion

TServiceResponsable::TRes TServiceResponsable::Supprimer(Cardinal ANumeroResponsable) {
  const Cardinal n = ANumeroResponsable;
  auto& table = Table();
  table.VerifierReference(n, false);
  EnTransaction(*this, [&] {
    const TResp r = table.Get(n);
    const auto& l = *FListeProxies;
    if (auto* b = BaseVlqDe(FBaseXiQDR)) {
      Cascade<mc::IServiceRelationEleveResponsable>(
          l, b->XiRelationEleveResponsable()->NumerosArticlesDeResponsableNumero(n), kSupprimerTableau);
      for (const auto espace : {webserver::TypeGenreEspace::Espace_Parent, webserver::TypeGenreEspace::Mobile_Parent})
        CascadeParArticle<mc::IServiceStatsUtilisateurInternet>(
            l, b->XiStatsUtilisateurInternet()->NumerosArticlesDUtilisateurNumero(espace, n), kSupprimer);
      Cascade<mc::IServiceInternetRelationActualitePublic>(
          l, b->XiInternetRelationActualitePublic()->NumerosArticlesDePublicNumeroEtGenre(n, sh::TypeGenreInternetPublic::InternetPublic_Parent),
          [](auto& s, const TNumeros& t) { LeverSiErreur(s.SupprimerTableauRelations(t, kAnnulerSiErreur)); });
    }
    LeverSiErreur(EnleverContraintesDelegue(n, false));
    mc::Acceder<mc::IServiceLettreEnvoyeeQdr>(l)->GererSuppressionCibleOuDestinataire(sh::TypeGenreIndividuMessage::GIM_Responsable, n);
    mc::Acceder<mc::IServiceSMSEnvoyeQdr>(l)->GererSuppressionCibleOuDestinataire(sh::TypeGenreIndividuMessage::GIM_Responsable, n);
    table.DetruireCS(n);
    if (BaseQdr(FBaseXiQDR).XiCoordonnees()->Existe(r.NumeroCoordonnees))
      LeverSiErreur(Coordonnees(l)->Supprimer(r.NumeroCoordonnees));
    auto& logins = *BaseQdr(FBaseXiQDR).XiAuthentifiant();
    for (const auto champ : kAuthentifiants)
      if (logins.Existe(r.*champ)) LeverSiErreur(Authentifiants(l)->Supprimer(r.*champ));
  });
  return {};
}

TServiceResponsable::TRes TServiceResponsable::SupprimerTableau(const TNumeros& ATableauResponsables, TOption AOption) {
  return shared::SupprimerTableau(Table(), ATableauResponsables, AOption, [&](Cardinal n) { return Supprimer(n); });
}

TServiceResponsable::TRes TServiceResponsable::SupprimerNonDeleguesSansEleve(TOption AOption) {
  std::set<Cardinal> sansEleve;
  auto* vlq = BaseVlqDe(FBaseXiQDR);
  for (const Cardinal n : Table().NumerosArticles())
    if ((!vlq || vlq->XiRelationEleveResponsable()->NombreDElevesDeResponsableNumero(n) == 0) && !Table().EstDelegue(n))
      sansEleve.insert(n);
  return SupprimerTableau(TNumeros(sansEleve.begin(), sansEleve.end()), AOption);
}

#undef QUORVEL_CONTACT
#undef QUORVEL_TABLEAU
#undef QUORVEL_SETTER

}  // namespace services::shared
