#include "webserver/WebService.h"

#include <strings.h>

#include "platform/Aleatoire.h"
#include "platform/Crypto.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/FluxTexte.h"
#include "webserver/HttpOutils.h"
#include "webserver/JournauxHttp.h"
#include "webserver/ReponseHttp.h"
#include "webserver/TypesMIME.h"
#include "platform/Hexa.h"

namespace webserver {

using core::String;
using core::StringView;
using platform::U16;
using platform::U8;

namespace {

std::string Hex(const uint8_t* o, size_t n) { return platform::EnHexa(o, n); }

std::string Md5Hex(std::string_view s) {
  const auto b = platform::Md5(s);
  return Hex(b.data(), b.size());
}


// key=value, key="quoted, value" pairs of a Digest header.
std::map<std::string, std::string> ParametresDigest(std::string_view s) {
  std::map<std::string, std::string> r;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == ',')) ++i;
    const size_t egal = s.find('=', i);
    if (egal == std::string_view::npos) break;
    std::string cle(s.substr(i, egal - i));
    while (!cle.empty() && cle.back() == ' ') cle.pop_back();
    for (auto& c : cle) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    i = egal + 1;
    std::string valeur;
    if (i < s.size() && s[i] == '"') {
      for (++i; i < s.size() && s[i] != '"'; ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) ++i;
        valeur.push_back(s[i]);
      }
      ++i;
    } else {
      while (i < s.size() && s[i] != ',') valeur.push_back(s[i++]);
      while (!valeur.empty() && valeur.back() == ' ') valeur.pop_back();
    }
    r[cle] = valeur;
  }
  return r;
}

}  // namespace

TWebServiceAuthentification::TWebServiceAuthentification(StringView ALogin, TypeAuthentification AGenre,
                                                         StringView ARoyaume, StringView AMotDePasseEncode)
    : FLogin(U8(ALogin)), FRoyaume(U8(ARoyaume)), FHa1(U8(MinusculeAscii(AMotDePasseEncode))), FGenre(AGenre) {}

String TWebServiceAuthentification::EncoderMotDePasse(StringView ALogin, StringView ARoyaume, StringView AMotDePasse) {
  return U16(Md5Hex(U8(ALogin) + ":" + U8(ARoyaume) + ":" + U8(AMotDePasse)));
}

bool TWebServiceAuthentification::MotDePasseVide() const {
  return FHa1.empty() || FHa1 == Md5Hex(FLogin + ":" + FRoyaume + ":");
}

std::string TWebServiceAuthentification::NouveauDefi() {
  if (FGenre == TypeAuthentification::AuthBasic) return "Basic realm=\"" + FRoyaume + "\"";
  const uint64_t maintenant = platform::HorlogeCourante().TicksMs();
  // Every nonce lives as long: the oldest are at the front, expired or not.
  while (!FOrdreNonces.empty()) {
    const auto it = FNonces.find(FOrdreNonces.front());
    const bool garder = it != FNonces.end() && it->second.Expiration > maintenant && FNonces.size() < NombreMaxNonces;
    if (garder) break;
    if (it != FNonces.end()) FNonces.erase(it);
    FOrdreNonces.pop_front();
  }
  uint8_t octets[16];
  platform::OctetsAleatoires(octets, sizeof octets);
  const std::string nonce = Hex(octets, sizeof octets);
  FNonces[nonce] = {maintenant + DureeNonceMs, 0};
  FOrdreNonces.push_back(nonce);
  return "Digest realm=\"" + FRoyaume + "\", qop=\"auth\", algorithm=MD5, nonce=\"" + nonce + "\"";
}

bool TWebServiceAuthentification::VerifierBasic(const std::string& AValeur) const {
  const auto decode = platform::Base64Decoder(AValeur);
  if (!decode) return false;
  const std::string paire(decode->begin(), decode->end());
  const size_t dp = paire.find(':');
  if (dp == std::string::npos || paire.substr(0, dp) != FLogin) return false;
  return platform::EgalTempsConstant(Md5Hex(FLogin + ":" + FRoyaume + ":" + paire.substr(dp + 1)), FHa1);
}

