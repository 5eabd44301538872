#include "web/protocol/Objet_SessionXML.h"

#include <charconv>

#include "core/CryptageInternet.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "web/protocol/CryptageParametres.h"
#include "web/protocol/ParametresENT.h"
#include "webserver/ServeurHttp.h"

namespace web::protocol {

using core::String;
using core::StringView;
using webserver::typeEvenementAccesSurSite;
using E = TypeHttpErreurRequete;

namespace {

constexpr core::Cardinal kFenetreAvantAuthentification = 10;
constexpr core::Cardinal kFenetreApresAuthentification = 15;
constexpr char16_t kCryptageAucun[] = u"Aucun";
constexpr char16_t kCryptageAES[] = u"AES";

core::TDateTime Maintenant() { return platform::HorlogeCourante().Maintenant(); }
// Digits widen unit for unit: written without a UTF-8 text first.
String Texte(uint64_t v) {
  char c[20];
  return String(c, std::to_chars(c, c + sizeof c, v).ptr);
}

String HeureEnTexte(core::TDateTime ADate) { return DateHeureEnTexte(ADate).substr(11); }

// A value of the page of open sessions, inside a script's double quotes.
String ChaineScript(StringView ATexte) {
  String r;
  for (char16_t c : ATexte) {
    if (c == u'"' || c == u'\\') r.push_back(u'\\');
    if (c == u'<') {
      r += u"\\x3C";
      continue;
    }
    if (c < 0x20) continue;
    r.push_back(c);
  }
  return r;
}

}  // namespace

core::Cardinal TSuiviSessionsNonAuthentifiees::Nombre(const String& AAdresse) const {
  const auto it = FParAdresse.find(AAdresse);
  return it == FParAdresse.end() ? 0 : static_cast<core::Cardinal>(it->second.size());
}

std::vector<core::Cardinal> TSuiviSessionsNonAuthentifiees::Slots(const String& AAdresse) const {
  const auto it = FParAdresse.find(AAdresse);
  return it == FParAdresse.end() ? std::vector<core::Cardinal>{} : it->second;
}

void TSuiviSessionsNonAuthentifiees::Ajouter(const String& AAdresse, core::Cardinal ASlot) {
  FParAdresse[AAdresse].push_back(ASlot);
  const uint64_t arrivee = ++FDerniereArrivee;
  FParArrivee.emplace(arrivee, ASlot);
  FArrivees[ASlot] = arrivee;
}

uint64_t TSuiviSessionsNonAuthentifiees::Arrivee(core::Cardinal ASlot) const {
  const auto it = FArrivees.find(ASlot);
  return it == FArrivees.end() ? 0 : it->second;
}

void TSuiviSessionsNonAuthentifiees::Retirer(const String& AAdresse, core::Cardinal ASlot) {
  if (const auto arrivee = FArrivees.find(ASlot); arrivee != FArrivees.end()) {
    FParArrivee.erase(arrivee->second);
    FArrivees.erase(arrivee);
  }
  const auto it = FParAdresse.find(AAdresse);
  if (it == FParAdresse.end()) return;
  auto& slots = it->second;
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i] == ASlot) {
      slots[i] = slots.back();
      slots.pop_back();
      break;
    }
  // An address with no slot left is forgotten: the map stays as small as the
  // set of addresses logging in.
  if (slots.empty()) FParAdresse.erase(it);
}

core::Cardinal LireCardinalProtocole(StringView ATexte) {
  uint64_t v = 0;
  return LireDecimal(ATexte, v) && v <= 0xFFFFFFFFull ? static_cast<core::Cardinal>(v) : 0;
}

Objet_SessionXML::Objet_SessionXML(core::Cardinal ANumero, TypeFabriqueSessionUtilisateur AFabrique)
    : FIdentSession(static_cast<core::Integer>(ANumero)), NumeroSession(ANumero), FFabrique(std::move(AFabrique)) {}

void Objet_SessionXML::PrendreLaSession(core::Integer AIdentite) {
  Decompter();
  FAdresseIP.clear();
  MarquerLibre(false);
  NombreRequeteParvenu = 0;
  FDateDePremiereRequete = FDateDeDerniereRequete = Maintenant();
  FIdentSession = AIdentite;
  FCleAES = core::TCryptageInternet::GenererAleas(16);
  FDernierOrdreLu.Valide = false;
  FChallenge = core::TCryptageInternet::GenererAleas(16);
  FClePourChemins = core::TCryptageInternet::GenererAleas(16);
  NumeroOrdreDansCommunication = 0;
  AccesALaSessionUtilisateur.reset();
}

