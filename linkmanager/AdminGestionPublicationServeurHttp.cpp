#include "linkmanager/AdminGestionPublicationServeurHttp.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "app/Application.h"
#include "app/Journaux.h"
#include "core/Traduction.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "serverlink/KxClientServeur.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/WebService.h"

namespace linkmanager {

using core::String;
using core::StringView;
using G = TypeGenreEspace;

namespace {
constexpr char16_t kSection[] = u"PARAMETRESPUBLICATION";
constexpr char16_t kSourceEvenements[] = u"Analyse";
constexpr char16_t kTitreEvenement[] = u"Publication";

// The spaces that have a flag of their own, counted by NombreEspacesPublies.
constexpr G kEspaces[] = {G::Espace_Professeur, G::Espace_Parent,    G::Espace_Eleve,
                          G::Espace_Entreprise, G::Espace_Academie,  G::Mobile_Eleve,
                          G::Mobile_Parent,     G::Mobile_Professeur, G::Espace_Etablissement};

// A child's text as a decimal integer into AValeur; a missing child leaves
// AValeur as it is. False (AValeur unchanged) for a text that is no integer.
bool LireNombre(const platform::NoeudXml& AParent, StringView ANom, int64_t& AValeur) {
  const auto n = AParent.Enfant(ANom);
  if (!n) return true;
  const String t = n.Texte();
  if (t.empty() || t.size() > 10) return false;
  int64_t v = 0;
  for (char16_t c : t) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
  }
  AValeur = v;
  return true;
}
String Decimal(uint64_t v) { return platform::U16(std::to_string(v)); }
StringView NomKeepAlive(TypeGestionKeepAlive AValeur) {
  switch (AValeur) {
    case TypeGestionKeepAlive::MKA_ForcerKeepAlive: return u"connexions maintenues";
    case TypeGestionKeepAlive::MKA_ForcerDeconnexion: return u"d\u00E9connexion apr\u00E8s chaque r\u00E9ponse";
    default: return u"automatique";
  }
}
// The keys each group of the section writes; any other child of the section
// (the program's own limits) is kept across a save.
constexpr StringView kGroupesEcrits[] = {u"PORT", u"PUBLIER", u"OPTIONS", u"SECURITE"};
void Ecrire(platform::NoeudXml& AParent, StringView ANom, StringView AValeur) {
  AParent.AjouterEnfant(ANom).FixerTexte(AValeur);
}
void EcrireBooleen(platform::NoeudXml& AParent, StringView ANom, bool AValeur) { Ecrire(AParent, ANom, AValeur ? u"1" : u"0"); }

// The string list's default order: ignoring ASCII case.
bool AvantSansCasse(const String& a, const String& b) {
  auto minuscule = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char16_t x, char16_t y) { return minuscule(x) < minuscule(y); });
}
core::Integer Trier(std::vector<String>& AListe, const String& AAdresse) {
  std::stable_sort(AListe.begin(), AListe.end(), AvantSansCasse);
  return static_cast<core::Integer>(std::find(AListe.begin(), AListe.end(), AAdresse) - AListe.begin());
}

String TitrePort(StringView APort) {
  return core::Traduire(u"EcnprincipalserveurhttpLePortHttp") + u" \"" + String(APort) + u"\" " +
         core::Traduire(u"EcnprincipalserveurhttpEstUtiliseParUneAutreApplication");
}

// Whether ADemarrer got its server listening: one that cannot raises EServeurHttp.
template <class F>
bool Ecoute(F&& ADemarrer) {
  try {
    ADemarrer();
    return true;
  } catch (const webserver::EServeurHttp&) {
    return false;
  }
}
}  // namespace

IGestionPublicationServeurHttp* GestionPublication(webserver::IGestionPublicationServeurHttp* AInterface) {
  return dynamic_cast<IGestionPublicationServeurHttp*>(AInterface);
}

TAdminGestionPublicationServeurHttp::TAdminGestionPublicationServeurHttp(
    core::IPersistanceParametresApplicatif* APersistance, TypeEnvironnementPublication AEnvironnement)
    : core::TObjetInterfacable(true),
      FPersistance(APersistance),
      FEnvironnement(std::move(AEnvironnement)),
      FPublisherServeurHttp(std::make_unique<webserver::TPublisherServeurHttp>()) {
  Lire();
}

TAdminGestionPublicationServeurHttp::~TAdminGestionPublicationServeurHttp() = default;