bool TWebServiceAuthentification::VerifierDigest(const std::string& AValeur, const TKxConnexionHttp& AConnexion) {
  auto p = ParametresDigest(AValeur);
  if (p["username"] != FLogin || p["realm"] != FRoyaume || p["uri"] != AConnexion.Requete().Cible) return false;
  auto it = FNonces.find(p["nonce"]);
  if (it == FNonces.end() || it->second.Expiration <= platform::HorlogeCourante().TicksMs()) return false;
  const std::string ha2 = Md5Hex(AConnexion.Requete().Methode + ":" + p["uri"]);
  std::string attendu;
  if (p.count("qop")) {
    if (p["qop"] != "auth" || p["nc"].empty() || p["cnonce"].empty()) return false;
    char* fin = nullptr;
    const uint64_t compte = std::strtoull(p["nc"].c_str(), &fin, 16);
    if (*fin != '\0' || compte <= it->second.DernierCompte) return false;
    attendu = Md5Hex(FHa1 + ":" + p["nonce"] + ":" + p["nc"] + ":" + p["cnonce"] + ":auth:" + ha2);
    if (!platform::EgalTempsConstant(attendu, p["response"])) return false;
    it->second.DernierCompte = compte;
    return true;
  }
  // Without qop a nonce serves once.
  attendu = Md5Hex(FHa1 + ":" + p["nonce"] + ":" + ha2);
  if (!platform::EgalTempsConstant(attendu, p["response"])) return false;
  FNonces.erase(it);
  return true;
}

bool TWebServiceAuthentification::Verifier(const TKxConnexionHttp& AConnexion, std::string& ADefi) {
  if (FGenre == TypeAuthentification::AuthAucune) return true;
  const std::string* entete = AConnexion.Requete().Entete("Authorization");
  bool ok = false;
  if (entete && !MotDePasseVide()) {
    if (FGenre == TypeAuthentification::AuthBasic && strncasecmp(entete->c_str(), "Basic ", 6) == 0)
      ok = VerifierBasic(entete->substr(6));
    else if (FGenre == TypeAuthentification::AuthDigest && strncasecmp(entete->c_str(), "Digest ", 7) == 0)
      ok = VerifierDigest(entete->substr(7), AConnexion);
  }
  if (!ok) ADefi = NouveauDefi();
  return ok;
}

// ---- SOAP envelope ----

namespace {
const char16_t* KEnveloppe = u"http://schemas.xmlsoap.org/soap/envelope/";

StringView NomLocal(StringView nom) {
  const size_t dp = nom.find(u':');
  return dp == StringView::npos ? nom : nom.substr(dp + 1);
}
}  // namespace

String TMessageSoap::Parametre(StringView ANom) const {
  for (const auto& [nom, valeur] : Parametres)
    if (nom == ANom) return valeur;
  return {};
}

const TMessageSoap::TMembres* TMessageSoap::MembresDe(StringView ANom) const {
  for (const auto& [nom, membres] : Structures)
    if (nom == ANom) return &membres;
  return nullptr;
}

namespace {
// Start tags in the raw text, counted before any parse: a tree of millions
// of elements costs hundreds of megabytes once built. '<' in a comment or a
// CDATA section counts too, which only errs on the side of refusal.
size_t NombreBalisesOuvrantes(std::string_view xml, size_t plafond) {
  size_t n = 0;
  for (size_t p = xml.find('<'); p != std::string_view::npos && n <= plafond; p = xml.find('<', p + 1))
    if (p + 1 < xml.size() && xml[p + 1] != '/' && xml[p + 1] != '?' && xml[p + 1] != '!') ++n;
  return n;
}
// Envelope, Header and its few blocks, Body, the operation.
constexpr size_t kElementsHorsParametres = 16;
}  // namespace

TMessageSoap LireEnveloppeSoap(std::string_view AXml, size_t ANombreMaxParametres) {
  const auto refuser = [](const String& AMotif) { return EFauteSoap(platform::U8(AMotif), u"soap:Client"); };
  const size_t plafond = ANombreMaxParametres + kElementsHorsParametres;
  if (NombreBalisesOuvrantes(AXml, plafond) > plafond)
    throw refuser(u"Trop de param\u00E8tres dans l'enveloppe SOAP (" + U16(std::to_string(ANombreMaxParametres)) +
                  u" au plus)");
  platform::DocumentXml doc;
  const auto r = doc.ChargerUtf8(AXml);
  if (!r.Ok) throw refuser(U16(r.Message));
  const auto enveloppe = doc.Racine();
  if (NomLocal(enveloppe.Nom()) != u"Envelope") throw refuser(u"Enveloppe SOAP absente");
  platform::NoeudXml corps;
  for (const auto& e : enveloppe.Enfants())
    if (NomLocal(e.Nom()) == u"Body") corps = e;
  const auto enfants = corps.Enfants();
  if (corps.EstNul() || enfants.empty()) throw refuser(u"Corps SOAP vide");
  const auto& operation = enfants.front();
  TMessageSoap message;
  message.Operation = String(NomLocal(operation.Nom()));
  const String nom = operation.Nom();
  const size_t dp = nom.find(u':');
  const String attribut = dp == String::npos ? u"xmlns" : u"xmlns:" + nom.substr(0, dp);
  for (auto n = operation; !n.EstNul() && message.EspaceNoms.empty(); n = n.Parent())
    if (auto ns = n.Attribut(attribut)) message.EspaceNoms = *ns;
  for (const auto& p : operation.Enfants()) {
    message.Parametres.emplace_back(String(NomLocal(p.Nom())), p.Texte());
    TMessageSoap::TMembres membres;
    for (const auto& m : p.Enfants()) membres.emplace_back(String(NomLocal(m.Nom())), m.Texte());
    if (!membres.empty()) message.Structures.emplace_back(String(NomLocal(p.Nom())), std::move(membres));
  }
  return message;
}

