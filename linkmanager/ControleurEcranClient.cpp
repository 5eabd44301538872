#include "linkmanager/ControleurEcranClient.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/BoiteMessage.h"
#include "core/Chaines.h"
#include "core/DictionnaireExtensions.h"
#include "core/Traduction.h"
#include "linkmanager/VclSaisiePort.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "serverlink/KxClientServeur.h"

namespace linkmanager {

using core::Cardinal;
using core::Integer;
using core::String;
using serverlink::TContexteParametresClient;
using serverlink::TypeServeurIP;
using serverlink::TypeServeursIP;

namespace {

String Rogne(String s) {
  core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(s);
  return s;
}

TContexteParametresClient& Contexte() { return TContexteParametresClient::Courant(); }

// The settings file's name as the screen looks for it.
String NomFichierCfg() {
  String nom = core::Traduire(u"EcnClientCfgClient");
  return nom.empty() ? String(serverlink::kNomFichierParametresClient) : nom;
}

// A double quote would end the argument's quoting in the shortcut's
// command line and let the rest through as arguments of its own.
String SansGuillemets(String s) {
  s.erase(std::remove(s.begin(), s.end(), u'"'), s.end());
  return s;
}

}  // namespace

TFabriqueEcranClient& FabriqueEcranClient() {
  static TFabriqueEcranClient fabrique;
  return fabrique;
}

void TSuiviEcranClient::Suivre(TypeEtatVelmareServeurHttp AEtat) {
  using E = TypeEtatVelmareServeurHttp;
  if (FDernier == AEtat) return;
  FDernier = AEtat;
  bool montrer = FMontre;
  if (AEtat == E::EPS_DeconnecteDuServeur) {
    FMontrerALaSelection = true;
    montrer = true;
  } else if (AEtat == E::EPS_ServeurSelectionne) {
    montrer = montrer || FMontrerALaSelection;
  } else if (AEtat >= E::EPS_ConnexionPrete) {
    montrer = false;
  }
  if (montrer == FMontre) return;
  FMontre = montrer;
  if (montrer)
    FEcran.Montrer();
  else
    FEcran.Cacher();
}

String AdresseEnTexte(const std::string& AAdresse) { return platform::U16(AAdresse); }

String CheminInstallationAbrege(const String& AChemin) {
  if (AChemin.size() <= kLongueurMaxCheminAffiche) return AChemin;
  // This system's folders are separated by '/'; a path written the
  // Windows way keeps its own separator.
  const char16_t sep = AChemin.find(u'\\') != String::npos ? u'\\' : u'/';
  String sansFin = AChemin;
  if (!sansFin.empty() && sansFin.back() == sep) sansFin.pop_back();
  const size_t dernier = sansFin.rfind(sep);
  const String queue = (dernier == String::npos ? sansFin : sansFin.substr(dernier + 1)) + sep;
  String tete;
  if (queue.size() < kLongueurMaxCheminAffiche) {
    // The last separator at or before position 42 - tail (1-based).
    const size_t limite = kLongueurMaxCheminAffiche - queue.size();
    const size_t p = AChemin.rfind(sep, limite - 1);
    if (p != String::npos) tete = AChemin.substr(0, p + 1);
  }
  return tete + u" ..." + sep + u" " + queue;
}

TControleurEcranClient::TControleurEcranClient(TEnvironnementEcranClient e) : FEnvironnement(std::move(e)) {}

TControleurEcranClient::~TControleurEcranClient() = default;

IGestionServeurHttp* TControleurEcranClient::GestionServeurHttp() const {
  if (FEnvironnement.GestionServeurHttp) return FEnvironnement.GestionServeurHttp;
  return core::TSingletonDictionnaireExtensions::GetExtension<IGestionServeurHttp>(IGestionServeurHttp::IID).Get();
}

IInformationConnexion* TControleurEcranClient::InformationConnexion() const {
  if (FEnvironnement.InformationConnexion) return FEnvironnement.InformationConnexion;
  return core::TSingletonDictionnaireExtensions::GetExtension<IInformationConnexion>(IInformationConnexion::IID).Get();
}

serverlink::TKxClientDonnees* TControleurEcranClient::Client() const {
  return FEnvironnement.GestionClient ? FEnvironnement.GestionClient->GetClient() : nullptr;
}

const std::vector<TypeServeurIP>* TControleurEcranClient::Presents() const {
  if (FEnvironnement.ServeursPresents) return FEnvironnement.ServeursPresents();
  auto* c = Client();
  return c ? &c->ServeursPresents() : nullptr;
}

void TControleurEcranClient::MessageInformation(const String& ATexte) const {
  core::AfficherBoiteMessage(true, ATexte, u"", core::TZkTMsgDlgType::MDTInformation, 8);
}

void TControleurEcranClient::Creer() {
  auto& c = Contexte();
  serverlink::RecreerServeursIP();
  const String nom = NomFichierCfg();
  std::error_code ec;
  c.FichierCfgAbsent = !std::filesystem::exists(c.DossierProgramme / platform::U8(nom), ec);
  if (c.SurDisqueDistant && c.SurDisqueDistant()) {
    c.LectureCfgLocal = c.ParametresDuPoste;
    FParametresConnexionVisibles = true;
    if (std::filesystem::is_directory(c.DossierPoste, ec)) {
      if (std::filesystem::exists(c.DossierPoste / platform::U8(nom), ec)) {
        serverlink::LireEnteteParametresClient();
        c.LectureCfgLocal = c.ParametresDuPoste;
      }
    } else {
      std::filesystem::create_directories(c.DossierPoste, ec);
    }
  } else {
    c.LectureCfgLocal = true;
    FParametresConnexionVisibles = false;
  }
  FSelectionPresents.clear();
  FSelectionDirects.clear();
}

void TControleurEcranClient::Detruire() {
  if (auto* c = Client()) c->DesactiverUdp();
  Contexte().ServeursIP.reset();
}

bool TControleurEcranClient::Editable() const { return Contexte().LectureCfgLocal || Contexte().FichierCfgAbsent; }

bool TControleurEcranClient::UdpActif() const {
  if (FEnvironnement.UdpActif) return FEnvironnement.UdpActif();
  auto* c = Client();
  return c && c->GetActifUdp();
}

bool TControleurEcranClient::ListesActives() const {
  auto* c = Client();
  return !c || c->GetModeConnexion() == serverlink::TypeModeConnexion::MC_ClientServeur;
}

String TControleurEcranClient::LibelleActivationClient() const {
  return core::Traduire(UdpActif() ? u"EcnClientDesactiverClient" : u"EcnClientActiver");
}

// ---- discovered servers

TDispositionListe TControleurEcranClient::DispositionServeursPresents() {
  TDispositionListe d;
  d.RowCount = 1;
  d.FixedRows = 1;
  d.Largeurs = {162, 420, 150};
  return d;
}

Integer TControleurEcranClient::NbServeursPresents() const {
  const auto* p = Presents();
  if (!p) return 0;
  // The table is ordered visible first: the rank of the first hidden one
  // less one is the number of visible servers.
  const auto it = std::find_if(p->begin(), p->end(), [](const TypeServeurIP& s) { return !s.Visible; });
  return static_cast<Integer>(it - p->begin());
}

std::optional<TypeServeurIP> TControleurEcranClient::ServeurPresent(Integer ANumero) const {
  const auto* p = Presents();
  if (!p || ANumero < 1 || ANumero > NbServeursPresents()) return std::nullopt;
  return (*p)[static_cast<size_t>(ANumero - 1)];
}

TCelluleServeurPresent TControleurEcranClient::CelluleServeurPresent(Integer ANumero, Integer AColonne) const {
  TCelluleServeurPresent r;
  const auto s = ServeurPresent(ANumero);
  if (!s) return r;
  if (s->Fichier.empty()) {
    r.Italique = true;
    r.Fusionnee = AColonne != 1;
    if (AColonne == 1) r.Texte = AdresseEnTexte(s->Adresse);
    if (AColonne == 2) r.Texte = u"Serveur ind\u00E9termin\u00E9 ...";
    return r;
  }
  switch (AColonne) {
    case 1:
      r.Texte = s->Host + u" : " + platform::U16(std::to_string(s->PortTCPEcoute));
      break;
    case 2:
      r.Texte = s->Fichier;
      break;
    case 3:
      r.Texte = FEnvironnement.TexteVersion ? FEnvironnement.TexteVersion(s->VersionBase) : s->VersionBase.VersChaine();
      break;
    default:
      break;
  }
  return r;
}

// ---- direct servers

TDispositionListe TControleurEcranClient::DispositionServeursDirects() const {
  TDispositionListe d;
  if (Editable()) {
    d.RowCount = 5;
    d.FixedRows = 2;
    d.Largeurs = {50, 97, 297};
    d.AvecCreation = d.AvecSuppression = d.AvecModification = true;
  } else {
    d.RowCount = 2;
    d.FixedRows = 1;
    d.Largeurs = {50, 97, 340};
  }
  return d;
}

Integer TControleurEcranClient::NbServeursDirects() const {
  const auto& t = serverlink::ServeursIP();
  Integer n = 0;
  for (Cardinal rang = 1; rang <= t.NombreArticles(); ++rang)
    if (!t.Get(t.FIndexParGenre->NumeroDuRang(rang)).HorsEtablissement) ++n;
  return n;
}

Cardinal TControleurEcranClient::NumeroServeurDirect(Integer ANumero) const {
  // Order 2 puts the servers of the school first.
  if (ANumero < 1 || ANumero > NbServeursDirects()) return 0;
  const auto& t = serverlink::ServeursIP();
  return t.FIndexParGenre->NumeroDuRang(static_cast<Cardinal>(ANumero));
}

std::optional<TypeServeursIP> TControleurEcranClient::ServeurDirect(Integer ANumero) const {
  const Cardinal n = NumeroServeurDirect(ANumero);
  if (!n) return std::nullopt;
  return serverlink::ServeursIP().Get(n);
}

Integer TControleurEcranClient::LigneServeurDirect(Cardinal ANumeroArticle) const {
  for (Integer i = 1, n = NbServeursDirects(); i <= n; ++i)
    if (NumeroServeurDirect(i) == ANumeroArticle) return i;
  return 0;
}

bool TControleurEcranClient::Doublon(const TypeServeursIP& AServeur, Cardinal AExclu) const {
  const auto& t = serverlink::ServeursIP();
  for (Cardinal rang = 1; rang <= t.NombreArticles(); ++rang) {
    const Cardinal n = t.FIndexParGenre->NumeroDuRang(rang);
    if (n != AExclu && serverlink::ComparerServeursParGenre(t.Get(n), AServeur, 4) == 0) return true;
  }
  return false;
}

String TControleurEcranClient::DebuterSaisie(TypeColonneDirecte AColonne, Integer ANumero) {
  const auto s = ANumero ? ServeurDirect(ANumero) : std::nullopt;
  switch (AColonne) {
    case TypeColonneDirecte::Adresse:
      if (!ANumero) {
        InitialiserServeurIPSaisi();
        SetNomPortServeurIPSaisi(kPortTcpNouveauServeur);
        return {};
      }
      return s ? String(s->NomMachine) : String();
    case TypeColonneDirecte::Port:
      if (!ANumero) return kPortTcpNouveauServeur;
      return s ? String(s->NomPort) : String();
    case TypeColonneDirecte::Designation:
      return s && ANumero ? String(s->Designation) : String();
  }
  return {};
}

size_t TControleurEcranClient::LongueurMaxSaisie(TypeColonneDirecte AColonne) {
  switch (AColonne) {
    case TypeColonneDirecte::Adresse:
      return kLongueurMaxAdresseServeur;
    case TypeColonneDirecte::Port:
      return kLongueurMaxSaisiePort;
    case TypeColonneDirecte::Designation:
      return kLongueurMaxDesignationServeur;
  }
  return 0;
}

bool TControleurEcranClient::ValiderSaisie(TypeColonneDirecte AColonne, Integer ANumero, const String& ATexte,
                                          Cardinal& ANumeroArticle) {
  ANumeroArticle = 0;
  String texte = ATexte;
  if (AColonne == TypeColonneDirecte::Port) {
    if (!ConclureSaisiePort(true, texte, 1)) return false;
  } else if (texte.size() > LongueurMaxSaisie(AColonne)) {
    texte.resize(LongueurMaxSaisie(AColonne));
  }
  texte = Rogne(texte);
  if (texte.empty()) return false;  // every entry of the list is mandatory
  auto& table = serverlink::ServeursIP();
  const bool creation = ANumero == 0;
  TypeServeursIP s;
  Cardinal numero = 0;
  if (creation) {
    s = FServeurIPSaisi;
  } else {
    numero = NumeroServeurDirect(ANumero);
    if (!numero) return false;
    s = table.Get(numero);
  }
  switch (AColonne) {
    case TypeColonneDirecte::Adresse:
      s.NomMachine = texte;
      break;
    case TypeColonneDirecte::Port:
      s.NomPort = texte;
      break;
    case TypeColonneDirecte::Designation:
      s.Designation = texte;
      break;
  }
  const bool ecrire = !creation || AColonne == TypeColonneDirecte::Designation;
  if (!ecrire) {
    FServeurIPSaisi = s;
    return true;
  }
  if (Doublon(s, numero)) {
    MessageInformation(core::Traduire(u"EcnClientIPDejaExistante"));
    return false;
  }
  if (creation) {
    numero = table.CreerArticle(s);
    if (!numero) return false;
    FServeurIPSaisi = s;
  } else if (!table.ModifierArticle(numero, s)) {
    return false;
  }
  ANumeroArticle = numero;
  FSelectionPresents.clear();
  FSelectionDirects = {LigneServeurDirect(numero)};
  return true;
}

String TControleurEcranClient::TexteMenuSuppression(Cardinal ANombre) const {
  if (!ANombre) return {};
  return String(u"supprimer  ") +
         (ANombre == 1 ? u"le serveur s\u00E9l\u00E8ctionn\u00E9" : u"les serveurs s\u00E9l\u00E8ctionn\u00E9s");
}

bool TControleurEcranClient::SupprimerServeurs(const std::vector<Integer>& ANumeros) {
  std::vector<Cardinal> numeros;
  for (Integer l : ANumeros)
    if (const Cardinal n = NumeroServeurDirect(l)) numeros.push_back(n);
  if (numeros.empty()) return false;
  if (core::AfficherBoiteMessage(true, u"Confirmez-vous la suppression de ce serveur de la liste ?", u"",
                                 core::TZkTMsgDlgType::MDTConfirmation, 1 | 2) != core::mrYes)
    return false;
  // Numbers first: each deletion moves the ranks of the rows after it.
  auto& table = serverlink::ServeursIP();
  for (Cardinal n : numeros) table.DetruireArticle(n);
  FSelectionDirects.clear();
  return true;
}

// ---- selection

void TControleurEcranClient::SelectionnerServeursPresents(std::vector<Integer> ANumeros) {
  FSelectionPresents = std::move(ANumeros);
  if (!FSelectionPresents.empty()) FSelectionDirects.clear();
}

void TControleurEcranClient::SelectionnerServeursDirects(std::vector<Integer> ANumeros) {
  FSelectionDirects = std::move(ANumeros);
  if (!FSelectionDirects.empty()) FSelectionPresents.clear();
}

bool TControleurEcranClient::ConnexionPossible() const {
  const size_t total = FSelectionPresents.size() + FSelectionDirects.size();
  return total == 1 && UdpActif();
}

// ---- connection

TypeResultatConnexion TControleurEcranClient::SeConnecterAuServeurSelectionne() {
  if (auto* g = FEnvironnement.GestionClient;
      g && !(platform::HorlogeCourante().Maintenant() > g->GetProchaineConnexion())) {
    core::AfficherMessageAvecDelai(core::Traduire(u"EcnNetClientBlacklistage") + u"\r\n" +
                                       core::Traduire(u"EcnNetClientBlacklistageReconnexionUlterieure"),
                                   core::Traduire(u"EcnNetClientBlacklistageTitre"), kDelaiMessageReconnexionMs,
                                   core::TZkTMsgDlgType::MDTInformation, 8);
    return TypeResultatConnexion::Attente;
  }
  if (FEnvironnement.EffacerModeExclusif) FEnvironnement.EffacerModeExclusif();
  auto* info = InformationConnexion();
  if (!FSelectionPresents.empty() && ServeurPresent(FSelectionPresents.front())) {
    const auto s = *ServeurPresent(FSelectionPresents.front());
    if (info) {
      info->SetAdresseServeur(AdresseEnTexte(s.Adresse));
      info->SetPortServeur(platform::U16(std::to_string(s.PortTCPEcoute)));
      info->SetVersionServeur(s.VersionBase);
    }
  } else if (!FSelectionDirects.empty() && ServeurDirect(FSelectionDirects.front())) {
    const auto s = *ServeurDirect(FSelectionDirects.front());
    if (info) {
      info->SetAdresseServeur(s.NomMachine);
      info->SetPortServeur(s.NomPort);
    }
  } else {
    MessageInformation(u"Aucun serveur s\u00E9lectionn\u00E9 !");
    return TypeResultatConnexion::AucuneSelection;
  }
  if (auto* g = GestionServeurHttp()) g->SetEtat(TypeEtatVelmareServeurHttp::EPS_ServeurSelectionne);
  return TypeResultatConnexion::Connecte;
}

// ---- UDP port

String TControleurEcranClient::PortUdp() const {
  auto* c = Client();
  return c ? c->GetPortUdpServeur() : String();
}

void TControleurEcranClient::ChangerPortUdp(const String& ATexte) {
  if (auto* c = Client()) {
    c->DesactiverUdp();
    c->SetPortUdpServeur(Rogne(ATexte));
    c->ActiverUdp();
  }
  if (auto* g = FEnvironnement.GestionClient) g->EcrireLesParametresDuClient();
}

void TControleurEcranClient::ReinitialiserPortUdp() {
  if (auto* c = Client()) c->SetPortUdpServeur(serverlink::kPortUdpParDefaut);
  if (auto* g = FEnvironnement.GestionClient) g->EcrireLesParametresDuClient();
}

// ---- shortcut

std::optional<TRaccourciServeur> TControleurEcranClient::RaccourciSelectionne() const {
  TRaccourciServeur r;
  if (!FSelectionPresents.empty() && ServeurPresent(FSelectionPresents.front())) {
    const auto s = *ServeurPresent(FSelectionPresents.front());
    r.Nom = String(u"Connexion \u00E0 la base") + u" " + s.Fichier;
    r.Adresse = AdresseEnTexte(s.Adresse);
    r.Port = platform::U16(std::to_string(s.PortTCPEcoute));
  } else if (!FSelectionDirects.empty() && ServeurDirect(FSelectionDirects.front())) {
    const auto s = *ServeurDirect(FSelectionDirects.front());
    r.Nom = String(u"Connexion au serveur") + u" " + String(s.Designation);
    r.Adresse = s.NomMachine;
    r.Port = s.NomPort;
  } else {
    return std::nullopt;
  }
  const String adresse = SansGuillemets(r.Adresse), port = SansGuillemets(r.Port);
  r.Description = String(u"Connexion \u00E0 VELMARE Serveur sur le poste") + u" \"" + adresse + u"\"";
  r.Arguments = u"\"" + adresse + u"\" \"" + port + u"\"";
  return r;
}

void TControleurEcranClient::CreerRaccourciServeurSelectionne() {
  const auto r = RaccourciSelectionne();
  if (!r) return;
  const TypeResultatRaccourci resultat =
      FEnvironnement.CreerRaccourci
          ? FEnvironnement.CreerRaccourci(r->Nom, FEnvironnement.CheminProgramme, r->Arguments, r->Description)
          : CreerRaccourci(r->Nom, FEnvironnement.CheminProgramme, r->Arguments, u"", r->Description, u"", 0);
  switch (resultat) {
    case TypeResultatRaccourci::Cree:
      MessageInformation(u"Raccourci cr\u00E9\u00E9 !");
      break;
    case TypeResultatRaccourci::Existant:
      MessageInformation(u"Le raccourci existe d\u00E9j\u00E0");
      break;
    default:
      MessageInformation(u"Impossible de cr\u00E9er le raccourci");
      break;
  }
}

// ---- where the parameters are read

bool TControleurEcranClient::LectureCfgLocal() const { return Contexte().LectureCfgLocal; }
void TControleurEcranClient::SetLectureCfgLocal(bool A) { Contexte().LectureCfgLocal = A; }
bool TControleurEcranClient::ParametresDuPoste() const { return Contexte().ParametresDuPoste; }
void TControleurEcranClient::SetParametresDuPoste(bool A) { Contexte().ParametresDuPoste = A; }

void TControleurEcranClient::AvantParametresConnexion() {
  if (LectureCfgLocal())
    if (auto* g = FEnvironnement.GestionClient) g->EcrireLesParametresDuClient();
}

void TControleurEcranClient::ValiderParametresConnexion(bool AEtatInitialCible, bool ACibleCochee, bool APosteCochee) {
  if (ACibleCochee == AEtatInitialCible) return;
  SetLectureCfgLocal(APosteCochee);
  SetParametresDuPoste(APosteCochee);
  if (!LectureCfgLocal())
    if (auto* g = FEnvironnement.GestionClient) g->EcrireLesParametresDuClient();
  serverlink::RecreerServeursIP();
  if (FEnvironnement.LireLesParametresDuClient) FEnvironnement.LireLesParametresDuClient();
  // The reading replaced it with the file's.
  SetParametresDuPoste(APosteCochee);
  FSelectionDirects.clear();
}

}  // namespace linkmanager
