#include "serverlink/KxClientServeur.h"

#include <algorithm>
#include <exception>
#include <new>
#include <typeinfo>

#include "core/FormateurBinaire.h"
#include "objectdb/CommandesModification.h"
#include "objectdb/NetBase.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "serverlink/OrdresVerificationBases.h"
#include "serverlink/OrdreDeclencherException.h"

namespace serverlink {

using objectdb::TOrdreReseau;
using core::TLibereur;

namespace {

uint64_t Ticks() { return platform::HorlogeCourante().TicksMs(); }

std::string U8(const String& s) { return platform::Utf16VersUtf8(s); }

TErrorEvent Evenement(platform::EtapeErreurSocket e) {
  switch (e) {
    case platform::EtapeErreurSocket::General: return TErrorEvent::eeGeneral;
    case platform::EtapeErreurSocket::Envoi: return TErrorEvent::eeSend;
    case platform::EtapeErreurSocket::Reception: return TErrorEvent::eeReceive;
    case platform::EtapeErreurSocket::Connexion: return TErrorEvent::eeConnect;
    case platform::EtapeErreurSocket::Deconnexion: return TErrorEvent::eeDisconnect;
    case platform::EtapeErreurSocket::Acceptation: return TErrorEvent::eeAccept;
    case platform::EtapeErreurSocket::Resolution: return TErrorEvent::eeLookup;
  }
  return TErrorEvent::eeGeneral;
}

}  // namespace

std::optional<uint16_t> LirePort(const String& t) {
  if (t.empty() || t.size() > 5) return std::nullopt;
  uint32_t v = 0;
  for (char16_t c : t) {
    if (c < u'0' || c > u'9') return std::nullopt;
    v = v * 10 + (c - u'0');
  }
  if (v == 0 || v > 65535) return std::nullopt;
  return static_cast<uint16_t>(v);
}

namespace {
std::vector<core::TClasse>& OrdresClientAjoutes() {
  static std::vector<core::TClasse> s;
  return s;
}
}  // namespace

std::vector<core::TClasse> OrdresClientParDefaut() {
  std::vector<core::TClasse> r{objectdb::TCommandeModificationArticle::ClasseStatique(),
                               objectdb::TCommandeModificationParametreBase::ClasseStatique(),
                               objectdb::TNotificationsReseau::ClasseStatique(),
                               // The server's request that this program save its copy of the base.
                               TOrdreDemanderEnregistrementBaseClientEtServeur::ClasseStatique()};
  const std::vector<core::TClasse> utilisateurs = ClassesOrdresModificationBaseUtilisateurs();
  r.insert(r.end(), utilisateurs.begin(), utilisateurs.end());
  r.insert(r.end(), OrdresClientAjoutes().begin(), OrdresClientAjoutes().end());
  return r;
}

void AutoriserOrdreClientParDefaut(core::TClasse AClasse) {
  auto& a = OrdresClientAjoutes();
  if (std::find(a.begin(), a.end(), AClasse) == a.end()) a.push_back(AClasse);
}

TKxClientServeur::TKxClientServeur(platform::BoucleEvenements& boucle)
    : core::TObjetInterfacable(false), FBoucle(boucle), FLecteurOrdres(OrdresClientParDefaut()) {
  DeclarerOrdresLien();
  FMinuteur = FBoucle.DemarrerMinuteur(std::chrono::milliseconds(kPasCadenceMs), [this] { Cadencer(); });
}

TKxClientServeur::~TKxClientServeur() {
  *FVivant = false;
  FBoucle.ArreterMinuteur(FMinuteur);
  ArreterDelaiCle();
  FCanal.reset();
  OublierInterlocuteur();
}

// The program no longer names an interlocutor that goes.
void TKxClientServeur::OublierInterlocuteur() {
  if (!FInterlocuteur) return;
  if (objectdb::InterlocuteurServeur() == FInterlocuteur.get()) objectdb::DefinirInterlocuteurServeur(nullptr);
  FInterlocuteur.reset();
}

bool TKxClientServeur::GetInterfacePropre(const core::TGUID& iid, void** o) {
  return Offrir<objectdb::ICommuniquantReseau>(this, iid, o) || core::TObjetInterfacable::GetInterfacePropre(iid, o);
}

void TKxClientServeur::Journaliser(const std::string& ligne) {
  if (SurJournal) SurJournal(ligne);
}

// The order's class and the body's size only: never what it carries.
void TKxClientServeur::TracerProtocole(TypeSensTraceProtocole ASens, const TOrdreReseau* AOrdre, std::size_t ATaille) {
  if (FTraceProtocole) FTraceProtocole->Tracer(ASens, AOrdre ? AOrdre->ClassName() : String(), ATaille);
}

// ---- discovery

bool TKxClientServeur::ActiverUdp() {
  if (GetActifUdp()) return true;
  if (!LirePort(FPortUdpServeur)) {
    Journaliser("port UDP du serveur invalide");
    return false;
  }
  FUdp = std::make_unique<platform::SocketUdp>(FBoucle.Contexte());
  std::string erreur;
  std::weak_ptr<bool> vivant = FVivant;
  if (!FUdp->Ouvrir("0.0.0.0", 0, kTailleMaxDatagramme,
                    [this, vivant](std::string_view o, const std::string& a, uint16_t) {
                      if (vivant.lock()) SurDatagramme(o, a);
                    },
                    erreur)) {
    Journaliser("ouverture UDP impossible : " + erreur);
    FUdp.reset();
    return false;
  }
  FDerniereRecherche = Ticks();
  EnvoyerRecherche();
  if (SurActivationUdp) SurActivationUdp();
  return true;
}

void TKxClientServeur::DesactiverUdp() {
  if (!FUdp) return;
  FUdp.reset();
  if (SurDesactivationUdp) SurDesactivationUdp();
}

void TKxClientServeur::EnvoyerRecherche() {
  ++FTour;
  const uint16_t port = *LirePort(FPortUdpServeur);
  const std::string d = ConstruireRecherche();
  if (FDiffuser) FUdp->EnvoyerA(kAdresseDiffusion, port, d);
  const std::string adresse = U8(FAdresseServeur);
  if (!adresse.empty() && adresse != kAdresseDiffusion) FUdp->EnvoyerA(adresse, port, d);
  // Servers silent for the last rounds leave the table.
  const auto avant = FServeursVus.size();
  std::erase_if(FServeursVus, [this](const TServeurVu& s) { return FTour - s.DernierTour > kToursAvantExpiration; });
  if (FServeursVus.size() != avant) TrierServeurs();
}

void TKxClientServeur::SurDatagramme(std::string_view o, const std::string& adresse) {
  TypeServeurIP s;
  if (!LireReponseRecherche(o, s)) return;  // not ours, or malformed: ignored
  s.Adresse = adresse;
  auto it = std::find_if(FServeursVus.begin(), FServeursVus.end(), [&](const TServeurVu& v) {
    return v.Serveur.Adresse == s.Adresse && v.Serveur.PortTCPEcoute == s.PortTCPEcoute;
  });
  if (it == FServeursVus.end()) {
    FServeursVus.push_back({s, FTour});
    TrierServeurs();
    return;
  }
  it->DernierTour = FTour;
  const bool change = it->Serveur.Host != s.Host || it->Serveur.Fichier != s.Fichier ||
                      it->Serveur.Visible != s.Visible || !it->Serveur.VersionBase.EgalA(s.VersionBase);
  it->Serveur = s;
  if (change) TrierServeurs();
}

void TKxClientServeur::TrierServeurs() {
  FServeurs.clear();
  for (const auto& v : FServeursVus) FServeurs.push_back(v.Serveur);
  std::stable_sort(FServeurs.begin(), FServeurs.end(), [](const TypeServeurIP& a, const TypeServeurIP& b) {
    if (a.Visible != b.Visible) return a.Visible;
    return a.Fichier < b.Fichier;
  });
  if (SurChangementServeursPresents) SurChangementServeursPresents();
}

void TKxClientServeur::Cadencer() {
  const uint64_t t = Ticks();
  if (GetActifUdp() && t - FDerniereRecherche >= kIntervalleRechercheMs) {
    FDerniereRecherche = t;
    EnvoyerRecherche();
  }
  if (GetActifTcp() && FKeepSocketTcpAlive && t - FDernierEnvoi >= kIntervalleKeepAliveMs) Envoyer(TypeGenreMessage::KeepAlive);
}

// ---- connection

TCanalLien::Rappels TKxClientServeur::RappelsCanal() {
  TCanalLien::Rappels r;
  r.SurMessage = [this](const TypeEnteteOrdre& e, std::string_view c) { SurMessage(e, c); };
  r.SurTrameRefusee = [this](TypeErreurTrame e) {
    if (!FCleRecue && e == TypeErreurTrame::EmpreinteInvalide)
      Journaliser("première trame du serveur indéchiffrable : la clé du lien diffère de celle du serveur");
    else
      Journaliser("trame refusée (" + TexteErreurTrame(e) + "), connexion fermée");
    FinConnexion();
  };
  r.SurErreur = [this](platform::EtapeErreurSocket e, int code) { SurErreurSocket(Evenement(e), code); };
  r.SurFerme = [this] { FinConnexion(); };
  r.SurConnecte = [this] {
    if (SurActivationTcp) SurActivationTcp();
  };
  return r;
}

void TKxClientServeur::InstallerCanal(std::unique_ptr<TCanalLien> canal) {
  FCanal = std::move(canal);
  FCleRecue = false;
  FConnecteSignale = false;
  FLogue = false;
  FIdentClient = 0;
  FDernierEnvoi = Ticks();
  // Until the key has come under the link key, the peer has proved nothing.
  FCanal->SetChargeMax(kTailleMaxChargeAvantLogin);
  FCanal->SetDelaiTrame(FBoucle, std::chrono::milliseconds(FDelaiTrameMs));
  ArreterDelaiCle();
  if (FDelaiCleMs > 0)
    FMinuteurCle = FBoucle.DemarrerMinuteur(
        std::chrono::milliseconds(FDelaiCleMs),
        [this] {
          FMinuteurCle = 0;
          if (FCleRecue) return;
          Journaliser("clé de connexion absente dans le délai, connexion fermée");
          FinConnexion();
        },
        false);
  OublierInterlocuteur();
  FInterlocuteur.reset(
      core::Creer<objectdb::TInterlocuteurServeur>(TRef<objectdb::ICommuniquantReseau>(this), 0).release());
}

void TKxClientServeur::ArreterDelaiCle() {
  if (FMinuteurCle) FBoucle.ArreterMinuteur(FMinuteurCle);
  FMinuteurCle = 0;
}

bool TKxClientServeur::DemarrerConnexionAuServeur(const String& adresse, const String& port) {
  Desactiver();
  if (FCleLien.Texte.empty()) {
    Journaliser("clé du lien absente : connexion impossible");
    return false;
  }
  if (FModeConnexion == TypeModeConnexion::MC_ServeurClient) {
    const auto local = LirePort(FPortTcpLocal);
    FEcouteur = std::make_unique<platform::EcouteurTcp>(FBoucle.Contexte());
    std::string erreur;
    std::weak_ptr<bool> vivant = FVivant;
    const bool ok = local && FEcouteur->Demarrer(
                                 "0.0.0.0", *local,
                                 [this, vivant](std::shared_ptr<platform::ConnexionTcp> c) {
                                   if (!vivant.lock() || FCanal) return c->Fermer();  // one server at a time
                                   InstallerCanal(std::make_unique<TCanalLien>(c, FCleLien, RappelsCanal()));
                                   FCanal->Demarrer();
                                   if (SurActivationTcp) SurActivationTcp();
                                 },
                                 erreur);
    if (!ok) {
      Journaliser("écoute TCP locale impossible : " + (local ? erreur : std::string("port invalide")));
      FEcouteur.reset();
    }
    return ok;
  }
  const auto p = LirePort(port);
  if (!p) {
    Journaliser("port TCP du serveur invalide");
    return false;
  }
  FAdresseServeur = adresse;
  FPortTcpServeur = port;
  InstallerCanal(TCanalLien::Connecter(FBoucle.Contexte(), U8(adresse), *p, FCleLien, RappelsCanal()));
  if (FKeepSocketTcpAlive) FCanal->Connexion().SetKeepAlive(true);
  return true;
}

void TKxClientServeur::Desactiver(TypeModeDesactivation) {
  FEcouteur.reset();
  if (FCanal) FinConnexion();
}

void TKxClientServeur::FinConnexion() {
  if (!FCanal) return;
  ArreterDelaiCle();
  const bool etaitConnecte = FConnecteSignale;
  FCanal->Fermer();
  // The channel may be the caller: free it once the current handler is over.
  FBoucle.Poster([c = std::shared_ptr<TCanalLien>(FCanal.release())] {});
  FCleRecue = false;
  FConnecteSignale = false;
  FLogue = false;
  FModeExclusif = false;
  FStreamEnCours = false;
  FStream.clear();
  FAsynchronesEnAttente.clear();
  OublierInterlocuteur();
  if (etaitConnecte && SurDeconnexionServeur) SurDeconnexionServeur();
  if (SurDesactivationTcp) SurDesactivationTcp();
}

void TKxClientServeur::SurErreurSocket(TErrorEvent ev, Integer code) {
  FCodeErreur = code;
  Journaliser("erreur de socket TCP (événement " + std::to_string(static_cast<int>(ev)) + ", code " +
              std::to_string(code) + ")");
  if (SurErreurSocketTcp) SurErreurSocketTcp(ev, FCodeErreur);
  FinConnexion();
}

void TKxClientServeur::Envoyer(TypeGenreMessage genre, std::string_view corps, bool reponse, Cardinal sequence) {
  if (!GetActifTcp()) return;
  TypeEnteteOrdre e;
  e.Genre = genre;
  e.ReponseAttendue = reponse;
  e.InfosEchange.IdentConnexion = FIdentClient;
  e.Sequence = sequence;
  FCanal->Envoyer(e, corps);
  FDernierEnvoi = Ticks();
}

// ---- messages from the server

// The first frame must carry the connection key; every later one is read by
// its kind, and one malformed or of a kind the server never sends ends the link.
void TKxClientServeur::SurMessage(const TypeEnteteOrdre& e, std::string_view corps) {
  if (!FCleRecue) return RecevoirCleConnexion(e, corps);
  if (!TraiterMessage(e, corps)) RefuserMessage(e, corps);
}

// False when the body does not read; true too where the case closed the link itself.
bool TKxClientServeur::TraiterMessage(const TypeEnteteOrdre& e, std::string_view corps) {
  TLecteurOctets r(corps);
  switch (e.Genre) {
    case TypeGenreMessage::Identifiant: return RecevoirIdentifiant(r);
    case TypeGenreMessage::AnnonceHost: return RecevoirAnnonceHost(r);
    case TypeGenreMessage::ReponseProfils:
      RecevoirProfils(corps);
      return true;
    case TypeGenreMessage::ReponseLogin: return RecevoirReponseLogin(r);
    case TypeGenreMessage::DebutStream:
    case TypeGenreMessage::PartieStream:
      // Refuses a bad part and closes the link itself.
      RecevoirPartieStream(r, e.Genre == TypeGenreMessage::DebutStream);
      return true;
    case TypeGenreMessage::KeepAlive: return true;
    case TypeGenreMessage::ReponseModeExclusif: return RecevoirReponseModeExclusif(r);
    case TypeGenreMessage::ChangementModeExclusif: return RecevoirChangementModeExclusif(r);
    case TypeGenreMessage::ChangementVerrouModeExclusif: return RecevoirChangementVerrouModeExclusif(r);
    case TypeGenreMessage::DeconnexionApplicatif: return RecevoirDeconnexionApplicatif(r);
    case TypeGenreMessage::DebutRequete:
      if (TraiterDebutRequete) TraiterDebutRequete();
      return true;
    case TypeGenreMessage::FinRequete:
      if (TraiterFinRequete) TraiterFinRequete();
      return true;
    case TypeGenreMessage::Ordre:
      // An order refused by the reader is journaled and the link kept.
      RecevoirOrdre(e, corps);
      return true;
    case TypeGenreMessage::Reponse:
      RecevoirReponse(e.Sequence, corps);
      return true;
    default: return false;
  }
}

void TKxClientServeur::RefuserMessage(const TypeEnteteOrdre& e, std::string_view corps) {
  Journaliser("message du serveur mal formé ou inattendu (genre " + std::to_string(int(e.Genre)) + ", " +
              std::to_string(corps.size()) + " octets), connexion fermée");
  FinConnexion();
}

// Every later frame, both ways, is enciphered under this connection key.
void TKxClientServeur::RecevoirCleConnexion(const TypeEnteteOrdre& e, std::string_view corps) {
  TLecteurOctets r(corps);
  Byte cle[kTailleCleConnexion];
  if (e.Genre != TypeGenreMessage::ClefConnexion || !r.Octets(cle, sizeof cle) || !r.Fin()) {
    Journaliser("première trame du serveur inattendue, connexion fermée");
    return FinConnexion();
  }
  const TCleTrame c = TCleTrame::DepuisOctets(cle, sizeof cle);
  FCanal->SetCleEnvoi(c);
  FCanal->SetCleReception(c);
  FCanal->SetChargeMax(kTailleMaxCharge);
  ArreterDelaiCle();
  FCleRecue = true;
  FConnecteSignale = true;
  if (SurConnexionServeur) SurConnexionServeur();
}

bool TKxClientServeur::RecevoirIdentifiant(TLecteurOctets& r) {
  Integer ident;
  if (!(r.Entier(ident) && r.Fin())) return false;
  FIdentClient = ident;
  if (FInterlocuteur) FInterlocuteur->SetIdentConnexion(ident);
  if (SurCommunicationPrete) SurCommunicationPrete(ident);
  return true;
}

bool TKxClientServeur::RecevoirAnnonceHost(TLecteurOctets& r) {
  TypeEnvoiHostServeur a;
  if (!(LireAnnonceHost(r, a) && r.Fin())) return false;
  if (SurReceptionHostServeur) SurReceptionHostServeur(a);
  if (OnVerifierVersionServeur && !OnVerifierVersionServeur(a.Version)) {
    Journaliser("version du serveur refusée : " + U8(a.Version.VersChaine()));
    FinConnexion();
  }
  return true;
}

// Kept only while DemanderInfosProfilsServeurs waits; a late one is dropped.
void TKxClientServeur::RecevoirProfils(std::string_view corps) {
  if (FAttenteProfils) {
    FProfils.assign(corps);
    FProfilsArrives = true;
  }
}

bool TKxClientServeur::RecevoirReponseLogin(TLecteurOctets& r) {
  TypeReponseLogin l;
  if (!(LireReponseLogin(r, l) && r.Fin())) return false;
  FLogue = l.Resultat == TypeResultatReponseLogin::LoginOk;
  if (SurReponseLogin) SurReponseLogin(l);
  return true;
}

bool TKxClientServeur::RecevoirReponseModeExclusif(TLecteurOctets& r) {
  bool accorde;
  if (!(r.Booleen(accorde) && r.Fin())) return false;
  FModeExclusif = accorde;
  if (SurReponseDemandeModeExclusif) SurReponseDemandeModeExclusif(accorde);
  return true;
}

bool TKxClientServeur::RecevoirChangementModeExclusif(TLecteurOctets& r) {
  bool mode, valider;
  Byte process, action;
  Integer ident, demandeur;
  if (!(r.Booleen(mode) && r.Octet(process) && r.Entier(ident) && r.Booleen(valider) && r.Octet(action) &&
        r.Entier(demandeur) && r.Fin() && process <= Byte(TypeGenreProcess::ServiceWeb) &&
        action <= Byte(TypeActionExclusive::FusionFichier)))
    return false;
  if (SurChangementModeExclusif)
    SurChangementModeExclusif(mode, TypeGenreProcess(process), ident, valider, TypeActionExclusive(action), demandeur);
  return true;
}

bool TKxClientServeur::RecevoirChangementVerrouModeExclusif(TLecteurOctets& r) {
  bool verrou;
  Byte process;
  Integer ident;
  if (!(r.Booleen(verrou) && r.Octet(process) && r.Entier(ident) && r.Fin() &&
        process <= Byte(TypeGenreProcess::ServiceWeb)))
    return false;
  FVerrouExclusifServeur = verrou;
  if (SurChangementVerrouModeExclusif) SurChangementVerrouModeExclusif(verrou, TypeGenreProcess(process), ident);
  return true;
}

bool TKxClientServeur::RecevoirDeconnexionApplicatif(TLecteurOctets& r) {
  Integer ident;
  Byte cause;
  double param;
  if (!(r.Entier(ident) && r.Octet(cause) && r.Reel(param) && r.Fin() &&
        cause <= Byte(TypeModeDeconnexionApplicatif::MDA_AdresseIpBlacklistee)))
    return false;
  if (DeconnexionApplicatif) DeconnexionApplicatif(ident, TypeModeDeconnexionApplicatif(cause), param);
  return true;
}

// The answer the synchronous wait expects, else one of an asynchronous order.
void TKxClientServeur::RecevoirReponse(Cardinal sequence, std::string_view corps) {
  if (FAttenteSynchrone && sequence == FSequenceAttendue && !FReponseArrivee) {
    FReponse.assign(corps);
    FReponseArrivee = true;
  } else {
    RecevoirReponseAsynchrone(sequence, corps);
  }
}

// The announced size is reserved at once, so that a base of hundreds of MiB
// is not copied and faulted in again at each doubling of its buffer. Only
// address space is taken until the parts arrive; past kReserveMaxStream, or
// when the reservation is refused, the buffer grows as the parts come.
namespace {
void ReserverStream(std::string& stream, Int64 total) {
  constexpr Int64 kReserveMaxStream = Int64(1) << 30;
  try {
    stream.reserve(static_cast<size_t>(std::min(total, kReserveMaxStream)));
  } catch (const std::bad_alloc&) {
  }
}
}  // namespace

void TKxClientServeur::RecevoirPartieStream(TLecteurOctets& r, bool debut) {
  Byte genre;
  Int64 total = 0;
  const bool lu = r.Octet(genre) && genre <= Byte(TypeGenreStream::StreamInfosUtilisateur) && (!debut || (r.Entier64(total) && r.Fin()));
  if (!lu || (debut && (total < 0 || total > FTailleMaxFlux)) || (!debut && (!FStreamEnCours || TypeGenreStream(genre) != FGenreStream)) ||
      (!debut && Int64(FStream.size() + r.Reste()) > FTailleStream)) {
    Journaliser("flux du serveur refusé (taille annoncée " + std::to_string(total) + " octets), connexion fermée");
    return FinConnexion();
  }
  if (debut) {
    FGenreStream = TypeGenreStream(genre);
    FTailleStream = total;
    FStream.clear();
    ReserverStream(FStream, total);
    FStreamEnCours = true;
    if (SurPreparerStream && !SurPreparerStream(FGenreStream)) {
      FStreamEnCours = false;
      return;
    }
    if (SurProgressionStream) SurProgressionStream(FGenreStream, 0, total);
  } else {
    FStream.append(r.Suite());
    if (SurProgressionStream) SurProgressionStream(FGenreStream, Int64(FStream.size()), FTailleStream);
  }
  if (FStreamEnCours && Int64(FStream.size()) == FTailleStream) {
    FStreamEnCours = false;
    std::string flux = std::move(FStream);
    FStream.clear();
    Journaliser("flux " + std::to_string(int(FGenreStream)) + " reçu : " + std::to_string(flux.size()) + " octets");
    if (SurLireStream) SurLireStream(flux, FGenreStream);
  }
}

// ---- login, streams, exclusive mode

TRef<core::IResultat> TKxClientServeur::DemanderInfosProfilsServeurs(std::string& flux) {
  if (!GetActifTcp()) return core::NouvelleErreur(u"Tentative d'envoi sur connexion close");
  if (FAttenteProfils || FAttenteSynchrone) return core::NouvelleErreur(u"EnvoyerOrdreReseauSynchrone : réentrance");
  FAttenteProfils = true;
  FProfilsArrives = false;
  Envoyer(TypeGenreMessage::DemandeProfils, {}, true);
  std::weak_ptr<bool> vivant = FVivant;
  auto reveil = FBoucle.DemarrerMinuteur(std::chrono::milliseconds(50), [] {});
  while (!FProfilsArrives && GetActifTcp() && !FBoucle.Termine()) FBoucle.Tour(true);
  FBoucle.ArreterMinuteur(reveil);
  FAttenteProfils = false;
  if (!FProfilsArrives) return core::NouvelleErreur(u"TKxClientServeur.DemanderInfosProfilsServeurs : réponse absente");
  flux = std::move(FProfils);
  FProfils.clear();
  return {};
}

void TKxClientServeur::DemanderIdentification(Integer ident, const TypeLoginCrypte& login,
                                              const TypeMotDePasseCrypte& mdp,
                                              const TypeLoginCrypte& loginEtendu,
                                              const TypeMotDePasseCrypte& mdpEtendu) {
  TypeDemandeIdentification d;
  d.IdentConnexion = ident;
  d.Login = login;
  d.MotDePasse = mdp;
  d.LoginEtendu = loginEtendu;
  d.MotDePasseEtendu = mdpEtendu;
  d.Statut = FStatutDemande;
  std::string corps;
  EcrireDemandeIdentification(d, corps);
  Envoyer(TypeGenreMessage::Identification, corps, true);
}

void TKxClientServeur::AnnulerLogin() {
  FLogue = false;
  Envoyer(TypeGenreMessage::AnnulerLogin);
}

void TKxClientServeur::DemanderStream(TypeGenreStream genre) {
  std::string corps;
  TEcrivainOctets w(corps);
  w.Octet(Byte(genre));
  w.Entier(std::clamp<Cardinal>(FTaillePaquetsFluxKo, 1, kTaillePaquetsFluxMaxKo));
  Envoyer(TypeGenreMessage::DemandeStream, corps, true);
}

void TKxClientServeur::DemanderModeExclusif(TypeActionExclusive action) {
  const std::string corps(1, char(action));
  Envoyer(TypeGenreMessage::DemandeModeExclusif, corps, true);
}

void TKxClientServeur::LibererModeExclusif(bool sauver, TypeActionExclusive action, bool drapeau) {
  std::string corps;
  TEcrivainOctets w(corps);
  w.Octet(sauver ? 1 : 0);
  w.Octet(Byte(action));
  w.Octet(drapeau ? 1 : 0);
  FModeExclusif = false;
  Envoyer(TypeGenreMessage::LibererModeExclusif, corps);
}

void TKxClientServeur::DeverrouillerMAJ() {
  FMAJVerrouillees = false;
  while (!FOrdresRetenus.empty() && !FMAJVerrouillees) {
    auto ordre = std::move(FOrdresRetenus.front());
    const TypeEnteteOrdre entete = FEntetesRetenues.front();
    FOrdresRetenus.pop_front();
    FEntetesRetenues.erase(FEntetesRetenues.begin());
    ExecuterOrdre(std::move(ordre), entete);
  }
}

// ---- orders

TRef<core::IResultat> TKxClientServeur::EnvoyerOrdreReseauSynchrone(objectdb::TypeDefinitionProtocole,
                                                                     const objectdb::TypeInfosEchange& infos,
                                                                     Integer autorisations, TOrdreReseau* ordre) {
  if (!GetActifTcp()) return core::NouvelleErreur(u"Tentative d'envoi sur connexion close");
  if (FAttenteSynchrone || FAttenteProfils) return core::NouvelleErreur(u"EnvoyerOrdreReseauSynchrone : réentrance");
  const std::string corps = SerialiserOrdre(*ordre, true);
  TypeEnteteOrdre e;
  e.ReponseAttendue = ordre->FReponseAttendue;
  e.InfosEchange = infos;
  e.Autorisations = autorisations;
  e.Sequence = ++FSequence;
  Journaliser("envoi synchrone " + U8(ordre->ClassName()) + " (" + std::to_string(corps.size()) + " octets)");
  FCanal->Envoyer(e, corps);
  FDernierEnvoi = Ticks();
  TracerProtocole(TypeSensTraceProtocole::Envoi, ordre, corps.size());
  if (!ordre->FReponseAttendue) return {};
  std::string reponse;
  bool expiree = false;
  if (!AttendreReponse(e.Sequence, reponse, expiree))
    return core::NouvelleErreur(expiree ? u"TKxClientServeur.EnvoyerOrdreReseauSynchrone : réponse absente dans le "
                                          u"délai (envoi depuis un ordre reçu)"
                                        : u"TKxClientServeur.EnvoyerOrdreReseauSynchrone : BufferReponse = NIL");
  TracerProtocole(TypeSensTraceProtocole::Reception, ordre, reponse.size());
  return LireReponse(*ordre, reponse);
}

bool TKxClientServeur::AttendreReponse(Cardinal sequence, std::string& reponse, bool& expiree) {
  FAttenteSynchrone = true;
  FSequenceAttendue = sequence;
  FReponseArrivee = false;
  const uint64_t debut = Ticks();
  bool indicateur = false;
  std::weak_ptr<bool> vivant = FVivant;
  // Wakes the nested loop so that the clock is looked at while nothing comes.
  auto reveil = FBoucle.DemarrerMinuteur(std::chrono::milliseconds(50), [] {});
  // Inside a received order the link's reading waits for that order: bounded.
  auto echue = std::make_shared<bool>(false);
  platform::BoucleEvenements::IdMinuteur echeance = 0;
  if (FOrdresEnCours > 0 && FDelaiEnvoiImbriqueMs > 0)
    echeance = FBoucle.DemarrerMinuteur(std::chrono::milliseconds(FDelaiEnvoiImbriqueMs), [echue] { *echue = true; },
                                        false);
  while (!FReponseArrivee && !*echue && GetActifTcp() && !FBoucle.Termine()) {
    FBoucle.Tour(true);
    if (!vivant.lock()) return false;
    if (!indicateur && !FReponseArrivee && Ticks() - debut >= kDelaiIndicateurAttenteMs) {
      indicateur = true;
      if (OnRequeteProgressionAttenteReponse) OnRequeteProgressionAttenteReponse();
    }
  }
  FBoucle.ArreterMinuteur(reveil);
  FBoucle.ArreterMinuteur(echeance);
  FAttenteSynchrone = false;
  if (!FReponseArrivee) {
    expiree = *echue;
    if (expiree) Journaliser("envoi synchrone depuis un ordre reçu : réponse absente dans le délai");
    return false;
  }
  reponse = std::move(FReponse);
  FReponse.clear();
  return true;
}

TRef<core::IResultat> TKxClientServeur::LireReponse(TOrdreReseau& ordre, const std::string& reponse) {
  return LireReponseOrdre(ordre, reponse, [this](const std::string& l) { Journaliser(l); });
}

void TKxClientServeur::EnvoyerOrdreReseauAsynchrone(objectdb::TypeDefinitionProtocole,
                                                    const objectdb::TypeInfosEchange& infos, Integer autorisations,
                                                    TOrdreReseau* ordre) {
  if (!GetActifTcp()) return;
  TypeEnteteOrdre e;
  e.ReponseAttendue = ordre->FReponseAttendue;
  e.InfosEchange = infos;
  e.Autorisations = autorisations;
  e.Sequence = ++FSequence;
  if (e.ReponseAttendue) FAsynchronesEnAttente.push_back(e.Sequence);
  const std::string corps = SerialiserOrdre(*ordre, true);
  FCanal->Envoyer(e, corps);
  FDernierEnvoi = Ticks();
  TracerProtocole(TypeSensTraceProtocole::Envoi, ordre, corps.size());
}

void TKxClientServeur::RecevoirReponseAsynchrone(Cardinal sequence, std::string_view corps) {
  auto it = std::find(FAsynchronesEnAttente.begin(), FAsynchronesEnAttente.end(), sequence);
  if (it == FAsynchronesEnAttente.end()) {
    Journaliser("réponse sans demande ignorée (" + std::to_string(corps.size()) + " octets)");
    return;
  }
  FAsynchronesEnAttente.erase(it);
  core::TMemoryStream flux(std::vector<uint8_t>(corps.begin(), corps.end()));
  auto f = FormateurLien(&flux, nullptr);
  try {
    // Only the classes the client may run come back to life here.
    auto ordre = objectdb::LireOrdreAutorise(*f, core::TFSModeReponse::Format(), FLecteurOrdres.Autorisees());
    TracerProtocole(TypeSensTraceProtocole::Reception, ordre.get(), corps.size());
    // Nobody waits for an asynchronous answer: a failure is journaled.
    const TRef<core::IResultat> r = ordre->TraiterReponseAsynchrone();
    if (r && r->GetEstUneErreur()) Journaliser("réponse asynchrone en erreur : " + U8(r->GetMessage()));
  } catch (const std::exception& x) {
    Journaliser(std::string("réponse asynchrone refusée : ") + x.what());
  }
}

void TKxClientServeur::RecevoirOrdre(const TypeEnteteOrdre& e, std::string_view corps) {
  // Read where it was received, by the reader's own formatter: an order kept
  // for later holds copies of what it needs (a record command copies its block).
  // This client's own interlocutor, whatever another client did.
  objectdb::TInterlocuteur* interlocuteur =
      e.Interlocuteur == TypeInterlocuteurTrame::Local                      ? objectdb::InterlocuteurLocal()
      : e.Interlocuteur == TypeInterlocuteurTrame::Actif && !FInterlocuteur ? objectdb::InterlocuteurLocal()
                                                                            : FInterlocuteur.get();
  std::unique_ptr<TOrdreReseau, TLibereur> ordre;
  try {
    ordre = LireOrdreServeur(FLecteurOrdres, corps, interlocuteur ? interlocuteur->FContexteSerialisation.Get() : nullptr,
                             FContexteUtilisateurs.Get());
  } catch (const std::exception& x) {
    TracerProtocole(TypeSensTraceProtocole::Reception, nullptr, corps.size());
    Journaliser(std::string("ordre du serveur refusé (") + std::to_string(corps.size()) + " octets) : " + x.what());
    return;
  }
  TracerProtocole(TypeSensTraceProtocole::Reception, ordre.get(), corps.size());
  // The users base's table, found before the order goes back to the reader.
  const std::function<void()>* evenement = EvenementBaseUtilisateurs(*ordre);
  ordre->FInterlocuteur = interlocuteur;
  ordre->FIdentConnexion = static_cast<Cardinal>(e.InfosEchange.IdentConnexion);
  if (evenement) {
    if (ExecuterOrdre(std::move(ordre), e) && *evenement) (*evenement)();
    return;
  }
  if (FMAJVerrouillees && core::Interroger<objectdb::ICommandeModificationBase>(static_cast<core::IInterface*>(ordre.get()))) {
    FOrdresRetenus.push_back(std::move(ordre));
    FEntetesRetenues.push_back(e);
    return;
  }
  ExecuterOrdre(std::move(ordre), e);
}

namespace {

// The school base's context, then the users base's: a users-base table's
// name, which the school base refuses, is resolved in the same reading. When
// neither knows a name, the school base's refusal stands. Whether the users
// base was asked is noted for the reading under way.
class TContexteEcolePuisUtilisateurs final : public core::TObjetInterfacable,
                                             public virtual objectdb::IContexteSerialisation {
 public:
  TContexteEcolePuisUtilisateurs(core::IInterface* AEcole, core::IInterface* AUtilisateurs)
      : core::TObjetInterfacable(true),
        FEcole(core::Interroger<objectdb::IContexteSerialisation>(AEcole)),
        FUtilisateurs(core::Interroger<objectdb::IContexteSerialisation>(AUtilisateurs)) {
    objectdb::ChangerResolutions();
  }
  ~TContexteEcolePuisUtilisateurs() override { objectdb::ChangerResolutions(); }

  core::TObject* ChercherObjetConnu(const String& ANom) override {
    return Chercher<core::TObject*>([&](objectdb::IContexteSerialisation& c) { return c.ChercherObjetConnu(ANom); });
  }
  TRef<core::IInterface> ChercherInterfaceConnue(const String& ANom) override {
    return Chercher<TRef<core::IInterface>>(
        [&](objectdb::IContexteSerialisation& c) { return c.ChercherInterfaceConnue(ANom); });
  }
  // Both change only by calling ChangerResolutions.
  bool ResolutionsSuivies() override {
    return (!FEcole || FEcole->ResolutionsSuivies()) && (!FUtilisateurs || FUtilisateurs->ResolutionsSuivies());
  }
  // Declared names are the school base's, as when its context reads alone.
  void DeclarerObjetConnu(const String& ANom, core::TObject* AObjet) override {
    if (auto* c = Declarant()) c->DeclarerObjetConnu(ANom, AObjet);
  }
  void DeclarerInterfaceConnue(const String& ANom, const TRef<core::IInterface>& AInterface) override {
    if (auto* c = Declarant()) c->DeclarerInterfaceConnue(ANom, AInterface);
  }

  bool FUtilisateursInterroges = false;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<objectdb::IContexteSerialisation>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  objectdb::IContexteSerialisation* Declarant() const { return FEcole ? FEcole.Get() : FUtilisateurs.Get(); }

  // The school base's answer; on its refusal or a null one, the users base's;
  // when the users base refuses too, the school base's refusal.
  template <class R, class F>
  R Chercher(const F& AChercher) {
    std::exception_ptr refus;
    if (FEcole) {
      try {
        R r = AChercher(*FEcole);
        if (r || !FUtilisateurs) return r;
      } catch (...) {
        if (!FUtilisateurs) throw;
        refus = std::current_exception();
      }
    }
    if (!FUtilisateurs) return R();
    FUtilisateursInterroges = true;
    try {
      return AChercher(*FUtilisateurs);
    } catch (...) {
      if (refus) std::rethrow_exception(refus);
      throw;
    }
  }

  TRef<objectdb::IContexteSerialisation> FEcole, FUtilisateurs;
};

// Kept by a channel's reader: the context made of the two last given. It
// holds both, so their addresses name them for as long as it is kept.
// With the last class of order read and whether it is a command: a cast
// down to the command through the orders' interfaces costs a tenth of
// reading one.
struct TGardeContextes final : objectdb::TLecteurOrdres::TGarde {
  core::IInterface* FEcole = nullptr;
  core::IInterface* FUtilisateurs = nullptr;
  TRef<TContexteEcolePuisUtilisateurs> FContexte;
  const std::type_info* FType = nullptr;
  bool FCommande = false;

