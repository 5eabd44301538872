#include "serverlink/VlqParametreClient.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "core/InterfacesApplication.h"
#include "core/Serialisation.h"
#include "objectdb/ConventionTable.h"
#include "platform/Collation.h"
#include "platform/Fichiers.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "serverlink/KxClientServeur.h"

QUORVEL_TABLE_CS_INSTANCIEE(serverlink::TypeServeursIP);

namespace serverlink {

namespace fs = std::filesystem;

namespace {

int Signe(int c) { return c < 0 ? -1 : c > 0 ? 1 : 0; }
int SansCasse(const core::_TYPE_CHAINE_COURTE<60>& A, const core::_TYPE_CHAINE_COURTE<60>& B) {
  return Signe(platform::ComparerSansCasse(A.VueSansControle(), B.VueSansControle()));
}

// ---- the file's layout ----

constexpr size_t kTailleEntete = 66;         // signature and version block
constexpr size_t kPositionParametresDuPoste = 66;
constexpr Word kVersionFichier[4] = {12, 0, 0, 17};

// Little-endian writer of a file image.
struct TEcriture {
  std::string Octets;
  void Mot(Word w) {
    Octets.push_back(static_cast<char>(w & 0xFF));
    Octets.push_back(static_cast<char>(w >> 8));
  }
  void Cardinal32(Cardinal c) {
    for (int i = 0; i < 4; ++i) Octets.push_back(static_cast<char>((c >> (8 * i)) & 0xFF));
  }
  template <int N>
  void Courte(const core::_TYPE_CHAINE_COURTE<N>& S) {
    uint8_t image[core::_TYPE_CHAINE_COURTE<N>::TailleOctets];
    S.VersOctets(image);
    Octets.append(reinterpret_cast<const char*>(image), sizeof image);
  }
  void Zeros(size_t n) { Octets.append(n, '\0'); }
};

// Bounded reader: any read past the end raises EReadError.
struct TLecture {
  std::string_view Octets;
  size_t Position = 0;
  const uint8_t* Prendre(size_t n) {
    if (n > Octets.size() - Position) throw core::EReadError();
    const auto* p = reinterpret_cast<const uint8_t*>(Octets.data() + Position);
    Position += n;
    return p;
  }
  Word Mot() {
    const uint8_t* p = Prendre(2);
    return static_cast<Word>(p[0] | (p[1] << 8));
  }
  Cardinal Cardinal32() {
    const uint8_t* p = Prendre(4);
    return static_cast<Cardinal>(p[0]) | (static_cast<Cardinal>(p[1]) << 8) | (static_cast<Cardinal>(p[2]) << 16) |
           (static_cast<Cardinal>(p[3]) << 24);
  }
  // A damaged length (above the capacity) is a damaged file.
  template <int N>
  String Courte() {
    const auto s = core::_TYPE_CHAINE_COURTE<N>::DepuisOctets(Prendre(core::_TYPE_CHAINE_COURTE<N>::TailleOctets));
    if (s.FLongueur > N) throw core::EReadError();
    return s.VersChaine();
  }
  String Ansi(size_t ALargeur) {
    const uint8_t* p = Prendre(ALargeur);
    if (p[0] > ALargeur - 1) throw core::EReadError();
    return core::ChaineCourteAnsiVersChaine(p[0], reinterpret_cast<const char*>(p + 1),
                                            static_cast<core::Integer>(ALargeur - 1));
  }
};

// The four version numbers before 11.0.0 (the first three compared).
bool VersionAncienne(const Word (&AVersion)[4]) { return AVersion[0] < 11; }

fs::path RepertoireEtat() {
  const char* etat = std::getenv("XDG_STATE_HOME");
  if (etat && *etat == '/') return fs::path(etat) / "quorvel";
  const char* maison = std::getenv("HOME");
  return fs::path(maison && *maison ? maison : "/tmp") / ".local" / "state" / "quorvel";
}

// Sets the file aside for the administrator to look at, and says so.
void MettreDeCoteIllisible(const fs::path& AFichier) {
  fs::path illisible = AFichier;
  illisible += platform::VersChemin(kSuffixeFichierIllisible);
  std::error_code ec;
  fs::rename(AFichier, illisible, ec);
  core::AjouterEvenementJournaux(u"Client", u"Anomalie", 1,
                                 platform::DepuisChemin(ec ? AFichier : illisible),
                                 ec ? u"Paramètres du client illisibles (fichier non déplacé)"
                                    : u"Paramètres du client illisibles, fichier mis de côté");
}

static_assert(std::endian::native == std::endian::little, "the file keeps the record as it is in memory");

// The characters past the length, zero in the file.
template <int N>
void EffacerFin(const core::_TYPE_CHAINE_COURTE<N>& S, char* AImage) {
  const size_t utilises = std::min<size_t>(S.FLongueur, N);
  std::memset(AImage + 2 + 2 * utilises, 0, 2 * (N - utilises));
}
// A length within the capacity, the characters past it cleared.
template <int N>
bool ChaineSaine(core::_TYPE_CHAINE_COURTE<N>& S) {
  if (S.FLongueur > N) return false;
  std::fill(S.FCaracteres + S.FLongueur, S.FCaracteres + N, u'\0');
  return true;
}

bool EstVideOuBlanc(const String& AValeur) { return AValeur.empty() || AValeur == u" "; }

}  // namespace

// ---- the list ----

TypeServeursIP NouveauServeurIP(bool AHorsEtablissement, Cardinal ANumeroEtablissement, const String& ANomMachine,
                                const String& ANomPort, const String& ADesignation) {
  TypeServeursIP s;
  s.HorsEtablissement = AHorsEtablissement;
  s.NumeroEtablissement = ANumeroEtablissement;
  s.NomMachine = ANomMachine;
  s.NomPort = ANomPort;
  s.Designation = ADesignation;
  return s;
}

int ComparerServeursParMachine(const TypeServeursIP& A, const TypeServeursIP& B, int) {
  return SansCasse(A.NomMachine, B.NomMachine);
}

int ComparerServeursParGenre(const TypeServeursIP& A, const TypeServeursIP& B, int ANiveau) {
  if (A.HorsEtablissement != B.HorsEtablissement) return A.HorsEtablissement ? 1 : -1;
  if (ANiveau == 1) return 0;
  if (A.NumeroEtablissement != B.NumeroEtablissement) return A.NumeroEtablissement < B.NumeroEtablissement ? -1 : 1;
  if (ANiveau == 2) return 0;
  if (const int c = SansCasse(A.NomMachine, B.NomMachine)) return c;
  if (ANiveau == 3) return 0;
  return Signe(platform::ComparerSansCasse(A.NomPort.VueSansControle(), B.NomPort.VueSansControle()));
}

std::unique_ptr<TXiServeursIP> TXiServeursIP::CreerTableIndexee() {
  auto t = std::make_unique<TXiServeursIP>();
  t->FIndexParMachine = t->CreerIndex(false, 1, &ComparerServeursParMachine);
  t->FIndexParGenre = t->CreerIndex(false, 2, &ComparerServeursParGenre);
  return t;
}

std::vector<TypeServeursIP> TXiServeursIP::ParGenre() const {
  std::vector<TypeServeursIP> r;
  r.reserve(NombreArticles());
  for (Cardinal rang = 1; rang <= NombreArticles(); ++rang) r.push_back(Get(FIndexParGenre->NumeroDuRang(rang)));
  return r;
}

TContexteParametresClient& TContexteParametresClient::Courant() {
  static TContexteParametresClient contexte = [] {
    TContexteParametresClient c;
    c.Reinitialiser();
    return c;
  }();
  return contexte;
}

void TContexteParametresClient::Reinitialiser() {
  ServeursIP.reset();
  ParametresDuPoste = LectureCfgLocal = FichierCfgAbsent = false;
  DossierProgramme = platform::RepertoireExecutable();
  DossierPoste = DossierPosteParDefaut();
  SurDisqueDistant = [] {
    return platform::TDisqueInfos::EstDistant(platform::DepuisChemin(TContexteParametresClient::Courant().DossierProgramme));
  };
  LireValeurRegistre = nullptr;
}

fs::path DossierPosteParDefaut() { return RepertoireEtat() / "VELMARE_TEMP"; }

TXiServeursIP& RecreerServeursIP() {
  auto& c = TContexteParametresClient::Courant();
  c.ServeursIP = TXiServeursIP::CreerTableIndexee();
  return *c.ServeursIP;
}

TXiServeursIP& ServeursIP() {
  auto& c = TContexteParametresClient::Courant();
  return c.ServeursIP ? *c.ServeursIP : RecreerServeursIP();
}

// ---- the file ----

std::string EcrireImageParametresClient(const TParametresClient& P) {
  TEcriture e;
  e.Octets.reserve(kPositionNombreServeurs + 4 + kTailleServeurIP * P.Serveurs.size());
  e.Mot(kSignatureParametresClient);
  for (const Word n : kVersionFichier) e.Mot(n);
  e.Mot(P.ModeDeLogin);  // at 10, right after the four numbers
  e.Zeros(kTailleEntete - e.Octets.size());
  e.Octets.push_back(P.ParametresDuPoste ? 1 : 0);
  e.Courte(core::TypeChaineCourte255(P.PortUdpServeur));
  e.Mot(P.ModeConnexion);
  e.Courte(core::TypeChaineCourte255(P.PortTcpLocal));
  e.Cardinal32(static_cast<Cardinal>(P.Serveurs.size()));
  // The record as it is in memory, padding and unused characters zeroed.
  for (const TypeServeursIP& s : P.Serveurs) {
    const size_t debut = e.Octets.size();
    e.Octets.append(reinterpret_cast<const char*>(&s), kTailleServeurIP);
    char* b = e.Octets.data() + debut;
    std::memset(b + 1, 0, 3);
    std::memset(b + offsetof(TypeServeursIP, Designation) + sizeof s.Designation, 0,
                kTailleServeurIP - offsetof(TypeServeursIP, Designation) - sizeof s.Designation);
    EffacerFin(s.NomMachine, b + offsetof(TypeServeursIP, NomMachine));
    EffacerFin(s.NomPort, b + offsetof(TypeServeursIP, NomPort));
    EffacerFin(s.Designation, b + offsetof(TypeServeursIP, Designation));
  }
  return e.Octets;
}

std::optional<TParametresClient> LireImageParametresClient(std::string_view AImage) {
  TLecture l{AImage};
  if (l.Mot() != kSignatureParametresClient) return std::nullopt;
  TParametresClient p;
  Word version[4];
  for (Word& n : version) n = l.Mot();
  p.ModeDeLogin = l.Mot();
  l.Prendre(kPositionParametresDuPoste - l.Position);
  p.ParametresDuPoste = l.Prendre(1)[0] != 0;
  const bool ancien = VersionAncienne(version);
  p.PortUdpServeur = ancien ? l.Ansi(256) : l.Courte<255>();
  p.ModeConnexion = l.Prendre(2)[0];  // its first byte
  p.PortTcpLocal = ancien ? l.Ansi(256) : l.Courte<255>();
  const Cardinal nombre = l.Cardinal32();
  const size_t taille = ancien ? kTailleServeurIPAncien : kTailleServeurIP;
  // The count is checked against what remains before anything is made.
  if (static_cast<uint64_t>(nombre) * taille > AImage.size() - l.Position) throw core::EReadError();
  p.Serveurs.reserve(nombre);
  for (Cardinal i = 0; i < nombre; ++i) {
    if (!ancien) {
      TypeServeursIP& s = p.Serveurs.emplace_back();
      const uint8_t* image = l.Prendre(kTailleServeurIP);
      std::memcpy(static_cast<void*>(&s), image, kTailleServeurIP);
      s.HorsEtablissement = image[0] != 0;  // any non-zero byte is true
      if (!ChaineSaine(s.NomMachine) || !ChaineSaine(s.NomPort) || !ChaineSaine(s.Designation)) throw core::EReadError();
      continue;
    }
    const size_t debut = l.Position;
    TypeServeursIP s;
    s.HorsEtablissement = l.Prendre(1)[0] != 0;
    l.Prendre(3);
    s.NumeroEtablissement = l.Cardinal32();
    s.NomMachine = l.Ansi(61);
    s.NomPort = l.Ansi(33);
    s.Designation = l.Ansi(51);
    l.Position = debut;
    l.Prendre(taille);
    p.Serveurs.push_back(s);
  }
  return p;
}

fs::path FichierLectureParametresClient() {
  auto& c = TContexteParametresClient::Courant();
  const bool poste = c.LectureCfgLocal && c.SurDisqueDistant && c.SurDisqueDistant();
  return (poste ? c.DossierPoste : c.DossierProgramme) / platform::VersChemin(kNomFichierParametresClient);
}

fs::path FichierEcritureParametresClient() {
  auto& c = TContexteParametresClient::Courant();
  const bool programme = c.FichierCfgAbsent || !c.SurDisqueDistant || !c.SurDisqueDistant();
  return (programme ? c.DossierProgramme : c.DossierPoste) / platform::VersChemin(kNomFichierParametresClient);
}

bool LireParametresClient(IClientParametres& AClient) {
  auto& c = TContexteParametresClient::Courant();
  const fs::path fichier = FichierLectureParametresClient();
  TKxClientDonnees* client = AClient.GetClient();
  std::error_code ec;
  if (!fs::exists(fichier, ec)) {
    if (c.LectureCfgLocal) {
      if (client) client->InitialiserParametres();
      const String port = c.LireValeurRegistre ? c.LireValeurRegistre(u"Port UDP Envoi") : String();
      if (client && !port.empty()) client->SetPortUdpServeur(port);
      RecreerServeursIP();
      ImporterServeursDuRegistre();
    }
    return false;
  }
  std::optional<TParametresClient> p;
  try {
    std::string contenu;
    if (!platform::LireFichier(fichier, contenu)) throw core::EReadError();
    p = LireImageParametresClient(contenu);
    if (p && (p->ModeDeLogin > 2 || p->ModeConnexion > 1)) throw core::EReadError();
  } catch (const std::exception&) {
    MettreDeCoteIllisible(fichier);
    if (client) client->InitialiserParametres();
    return false;
  }
  if (!p) return false;  // another signature: nothing changes
  AClient.SetModeDeLogin(p->ModeDeLogin);
  c.ParametresDuPoste = p->ParametresDuPoste;
  if (client) {
    client->SetPortUdpServeur(p->PortUdpServeur);
    client->SetModeConnexion(static_cast<TypeModeConnexion>(p->ModeConnexion));
    client->SetPortTcpLocal(p->PortTcpLocal);
  }
  TXiServeursIP& liste = RecreerServeursIP();
  for (const TypeServeursIP& s : p->Serveurs) liste.CreerArticle(s);
  return true;
}

bool EcrireParametresClient(IClientParametres& AClient) {
  auto& c = TContexteParametresClient::Courant();
  TParametresClient p;
  p.ModeDeLogin = AClient.GetModeDeLogin();
  p.ParametresDuPoste = c.ParametresDuPoste;
  if (TKxClientDonnees* client = AClient.GetClient()) {
    p.PortUdpServeur = client->GetPortUdpServeur();
    p.ModeConnexion = static_cast<core::Byte>(client->GetModeConnexion());
    p.PortTcpLocal = client->GetPortTcpLocal();
  }
  p.Serveurs = ServeursIP().ParGenre();
  const fs::path fichier = FichierEcritureParametresClient();
  std::string erreur;
  std::error_code ec;
  fs::create_directories(fichier.parent_path(), ec);
  if (platform::EcrireFichierAtomique(fichier, EcrireImageParametresClient(p), false, erreur)) return true;
  core::AjouterEvenementJournaux(u"Client", u"Anomalie", 1, platform::DepuisChemin(fichier) + u" : " + platform::U16(erreur),
                                 u"Paramètres du client non enregistrés");
  return false;
}

bool LireEnteteParametresClient() {
  auto& c = TContexteParametresClient::Courant();
  const fs::path fichier = c.DossierPoste / platform::VersChemin(kNomFichierParametresClient);
  std::error_code ec;
  if (!fs::exists(fichier, ec)) return false;
  try {
    std::string contenu;
    if (!platform::LireFichier(fichier, contenu)) throw core::EReadError();
    TLecture l{contenu};
    if (l.Mot() != kSignatureParametresClient) return false;
    l.Prendre(kTailleEntete - 2);
    c.ParametresDuPoste = l.Prendre(1)[0] != 0;
    return true;
  } catch (const std::exception&) {
    MettreDeCoteIllisible(fichier);
    return false;
  }
}

void ImporterServeursDuRegistre() {
  auto& c = TContexteParametresClient::Courant();
  const auto lire = [&c](const String& ANom) { return c.LireValeurRegistre ? c.LireValeurRegistre(ANom) : String(); };
  TXiServeursIP& liste = ServeursIP();
  bool aucun = true;
  for (Cardinal n = 1;; ++n) {
    const String prefixe = u"Serveur " + platform::U16(std::to_string(n));
    const String adresse = lire(prefixe + u" AdresseIP");
    if (EstVideOuBlanc(adresse)) break;
    liste.CreerArticle(NouveauServeurIP(false, 0, adresse, lire(prefixe + u" PortTCP"), lire(prefixe + u" Desc")));
    aucun = false;
  }
  const String local = lire(u"Parametres Ip Local Fixe");
  if (aucun && !EstVideOuBlanc(local)) liste.CreerArticle(NouveauServeurIP(false, 0, local, u"49300", u"Serveur local"));
  for (const Cardinal etablissement : {1u, 2u}) {
    const String prefixe = u"Serveur Etab" + platform::U16(std::to_string(etablissement));
    liste.CreerArticle(NouveauServeurIP(true, etablissement, lire(prefixe + u" AdresseIP"), lire(prefixe + u" PortTCP"),
                               lire(prefixe + u" AdresseIP")));
  }
}

}  // namespace serverlink