std::string EcrireEnveloppeSoap(const TMessageSoap& AMessage) {
  platform::DocumentXml doc;
  auto enveloppe = doc.CreerRacine(u"soap:Envelope");
  enveloppe.FixerAttribut(u"xmlns:soap", KEnveloppe);
  auto operation = enveloppe.AjouterEnfant(u"soap:Body").AjouterEnfant(AMessage.Operation);
  if (!AMessage.EspaceNoms.empty()) operation.FixerAttribut(u"xmlns", AMessage.EspaceNoms);
  for (const auto& [nom, valeur] : AMessage.Parametres) operation.AjouterEnfant(nom).FixerTexte(valeur);
  return doc.EnTexteUtf8(false, false);
}

std::string EcrireFauteSoap(StringView ACode, StringView AMessage) {
  platform::DocumentXml doc;
  auto enveloppe = doc.CreerRacine(u"soap:Envelope");
  enveloppe.FixerAttribut(u"xmlns:soap", KEnveloppe);
  auto faute = enveloppe.AjouterEnfant(u"soap:Body").AjouterEnfant(u"soap:Fault");
  faute.AjouterEnfant(u"faultcode").FixerTexte(ACode);
  faute.AjouterEnfant(u"faultstring").FixerTexte(AMessage);
  return doc.EnTexteUtf8(false, false);
}

String TSvcWConnexion::EnteteJournal(bool AEntree, core::TDateTime AHeure) const {
  return String(AEntree ? u"--> Entree" : u"<-- Sortie") + u" Heure : " + TexteHeure(AHeure) + u" IP : " + FAdresse +
         u" Identifiant :" + FNom + u" Release : " + GetVersion();
}

// ---- endpoint ----

class TTraitementWsdl : public TTraitementRequeteHttp {
 public:
  explicit TTraitementWsdl(TVlqWebService& AService) : FService(AService) {}
  void ComposerReponse(TKxConnexionHttp&, bool, TReponseHttp& AReponse) override {
    if (!TRessourceTexte::Existe(FService.FNomRessourceWsdl)) return AReponse.NotFound();
    TRessourceTexte::LireContenu(FService.FNomRessourceWsdl, AReponse.Corps, TEncodageTexte::Utf8);
    AReponse.TypeMime = TTypesMIME::C_TextXml();
  }

 private:
  TVlqWebService& FService;
};

class TTraitementSoap : public TTraitementRequeteHttp {
 public:
  explicit TTraitementSoap(TVlqWebService& AService) : FService(AService) {}
  void ComposerReponse(TKxConnexionHttp& AConnexion, bool, TReponseHttp& AReponse) override;

 private:
  TVlqWebService& FService;
};