  const objectdb::TCommandeModification* CommeCommande(const TOrdreReseau& AOrdre) {
    const std::type_info& t = typeid(AOrdre);
    if (!FType || *FType != t) {
      FType = &t;
      FCommande = dynamic_cast<const objectdb::TCommandeModification*>(&AOrdre) != nullptr;
    }
    return FCommande ? static_cast<const objectdb::TCommandeModification*>(&AOrdre) : nullptr;
  }
};

TGardeContextes& GardeContextes(objectdb::TLecteurOrdres& ALecteur, core::IInterface* AEcole,
                                core::IInterface* AUtilisateurs) {
  auto& garde = ALecteur.Garde();
  TGardeContextes* g = garde && typeid(*garde) == typeid(TGardeContextes) ? static_cast<TGardeContextes*>(garde.get())
                                                                          : nullptr;
  if (!g || g->FEcole != AEcole || g->FUtilisateurs != AUtilisateurs) {
    auto neuve = std::make_unique<TGardeContextes>();
    neuve->FEcole = AEcole;
    neuve->FUtilisateurs = AUtilisateurs;
    neuve->FContexte = core::CreerRef<TContexteEcolePuisUtilisateurs>(AEcole, AUtilisateurs);
    g = neuve.get();
    garde = std::move(neuve);
  }
  return *g;
}

// Read in the school base's context, then, for a command whose data it does
// not know or cannot read for that reason, again in the users base's.
std::unique_ptr<TOrdreReseau, TLibereur> LireEnDeuxFois(objectdb::TLecteurOrdres& ALecteur, std::string_view ACorps,
                                                        core::IInterface* AContexte,
                                                        core::IInterface* AContexteUtilisateurs) {
  const auto format = core::TFSModeRequete::Format();
  std::unique_ptr<TOrdreReseau, TLibereur> ordre;
  std::exception_ptr erreur;
  try {
    ordre = ALecteur.Lire(ACorps, AContexte, format);
  } catch (...) {
    if (!AContexteUtilisateurs) throw;
    erreur = std::current_exception();
  }
  if (ordre) {
    const auto* commande = dynamic_cast<const objectdb::TCommandeModification*>(ordre.get());
    if (!AContexteUtilisateurs || !commande || commande->NetDonnee()) return ordre;
    ALecteur.Rendre(std::move(ordre));
  }
  try {
    ordre = ALecteur.Lire(ACorps, AContexteUtilisateurs, format);
  } catch (...) {
    if (erreur) std::rethrow_exception(erreur);
    throw;
  }
  // Read only as the users base's: the school base's refusal stands for any other.
  const auto* commande = dynamic_cast<const objectdb::TCommandeModification*>(ordre.get());
  if (erreur && !(commande && commande->NetDonnee())) {
    ALecteur.Rendre(std::move(ordre));
    std::rethrow_exception(erreur);
  }
  return ordre;
}

}  // namespace

std::unique_ptr<TOrdreReseau, TLibereur> LireOrdreServeur(objectdb::TLecteurOrdres& ALecteur, std::string_view ACorps,
                                                          core::IInterface* AContexte,
                                                          core::IInterface* AContexteUtilisateurs) {
  if (!AContexteUtilisateurs) return LireEnDeuxFois(ALecteur, ACorps, AContexte, nullptr);
  // Once, in both contexts: what reading in the one then the other gives
  // whenever the order is a command that has found its data, or an order
  // that asked the users base nothing. Anything else, a refusal included,
  // is read again as above, which decides.
  TGardeContextes& garde = GardeContextes(ALecteur, AContexte, AContexteUtilisateurs);
  TContexteEcolePuisUtilisateurs& contexte = *garde.FContexte;
  contexte.FUtilisateursInterroges = false;
  std::unique_ptr<TOrdreReseau, TLibereur> ordre;
  try {
    ordre = ALecteur.Lire(ACorps, static_cast<objectdb::IContexteSerialisation*>(&contexte),
                          core::TFSModeRequete::Format());
  } catch (...) {
    return LireEnDeuxFois(ALecteur, ACorps, AContexte, AContexteUtilisateurs);
  }
  const auto* commande = garde.CommeCommande(*ordre);
  if (commande ? commande->NetDonnee() != nullptr : !contexte.FUtilisateursInterroges) return ordre;
  ALecteur.Rendre(std::move(ordre));
  return LireEnDeuxFois(ALecteur, ACorps, AContexte, AContexteUtilisateurs);
}

void TKxClientServeur::SetBaseUtilisateurs(objectdb::TNetBase* ANetBase) {
  FNetUtilisateurs = ANetBase;
  FContexteUtilisateurs = ANetBase ? TRef<core::IInterface>(
                                         static_cast<objectdb::IContexteSerialisation*>(ANetBase->ContexteSerialisation()))
                                   : TRef<core::IInterface>();
}

const std::function<void()>* TKxClientServeur::EvenementBaseUtilisateurs(const TOrdreReseau& AOrdre) const {
  const auto* commande = dynamic_cast<const objectdb::TCommandeModification*>(&AOrdre);
  if (!commande || !commande->NetDonnee() || !FNetUtilisateurs) return nullptr;
  // The users base's own item of that name (its context would raise for a
  // school base's name).
  if (FNetUtilisateurs->GetNetDonneeDuNom(commande->NomDonnee()) != commande->NetDonnee()) return nullptr;
  const String& nom = commande->NetDonnee()->NomDonnee();
  if (nom == kTableUtilisateurs) return &SurChangementUtilisateurs;
  if (nom == kTableGroupesUtilisateurs) return &SurChangementGroupesUtilisateurs;
  if (nom == kTableProfilsServeurs) return &SurChangementProfilsServeurs;
  if (nom == kTableAffectationsUtilisateurs) return &SurChangementAffectationsUtilisateurs;
  return nullptr;
}

bool TKxClientServeur::ExecuterOrdre(std::unique_ptr<TOrdreReseau, TLibereur> ordre, const TypeEnteteOrdre& e) {
  struct TEnCours {
    int& N;
    explicit TEnCours(int& n) : N(n) { ++N; }
    ~TEnCours() { --N; }
  };
  std::string reponse;
  bool reussi = true;
  {
    const TEnCours enCours(FOrdresEnCours);
    reponse = ExecuterEtRepondre(*ordre, e.ReponseAttendue, [&](const std::exception& x) {
      reussi = false;
      Journaliser(std::string("ordre ") + U8(ordre->ClassName()) + " en échec : " + x.what());
    });
  }
  FLecteurOrdres.Rendre(std::move(ordre));
  if (!e.ReponseAttendue) return reussi;
  TypeEnteteOrdre r = e;
  r.Genre = TypeGenreMessage::Reponse;
  r.ReponseAttendue = false;
  r.InfosEchange.IdentConnexion = FIdentClient;
  if (GetActifTcp()) FCanal->Envoyer(r, reponse);
  return reussi;
}

// ---- TKxClientDonnees

void TKxClientDonnees::InitialiserParametres() {
  FPortUdpServeur = kPortUdpParDefaut;
  FPortTcpServeur = kPortTcpParDefaut;
  FModeConnexion = TypeModeConnexion::MC_ClientServeur;
}

}  // namespace serverlink