bool TAdminGestionPublicationServeurHttp::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<webserver::IGestionPublicationServeurHttp>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

void TAdminGestionPublicationServeurHttp::ValeurInvalide(StringView AChemin, const platform::NoeudXml& AParent,
                                                         StringView ANom, StringView AGardee) {
  Evenement(true, u"Param\u00E8tre " + String(AChemin) + u"/" + String(ANom) + u" invalide : \"" +
                      AParent.Enfant(ANom).Texte() + u"\" ; la valeur " + String(AGardee) + u" est gard\u00E9e.");
}

void TAdminGestionPublicationServeurHttp::Lire() {
  if (!FPersistance) return;
  const auto racine = FPersistance->GetNodeRoot();
  if (!racine) return;
  const auto section = racine.Enfant(kSection);
  if (!section) return;
  // A key the section leaves out keeps the member's own value (the
  // constructor's): "SECURITE" holding only the duration must not turn the
  // quarantine off.
  auto booleen = [&](const platform::NoeudXml& AGroupe, StringView AChemin, StringView ANom, bool& AChamp) {
    int64_t v = AChamp ? 1 : 0;
    if (LireNombre(AGroupe, ANom, v))
      AChamp = v != 0;
    else
      ValeurInvalide(AChemin, AGroupe, ANom, AChamp ? u"1" : u"0");
  };
  if (const auto port = section.Enfant(u"PORT")) FPort = port.Texte();
  if (const auto p = section.Enfant(u"PUBLIER")) {
    booleen(p, u"PUBLIER", u"COMMUN", FPublierPageCommun);
    booleen(p, u"PUBLIER", u"PROFESSEUR", FPublierEspaceProfesseur);
    booleen(p, u"PUBLIER", u"PARENT", FPublierEspaceParent);
    booleen(p, u"PUBLIER", u"ELEVE", FPublierEspaceEleve);
    booleen(p, u"PUBLIER", u"VIESCOLAIRE", FPublierEspaceVieScolaire);
    booleen(p, u"PUBLIER", u"ACADEMIE", FPublierEspaceAcademie);
    booleen(p, u"PUBLIER", u"ENTREPRISE", FPublierEspaceEntreprise);
    booleen(p, u"PUBLIER", u"MOBILE_ELEVE", FPublierMobileEleve);
    booleen(p, u"PUBLIER", u"MOBILE_PARENT", FPublierMobileParent);
    booleen(p, u"PUBLIER", u"MOBILE_PROFESSEUR", FPublierMobileProfesseur);
  }
  if (const auto o = section.Enfant(u"OPTIONS")) {
    booleen(o, u"OPTIONS", u"AUTOPUBLICATION", FAutoPublication);
    booleen(o, u"OPTIONS", u"AUTORISERQUORVEL", FAutoriserQuorvel);
    booleen(o, u"OPTIONS", u"COMPRESSIONHTTP", FCompressionHTTP);
    booleen(o, u"OPTIONS", u"CONTROLENAVIGATEUR", FControleNavigateur);
    int64_t ka = static_cast<int64_t>(FKeepAlive);
    if (LireNombre(o, u"KEEPALIVE", ka) && ka >= 0 && ka <= 2)
      FKeepAlive = static_cast<TypeGestionKeepAlive>(ka);
    else
      ValeurInvalide(u"OPTIONS", o, u"KEEPALIVE",
                     Decimal(static_cast<unsigned>(FKeepAlive)) + u" (" + String(NomKeepAlive(FKeepAlive)) + u")");
  }
  if (const auto s = section.Enfant(u"SECURITE")) {
    booleen(s, u"SECURITE", u"QUARANTAINEIPSUSPECTE", FQuarantaineIPSuspecte);
    int64_t duree = FDureeQuarantaineIPSuspecte;
    if (LireNombre(s, u"DUREEQUARANTAINEIPSUSPECTE", duree))
      FDureeQuarantaineIPSuspecte = static_cast<core::Cardinal>(duree);
    else
      ValeurInvalide(u"SECURITE", s, u"DUREEQUARANTAINEIPSUSPECTE", Decimal(FDureeQuarantaineIPSuspecte));
    booleen(s, u"SECURITE", u"QUARANTAINEPROXYSUSPECT", FQuarantaineProxySuspect);
    booleen(s, u"SECURITE", u"CONSERVERFICHIERSAISIE", FConserverFichierSaisie);
    auto liste = [&](StringView ANom, std::vector<String>& AListe) {
      if (const auto l = s.Enfant(ANom))
        for (const auto& ip : l.Enfants(u"IP")) AListe.push_back(ip.Texte());
    };
    liste(u"IPPRIVILEGIEES", FIPPrivilegiees);
    liste(u"IPPROXYINTERDITES", FIPProxyInterdites);
  }
}