void TTraitementSoap::ComposerReponse(TKxConnexionHttp& c, bool, TReponseHttp& r) {
  if (c.Genre() != TypeGenreRequeteHttp::GRH_Post) {
    r.Statut = 405;
    r.AjouterEntete(u"Allow", u"POST");
    r.Corps = u"<HTML><BODY>405 Method Not Allowed</BODY></HTML>";
    return;
  }
  if (FService.FAppelantsAutorises && !FService.FAppelantsAutorises->Contient(c.GetPeerAddr())) {
    r.Statut = 403;
    r.Corps = u"<HTML><BODY>403 Forbidden</BODY></HTML>";
    return;
  }
  auto* blackList = c.Serveur().FBlackList;
  if (FService.FAuthentification) {
    std::string defi;
    if (!FService.FAuthentification->Verifier(c, defi)) {
      // Only a sent, wrong proof counts against the client (the first
      // request of a Digest exchange never carries one).
      if (blackList && c.Requete().Entete("Authorization"))
        blackList->AjouterEvenementSurBlackList(c, typeEvenementAccesSurSite::E_A_AuthentificationRefuse);
      r.Statut = 401;
      r.AjouterEntete(u"WWW-Authenticate", U16(defi));
      r.Corps = u"<HTML><BODY>401 Unauthorized</BODY></HTML>";
      return;
    }
    if (blackList) blackList->AjouterEvenementSurBlackList(c, typeEvenementAccesSurSite::E_A_AuthentificationAccepte);
  }
  std::unique_ptr<TSvcWConnexion> connexion = FService.FFabrique ? FService.FFabrique() : std::make_unique<TSvcWConnexion>();
  connexion->FAdresse = c.GetAdresseClient();
  if (connexion->FNom.empty()) connexion->FNom = c.Nom();
  const bool journal = FService.FJournal && connexion->DoitEtreLogger();
  if (journal) {
    FService.FJournal->Tracer(connexion->EnteteJournal(true, platform::HorlogeCourante().Maintenant()));
    FService.FJournal->Tracer(platform::Utf8VersUtf16(c.CorpsBrut()));
  }
  std::string sortie;
  TMessageSoap appel;
  bool lu = true;
  r.TypeMime = TTypesMIME::C_TextXml();
  try {
    appel = LireEnveloppeSoap(c.CorpsBrut(), FService.FNombreMaxParametres);
  } catch (const EFauteSoap& e) {
    lu = false;
    r.Statut = 400;
    sortie = EcrireFauteSoap(e.FCode, U16(e.what()));
  }
  if (lu) {
    TMessageSoap reponse;
    reponse.Operation = appel.Operation + u"Response";
    reponse.EspaceNoms = appel.EspaceNoms;
    try {
      if (!FService.FInvocateur) throw EFauteSoap("operation inconnue", u"soap:Client");
      FService.FInvocateur(*connexion, appel, reponse);
      sortie = EcrireEnveloppeSoap(reponse);
    } catch (const EFauteSoap& e) {
      r.Statut = 500;
      sortie = EcrireFauteSoap(e.FCode, U16(e.what()));
    } catch (const std::exception& e) {
      r.Statut = 500;
      sortie = EcrireFauteSoap(u"soap:Server", U16(e.what()));
    }
  }
  if (journal) {
    FService.FJournal->Tracer(connexion->EnteteJournal(false, platform::HorlogeCourante().Maintenant()));
    FService.FJournal->Tracer(platform::Utf8VersUtf16(sortie));
  }
  r.Corps = platform::Utf8VersUtf16(sortie);
}

TVlqWebService::TVlqWebService(std::unique_ptr<TKxServeurHttp> AServeur, TInvocateurSoap AInvocateur, core::Word APort,
                               StringView AAdresseIpEntrante, TFabriqueConnexionSoap AFabrique,
                               StringView ANomRessourceWsdl)
    : FAdresseIpEntrante(AAdresseIpEntrante),
      FServeur(std::move(AServeur)),
      FInvocateur(std::move(AInvocateur)),
      FPort(APort),
      FFabrique(std::move(AFabrique)),
      FNomRessourceWsdl(ANomRessourceWsdl) {
  if (!FServeur) FServeur = std::make_unique<TKxServeurHttp>();
  FServeur->Aiguilleur().Lier(TypeGenreRequeteHttp::GRH_Get, u"/wsdl", std::make_shared<TTraitementWsdl>(*this));
  FServeur->Aiguilleur().SetParDefaut(std::make_shared<TTraitementSoap>(*this));
}

TVlqWebService::~TVlqWebService() { ArreterServeur(); }

void TVlqWebService::DemarrerServeur() {
  FActif = false;
  FServeur->Demarrer(FAdresseIpEntrante.empty() ? StringView(u"0.0.0.0") : StringView(FAdresseIpEntrante), FPort);
  FActif = true;
}

void TVlqWebService::ArreterServeur() {
  if (FServeur) FServeur->Arreter();
  FActif = false;
}

core::Word TVlqWebService::Port() const { return FServeur->Port(); }

void TVlqWebService::InstallerAuthentification(std::unique_ptr<TWebServiceAuthentification> AAuthentification) {
  FAuthentification = std::move(AAuthentification);
}

}  // namespace webserver
