#include "web/protocol/ParametresENT.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <variant>

#include "core/DictionnaireExtensions.h"
#include "core/ExceptionsRTL.h"
#include "platform/Texte.h"
#include "web/protocol/AccesGestionnaireCAS.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/XmlDonnees.h"

namespace web::protocol {

using core::Byte;
using core::Cardinal;
using core::Integer;
using core::String;
using core::StringView;
using core::TypeMotDePasseCrypte;
using webserver::TNoeudXml;
using webserver::TXmlDonnees;

namespace {

constexpr char16_t kGroupeSansCAS[] = u"SANSCAS";
constexpr char16_t kElementIP[] = u"IP";

// A decimal integer from -2^31 to 2^32 - 1, so that every unsigned value
// written reads back; blanks around it are allowed.
std::optional<core::Int64> EntierDepuisTexte(StringView ATexte) {
  std::string t;
  for (char16_t c : ATexte) {
    if (c > 0x7F) return std::nullopt;
    t += static_cast<char>(c);
  }
  const size_t debut = t.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return std::nullopt;
  const size_t fin = t.find_last_not_of(" \t\r\n") + 1;
  const char* p = t.data() + debut;
  if (*p == '+') ++p;
  core::Int64 v = 0;
  const auto r = std::from_chars(p, t.data() + fin, v);
  if (r.ec != std::errc() || r.ptr != t.data() + fin) return std::nullopt;
  if (v < INT32_MIN || v > static_cast<core::Int64>(UINT32_MAX)) return std::nullopt;
  return v;
}

// The default for a missing element or a text that is not an integer.
core::Int64 LireEntier(TNoeudXml ANoeud, Integer ADefaut) {
  return ANoeud ? EntierDepuisTexte(TXmlDonnees::TexteNoeud(ANoeud)).value_or(ADefaut) : ADefaut;
}

// A flag keeps the low byte of its integer.
bool LireDrapeau(TNoeudXml ANoeud, Integer ADefaut) { return static_cast<Byte>(LireEntier(ANoeud, ADefaut)) != 0; }

// The element at the end of a path of nested elements under ASection, the
// inner ones shared with the keys written before.
TNoeudXml EcrireCle(TNoeudXml ASection, StringView AChemin, StringView ATexte) {
  TNoeudXml parent = ASection;
  size_t debut = 0;
  for (size_t barre; (barre = AChemin.find(u'/', debut)) != StringView::npos; debut = barre + 1)
    parent = parent.EnfantOuCree(AChemin.substr(debut, barre - debut));
  return TXmlDonnees::CreerElementEnfant(parent, AChemin.substr(debut), ATexte);
}

TypeMotDePasseCrypte LireMotDePasse(TNoeudXml ANoeud) {
  try {
    return core::HexaVersMotDePasseCrypte(TXmlDonnees::TexteNoeud(ANoeud));
  } catch (const core::EConvertError&) {
    return {};  // unreadable: the empty password, silently
  }
}

String TexteDrapeau(bool AValeur) { return AValeur ? u"1" : u"0"; }

String CheminRessource(TypeGenreRessourceENTSvcW AGenre, StringView AFamille) {
  String cle;
  TParametresENT::NomCleRessourceENT(AGenre, AFamille, cle);
  return String(kGroupeSansCAS) + u"/" + cle;
}

bool EgalSansCasseAscii(StringView A, StringView B) {
  auto minuscule = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [&](char16_t a, char16_t b) {
           return minuscule(a) == minuscule(b);
         });
}

std::vector<String> ListeIPProxyCASEnregistree() {
  const auto parametres = ObtenirGestionParametresENT();
  return parametres ? parametres->GetIPProxyCASAutorisees() : std::vector<String>{};
}

Integer Position(const std::vector<String>& AListe, StringView AAdresse) {
  const auto it = std::find(AListe.begin(), AListe.end(), AAdresse);
  return it == AListe.end() ? -1 : static_cast<Integer>(it - AListe.begin());
}

}  // namespace