void TAdminGestionPublicationServeurHttp::Enregistrer() {
  if (FPersistance) {
    auto racine = FPersistance->GetNodeRoot();
    if (racine) {
      std::vector<std::pair<String, String>> autres;
      if (const auto ancienne = racine.Enfant(kSection))
        for (const auto& e : ancienne.Enfants())
          if (std::find(std::begin(kGroupesEcrits), std::end(kGroupesEcrits), e.Nom()) == std::end(kGroupesEcrits))
            autres.emplace_back(e.Nom(), e.Texte());
      while (const auto ancienne = racine.Enfant(kSection)) racine.SupprimerEnfant(ancienne);
      auto section = racine.AjouterEnfant(kSection);
      Ecrire(section, u"PORT", FPort);
      auto p = section.AjouterEnfant(u"PUBLIER");
      EcrireBooleen(p, u"COMMUN", FPublierPageCommun);
      EcrireBooleen(p, u"PROFESSEUR", FPublierEspaceProfesseur);
      EcrireBooleen(p, u"PARENT", FPublierEspaceParent);
      EcrireBooleen(p, u"ELEVE", FPublierEspaceEleve);
      EcrireBooleen(p, u"VIESCOLAIRE", FPublierEspaceVieScolaire);
      EcrireBooleen(p, u"ACADEMIE", FPublierEspaceAcademie);
      EcrireBooleen(p, u"ENTREPRISE", FPublierEspaceEntreprise);
      EcrireBooleen(p, u"MOBILE_PROFESSEUR", FPublierMobileProfesseur);
      EcrireBooleen(p, u"MOBILE_PARENT", FPublierMobileParent);
      EcrireBooleen(p, u"MOBILE_ELEVE", FPublierMobileEleve);
      auto o = section.AjouterEnfant(u"OPTIONS");
      EcrireBooleen(o, u"AUTOPUBLICATION", FAutoPublication);
      EcrireBooleen(o, u"AUTORISERQUORVEL", FAutoriserQuorvel);
      EcrireBooleen(o, u"COMPRESSIONHTTP", FCompressionHTTP);
      EcrireBooleen(o, u"CONTROLENAVIGATEUR", FControleNavigateur);
      Ecrire(o, u"KEEPALIVE", StringView(Decimal(static_cast<unsigned>(FKeepAlive))));
      auto s = section.AjouterEnfant(u"SECURITE");
      EcrireBooleen(s, u"QUARANTAINEIPSUSPECTE", FQuarantaineIPSuspecte);
      Ecrire(s, u"DUREEQUARANTAINEIPSUSPECTE", StringView(Decimal(FDureeQuarantaineIPSuspecte)));
      EcrireBooleen(s, u"QUARANTAINEPROXYSUSPECT", FQuarantaineProxySuspect);
      EcrireBooleen(s, u"CONSERVERFICHIERSAISIE", FConserverFichierSaisie);
      for (const auto& [nom, liste] : {std::pair{u"IPPRIVILEGIEES", &FIPPrivilegiees},
                                       std::pair{u"IPPROXYINTERDITES", &FIPProxyInterdites}}) {
        auto l = s.AjouterEnfant(nom);
        for (const auto& ip : *liste) Ecrire(l, u"IP", StringView(ip));
      }
      for (const auto& [nom, texte] : autres) Ecrire(section, nom, texte);
      FPersistance->EcrireFichier();
    }
  }
  AppliquerBlackList();
}

namespace {
// The setting is the position of the administration's choice.
core::Integer MinutesQuarantaine(core::Cardinal APosition) {
  static constexpr core::Integer kMinutes[] = {1, 5, 10, 30, 60, 12 * 60, 24 * 60};
  return kMinutes[std::min<size_t>(APosition, std::size(kMinutes) - 1)];
}
}  // namespace

