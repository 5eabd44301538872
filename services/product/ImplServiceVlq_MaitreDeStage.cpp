#include "services/product/ImplServiceVlq_MaitreDeStage.h"

#include <stdexcept>

#include "business/people/VlqMaitreDeStage.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_RelationSessionDeStageClasse.h"
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"
#include "model/schoollife/TableVlq_RelationStageProfesseur.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/Type_GenreIndividuMessage.h"
#include "model/shared/Type_InternetPublic.h"
#include "platform/Collation.h"
#include "platform/Crypto.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/ResultatBaseVlq.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;
using business::people::TGestionMaitreDeStage;
using sl::TypeMaitreDeStage;
using shared::Cascade;
using shared::kSupprimerTableau;

namespace {

sl::TXiMaitreDeStage& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiMaitreDeStage(); }

template <class F>
core::TRef<core::IResultat> Ecrire(objectdb::TBaseXi* ABase, Cardinal ANumero, F&& AChanger) {
  shared::ModifierArticle(Table(ABase), ANumero, std::forward<F>(AChanger));
  return {};
}

// Whether a tutor other than ANumero (any, for 0) holds ALogin; the
// business rule reads the base of the current rank, made this service's.
bool LoginPris(objectdb::TBaseXi* ABase, const core::TypeLoginCrypte& ALogin, Cardinal ANumero) {
  TBaseCouranteDuService courante(ABase);
  return TGestionMaitreDeStage::LeLoginEstDejaUtilise(ALogin, ANumero);
}
bool LoginVide(const core::TypeLoginCrypte& ALogin) { return TGestionMaitreDeStage::LeLoginEstVide(ALogin); }

// The hexadecimal text of an encoded value, wiped when it leaves scope.
class THexaSecret {
 public:
  explicit THexaSecret(core::String ATexte) : FTexte(std::move(ATexte)) {}
  ~THexaSecret() { platform::EffacerSecret(FTexte.data(), FTexte.size() * sizeof(char16_t)); }
  THexaSecret(const THexaSecret&) = delete;
  THexaSecret& operator=(const THexaSecret&) = delete;
  const core::String& Texte() const { return FTexte; }

 private:
  core::String FTexte;
};

}  // namespace

// --- tutors

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::CreerSurModele(const mc::TypeMaitreDeStage& AMaitreDeStage,
                                                                       Cardinal& ANumeroCree) {
  const TypeMaitreDeStage& m = LigneDe<TypeMaitreDeStage>(AMaitreDeStage);
  if (!LoginVide(m.Login) && LoginPris(FBaseXiVlq, m.Login, 0)) shared::LeverResultat<TResultatBaseLoginDejaUtilise>();
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), m);
  return {};
}

