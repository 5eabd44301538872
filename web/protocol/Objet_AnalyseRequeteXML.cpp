#include "web/protocol/Objet_AnalyseRequeteXML.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

#include <set>

#include "core/CryptageInternet.h"
#include "core/Traduction.h"
#include "platform/Aleatoire.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "web/protocol/CryptageParametres.h"
#include "webserver/HttpOutils.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/JournauxHttp.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"

namespace web::protocol {

using core::String;
using core::StringView;
using webserver::TypeGenreEspace;
using E = TypeHttpErreurRequete;

namespace {

core::TDateTime Maintenant() { return platform::HorlogeCourante().Maintenant(); }
String Texte(uint64_t v) { return platform::U16(std::to_string(v)); }

constexpr size_t kLongueurBloc = 80;
// The slots a new session is drawn from.
constexpr core::Cardinal kPremierSlotAlloue = 2;
constexpr core::Cardinal kDernierSlotAlloue = kNombreMaxSession - 1;
constexpr core::Cardinal kNombreSlotsAlloues = kDernierSlotAlloue - kPremierSlotAlloue + 1;
// Random probes before the walk: even a table seven-eighths full yields a
// free slot this way almost nine times in ten.
constexpr int kTiragesAllocation = 16;
constexpr size_t kChiffresSessionBloc = 5;

// Lines are whole elements built by the slots, their values numbers and times.
class TJournalConnexions final : public webserver::TJournalHttp {
 public:
  TJournalConnexions() : TJournalHttp(u"Connexions", u"Connexions.xml", 10, false, u"") {}