core::TRef<IGestionParametresENT> ObtenirGestionParametresENT() {
  return core::TSingletonDictionnaireExtensions::GetExtension<IGestionParametresENT>(IGestionParametresENT::IID);
}

void RechargerIPProxyCASListeNoire() {
  auto* liste = webserver::TVlqHttpBlackListServeurHttp::Instance();
  if (!liste) return;
  // Through the registry, so the black list never holds on to a settings
  // object that has gone.
  if (!liste->FGetIPProxyCASAutorisees) liste->FGetIPProxyCASAutorisees = ListeIPProxyCASEnregistree;
  liste->LireAdressesProxyCAsAutorisees();
}

// One scalar key of the section, in the stored order. Flags carry their
// default; strings and passwords keep the current value when absent.
struct TParametresENT::TypeCle {
  const char16_t* Chemin;
  std::variant<bool TParametresENT::*, String TParametresENT::*, TypeMotDePasseCrypte TParametresENT::*,
               std::vector<String> TParametresENT::*>
      Champ;
  Integer Defaut = 0;
};

const std::vector<TParametresENT::TypeCle>& TParametresENT::Cles() {
  using P = TParametresENT;
  static const std::vector<TypeCle> cles{
      {u"AVECCAS/ACTIVATION", &P::FActivationCAS, 0},
      {u"AVECCAS/ACCESDIRECTAUXESPACES", &P::FAutorisesAccesDirectAuxEspaces, 1},
      {u"AVECCAS/DESACTIVATIONCRYPTAGE", &P::FDesactivationCryptageCAS, 0},
      {u"AVECCAS/ACTIVATIONLOG", &P::FActivationLogCAS, 1},
      {u"AVECCAS/LOGECHECUNIQUEMENT", &P::FActivationLogCASEchecUniquement, 0},
      {u"AVECCAS/MOTDEPASSE", &P::FMotDePasseCAS},
      {u"AVECCAS/IPSAUTORISEES", &P::FIPProxyCASAutorisees},
      {u"SANSCAS/ACTIVATION", &P::FActivationENT, 0},
      {u"SANSCAS/WEBSERVICE/ADRESSEPRIVE/PORT", &P::FPortPriveWS},
      {u"SANSCAS/WEBSERVICE/ADRESSEPUBLIQUE/IP", &P::FIPPubliqueWS},
      {u"SANSCAS/WEBSERVICE/ADRESSEPUBLIQUE/PORT", &P::FPortPubliqueWS},
      {u"SANSCAS/PRODUIT/ADRESSEPUBLIQUE/IP", &P::FIPProduit},
      {u"SANSCAS/PRODUIT/ADRESSEPUBLIQUE/PORT", &P::FPortProduit},
      {u"SANSCAS/IPSAUTORISEES", &P::FIPEntranteENT},
      {u"SANSCAS/LOGTOTALWS", &P::FLogTotalWS, 0},
      {u"SANSCAS/MOTDEPASSE", &P::FMotDePasseENT},
      {u"SANSCAS/LOGIN", &P::FLoginENT},
  };
  return cles;
}

TParametresENT::TParametresENT(core::TRef<core::IPersistanceParametresApplicatif> APersistance)
    : core::TObjetInterfacable(true), FPersistance(std::move(APersistance)) {
  LireParametres();
}

bool TParametresENT::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IGestionParametresENT>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

std::optional<size_t> TParametresENT::IndiceRessource(TypeGenreRessourceENTSvcW AGenre) {
  const size_t i = static_cast<Byte>(AGenre) & 0x7F;
  if (i >= static_cast<size_t>(kNombreRessourcesENT)) return std::nullopt;
  return i;
}

void TParametresENT::NomCleRessourceENT(TypeGenreRessourceENTSvcW AGenre, StringView AFamille, String& ANom) {
  static const char16_t* const kPublication[] = {u"PUBLIERPROFESSEURWS", u"PUBLIERPARENTWS", u"PUBLIERELEVEWS"};
  static const char16_t* const kTypeIdentifiant[] = {u"TYPEIDENTIFIANTPROFESSEUR", u"TYPEIDENTIFIANTRESPONSABLE",
                                                     u"TYPEIDENTIFIANTELEVE"};
  const auto i = IndiceRessource(AGenre);
  if (!i) return;
  if (EgalSansCasseAscii(AFamille, u"Publication"))
    ANom = kPublication[*i];
  else if (EgalSansCasseAscii(AFamille, u"TypeIdentifiant"))
    ANom = kTypeIdentifiant[*i];
}