void Objet_SessionXML::Decompter() {
  if (!FCompteNonAuthentifiee) return;
  FCompteNonAuthentifiee = false;
  if (FSuivi) FSuivi->Retirer(FAdresseIP, NumeroSession);
}

void Objet_SessionXML::Liberer() {
  ProvoquerExpirationSessionUtilisateur();
  MarquerLibre(true);
  Decompter();
}

void Objet_SessionXML::MarquerLibre(bool ALibre) {
  if (FSuivi && ALibre != FEstLibre) {
    if (ALibre)
      FSuivi->FOccupes -= FSuivi->FOccupes > 0 ? 1 : 0;
    else
      ++FSuivi->FOccupes;
  }
  FEstLibre = ALibre;
}

bool Objet_SessionXML::EstAuthentifie() const {
  return AccesALaSessionUtilisateur && AccesALaSessionUtilisateur->EstAuthentifie();
}

webserver::TypeGenreEspace Objet_SessionXML::GenreEspace() const {
  return AccesALaSessionUtilisateur ? AccesALaSessionUtilisateur->GenreEspace() : webserver::TypeGenreEspace::Espace_Commun;
}

core::Cardinal Objet_SessionXML::RenvoyerNumeroAccesUtilisateur() const {
  return AccesALaSessionUtilisateur ? AccesALaSessionUtilisateur->NumeroAccesUtilisateur() : 0;
}

void Objet_SessionXML::ProvoquerExpirationSessionUtilisateur() {
  if (AccesALaSessionUtilisateur) AccesALaSessionUtilisateur->ProvoquerExpirationSessionUtilisateur();
}

core::Cardinal Objet_SessionXML::NumeroOrdreLu(StringView ATexte, bool AAvecCle) const {
  TypeOrdreLu& lu = FDernierOrdreLu;
  if (lu.Valide && lu.AvecCle == AAvecCle && lu.Texte == ATexte) return lu.Valeur;
  lu.Valeur = LireCardinalProtocole(
      DecrypterParametre(ATexte, AAvecCle ? StringView(FCleAES) : StringView(), false, kModeRijndaelUtf8));
  lu.Texte = ATexte;
  lu.AvecCle = AAvecCle;
  lu.Valide = true;
  return lu.Valeur;
}

core::Cardinal Objet_SessionXML::LireNumeroOrdre(StringView ANumeroOrdre) const {
  if (!FEstLibre && EstAuthentifie()) {
    if (!EstAuFormatRijndaelUtf8(ANumeroOrdre)) return 0;
    return NumeroOrdreLu(ANumeroOrdre, true);
  }
  return NumeroOrdreLu(ANumeroOrdre, false);
}

bool Objet_SessionXML::TesterNumeroOrdre(bool AAccepter, bool AApresAuthentification, String& ANumeroOrdre) {
  core::Cardinal v = 0;
  // Once authenticated only the session key's cipher counts: mode 1 would
  // pass a plain text through.
  if (!AApresAuthentification || EstAuFormatRijndaelUtf8(ANumeroOrdre))
    v = NumeroOrdreLu(ANumeroOrdre, AApresAuthentification);
  ANumeroOrdre = Texte(v);
  const uint64_t n = NumeroOrdreDansCommunication;
  const uint64_t fenetre = AApresAuthentification ? kFenetreApresAuthentification : kFenetreAvantAuthentification;
  const bool accepte = n < v && v < n + fenetre;
  if (accepte && AAccepter) NumeroOrdreDansCommunication = v;
  return accepte;
}

bool Objet_SessionXML::TesterLaValiditeDuNumeroOrdre(StringView ANumeroOrdre) {
  if (!AccesALaSessionUtilisateur) return false;
  String ordre(ANumeroOrdre);
  const bool dansFenetre = TesterNumeroOrdre(false, EstAuthentifie(), ordre);
  return dansFenetre && !EstLiberable();
}

String Objet_SessionXML::ComposerNumeroOrdreSuivant(bool ASansCle) {
  ++NumeroOrdreDansCommunication;
  return CrypterParametre(Texte(NumeroOrdreDansCommunication), ASansCle ? StringView() : StringView(FCleAES), false,
                          kModeRijndaelUtf8);
}