 protected:
  std::string Debut() const override { return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Connexions>\n"; }
  std::string Ligne(std::string_view, std::string_view ATexte) const override { return std::string(ATexte) + "\n"; }
  std::string Fin() const override { return "</Connexions>\n"; }
};

}  // namespace

webserver::TJournalHttp& JournalConnexions() {
  static TJournalConnexions journal;
  return journal;
}

uint64_t LireNumeroSession(StringView ATexte) {
  uint64_t v = 0;
  return LireDecimal(ATexte, v) ? v : 0;
}

TypeBlocSecurise LireBlocSecurise(const webserver::TKxConnexionHttp& AConnexion) {
  TypeBlocSecurise r;
  const String& bloc = AConnexion.FBlocSecurise;
  if (bloc.empty()) return r;
  r.Present = true;
  const size_t n = bloc.find(u'n');
  r.Session = LireNumeroSession(StringView(bloc).substr(0, n));
  if (n != String::npos) r.NumeroOrdre = bloc.substr(n + 1);
  return r;
}

Objet_AnalyseRequeteXML::Objet_AnalyseRequeteXML(TypeFabriqueSessionUtilisateur AFabrique)
    : FCleAESPourURLEtParametre(core::TCryptageInternet::GenererAleas(16)),
      FDateDeDerniereEnregistrementSession(Maintenant()),
      FFabrique(std::move(AFabrique)) {
  CreerSessions();
}

Objet_AnalyseRequeteXML::~Objet_AnalyseRequeteXML() = default;

void Objet_AnalyseRequeteXML::CreerSessions() {
  ListeSession.clear();
  FSuivi.Vider();
  ListeSession.resize(kNombreMaxSession);
}

Objet_SessionXML& Objet_AnalyseRequeteXML::Session(core::Cardinal n) {
  std::unique_ptr<Objet_SessionXML>& s = ListeSession.at(n - 1);
  if (!s) {
    s = std::make_unique<Objet_SessionXML>(n, FFabrique);
    s->FLogDeconnexionEvenement = FLogDeconnexionEvenement;
    s->FTraceConnexion = [](StringView ALigne) { JournalConnexions().Ecrire(ALigne); };
    s->SetSuiviNonAuthentifiees(&FSuivi);
  }
  return *s;
}

void Objet_AnalyseRequeteXML::SetLimitesSessionsNonAuthentifiees(core::Cardinal ADureeEnSecondes,
                                                                  core::Cardinal AMaxParAdresse) {
  FSuivi.FDureeEnSecondes = ADureeEnSecondes;
  FSuivi.FMaxParAdresse = AMaxParAdresse;
}

core::Cardinal Objet_AnalyseRequeteXML::PlusAncienneDeAdresse(const String& AAdresse) {
  // A login under way (past its first call) is kept before one that only
  // opened its slot: the calls that open slots in a loop take back their own.
  core::Cardinal choisi = 0;
  std::pair<bool, uint64_t> cleChoisie{true, UINT64_MAX};
  for (core::Cardinal n : FSuivi.Slots(AAdresse)) {
    const std::pair<bool, uint64_t> cle{Session(n).NombreRequetes() > 1, FSuivi.Arrivee(n)};
    if (cle < cleChoisie) {
      cleChoisie = cle;
      choisi = n;
    }
  }
  return choisi;
}

void Objet_AnalyseRequeteXML::FairePlaceNonAuthentifiee(const String& AAdresse) {
  if (FSuivi.Nombre(AAdresse) < FSuivi.FMaxParAdresse) return;
  for (core::Cardinal n : FSuivi.Slots(AAdresse)) Session(n).EstLiberable(true);
  // Still at its cap: its oldest slot not authenticated is taken back, so
  // that many people behind one address all get in while one address
  // never holds more than its share.
  for (core::Cardinal avant; (avant = FSuivi.Nombre(AAdresse)) >= FSuivi.FMaxParAdresse;) {
    const core::Cardinal n = PlusAncienneDeAdresse(AAdresse);
    if (n == 0) break;
    Session(n).Reprendre();
    if (FSuivi.Nombre(AAdresse) >= avant) break;  // never spins on a slot that stays counted
  }
}

Objet_SessionXML* Objet_AnalyseRequeteXML::SessionEnCours(uint64_t n) {
  if (n < 1 || n > kNombreMaxSession) return nullptr;
  // A slot not made yet is free: a look-up does not make it.
  Objet_SessionXML* s = ListeSession[n - 1].get();
  return s && !s->EstLiberable() ? s : nullptr;
}

Objet_SessionXML* Objet_AnalyseRequeteXML::Allouer(const String& AAdresse) {
  platform::SourceAleatoire& alea = platform::SourceAleatoireCourante();
  const auto prendre = [this](Objet_SessionXML& s) {
    // The identity moves on each time, wrapping rather than overflowing.
    s.PrendreLaSession(static_cast<core::Integer>(static_cast<uint32_t>(s.IdentSession()) + kNombreMaxSession));
    NumeroDerniereSessionAlloue = s.Numero();
    return &s;
  };
  for (int tirage = 0; tirage < kTiragesAllocation; ++tirage) {
    Objet_SessionXML& s = Session(kPremierSlotAlloue + alea.Suivant(kNombreSlotsAlloues));
    if (s.EstLiberable(true)) return prendre(s);
  }
  // The oldest slot not authenticated may be past its life.
  if (const core::Cardinal n = FSuivi.PlusAncien(); n != 0 && Session(n).EstLiberable(true)) return prendre(Session(n));
  // A crowded table with slots left: a walk from a random start finds one.
  const auto horsTirage = [this](core::Cardinal n) { return ListeSession[n - 1] && !ListeSession[n - 1]->EstLibre(); };
  if (FSuivi.FOccupes < kNombreSlotsAlloues + horsTirage(1) + horsTirage(kNombreMaxSession)) {
    core::Cardinal i = kPremierSlotAlloue + alea.Suivant(kNombreSlotsAlloues);
    for (core::Cardinal essai = 0; essai < kNombreSlotsAlloues; ++essai) {
      Objet_SessionXML& s = Session(i);
      if (s.EstLiberable(true)) return prendre(s);
      i = i == kDernierSlotAlloue ? kPremierSlotAlloue : i + 1;
    }
  }
  // A full table: the oldest slot not authenticated is taken back, the
  // newcomer's address's own first, so that a newcomer always gets one.
  // Authenticated sessions are never taken back.
  core::Cardinal n = PlusAncienneDeAdresse(AAdresse);
  if (n == 0) n = FSuivi.PlusAncien();
  if (n == 0) return nullptr;
  Objet_SessionXML& s = Session(n);
  s.Reprendre();
  return prendre(s);
}

void Objet_AnalyseRequeteXML::Execute(webserver::TKxConnexionHttp& AClient, TypeAppelFonction& AAppel) {
  const uint64_t ANumeroSession = AAppel.NumeroSession;
  if (SecondesEntieres(FDateDeDerniereEnregistrementSession, Maintenant()) > kIntervalleBalayageEnSecondes)
    ForcerExpirationDesSessions();
  Objet_SessionXML* session = nullptr;
  if (ANumeroSession != 0) {
    // A number above the table names no slot; a free slot no session.
    // A slot not made yet is free too: a number sent does not make it.
    if (ANumeroSession <= kNombreMaxSession) {
      Objet_SessionXML* s = ListeSession[ANumeroSession - 1].get();
      if (s && !s->EstLibre()) session = s;
    }
    if (!session) {
      // Its block passed the request's check, so the slot was freed since
      // (taken back or expired): a refused call all the same.
      if (auto* liste = AClient.Serveur().FBlackList)
        liste->AjouterEvenementSurBlackList(AClient, webserver::typeEvenementAccesSurSite::E_A_AccesSurPagePriveRefuse);
      AAppel.Reponse = FSessionErreur.RenvoyerErreur(E::HttpErreurRequete_PageExpiree_1);
      AAppel.Erreur = E::HttpErreurRequete_PageExpiree_1;
      return;
    }
  } else if (const String adresse = AClient.GetAdresseClient();
             FairePlaceNonAuthentifiee(adresse), !(session = Allouer(adresse))) {
    AAppel.Reponse = FSessionErreur.RenvoyerErreur(E::HttpErreurRequete_ToutesLesSessionsOccupees);
    AAppel.Erreur = E::HttpErreurRequete_ToutesLesSessionsOccupees;
    NumeroDerniereSessionConsultePourLog = 0;
    return;
  }
  NumeroDerniereSessionConsultePourLog = static_cast<core::Integer>(session->Numero());
  session->Execute(AClient, AClient.Serveur().FBlackList, AAppel);
}

bool Objet_AnalyseRequeteXML::TesterLaValiditeDuNumeroOrdrePourLaSession(uint64_t n, StringView ANumeroOrdre) {
  if (n == 0) return true;
  if (n >= kNombreMaxSession) return false;
  // A slot not made yet holds no user session: no order is valid there.
  Objet_SessionXML* s = ListeSession[n - 1].get();
  return s && s->TesterLaValiditeDuNumeroOrdre(ANumeroOrdre);
}

core::Cardinal Objet_AnalyseRequeteXML::LireNumeroOrdrePourLaSession(uint64_t n, StringView ANumeroOrdre) {
  // A slot not made yet reads the order as a free one does, without a key.
  if (n >= 1 && n <= kNombreMaxSession && ListeSession[n - 1]) return ListeSession[n - 1]->LireNumeroOrdre(ANumeroOrdre);
  return LireCardinalProtocole(DecrypterParametre(ANumeroOrdre, u"", false, kModeRijndaelUtf8));
}

void Objet_AnalyseRequeteXML::SurEvenementPostSurCommunicationAvecServeur(webserver::TKxConnexionHttp& ASender,
                                                                           String& AChemin) {
  ASender.FBlocSecurise.clear();
  const size_t a = AChemin.find(u'z');
  const StringView avant = StringView(AChemin).substr(0, a);
  if (avant != u"/appelfonction" && avant != u"/uploadfichier") return;
  const size_t b = AChemin.find(u'y');
  if (a == String::npos || b == String::npos || b != a + kLongueurBloc + 1) {
    AChemin = kCheminErreurSurPost;
    return;
  }
  String bloc = AChemin.substr(a + 1, kLongueurBloc);
  AChemin.erase(a, kLongueurBloc + 2);
  const size_t n = bloc.find(u'n');
  const uint64_t session = LireNumeroSession(StringView(bloc).substr(0, n));
  if (session != 0) {
    const bool forme = n == kChiffresSessionBloc && bloc.size() - n - 1 == kLongueurNumeroOrdreCrypte;
    if (!forme || session >= kNombreMaxSession ||
        !TesterLaValiditeDuNumeroOrdrePourLaSession(session, StringView(bloc).substr(n + 1))) {
      AChemin = kCheminErreurSurPost;
      return;
    }
  }
  ASender.FBlocSecurise = std::move(bloc);
}

std::optional<platform::HttpCorpsPermis> Objet_AnalyseRequeteXML::LimiteCorpsPost(std::string_view AChemin,
                                                                                  std::optional<uint64_t> ALongueur) {
  const size_t a = AChemin.find('z');
  const std::string_view avant = AChemin.substr(0, a);
  // Calls first: they are most of the POSTs.
  const bool upload = avant != "/appelfonction";
  if (upload && avant != "/uploadfichier") return std::nullopt;
  // A call this small is taken in memory whatever its session.
  if (!upload && ALongueur && *ALongueur <= kTailleCorpsAvantAuthentification) return kTailleCorpsAvantAuthentification;
  // The block's session, read as the POST hook reads it; a block the hook
  // refuses sends the call to the refused calls, which take no body either.
  // Bytes and text agree here: up to the first character that is not ASCII,
  // itself no digit nor 'n' in either, both hold the same characters.
  const std::string_view bloc = a == std::string_view::npos ? std::string_view() : AChemin.substr(a + 1, kLongueurBloc);
  uint64_t n = 0;
  const Objet_SessionXML* s = LireDecimal(bloc.substr(0, bloc.find('n')), n) ? SessionEnCours(n) : nullptr;
  // An authenticated session's call or upload takes what the server allows,
  // an upload's body going to a file as it arrives.
  if (s && s->EstAuthentifie()) return platform::HttpCorpsPermis(SIZE_MAX, upload);
  return kTailleCorpsAvantAuthentification;
}

void Objet_AnalyseRequeteXML::SurEvenementSurCommunicationAvecServeurFiltreChemin(webserver::TKxConnexionHttp&,
                                                                                   String& AChemin) {
  AChemin = webserver::MinusculeAscii(AChemin);
  for (StringView dossier : {StringView(u"telechargements/"), StringView(u"docjoint/"), StringView(u"docjointetablissement/")})
    for (size_t p = 0; (p = AChemin.find(dossier, p)) != String::npos; p += 10) AChemin.replace(p, dossier.size(), u"XXXXXXXXXX");
}

void Objet_AnalyseRequeteXML::SurEvenementGetSurCommunicationAvecServeur(webserver::TKxConnexionHttp&, String& AChemin,
                                                                          StringView ASession) {
  const uint64_t n = LireNumeroSession(ASession);
  const String cle = n == 0 ? FCleAESPourURLEtParametre : ClePourCheminsSessionDeNumero(n);
  AChemin = DecoderCheminSecurise(AChemin, static_cast<core::Cardinal>(n == 0 ? 0 : 1), cle);
}

bool Objet_AnalyseRequeteXML::RepondreClientEnBlackList(webserver::TKxConnexionHttp& AClient,
                                                        webserver::TReponseHttp& AReponse) const {
  if (AClient.Genre() != webserver::TypeGenreRequeteHttp::GRH_Post) return false;
  const StringView avant = StringView(AClient.FPath).substr(0, AClient.FPath.find(u'z'));
  if (avant != u"/appelfonction" && avant != u"/uploadfichier") return false;
  const auto* liste = AClient.Serveur().FBlackList;
  const bool proxy = liste && liste->EstUnAccesParProxy(AClient);
  AClient.EcrireDansLogEvenements(
      0, u"0", u"", core::Traduire(proxy ? u"EcnPrincipalServeurHttpEstUnProxyLog" : u"EcnPrincipalServeurHttpEnBlackListLog"));
  AReponse.Corps = FSessionErreur.RenvoyerErreur(proxy ? E::HttpErreurRequete_AccesProxy : E::HttpErreurRequete_BlackList);
  return true;
}

void Objet_AnalyseRequeteXML::InstallerSurServeur(webserver::TKxServeurHttp& AServeur) {
  AServeur.FSurRequeteEnBlackList = [this](webserver::TKxConnexionHttp& c, webserver::TReponseHttp& r) {
    return RepondreClientEnBlackList(c, r);
  };
  AServeur.FSurEvenementPostSurCommunicationAvecServeur = [this](webserver::TKxConnexionHttp& c, String& chemin) {
    SurEvenementPostSurCommunicationAvecServeur(c, chemin);
  };
  AServeur.FLimiteCorpsPost = [this](std::string_view chemin, std::optional<uint64_t> longueur) {
    return LimiteCorpsPost(chemin, longueur);
  };
  // The raw target of a call, as the hook reads it once decoded: the bytes
  // before 'z' are "/appelfonction" or another path, whose route keeps its
  // body in memory too.
  AServeur.FCheminCorpsEnMemoire = "/appelfonction";
  AServeur.FPetitCorpsEnMemoire = kTailleCorpsAvantAuthentification;
  AServeur.FSurEvenementSurCommunicationAvecServeurFiltreChemin = [this](webserver::TKxConnexionHttp& c,
                                                                        String& chemin) {
    SurEvenementSurCommunicationAvecServeurFiltreChemin(c, chemin);
  };
  AServeur.FSurEvenementGetSurCommunicationAvecServeur = [this](webserver::TKxConnexionHttp& c, String& chemin,
                                                               const String& session) {
    SurEvenementGetSurCommunicationAvecServeur(c, chemin, session);
  };
}

String Objet_AnalyseRequeteXML::CleAESSessionDeNumero(uint64_t n) {
  const auto* s = SessionEnCours(n);
  return s ? s->CleAES() : String();
}

String Objet_AnalyseRequeteXML::ClePourCheminsSessionDeNumero(uint64_t n) {
  const auto* s = SessionEnCours(n);
  return s ? s->ClePourChemins() : String();
}

core::Integer Objet_AnalyseRequeteXML::IdentSessionDeNumero(uint64_t n) {
  const auto* s = SessionEnCours(n);
  return s ? s->IdentSession() : 0;
}

TypeGenreEspace Objet_AnalyseRequeteXML::GenreEspaceSession(uint64_t n) {
  const auto* s = SessionEnCours(n);
  return s ? s->GenreEspace() : TypeGenreEspace::Espace_Commun;
}

std::optional<TypeGenreEspace> Objet_AnalyseRequeteXML::EspaceSessionOuverte(uint64_t n) {
  const auto* s = SessionEnCours(n);
  if (!s || !s->SessionUtilisateur() || s->NombreRequetes() == 0) return std::nullopt;
  return s->GenreEspace();
}

core::Cardinal Objet_AnalyseRequeteXML::NumeroAccesUtilisateurSession(uint64_t n) {
  const auto* s = SessionEnCours(n);
  return s ? s->RenvoyerNumeroAccesUtilisateur() : 0;
}

String Objet_AnalyseRequeteXML::EncrypterAvecCleAESPourURLEtParametre(StringView ATexte) const {
  return core::TCryptageInternet::ChiffrementURL(ATexte, FCleAESPourURLEtParametre);
}

String Objet_AnalyseRequeteXML::DecrypterAvecCleAESPourURLEtParametre(StringView ATexte) const {
  return core::TCryptageInternet::DechiffrementURL(ATexte, FCleAESPourURLEtParametre);
}

String Objet_AnalyseRequeteXML::EncrypterNumeroSessionAvecCleAESPourURLEtParametre(core::Cardinal n) const {
  String texte = Texte(n);
  texte.insert(0, 16 - texte.size(), u'0');
  return core::TCryptageInternet::HashageMd5_CryptageRijndaelAscii(FCleAESPourURLEtParametre, texte);
}

core::Cardinal Objet_AnalyseRequeteXML::DecrypterNumeroSessionAvecCleAESPourURLEtParametre(StringView ATexte) const {
  const String clair = core::TCryptageInternet::CodageHexadecimalToString(
      core::TCryptageInternet::HashageMd5_DeCryptageRijndaelHexa(FCleAESPourURLEtParametre, ATexte));
  const size_t chiffre = clair.find_first_not_of(u'0');
  return chiffre == String::npos ? 0 : LireCardinalProtocole(StringView(clair).substr(chiffre));
}

String Objet_AnalyseRequeteXML::ComposerCheminSecurise(StringView AChemin, core::Cardinal ANumeroSession) {
  return web::protocol::ComposerCheminSecurise(
      AChemin, ANumeroSession, ANumeroSession == 0 ? FCleAESPourURLEtParametre : ClePourCheminsSessionDeNumero(ANumeroSession));
}

void Objet_AnalyseRequeteXML::ForcerExpirationDesSessions() {
  for (auto& s : ListeSession)
    if (s) s->EstLiberable();
  FDateDeDerniereEnregistrementSession = Maintenant();
}

void Objet_AnalyseRequeteXML::DetruireLesSessionsUtilisateurs() {
  for (auto& s : ListeSession)
    if (s) s->ProvoquerExpirationSessionUtilisateur();
  ForcerExpirationDesSessions();
  CreerSessions();
}

void Objet_AnalyseRequeteXML::AffecterLeLogDeconnexionEvenement(Objet_SessionXML::TLogDeconnexionEvenement ALog) {
  FLogDeconnexionEvenement = std::move(ALog);
  for (auto& s : ListeSession)
    if (s) s->FLogDeconnexionEvenement = FLogDeconnexionEvenement;
}

std::array<core::Cardinal, 14> Objet_AnalyseRequeteXML::ObtenirListeUtilisateursConnectesParEspace() {
  std::array<std::set<core::Cardinal>, 14> utilisateurs;
  for (auto& s : ListeSession) {
    if (!s || s->EstLiberable()) continue;
    const core::Cardinal u = s->RenvoyerNumeroAccesUtilisateur();
    if (u == 0) continue;
    const auto e = static_cast<size_t>(EspaceDeBureau(s->GenreEspace()));
    if (e < utilisateurs.size()) utilisateurs[e].insert(u);
  }
  std::array<core::Cardinal, 14> r{};
  for (size_t i = 0; i < r.size(); ++i) r[i] = static_cast<core::Cardinal>(utilisateurs[i].size());
  return r;
}

String Objet_AnalyseRequeteXML::RenvoyerListeDesSessionsHTML() {
  static constexpr TypeGenreEspace kEspaces[] = {TypeGenreEspace::Espace_Professeur, TypeGenreEspace::Espace_Parent,
                                                 TypeGenreEspace::Espace_Eleve,      TypeGenreEspace::Espace_Entreprise,
                                                 TypeGenreEspace::Espace_Academie,   TypeGenreEspace::Espace_Etablissement};
  String r = u"<HEAD>\r\n  <SCRIPT>\r\n";
  std::array<core::Cardinal, 14> nonAuthentifies{};
  for (auto& s : ListeSession) {
    if (!s) continue;
    const String ligne = s->InformationSurLASessionHTML();
    if (ligne.empty()) continue;
    r += ligne;
    if (!s->EstAuthentifie()) ++nonAuthentifies[static_cast<size_t>(EspaceDeBureau(s->GenreEspace()))];
  }
  const std::array<core::Cardinal, 14> connectes = ObtenirListeUtilisateursConnectesParEspace();
  const std::array<core::Cardinal, 14>& nonAuth = nonAuthentifies;
  String valeurs;
  for (const auto* table : {&connectes, &nonAuth})
    for (TypeGenreEspace e : kEspaces)
      valeurs += (valeurs.empty() ? u"\"" : u",\"") + Texte((*table)[static_cast<size_t>(e)]) + u"\"";
  return r + u" AjouterNombreConnectes (" + valeurs + u");\r\n</SCRIPT>";
}

}  // namespace web::protocol