void TParametresENT::LireParametres() {
  const TNoeudXml racine = FPersistance ? FPersistance->GetNodeRoot() : TNoeudXml();
  const TNoeudXml section = racine ? racine.Enfant(kSectionParametresENT) : TNoeudXml();
  if (section) {
    for (const TypeCle& cle : Cles()) {
      const TNoeudXml n = TXmlDonnees::SelectionnerNoeud(section, cle.Chemin);
      std::visit(
          [&](auto champ) {
            using T = std::remove_reference_t<decltype(this->*champ)>;
            if constexpr (std::is_same_v<T, bool>) {
              this->*champ = LireDrapeau(n, cle.Defaut);
            } else if constexpr (std::is_same_v<T, String>) {
              if (n) this->*champ = TXmlDonnees::TexteNoeud(n);
            } else if constexpr (std::is_same_v<T, TypeMotDePasseCrypte>) {
              if (n) this->*champ = LireMotDePasse(n);
            } else {
              // Duplicates kept; none when the group is missing.
              T adresses;
              if (n)
                for (const TNoeudXml& ip : TXmlDonnees::SelectionnerNoeuds(n, kElementIP))
                  adresses.push_back(TXmlDonnees::TexteNoeud(ip));
              std::sort(adresses.begin(), adresses.end());
              this->*champ = std::move(adresses);
            }
          },
          cle.Champ);
    }
    for (Integer i = 0; i < kNombreRessourcesENT; ++i) {
      const auto genre = static_cast<TypeGenreRessourceENTSvcW>(i);
      const auto lire = [&](StringView famille) {
        return TXmlDonnees::SelectionnerNoeud(section, CheminRessource(genre, famille));
      };
      FPublicationRessourceENT[i] = LireDrapeau(lire(u"Publication"), 1);
      FTypeIdentifiantRessourceENT[i] = static_cast<Cardinal>(LireEntier(lire(u"TypeIdentifiant"), 0));
    }
  }
  RechargerIPProxyCASListeNoire();
}

void TParametresENT::EcrireParametres() {
  if (TNoeudXml racine = FPersistance ? FPersistance->GetNodeRoot() : TNoeudXml()) {
    // Every copy goes: a second, hand-made one would otherwise be read
    // instead of what is written here.
    for (TNoeudXml ancienne; (ancienne = racine.Enfant(kSectionParametresENT));) racine.SupprimerEnfant(ancienne);
    const TNoeudXml section = TXmlDonnees::CreerNoeud(racine, kSectionParametresENT);
    for (const TypeCle& cle : Cles()) {
      std::visit(
          [&](auto champ) {
            const auto& valeur = this->*champ;
            using T = std::remove_cvref_t<decltype(valeur)>;
            if constexpr (std::is_same_v<T, bool>) {
              EcrireCle(section, cle.Chemin, TexteDrapeau(valeur));
            } else if constexpr (std::is_same_v<T, String>) {
              EcrireCle(section, cle.Chemin, valeur);
            } else if constexpr (std::is_same_v<T, TypeMotDePasseCrypte>) {
              EcrireCle(section, cle.Chemin, core::MotDePasseCrypteVersHexa(valeur));
            } else {
              const TNoeudXml liste = EcrireCle(section, cle.Chemin, u"");
              for (const String& ip : valeur) TXmlDonnees::CreerElementEnfant(liste, kElementIP, ip);
            }
          },
          cle.Champ);
    }
    for (Integer i = 0; i < kNombreRessourcesENT; ++i) {
      const auto genre = static_cast<TypeGenreRessourceENTSvcW>(i);
      EcrireCle(section, CheminRessource(genre, u"Publication"), TexteDrapeau(FPublicationRessourceENT[i]));
      EcrireCle(section, CheminRessource(genre, u"TypeIdentifiant"), platform::U16(std::to_string(FTypeIdentifiantRessourceENT[i])));
    }
  }
  if (FPersistance) FPersistance->EcrireFichier();
  RechargerIPProxyCASListeNoire();
}