// A login from the name that no tutor has, and a random password.
TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::Creer(Cardinal ANumeroEntreprise, S ANom, S APrenoms,
                                                              Cardinal& ANumeroCree) {
  BaseVlq(FBaseXiVlq).XiEntreprise()->VerifierReference(ANumeroEntreprise, false);
  TBaseCouranteDuService courante(FBaseXiVlq);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](TypeMaitreDeStage& m) {
    m.NumeroEntreprise = ANumeroEntreprise;
    m.Nom = ANom;
    m.Prenoms = APrenoms;
    m.Login = TGestionMaitreDeStage::GetInitialisationLogin(ANom, APrenoms, m.Login);
    m.MotDePasse = TGestionMaitreDeStage::GetInitialisationMotDePasse(m.MotDePasse);
  });
  return {};
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::Modifier(Cardinal ANumeroMaitreDeStage,
                                                                 const mc::TypeMaitreDeStage& AMaitreDeStage) {
  const TypeMaitreDeStage& m = LigneDe<TypeMaitreDeStage>(AMaitreDeStage);
  if (!LoginVide(m.Login) && LoginPris(FBaseXiVlq, m.Login, ANumeroMaitreDeStage))
    shared::LeverResultat<TResultatBaseLoginDejaUtilise>();
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroMaitreDeStage, m);
  return {};
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierCivilite(Cardinal ANumeroMaitreDeStage,
                                                                         Cardinal ANumeroCivilite) {
  BaseVlq(FBaseXiVlq).XiCivilite()->VerifierReference(ANumeroCivilite, true);
  return Ecrire(FBaseXiVlq, ANumeroMaitreDeStage, [&](TypeMaitreDeStage& m) { m.NumeroCivilite = ANumeroCivilite; });
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierCiviliteTableau(const TNumeros& ATableauMaitresDeStage,
                                                                                Cardinal ANumeroCivilite,
                                                                                TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauMaitresDeStage, AOption,
                                 [&](Cardinal n) { return ModifierCivilite(n, ANumeroCivilite); });
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierNom(Cardinal N, S ANom) {
  return Ecrire(FBaseXiVlq, N, [&](TypeMaitreDeStage& m) { m.Nom = ANom; });
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierPrenoms(Cardinal N, S APrenom) {
  return Ecrire(FBaseXiVlq, N, [&](TypeMaitreDeStage& m) { m.Prenoms = APrenom; });
}

// A first address consents to e-mails, no address withdraws the consent,
// another address leaves it.
TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierEMail(Cardinal N, S AEmail) {
  return Ecrire(FBaseXiVlq, N, [&](TypeMaitreDeStage& m) {
    const bool ancienVide = m.EMail.empty();
    m.EMail = AEmail;
    if (AEmail.empty()) m.EmailAutorise = false;
    else if (ancienVide) m.EmailAutorise = true;
  });
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierTelFixe(Cardinal N, S ATelFixe) {
  return Ecrire(FBaseXiVlq, N, [&](TypeMaitreDeStage& m) { m.TelephoneFixe = ATelFixe; });
}

// No mobile number, no SMS.
TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierTelPort(Cardinal N, S ATelPort) {
  return Ecrire(FBaseXiVlq, N, [&](TypeMaitreDeStage& m) {
    m.TelephonePortable.Numero = ATelPort;
    if (ATelPort.empty()) m.SMSAutorise = false;
  });
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierIndicatif(Cardinal N, S AIndicatif) {
  return Ecrire(FBaseXiVlq, N, [&](TypeMaitreDeStage& m) { m.TelephonePortable.Indicatif = AIndicatif; });
}

// Every tutor whose country code is the old one, case ignored, gets the new
// one; only a failing row is recorded.
TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::MettreAJourIndicatifsTelephonique(S AAncienIndicatif,
                                                                                          S ANouvelIndicatif,
                                                                                          TOption AOption) {
  sl::TXiMaitreDeStage& t = Table(FBaseXiVlq);
  auto partiel = shared::NouveauResultatTableau(shared::TypeResultatTableau::Modification, &t);
  for (const Cardinal n : t.NumerosArticles()) {
    try {
      shared::TServicesBase::VerifierModifiable(t, n);
      if (platform::ComparerSansCasse(t.Get(n).TelephonePortable.Indicatif, AAncienIndicatif) == 0)
        core::LeverSiErreur(ModifierIndicatif(n, ANouvelIndicatif));
    } catch (const core::EResultat& e) {
      partiel->TraiterException(e, n, AOption);
    } catch (const std::exception& e) {
      partiel->TraiterException(e, n, AOption);
    }
  }
  return partiel->ResultatFinal(AOption);
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierNumeroFax(Cardinal N, S ANumeroFax) {
  return Ecrire(FBaseXiVlq, N, [&](TypeMaitreDeStage& m) { m.NumeroFax = ANumeroFax; });
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierSMSAutorise(Cardinal N, bool ASMSAutorise) {
  return Ecrire(FBaseXiVlq, N, [&](TypeMaitreDeStage& m) { m.SMSAutorise = ASMSAutorise; });
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierDestMail(Cardinal N, bool AEmailAutorise) {
  return Ecrire(FBaseXiVlq, N, [&](TypeMaitreDeStage& m) { m.EmailAutorise = AEmailAutorise; });
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierNumeroEntreprise(Cardinal N, Cardinal ANumeroEntreprise) {
  BaseVlq(FBaseXiVlq).XiEntreprise()->VerifierReference(ANumeroEntreprise, false);
  return Ecrire(FBaseXiVlq, N, [&](TypeMaitreDeStage& m) { m.NumeroEntreprise = ANumeroEntreprise; });
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierDestinataireBulletin(Cardinal N, bool AValeur) {
  return Ecrire(FBaseXiVlq, N, [&](TypeMaitreDeStage& m) { m.DestinataireBulletin = AValeur; });
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierDestinataireCourrier(Cardinal N, bool AValeur) {
  return Ecrire(FBaseXiVlq, N, [&](TypeMaitreDeStage& m) { m.DestinataireCourrier = AValeur; });
}

// An empty login is checked like any other: refused while another tutor has none.
TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierLogin(Cardinal N, S ALogin) {
  const core::TypeLoginCrypte login = core::HexaVersLoginCrypte(ALogin);
  if (LoginPris(FBaseXiVlq, login, N)) shared::LeverResultat<TResultatBaseLoginDejaUtilise>();
  return Ecrire(FBaseXiVlq, N, [&](TypeMaitreDeStage& m) { m.Login = login; });
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierLoginCAS(Cardinal N, S ALoginCAS) {
  const core::TypeLoginCrypte login = core::HexaVersLoginCrypte(ALoginCAS);
  return Ecrire(FBaseXiVlq, N, [&](TypeMaitreDeStage& m) { m.LoginCAS = login; });
}

// Mode 0 from the name, 1 from name and first name, 2 at random, each free
// but for the tutor's own; any other mode fails that tutor, unwritten.
TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierLoginSelonModeTableau(const TNumeros& ATableauMaitresDeStage,
                                                                                      Cardinal AMode, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauMaitresDeStage, AOption, [&](Cardinal n) {
    const TypeMaitreDeStage m = Table(FBaseXiVlq).Get(n);
    core::TypeLoginCrypte login;
    {
      TBaseCouranteDuService courante(FBaseXiVlq);
      switch (AMode) {
        case 0: login = TGestionMaitreDeStage::GetLoginDeNom(m.Nom, m.Prenoms, n); break;
        case 1: login = TGestionMaitreDeStage::GetLoginDeNomEtPrenom(m.Nom, m.Prenoms, n); break;
        case 2: login = TGestionMaitreDeStage::GetLoginAleatoire(n); break;
        default: throw std::invalid_argument("Mode de calcul de l'identifiant inconnu");
      }
    }
    const THexaSecret hexa(core::LoginCrypteVersHexa(login));
    return ModifierLogin(n, hexa.Texte());
  });
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierMotDePasse(Cardinal N, S AMotDePasse,
                                                                           bool AMasquerMotDePasse) {
  const core::TypeMotDePasseCrypte motDePasse = core::HexaVersMotDePasseCrypte(AMotDePasse);
  return Ecrire(FBaseXiVlq, N, [&](TypeMaitreDeStage& m) {
    m.MotDePasse = motDePasse;
    m.MasquerMDP = AMasquerMotDePasse;
  });
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierMotDePasseAleatoireTableau(
    const TNumeros& ATableauMaitresDeStage, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauMaitresDeStage, AOption, [&](Cardinal n) {
    const THexaSecret hexa(core::MotDePasseCrypteVersHexa(TGestionMaitreDeStage::GetMotDePasseAleatoire()));
    return ModifierMotDePasse(n, hexa.Texte(), false);
  });
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::ModifierFonctionEntreprise(Cardinal N,
                                                                                   Cardinal ANumeroFonctionEntreprise) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), N, [&](TypeMaitreDeStage& m) {
    m.NumeroFonctionEntreprise = ANumeroFonctionEntreprise;
  });
  return {};
}

// Its statistics of the companies' space, its internship links, the
// letters' and SMS' recipient, the news published to it, then the tutor.
TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::Supprimer(Cardinal ANumeroMaitreDeStage) {
  const Cardinal n = ANumeroMaitreDeStage;
  auto& b = BaseVlq(FBaseXiVlq);
  sl::TXiMaitreDeStage& t = Table(FBaseXiVlq);
  shared::TServicesBase::VerifierSupprimable(t, n);
  shared::EnTransaction(*this, [&] {
    t.VerifierReference(n, false);
    const auto& l = *FListeProxies;
    shared::CascadeParArticle<mc::IServiceStatsUtilisateurInternet>(
        l, b.XiStatsUtilisateurInternet()->NumerosArticlesDUtilisateurNumero(webserver::TypeGenreEspace::Espace_Entreprise, n),
        shared::kSupprimer);
    Cascade<mc::IServiceRelationStageMaitreDeStage>(l, b.XiRelationStageMaitreDeStage()->NumerosArticlesDeMaitreDeStageNumero(n),
                                                    kSupprimerTableau);
    // The follow-up entries that name him stay, without tutor: none is left naming a deleted row.
    shared::CascadeParArticle<mc::IServiceSuiviStage>(l, b.XiSuiviStage()->NumerosArticlesDeMaitreDeStageNumero(n),
                                                      [](mc::IServiceSuiviStage& s, Cardinal e) {
                                                        core::LeverSiErreur(s.ModifierMaitreDeStage(e, 0));
                                                      });
    constexpr auto kGenre = model::shared::TypeGenreIndividuMessage::GIM_MaitreDeStage;
    mc::Acceder<mc::IServiceLettreEnvoyeeQdr>(l)->GererSuppressionCibleOuDestinataire(kGenre, n);
    mc::Acceder<mc::IServiceSMSEnvoyeQdr>(l)->GererSuppressionCibleOuDestinataire(kGenre, n);
    Cascade<mc::IServiceInternetRelationActualitePublic>(
        l,
        b.XiInternetRelationActualitePublic()->NumerosArticlesDePublicNumeroEtGenre(
            n, model::shared::TypeGenreInternetPublic::InternetPublic_MaitreDeStage),
        [](mc::IServiceInternetRelationActualitePublic& s, const core::TCardinalDynArray& r) {
          core::LeverSiErreur(s.SupprimerTableauRelations(r, shared::kAnnulerSiErreur));
        });
    t.DetruireCS(n);
  });
  return {};
}

TServiceMaitreDeStage::TResultat TServiceMaitreDeStage::SupprimerTableau(const TNumeros& ATableauMaitresDeStage,
                                                                         TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauMaitresDeStage, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

// --- internship-tutor links

namespace {
sl::TXiRelationStageMaitreDeStage& LiensMaitres(objectdb::TBaseXi* ABase) {
  return *BaseVlq(ABase).XiRelationStageMaitreDeStage();
}
}  // namespace

TServiceRelationStageMaitreDeStage::TResultat TServiceRelationStageMaitreDeStage::CreerSurModele(
    const mc::TypeRelationStageMaitreDeStage& ARelationStageMaitreDeStage, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(LiensMaitres(FBaseXiVlq),
                                       LigneDe<sl::TypeRelationStageMaitreDeStage>(ARelationStageMaitreDeStage));
  return {};
}

TServiceRelationStageMaitreDeStage::TResultat TServiceRelationStageMaitreDeStage::Creer(Cardinal ANumeroStage,
                                                                                        Cardinal ANumeroMaitreDeStage,
                                                                                        Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiStage()->VerifierReference(ANumeroStage, false);
  b.XiMaitreDeStage()->VerifierReference(ANumeroMaitreDeStage, false);
  ANumeroCree = shared::CreerArticle(LiensMaitres(FBaseXiVlq), [&](sl::TypeRelationStageMaitreDeStage& r) {
    r.NumeroStage = ANumeroStage;
    r.NumeroMaitreDeStage = ANumeroMaitreDeStage;
  });
  return {};
}

TServiceRelationStageMaitreDeStage::TResultat TServiceRelationStageMaitreDeStage::ModifierAppreciation(
    Cardinal ANumeroRelationStageMaitreDeStage, const core::String& AAppreciation) {
  shared::ModifierArticle(LiensMaitres(FBaseXiVlq), ANumeroRelationStageMaitreDeStage,
                          [&](sl::TypeRelationStageMaitreDeStage& r) { r.Appreciation = AAppreciation; });
  return {};
}

TServiceRelationStageMaitreDeStage::TResultat TServiceRelationStageMaitreDeStage::Supprimer(
    Cardinal ANumeroRelationStageMaitreDeStage) {
  DetruireVerifie(LiensMaitres(FBaseXiVlq), ANumeroRelationStageMaitreDeStage);
  return {};
}

TServiceRelationStageMaitreDeStage::TResultat TServiceRelationStageMaitreDeStage::SupprimerTableau(
    const core::TCardinalDynArray& ATableauRelationsStageMaitreDeStage, TOption AOption) {
  return shared::SupprimerTableau(LiensMaitres(FBaseXiVlq), ATableauRelationsStageMaitreDeStage, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

// --- internship-teacher links

namespace {
sl::TXiRelationStageProfesseur& LiensProfesseurs(objectdb::TBaseXi* ABase) {
  return *BaseVlq(ABase).XiRelationStageProfesseur();
}
}  // namespace

TServiceRelationStageProfesseur::TResultat TServiceRelationStageProfesseur::CreerSurModele(
    const mc::TypeRelationStageProfesseur& ARelationStageProfesseur, Cardinal& ANumeroCree) {
  ANumeroCree =
      shared::CreerSurModele(LiensProfesseurs(FBaseXiVlq), LigneDe<sl::TypeRelationStageProfesseur>(ARelationStageProfesseur));
  return {};
}

TServiceRelationStageProfesseur::TResultat TServiceRelationStageProfesseur::Creer(Cardinal ANumeroStage,
                                                                                  Cardinal ANumeroProfesseur,
                                                                                  Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiStage()->VerifierReference(ANumeroStage, false);
  b.XiProfesseur()->VerifierReference(ANumeroProfesseur, false);
  ANumeroCree = shared::CreerArticle(LiensProfesseurs(FBaseXiVlq), [&](sl::TypeRelationStageProfesseur& r) {
    r.NumeroStage = ANumeroStage;
    r.NumeroProfesseur = ANumeroProfesseur;
  });
  return {};
}

TServiceRelationStageProfesseur::TResultat TServiceRelationStageProfesseur::Supprimer(
    Cardinal ANumeroRelationStageProfesseur) {
  DetruireVerifie(LiensProfesseurs(FBaseXiVlq), ANumeroRelationStageProfesseur);
  return {};
}

TServiceRelationStageProfesseur::TResultat TServiceRelationStageProfesseur::SupprimerTableau(
    const core::TCardinalDynArray& ATableauRelationsStageProfesseur, TOption AOption) {
  return shared::SupprimerTableau(LiensProfesseurs(FBaseXiVlq), ATableauRelationsStageProfesseur, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

// --- session-class links

namespace {
sl::TXiRelationSessionDeStageClasse& LiensClasses(objectdb::TBaseXi* ABase) {
  return *BaseVlq(ABase).XiRelationSessionDeStageClasse();
}
}  // namespace

TServiceRelationSessionDeStageClasse::TResultat TServiceRelationSessionDeStageClasse::CreerSurModele(
    const mc::TypeRelationSessionDeStageClasse& ARelationSessionDeStageClasse, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(LiensClasses(FBaseXiVlq),
                                       LigneDe<sl::TypeRelationSessionDeStageClasse>(ARelationSessionDeStageClasse));
  return {};
}

TServiceRelationSessionDeStageClasse::TResultat TServiceRelationSessionDeStageClasse::Creer(Cardinal ANumeroSessionDeStage,
                                                                                            Cardinal ANumeroClasse,
                                                                                            Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiSessionDeStage()->VerifierReference(ANumeroSessionDeStage, false);
  b.XiClasse()->VerifierReference(ANumeroClasse, false);
  ANumeroCree = shared::CreerArticle(LiensClasses(FBaseXiVlq), [&](sl::TypeRelationSessionDeStageClasse& r) {
    r.NumeroSessionDeStage = ANumeroSessionDeStage;
    r.NumeroClasse = ANumeroClasse;
  });
  return {};
}

TServiceRelationSessionDeStageClasse::TResultat TServiceRelationSessionDeStageClasse::Supprimer(
    Cardinal ANumeroRelationSessionDeStageClasse) {
  DetruireVerifie(LiensClasses(FBaseXiVlq), ANumeroRelationSessionDeStageClasse);
  return {};
}

TServiceRelationSessionDeStageClasse::TResultat TServiceRelationSessionDeStageClasse::SupprimerTableau(
    const core::TCardinalDynArray& ATableauRelationsSessionDeStageClasse, TOption AOption) {
  return shared::SupprimerTableau(LiensClasses(FBaseXiVlq), ATableauRelationsSessionDeStageClasse, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