void TAdminGestionPublicationServeurHttp::AppliquerBlackList() {
  auto* b = FEnvironnement.BlackList;
  if (!b) return;
  // The file's addresses, then the administration's: either keeps an
  // address out of quarantine, and either set replaces loopback.
  b->LireAdressesPrivilegiees();
  for (const auto& ip : FIPPrivilegiees)
    if (!b->FAdressesPrivilegiees.Ajouter(ip)) Evenement(true, u"Adresse privilégiée illisible : " + ip);
  b->FQuarantaineIPSuspecte = FQuarantaineIPSuspecte;
  b->FDureeQuarantaineIPSuspecte = MinutesQuarantaine(FDureeQuarantaineIPSuspecte);
}

void TAdminGestionPublicationServeurHttp::Tracer(StringView ATexte) {
  if (FEnvironnement.Trace) FEnvironnement.Trace->Tracer(String(static_cast<size_t>(FIndentation), u' ') + String(ATexte));
}

void TAdminGestionPublicationServeurHttp::Evenement(bool AAnomalie, StringView ATexte) {
  if (FEnvironnement.Journaux)
    FEnvironnement.Journaux->AjouterEvenement(kSourceEvenements, AAnomalie ? app::kPrioriteAnomalie : app::kPrioriteInformations,
                                              1, ATexte, kTitreEvenement);
}

void TAdminGestionPublicationServeurHttp::Publier() {
  if (FEnvironnement.DetruireLesSessionsUtilisateurs) FEnvironnement.DetruireLesSessionsUtilisateurs();
  Tracer(u"TAdminGestionPublicationServeurHttp.Publier");
  struct Indentation {
    core::Integer& N;
    explicit Indentation(core::Integer& n) : N(n) { N += 2; }
    ~Indentation() { N -= 2; }
  } indentation(FIndentation);

  IGestionClient* gestion = FEnvironnement.GestionClient ? FEnvironnement.GestionClient() : nullptr;
  serverlink::TKxClientDonnees* client = gestion ? gestion->GetClient() : nullptr;
  if (!client || !client->Actif()) throw std::runtime_error("Le Serveur HTTP n'est pas connect\xC3\xA9 au Serveur.");
  if (FEnvironnement.BufferSaisie) FEnvironnement.BufferSaisie->Activer();

  webserver::TVlqWebService* ws = FGestionServeurHttp ? FGestionServeurHttp->GetVlqWebService() : nullptr;
  const TypeParametresENT ent = FEnvironnement.ParametresENT ? FEnvironnement.ParametresENT() : TypeParametresENT{};
  bool echec = false;
  auto final = [&] {
    if (echec) {
      Arreter();
      Tracer(u"Echec du d\u00E9marrage.");
      Evenement(true, u"Echec du d\u00E9marrage.");
      return;
    }
    Tracer(u"D\u00E9marrage OK.");
    Evenement(false, u"D\u00E9marrage OK.");
    FSitePublie = true;
    if (ws) ws->FActif = ent.FActivationENT;
    webserver::TPublisherServeurHttp::NotifierEvenementServeurHttp(
        webserver::TypeEvenementServeurHttp::ESHTTP_OnChangementPublication, &FSitePublie);
  };
  try {
    if (ws) ws->ArreterServeur();
    Tracer(u"D\u00E9marrage du ServeurHttp sur le port \"" + FPort + u"\"");
    const auto lu = serverlink::LirePort(FPort);
    const bool portLu = lu.has_value();
    const core::Word port = lu.value_or(0);
    auto* serveur = FEnvironnement.ServeurHttp;
    if (serveur && serveur->Started() && serveur->Port() == port && portLu) {
      // Already listening there: nothing to restart.
    } else {
      if (serveur) serveur->Stop();
      if (!portLu || !serveur || !Ecoute([&] { serveur->Start(FEnvironnement.AdresseEcoute, port); })) {
        Tracer(u"Impossible de d\u00E9marrer le ServeurHttp sur le port \"" + FPort + u"\"");
        echec = true;
        throw webserver::ExceptionPublicationServeurHttp(
            platform::U8(core::Traduire(u"EcnprincipalserveurhttpMenuParametreChangerNumeroPortHttp")), TitrePort(FPort));
      }
    }
    if (ws && ent.FActivationENT) {
      const String& portWs = ent.FPortPriveWS;
      const auto portLuWs = portWs == u"0" ? std::optional<core::Word>(0) : serverlink::LirePort(portWs);
      // Where the site listens, and never on every address unasked.
      ws->FAdresseIpEntrante =
          FEnvironnement.AdresseEcoute.empty() ? String(u"127.0.0.1") : FEnvironnement.AdresseEcoute;
      // The settings' ENT addresses, when they name any, are its only callers.
      ws->FAppelantsAutorises.reset();
      if (ent.FIPEntranteENT.find_first_not_of(u" ;,") != String::npos) {
        ws->FAppelantsAutorises.emplace();
        if (const size_t refusees = ws->FAppelantsAutorises->AjouterTexte(ent.FIPEntranteENT))
          Tracer(u"Adresses de l'ENT invalides ignor\u00E9es : " + Decimal(refusees));
      }
      Tracer(u"D\u00E9marrage du ServiceWeb pour L'ENT sur le port \"" + portWs + u"\"");
      if (portLuWs) ws->SetPort(*portLuWs);
      if (!portLuWs || !Ecoute([&] { ws->DemarrerServeur(); })) {
        Tracer(u"Impossible de d\u00E9marrer le ServiceWeb sur le port \"" + portWs + u"\"");
        ws->ArreterServeur();
        echec = true;
        throw webserver::ExceptionPublicationServeurHttp(
            platform::U8(core::Traduire(u"EcnprincipalserveurhttpMenuParametreChangerNumeroPortHttpWS")),
            TitrePort(portWs));
      }
    }
  } catch (...) {
    final();
    throw;
  }
  final();
  AppliquerBlackList();
}

