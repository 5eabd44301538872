#include "business/people/VlqMaitreDeStage.h"

#include <string>

#include "business/people/LibellesReferenceVlq.h"
#include "business/people/VlqCivilite.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqEntreprise.h"
#include "core/Chaines.h"
#include "core/Encodage.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "platform/Aleatoire.h"
#include "platform/Collation.h"
#include "platform/Crypto.h"

namespace business::people {

namespace {

namespace mc = model::contracts;
using model::schoollife::TXiMaitreDeStage;
using model::shared::TypeChaineCourte25;

constexpr size_t kTailleBaseLogin = 5;

TXiMaitreDeStage* Table(const char* AOperation) { return BaseXiVlqCourante(AOperation).XiMaitreDeStage(); }

const TypeMaitreDeStage* Ligne(const char* AOperation, Cardinal ANumero) {
  const TXiMaitreDeStage* t = ANumero ? Table(AOperation) : nullptr;
  return t ? t->Lire(ANumero) : nullptr;
}

// The row, or the table's missing-row exception.
TypeMaitreDeStage Exige(const char* AOperation, Cardinal ANumero) {
  TXiMaitreDeStage* t = Table(AOperation);
  if (!t) throw std::logic_error(std::string(AOperation) + " : aucune table des ma\xC3\xAEtres de stage");
  return t->Get(ANumero);
}

Cardinal DeNoms(TXiMaitreDeStage* ATable, Cardinal ANumeroEntreprise, const String& ANom, const String& APrenoms) {
  if (!ATable) return 0;
  const String nom = TypeChaineCourte25(ANom).TexteSansControle();
  const String prenoms = TypeChaineCourte25(APrenoms).TexteSansControle();
  TypeMaitreDeStage cle{};
  cle.NumeroEntreprise = ANumeroEntreprise;
  cle.Nom = nom;
  cle.Prenoms = prenoms;
  return ChercherParLibelle(ATable, ATable->IndexParEntrepriseNomEtPrenom(), cle, 0, [&](const TypeMaitreDeStage& m) {
    return m.NumeroEntreprise == ANumeroEntreprise && LibellesEgaux(m.Nom, nom) && LibellesEgaux(m.Prenoms, prenoms);
  });
}

String EnDecimal(Cardinal AValeur) {
  const std::string d = std::to_string(AValeur);
  return String(d.begin(), d.end());
}

// Upper case, without hyphens, underscores, commas and apostrophes; blanks stay.
String NettoyerPourLogin(const String& ATexte) {
  String r = platform::EnMajuscules(ATexte);
  core::TMethodesChaine::EnleverCaracteres(r, u"-_,'");
  return r;
}

// Digits from 0 to 8 up to five characters, from the cryptographic generator.
void CompleterDeChiffres(String& ABase) {
  while (ABase.size() < kTailleBaseLogin) ABase += static_cast<char16_t>(u'0' + platform::EntierAleatoireCrypto(9));
}

core::TypeLoginCrypte PremierLoginLibre(const String& ABase, Cardinal ANoArticleCourant) {
  core::TypeLoginCrypte login = core::ChaineVersLoginCrypte(ABase);
  // The suffix grows until the login is free: there are fewer tutors than numbers.
  for (Cardinal i = 1; TGestionMaitreDeStage::LeLoginEstDejaUtilise(login, ANoArticleCourant); ++i)
    login = core::ChaineVersLoginCrypte(ABase + EnDecimal(i));
  return login;
}

String Telephone(const String& ANumero, bool AAvecEspaces) { return TelephoneAvecEspaces(ANumero, AAvecEspaces); }

String Initiale(const String& ATexte) { return ATexte.empty() ? String() : platform::EnMajuscules(ATexte.substr(0, 1)); }

template <class F>
bool Appel(F&& AAppel) {
  return mc::EnveloppeBooleenne<mc::IServiceMaitreDeStage>(ProxiesBaseCourante(), std::forward<F>(AAppel));
}

}  // namespace

// --- TMaitreDeStage

Cardinal TMaitreDeStage::GetArticleNumero(Cardinal ANumeroEntreprise, const String& ANom, const String& APrenoms) {
  return DeNoms(Table("TMaitreDeStage.GetArticleNumero"), ANumeroEntreprise, ANom, APrenoms);
}

Cardinal TMaitreDeStage::GetArticleNumero(Cardinal A_IBase, Cardinal ANumeroEntreprise, const String& ANom,
                                          const String& APrenoms) {
  return DeNoms(BaseXiVlqDeRang(A_IBase, "TMaitreDeStage.GetArticleNumero").XiMaitreDeStage(), ANumeroEntreprise, ANom,
                APrenoms);
}

bool TMaitreDeStage::Existe(Cardinal ANumeroEntreprise, const String& ANom, const String& APrenoms) {
  return GetArticleNumero(ANumeroEntreprise, ANom, APrenoms) != 0;
}

Cardinal TMaitreDeStage::GetArticleNumeroPourParseur(Cardinal ANumeroEntreprise, const String& ANom) {
  TXiMaitreDeStage* t = Table("TMaitreDeStage.GetArticleNumeroPourParseur");
  if (!t) return 0;
  const String nom = TypeChaineCourte25(ANom).TexteSansControle();
  TypeMaitreDeStage cle{};
  cle.NumeroEntreprise = ANumeroEntreprise;
  cle.Nom = nom;
  const auto accepter = [&](const TypeMaitreDeStage& m) {
    return (ANumeroEntreprise == 0 || m.NumeroEntreprise == ANumeroEntreprise) && LibellesEgaux(m.Nom, nom);
  };
  return ANumeroEntreprise ? ChercherParLibelle(t, t->IndexParEntrepriseNomEtPrenom(), cle, 2, accepter)
                           : ChercherParLibelle(t, t->IndexParNomEtPrenom(), cle, 1, accepter);
}

Cardinal TMaitreDeStage::GetArticleNumeroParLogin(const core::TypeLoginCrypte& ALogin) {
  TXiMaitreDeStage* t = Table("TMaitreDeStage.GetArticleNumeroParLogin");
  if (!t) return 0;
  TypeMaitreDeStage cle{};
  cle.Login = ALogin;
  return t->IndexParLogin()->TrouverNumero(cle, 1);
}

bool TMaitreDeStage::EstExtrait(Cardinal ANumero) {
  const TypeMaitreDeStage* m = Ligne("TMaitreDeStage.EstExtrait", ANumero);
  return m && m->EstExtrait;
}

bool TMaitreDeStage::EstMasque(Cardinal ANumero) {
  const TypeMaitreDeStage* m = Ligne("TMaitreDeStage.EstMasque", ANumero);
  return m && m->MasquerMDP;
}

core::TypeMotDePasseCrypte TMaitreDeStage::GetMotDePasseAleatoire() {
  String clair = core::TCustomCodage::GetRandomString(12, true, true, false);
  const core::TypeMotDePasseCrypte r = core::ChaineVersMotDePasseCrypte(clair);
  platform::EffacerSecret(clair.data(), clair.size() * sizeof(char16_t));
  return r;
}

// --- TGestionMaitreDeStage

bool TGestionMaitreDeStage::LeLoginEstDejaUtilise(const core::TypeLoginCrypte& ALogin, Cardinal ANoArticleCourant) {
  TXiMaitreDeStage* t = Table("TGestionMaitreDeStage.LeLoginEstDejaUtilise");
  if (!t) return false;
  TypeMaitreDeStage cle{}, ligne{};
  cle.Login = ALogin;
  return ParcourirAvecCurseur(t->IndexParLogin(), cle, 1, ligne, [&](Cardinal n) { return n != ANoArticleCourant; });
}

bool TGestionMaitreDeStage::LeLoginEstVide(const core::TypeLoginCrypte& ALogin) {
  return core::LoginCrypteVersChaine(ALogin).empty();
}

core::TypeLoginCrypte TGestionMaitreDeStage::GetLoginAleatoire(Cardinal ANoArticleCourant) {
  core::TypeLoginCrypte login;
  do {
    login = core::ChaineVersLoginCrypte(core::TCustomCodage::GetRandomString(5, true, false, false));
  } while (LeLoginEstDejaUtilise(login, ANoArticleCourant));
  return login;
}

core::TypeLoginCrypte TGestionMaitreDeStage::GetLoginDeNom(const String& ANom, const String& APrenom,
                                                           Cardinal ANoArticleCourant) {
  const String nom = NettoyerPourLogin(ANom), prenom = NettoyerPourLogin(APrenom);
  String base = nom;
  if (nom.size() < kTailleBaseLogin) {
    base += prenom.substr(0, kTailleBaseLogin - nom.size());
    CompleterDeChiffres(base);
  }
  return PremierLoginLibre(base, ANoArticleCourant);
}

core::TypeLoginCrypte TGestionMaitreDeStage::GetLoginDeNomEtPrenom(const String& ANom, const String& APrenom,
                                                                   Cardinal ANoArticleCourant) {
  String base = NettoyerPourLogin(ANom).substr(0, 3) + NettoyerPourLogin(APrenom).substr(0, 2);
  CompleterDeChiffres(base);
  return PremierLoginLibre(base, ANoArticleCourant);
}

core::TypeLoginCrypte TGestionMaitreDeStage::GetInitialisationLogin(const String& ANom, const String& APrenoms,
                                                                    const core::TypeLoginCrypte& ALogin) {
  return LeLoginEstVide(ALogin) ? GetLoginDeNom(ANom, APrenoms, 0) : ALogin;
}

core::TypeMotDePasseCrypte TGestionMaitreDeStage::GetInitialisationMotDePasse(
    const core::TypeMotDePasseCrypte& AMotDePasse) {
  return core::MotDePasseCrypteVersChaine(AMotDePasse).empty() ? GetMotDePasseAleatoire() : AMotDePasse;
}

core::TypeLoginCrypte TGestionMaitreDeStage::GetLogin(Cardinal ANumero) {
  const TypeMaitreDeStage* m = Ligne("TGestionMaitreDeStage.GetLogin", ANumero);
  return m ? m->Login : core::ChaineVersLoginCrypte(u"");
}

core::TypeMotDePasseCrypte TGestionMaitreDeStage::GetMotDePasse(Cardinal ANumero) { return MotDePasseMaitreDeStage(ANumero); }

// --- TChaineMaitreDeStage

String TChaineMaitreDeStage::StrEntreprise(const TypeMaitreDeStage& M) {
  return TChaineEntreprise::StrRaisonSociale(M.NumeroEntreprise);
}
String TChaineMaitreDeStage::StrEntreprise(Cardinal N) { return StrEntreprise(Exige("StrEntreprise", N)); }
String TChaineMaitreDeStage::StrCivilite(const TypeMaitreDeStage& M) {
  return M.NumeroCivilite ? TCivilite::StrNom(M.NumeroCivilite) : String();
}
String TChaineMaitreDeStage::StrCivilite(Cardinal N) { return StrCivilite(Exige("StrCivilite", N)); }
String TChaineMaitreDeStage::StrNom(Cardinal N) { return Exige("StrNom", N).Nom; }
String TChaineMaitreDeStage::StrPrenoms(Cardinal N) { return Exige("StrPrenoms", N).Prenoms; }
String TChaineMaitreDeStage::StrEmail(Cardinal N) { return Exige("StrEmail", N).EMail; }
String TChaineMaitreDeStage::StrIndicatifPortable(Cardinal N) {
  return Exige("StrIndicatifPortable", N).TelephonePortable.Indicatif;
}

String TChaineMaitreDeStage::StrNomEtPrenoms(const TypeMaitreDeStage& M, TypeModeNomEtPrenom AMode,
                                             bool AAvecCivilite) {
  using Mode = TypeModeNomEtPrenom;
  String r;
  switch (AMode) {
    case Mode::MNP_Nom_IPrenom:
      r = M.Nom;
      if (!M.Prenoms.empty()) r += u" " + Initiale(M.Prenoms) + u".";
      return model::shared::Rogner(r);
    case Mode::MNP_INom_IPrenom: {
      r = model::shared::Rogner(Initiale(M.Nom) + Initiale(M.Prenoms));
      if (r.size() == 1) r += u".";
      return r;
    }
    case Mode::MNP_IPrenom_Nom:
      if (!M.Prenoms.empty()) r = Initiale(M.Prenoms) + u".";
      if (!M.Nom.empty()) r += u" " + M.Nom;
      return model::shared::Rogner(r);
    default:
      break;
  }
  if (AAvecCivilite) r = StrCivilite(M) + u" ";
  switch (AMode) {
    case Mode::MNP_Nom: r += M.Nom; break;
    case Mode::MNP_Prenom: r += M.Prenoms; break;
    case Mode::MNP_Nom_Prenom:
      r += M.Nom;
      if (!M.Prenoms.empty()) r += u" " + M.Prenoms;
      break;
    case Mode::MNP_Prenom_Nom:
      if (!M.Prenoms.empty()) r += M.Prenoms + u" ";
      r += M.Nom;
      break;
    default: break;
  }
  return model::shared::Rogner(r);
}
String TChaineMaitreDeStage::StrNomEtPrenoms(Cardinal N, TypeModeNomEtPrenom AMode, bool AAvecCivilite) {
  return StrNomEtPrenoms(Exige("StrNomEtPrenoms", N), AMode, AAvecCivilite);
}

String TChaineMaitreDeStage::StrTelFixe(const TypeMaitreDeStage& M, bool A) { return Telephone(M.TelephoneFixe, A); }
String TChaineMaitreDeStage::StrTelFixe(Cardinal N, bool A) { return StrTelFixe(Exige("StrTelFixe", N), A); }
String TChaineMaitreDeStage::StrTelPortable(const TypeMaitreDeStage& M, bool A) {
  return Telephone(M.TelephonePortable.Numero, A);
}
String TChaineMaitreDeStage::StrTelPortable(Cardinal N, bool A) {
  return StrTelPortable(Exige("StrTelPortable", N), A);
}
String TChaineMaitreDeStage::StrFax(const TypeMaitreDeStage& M, bool A) { return Telephone(M.NumeroFax, A); }
String TChaineMaitreDeStage::StrFax(Cardinal N, bool A) { return StrFax(Exige("StrFax", N), A); }

String TChaineMaitreDeStage::StrLogin(const TypeMaitreDeStage& M, Cardinal ANumeroProfesseur) {
  return ANumeroProfesseur ? String() : StrLoginEnClair(M);
}
String TChaineMaitreDeStage::StrLogin(Cardinal N, Cardinal ANumeroProfesseur) {
  return StrLogin(Exige("StrLogin", N), ANumeroProfesseur);
}
String TChaineMaitreDeStage::StrLoginEnClair(const TypeMaitreDeStage& M) { return core::LoginCrypteVersChaine(M.Login); }
String TChaineMaitreDeStage::StrLoginEnClair(Cardinal N) { return StrLoginEnClair(Exige("StrLoginEnClair", N)); }
String TChaineMaitreDeStage::StrMotDePasse(const TypeMaitreDeStage& M, bool AUtiliseMasque) {
  return AUtiliseMasque && M.MasquerMDP ? String(u"*****") : core::MotDePasseCrypteVersChaine(M.MotDePasse);
}
String TChaineMaitreDeStage::StrMotDePasse(Cardinal N, bool AUtiliseMasque) {
  return StrMotDePasse(Exige("StrMotDePasse", N), AUtiliseMasque);
}
String TChaineMaitreDeStage::StrFonction(const TypeMaitreDeStage& M) {
  return M.NumeroFonctionEntreprise
             ? detail::ChampDe(BaseXiVlqCourante("TChaineMaitreDeStage.StrFonction").XiFonctionEntreprise(),
                               M.NumeroFonctionEntreprise, &model::shared::TypeFonctionEntreprise::Nom)
             : String();
}
String TChaineMaitreDeStage::StrFonction(Cardinal N) { return StrFonction(Exige("StrFonction", N)); }

core::TypeMotDePasseCrypte MotDePasseMaitreDeStageCourant() {
  const TXiMaitreDeStage* t = Table("MotDePasseMaitreDeStageCourant");
  return t && t->NumArticleCourant ? t->ArticleCourant.MotDePasse : core::ChaineVersMotDePasseCrypte(u"");
}

core::TypeMotDePasseCrypte MotDePasseMaitreDeStage(Cardinal ANumero) {
  const TypeMaitreDeStage* m = Ligne("MotDePasseMaitreDeStage", ANumero);
  return m ? m->MotDePasse : core::ChaineVersMotDePasseCrypte(u"");
}

bool ModifierSMSAutoriseMaitreDeStage(Cardinal ANumero, bool AValeur) {
  return Appel([&](mc::IServiceMaitreDeStage& s) { return s.ModifierSMSAutorise(ANumero, AValeur); });
}
bool ModifierDestinataireBulletinMaitreDeStage(Cardinal ANumero, bool AValeur) {
  return Appel([&](mc::IServiceMaitreDeStage& s) { return s.ModifierDestinataireBulletin(ANumero, AValeur); });
}
bool ModifierDestinataireCourrierMaitreDeStage(Cardinal ANumero, bool AValeur) {
  return Appel([&](mc::IServiceMaitreDeStage& s) { return s.ModifierDestinataireCourrier(ANumero, AValeur); });
}
bool ModifierLoginCASMaitreDeStage(Cardinal ANumero, const core::TypeLoginCrypte& ALoginCAS) {
  String hexa = mc::ArgumentContrat(ALoginCAS);
  const bool r = Appel([&](mc::IServiceMaitreDeStage& s) { return s.ModifierLoginCAS(ANumero, hexa); });
  platform::EffacerSecret(hexa.data(), hexa.size() * sizeof(char16_t));
  return r;
}

}  // namespace business::people