String Objet_SessionXML::Encadrer(bool ASansCle, StringView APayload) {
  const String ordre = ComposerNumeroOrdreSuivant(ASansCle);
  String r = Texte(NumeroSession);
  r.reserve(r.size() + ordre.size() + APayload.size() + 4);
  r += u"##";
  r += ordre;
  r += u"&&";
  r += APayload;
  return r;
}

namespace {

// With CAS on and direct access to the spaces off, the relay's tokens are
// the road in: a password opens a space from a privileged address only.
bool MotDePasseAdmis(const webserver::TBlackListServeurHttp* AListe, StringView AAdresse) {
  const auto parametres = ObtenirGestionParametresENT();
  if (!parametres || !parametres->GetActivationCAS() || parametres->GetAutorisesAccesDirectAuxEspaces()) return true;
  return AListe && AListe->EstPrivilegiee(AAdresse);
}

}  // namespace

void Objet_SessionXML::Execute(webserver::TKxConnexionHttp& AClient, webserver::TBlackListServeurHttp* ABlackList,
                               TypeAppelFonction& AAppel) {
  auto evenement = typeEvenementAccesSurSite::E_A_AccesSurPagePublique;
  String& ANumeroOrdre = AAppel.NumeroOrdre;
  String& AReponse = AAppel.Reponse;
  TypeHttpErreurRequete& AErreur = AAppel.Erreur;
  const StringView AParametre = AAppel.Parametre;
  AErreur = E::HttpErreurRequete_Aucune;
  auto refuser = [&](E ACode) {
    AReponse = SessionErreur.RenvoyerErreur(ACode);
    AErreur = ACode;
    evenement = typeEvenementAccesSurSite::E_A_AccesSurPagePriveRefuse;
  };
  auto executer = [&](StringView AParametreDecode, StringView ACle, bool AEncoder) {
    String reponse;
    if (!AccesALaSessionUtilisateur->EstAuthentifie())
      AccesALaSessionUtilisateur->SetMotDePasseAdmis(MotDePasseAdmis(ABlackList, FAdresseIP));
    AccesALaSessionUtilisateur->Execute(evenement, AAppel.NomFonction, reponse, AErreur, AAppel.IdentifiantCAS,
                                        AAppel.AvecCAS, ANumeroOrdre, AAppel.IdSaisie, AParametreDecode,
                                        AAppel.EspaceFormulaire);
    ++NombreRequeteParvenu;
    AReponse = Encadrer(ACle.empty(), AEncoder ? CrypterParametre(reponse, ACle, false, kModeClientLeger) : reponse);
  };

  const bool premiereRequete = NombreRequeteParvenu == 0;
  if (premiereRequete) {
    // The address through the server's trusted extraction: X-Forwarded-For
    // counts only from a configured proxy.
    FAdresseIP = AClient.GetAdresseClient();
    if (FSuivi && !FCompteNonAuthentifiee) {
      FSuivi->Ajouter(FAdresseIP, NumeroSession);
      FCompteNonAuthentifiee = true;
    }
    const bool ordreAccepte = TesterNumeroOrdre(true, false, ANumeroOrdre);
    AccesALaSessionUtilisateur = FFabrique ? FFabrique(NumeroSession, FCleAES, FChallenge) : nullptr;
    const String parametre =
        AccesALaSessionUtilisateur ? DecrypterParametre(AParametre, u"", false, kModeClientLeger) : String();
    if (parametre.empty() || !ordreAccepte)
      refuser(parametre.empty() && !ordreAccepte ? E::HttpErreurRequete_PageExpiree_4
              : !ordreAccepte                    ? E::HttpErreurRequete_PageExpiree_2
                                                 : E::HttpErreurRequete_PageExpiree_3);
    else
      executer(parametre, u"", true);
  } else if (const bool authentifie = EstAuthentifie(), termine = EstLiberable(),
             expire = AccesALaSessionUtilisateur && AccesALaSessionUtilisateur->AExpire();
             !authentifie || termine || expire) {
    const bool ordreAccepte = TesterNumeroOrdre(true, false, ANumeroOrdre);
    const String parametre = DecrypterParametre(AParametre, u"", false, kModeClientLeger);
    if (ordreAccepte && !parametre.empty()) {
      // An ended session's user never answers again: a keyless call on the
      // freed slot would otherwise reach whoever had authenticated there.
      if (termine || expire)
        refuser(E::HttpErreurRequete_PageExpiree_1);
      else
        executer(parametre, u"", true);
    } else {
      refuser(!ordreAccepte && parametre.empty() ? E::HttpErreurRequete_PageExpiree_9
              : parametre.empty()                ? E::HttpErreurRequete_PageExpiree_8
                                                 : E::HttpErreurRequete_PageExpiree_7);
    }
  } else if (!TesterNumeroOrdre(true, true, ANumeroOrdre)) {
    refuser(E::HttpErreurRequete_PageExpiree_6);
  } else {
    // "Aucun" would take a plain parameter and send a plain answer: refused
    // as undecodable, like an "AES" text that is not enciphered.
    String parametre;
    if (AAppel.Cryptage == kCryptageAES) {
      if (EstAuFormatRijndaelUtf8(AParametre)) parametre = DecrypterParametre(AParametre, FCleAES, false, kModeRijndaelUtf8);
    } else if (AAppel.Cryptage != kCryptageAucun) {
      parametre = DecrypterParametre(AParametre, FCleAES, false, kModeClientLeger);
    }
    if (parametre.empty())
      refuser(E::HttpErreurRequete_PageExpiree_5);
    else
      executer(parametre, FCleAES, true);
  }
  if (ABlackList) ABlackList->AjouterEvenementSurBlackList(AClient, evenement);
  FDateDeDerniereRequete = Maintenant();
  // A refused first call gave the client no slot number: the slot goes back
  // at once rather than wait for its life, so refused calls fill nothing.
  if (premiereRequete && AErreur != E::HttpErreurRequete_Aucune)
    Liberer();
  else if (FCompteNonAuthentifiee && EstAuthentifie())
    Decompter();
}