void TAdminGestionPublicationServeurHttp::Arreter() {
  Tracer(u"TAdminGestionPublicationServeurHttp.Arreter");
  FSitePublie = false;
  if (auto* ws = FGestionServeurHttp ? FGestionServeurHttp->GetVlqWebService() : nullptr) ws->FActif = false;
  auto* buffer = FEnvironnement.BufferSaisie;
  if (buffer) buffer->Arreter();
  auto* idle = FEnvironnement.ProcedureIdle;
  if (buffer && buffer->ThreadExiste() && idle && !FSauveIdleProc) {
    // The link's idle steps wait until every pending entry is applied.
    FSauveIdleProc = std::move(*idle);
    *idle = [this, buffer, idle] {
      if (!buffer->EstVide()) return;
      auto sauve = std::move(FSauveIdleProc);
      FSauveIdleProc = nullptr;
      *idle = std::move(sauve);  // this closure is gone from here on
    };
  }
  webserver::TPublisherServeurHttp::NotifierEvenementServeurHttp(
      webserver::TypeEvenementServeurHttp::ESHTTP_OnChangementPublication, &FSitePublie);
}

void TAdminGestionPublicationServeurHttp::PublierAutomatique(bool ARetourModeNormal, bool AServeurHttpActifAvantMAJBase) {
  if ((ARetourModeNormal && AServeurHttpActifAvantMAJBase) || (!ARetourModeNormal && FAutoPublication))
    Publier();
  else
    Arreter();
}

#define QUORVEL_SETTER(Nom, Type, Champ) \
  void TAdminGestionPublicationServeurHttp::Nom(Type AValeur) { \
    Champ = AValeur;                                            \
    Enregistrer();                                              \
  }
QUORVEL_SETTER(SetAutoPublication, bool, FAutoPublication)
QUORVEL_SETTER(SetControleNavigateur, bool, FControleNavigateur)
QUORVEL_SETTER(SetDureeQuarantaineIPSuspecte, core::Cardinal, FDureeQuarantaineIPSuspecte)
QUORVEL_SETTER(SetQuarantaineIPSuspecte, bool, FQuarantaineIPSuspecte)
QUORVEL_SETTER(SetQuarantaineProxySuspect, bool, FQuarantaineProxySuspect)
QUORVEL_SETTER(SetConserverFichierSaisie, bool, FConserverFichierSaisie)
#undef QUORVEL_SETTER

void TAdminGestionPublicationServeurHttp::SetPort(const String& APort) {
  FPort = APort;
  Enregistrer();
}

void TAdminGestionPublicationServeurHttp::SetAutoriserQuorvel(bool AValeur) {
  FAutoriserQuorvel = AValeur;
  if (FEnvironnement.AutoriserAccesAuxJournaux) FEnvironnement.AutoriserAccesAuxJournaux(AValeur);
  Enregistrer();
}

void TAdminGestionPublicationServeurHttp::SetCompressionHTTP(bool AValeur) {
  FCompressionHTTP = AValeur;
  if (auto* s = FEnvironnement.ServeurHttp ? FEnvironnement.ServeurHttp->ServeurCore() : nullptr) s->FCompression = AValeur;
  Enregistrer();
}