void TParametresENT::BasculerJournauxCAS() {
  const auto cas = ObtenirGestionnaireCAS();
  if (!cas) return;
  const bool actif = FActivationCAS && FActivationLogCAS;
  for (webserver::IAdministrationJournal* journal : {cas->GetTraceActivite(), cas->GetTraceFederationIdentite()})
    if (journal) journal->SetActif(actif);
}

void TParametresENT::SetActivationCAS(bool AValeur) {
  FActivationCAS = AValeur;
  BasculerJournauxCAS();
  EcrireParametres();
}

void TParametresENT::SetActivationLogCAS(bool AValeur) {
  FActivationLogCAS = AValeur;
  BasculerJournauxCAS();
  EcrireParametres();
}

void TParametresENT::FixerIPProxyCASAutorisees(std::vector<String> AListe) {
  std::sort(AListe.begin(), AListe.end());
  FIPProxyCASAutorisees = std::move(AListe);
  EcrireParametres();
}

Integer TParametresENT::AjouterIPProxyCASAutorisee(StringView AAdresse) {
  std::vector<String> liste = FIPProxyCASAutorisees;
  if (Position(liste, AAdresse) >= 0) return -1;
  liste.emplace_back(AAdresse);
  FixerIPProxyCASAutorisees(std::move(liste));
  return Position(FIPProxyCASAutorisees, AAdresse);
}

void TParametresENT::SupprimerIPProxyCASAutorisee(StringView AAdresse) {
  std::vector<String> liste = FIPProxyCASAutorisees;
  const Integer i = Position(liste, AAdresse);
  if (i < 0) return;
  liste.erase(liste.begin() + i);
  FixerIPProxyCASAutorisees(std::move(liste));
}

Integer TParametresENT::ModifierIPProxyCASAutorisee(StringView AAncienne, StringView ANouvelle) {
  std::vector<String> liste = FIPProxyCASAutorisees;
  const Integer i = Position(liste, AAncienne);
  if (i < 0 || Position(liste, ANouvelle) >= 0) return -1;
  liste[static_cast<size_t>(i)] = ANouvelle;
  FixerIPProxyCASAutorisees(std::move(liste));
  return Position(FIPProxyCASAutorisees, ANouvelle);
}

bool TParametresENT::MotDePasseCASNonVide() { return !core::MotDePasseCrypteVersChaine(FMotDePasseCAS).empty(); }
bool TParametresENT::MotDePasseENTNonVide() { return !core::MotDePasseCrypteVersChaine(FMotDePasseENT).empty(); }
bool TParametresENT::IdentifiantENTComplet() { return MotDePasseENTNonVide() && !FLoginENT.empty(); }

bool TParametresENT::GetPublicationRessourceENT(TypeGenreRessourceENTSvcW AGenre) {
  const auto i = IndiceRessource(AGenre);
  return i && FPublicationRessourceENT[*i];
}

void TParametresENT::SetPublicationRessourceENT(TypeGenreRessourceENTSvcW AGenre, bool AValeur) {
  if (const auto i = IndiceRessource(AGenre)) Fixer(FPublicationRessourceENT[*i], AValeur);
}

Cardinal TParametresENT::GetTypeIdentifiantRessourceENT(TypeGenreRessourceENTSvcW AGenre) {
  const auto i = IndiceRessource(AGenre);
  return i ? FTypeIdentifiantRessourceENT[*i] : 0;
}

void TParametresENT::SetTypeIdentifiantRessourceENT(TypeGenreRessourceENTSvcW AGenre, Cardinal AValeur) {
  if (const auto i = IndiceRessource(AGenre)) Fixer(FTypeIdentifiantRessourceENT[*i], AValeur);
}

}  // namespace web::protocol