bool Objet_SessionXML::EstLiberable(bool AReprendre) {
  if (FEstLibre) return true;
  const bool expire = AccesALaSessionUtilisateur && AccesALaSessionUtilisateur->AExpire();
  const core::TDateTime maintenant = Maintenant();
  // The short life runs from the slot's first call: calling again does not
  // keep a login that never completes.
  const bool vieCourteFinie = AReprendre && FSuivi && !EstAuthentifie() &&
                              SecondesEntieres(FDateDePremiereRequete, maintenant) > FSuivi->FDureeEnSecondes;
  if (!expire && !vieCourteFinie &&
      SecondesEntieres(FDateDeDerniereRequete, maintenant) <= FTempsExpirationSessionEnSecondes)
    return false;
  core::Cardinal utilisateur = RenvoyerNumeroAccesUtilisateur();
  webserver::TypeGenreEspace genre = GenreEspace();
  if (utilisateur != 0 && FTraceConnexion) {
    const auto* u = AccesALaSessionUtilisateur.get();
    FTraceConnexion(u"<Connexion D1=\"" + HeureEnTexte(FDateDePremiereRequete) + u"\" D2=\"" +
                    HeureEnTexte(FDateDeDerniereRequete) + u"\" E=\"" + Texte(static_cast<uint64_t>(genre)) +
                    u"\" N=\"" + Texte(u->IdentAccesUtilisateur()) + u"\" S=\"" + Texte(NumeroSession) + u"\" O=\"" +
                    Texte(NombreRequeteParvenu) + u"\" P=\"" +
                    platform::U16(std::to_string(u->NombreChangementOnglet())) + u"\"/>");
  }
  MarquerLibre(true);
  Decompter();
  if (FLogDeconnexionEvenement) {
    core::TDateTime premiere = FDateDePremiereRequete, derniere = FDateDeDerniereRequete;
    if (SecondesEntieres(premiere, derniere) < 20) derniere += 20.0 / 86400.0;
    core::Cardinal nombre = NombreRequeteParvenu;
    FLogDeconnexionEvenement(*this, premiere, derniere, utilisateur, genre, nombre);
  }
  return true;
}

String Objet_SessionXML::InformationSurLASessionHTML() {
  if (EstLiberable()) return {};
  const auto* u = AccesALaSessionUtilisateur.get();
  const auto valeur = [](StringView v) { return u",\"" + ChaineScript(v) + u"\""; };
  return u"AjouterConnexion (" + (u ? ChaineScript(u->RenvoyerNomEspace()) : String()) +
         valeur(u ? u->RenvoyerNomUtilisateur() : String()) + valeur(FAdresseIP) +
         valeur(DateHeureEnTexte(FDateDePremiereRequete)) + valeur(DateHeureEnTexte(FDateDeDerniereRequete)) +
         valeur(Texte(NumeroSession)) + valeur(Texte(NombreRequeteParvenu)) + u");\r\n";
}

}  // namespace web::protocol