void TAdminGestionPublicationServeurHttp::SetKeepAlive(TypeGestionKeepAlive AValeur) {
  FKeepAlive = AValeur;
  if (FEnvironnement.AppliquerKeepAlive) FEnvironnement.AppliquerKeepAlive(AValeur);
  Enregistrer();
}

bool* TAdminGestionPublicationServeurHttp::Drapeau(G AGenre) {
  switch (AGenre) {
    case G::Espace_Professeur: return &FPublierEspaceProfesseur;
    case G::Espace_Parent: return &FPublierEspaceParent;
    case G::Espace_Eleve: return &FPublierEspaceEleve;
    case G::Espace_Entreprise: return &FPublierEspaceEntreprise;
    case G::Espace_Academie: return &FPublierEspaceAcademie;
    case G::Mobile_Eleve: return &FPublierMobileEleve;
    case G::Mobile_Parent: return &FPublierMobileParent;
    case G::Mobile_Professeur: return &FPublierMobileProfesseur;
    case G::Espace_Etablissement: return &FPublierEspaceVieScolaire;
    default: return nullptr;
  }
}

bool TAdminGestionPublicationServeurHttp::GetPublierEspace(G AGenre) {
  const bool* d = Drapeau(AGenre);
  return d ? *d : FPublierPageCommun;
}

void TAdminGestionPublicationServeurHttp::SetPublierEspace(G AGenre, bool AValeur) {
  bool* d = AGenre == G::Espace_Commun ? &FPublierPageCommun : Drapeau(AGenre);
  if (!d) return;
  *d = AValeur;
  Enregistrer();
}

core::Integer TAdminGestionPublicationServeurHttp::NombreEspacesPublies() {
  core::Integer n = 0;
  for (G g : kEspaces) n += GetPublierEspace(g) ? 1 : 0;
  return n;
}

G TAdminGestionPublicationServeurHttp::EspacePublieUnique() {
  if (NombreEspacesPublies() != 1) return G::Espace_Commun;
  for (G g : kEspaces)
    if (GetPublierEspace(g)) return g;
  return G::Espace_Commun;
}

void TAdminGestionPublicationServeurHttp::GetPageEspace(G AGenre, String& APage) {
  static constexpr const char16_t* kPages[] = {u"",
                                               u"professeur.html",
                                               u"parent.html",
                                               u"eleve.html",
                                               u"entreprise.html",
                                               u"academie.html",
                                               u"mobile.eleve.html",
                                               u"mobile.parent.html",
                                               u"mobile.professeur.html"};
  const auto i = static_cast<size_t>(AGenre);
  if (i < std::size(kPages))
    APage = kPages[i];
  else if (AGenre == G::Espace_Etablissement)
    APage = u"viescolaire.html";
}

core::Integer TAdminGestionPublicationServeurHttp::AjouterIPPrivilegiee(const String& AAdresse) {
  if (std::find(FIPPrivilegiees.begin(), FIPPrivilegiees.end(), AAdresse) != FIPPrivilegiees.end()) return -1;
  FIPPrivilegiees.push_back(AAdresse);
  const auto i = Trier(FIPPrivilegiees, AAdresse);
  Enregistrer();
  return i;
}

void TAdminGestionPublicationServeurHttp::SupprimerIPPrivilegiee(const String& AAdresse) {
  const auto it = std::find(FIPPrivilegiees.begin(), FIPPrivilegiees.end(), AAdresse);
  if (it == FIPPrivilegiees.end()) return;
  FIPPrivilegiees.erase(it);
  Trier(FIPPrivilegiees, AAdresse);
  Enregistrer();
}

core::Integer TAdminGestionPublicationServeurHttp::ModifierIPPrivilegiee(const String& AAncienne, const String& ANouvelle) {
  const auto it = std::find(FIPPrivilegiees.begin(), FIPPrivilegiees.end(), AAncienne);
  if (it == FIPPrivilegiees.end()) return -1;
  if (std::find(FIPPrivilegiees.begin(), FIPPrivilegiees.end(), ANouvelle) != FIPPrivilegiees.end()) return -1;
  *it = ANouvelle;
  const auto i = Trier(FIPPrivilegiees, ANouvelle);
  Enregistrer();
  return i;
}

}  // namespace linkmanager
